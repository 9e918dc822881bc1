#pragma once

class QApplication;

namespace app {

// Start-up and shut-down of the program with the real platform services.
class Application
{
public:
    static int run(QApplication& qt);
};

} // namespace app
