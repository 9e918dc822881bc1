#pragma once

#include "script/replay/ResolvedAction.h"

#include <QList>

#include <vector>

namespace kit {
class Form;
}

namespace script::replay {

// A fixed table's actions in their order, each with its control resolved in one window, so that
// a replayed row operates a held control rather than looking its name up.
class ResolvedTable
{
public:
    // A design name of the table missing from the form, or naming a control of another kind,
    // throws kit::FormError naming it.
    ResolvedTable(const kit::Form& form, const QList<ReplayAction>& table);

    const std::vector<ResolvedAction>& actions() const { return actions_; }

private:
    std::vector<ResolvedAction> actions_;
};

} // namespace script::replay
