#pragma once

#include "kit/DesignRecord.h"

#include <QList>
#include <QPair>
#include <QString>

#include <memory>
#include <vector>

namespace kit {

class Control;
class Form;
class HandlerTable;

// Builds controls from design records, one at a time in design order: create, register under its
// name, fill the page member its record names, apply the kind defaults and the record, bind its
// events. Design values never run a handler because events are bound last. Any failure throws FormError and
// stops the build there.
class Builder
{
public:
    Builder(Form& form, const HandlerTable& handlers);

    void build(const std::vector<DesignRecord>& records, Defaults defaults);
    Control& build(const DesignRecord& record, Defaults defaults);

    static std::unique_ptr<Control> create(Form& form, Kind kind, const QString& name);
    // "Key=value Key=\"quoted value\"" into ordered pairs.
    static QList<QPair<QString, QString>> parseProps(const std::string& props);

private:
    void applyKindDefaults(Control& control, Defaults defaults);

    Form& form_;
    const HandlerTable& handlers_;
};

} // namespace kit
