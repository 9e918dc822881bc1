#pragma once

#include "platform/QtSerialLink.h"

#include <QString>

namespace testsupport {

// The real serial link, enumerating just the pseudo-terminal of a simulated board.
class PtyPortLink : public platform::QtSerialLink
{
public:
    explicit PtyPortLink(QString path) : path_(std::move(path)) {}
    int portCount() override { return 1; }
    QString portName(int) override { return path_; }
    bool open(int) override { return openByName(path_); }

private:
    QString path_;
};

} // namespace testsupport
