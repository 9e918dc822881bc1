// The program as a user starts and leaves it: the built program itself, from a program folder of
// its own, offscreen, on the real serial link, shell runner, dialogs, clock and program folder.
// A stand-in for the user (a Qt input plugin, loaded through Qt's own environment) stays in the
// window a few seconds once it is up, so that what falls due in its first seconds runs too, then
// leaves and answers the closing message. A fault on the way, or a sanitizer's report in the
// sanitized build, ends the program otherwise than with exit code 0.
#include "app/Application.h"
#include "mcu/SelectLines.h"
#include "support/GpioStandIn.h"
#include "support/ProgramInstall.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct LeaveCase
{
    const char* name;
    const char* way; // as the stand-in takes it
};

void PrintTo(const LeaveCase& c, std::ostream* os)
{
    *os << c.name;
}

QStringList linesOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A log's lines, shown on a failure as text: gtest would show a QString as its bytes, and a
// std::string's Japanese as escapes, in the diff of its lines too.
struct Lines
{
    QStringList lines;
    bool operator==(const Lines&) const = default;
};

// Written as gtest writes a string, "\n" between lines, so that it adds a diff of the lines.
void PrintTo(const Lines& log, std::ostream* os)
{
    *os << '"' << log.lines.join(QStringLiteral("\\n")).toStdString() << '"';
}

class ProgramStart : public ::testing::TestWithParam<LeaveCase>
{
};

TEST_P(ProgramStart, EndsWithExitCodeZeroOnceTheUserHasLeft)
{
    const QString way = QString::fromLatin1(GetParam().way);
    QTemporaryDir folder;
    QTemporaryDir notes;
    ASSERT_TRUE(folder.isValid() && notes.isValid());
    ASSERT_TRUE(testsupport::installProgramInto(folder.path()));
    const QString userLog = notes.filePath(QStringLiteral("user.log"));
    const QString gpioLog = notes.filePath(QStringLiteral("gpio.log"));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(TINDRAL_BINARY_DIR "/test_plugins"));
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"),
               QStringLiteral("tindral-leaving-user:") + way + QLatin1Char(':') + userLog);
    env.insert(QStringLiteral("PATH"),
               testsupport::gpioStandInDir() + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    env.insert(QStringLiteral("TINDRAL_GPIO_LOG"), gpioLog);
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(folder.path());
    program.start(folder.filePath(QStringLiteral("tindral")), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    const bool ended = program.waitForFinished(90000);
    if (!ended) {
        program.kill();
        program.waitForFinished(5000);
    }
    const std::string said = program.readAllStandardError().toStdString();

    ASSERT_TRUE(ended) << "still running: " << linesOf(userLog).join(QLatin1Char('|')).toStdString() << "\n"
                       << said;
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << said;
    EXPECT_EQ(program.exitCode(), 0) << said;
    const Lines leftAndReleased{
        {QStringLiteral("leave: ") + way, QStringLiteral("message: ") + app::Application::releasedMessage()}};
    EXPECT_EQ(Lines{linesOf(userLog)}, leftAndReleased)
        << "no message but the one that the ports are released";
    // The pins made outputs as the window opened, and released as it closed: high, then inputs.
    EXPECT_EQ(Lines{linesOf(gpioLog)},
              Lines{testsupport::runWithGpioStandIn({mcu::SelectLines::pinsToOutput(),
                                                     mcu::SelectLines::closeLevelLine(),
                                                     mcu::SelectLines::pinsToInput()})});
}

const LeaveCase leaveCases[] = {
    {"CtrlQ", "ctrl-q"},
    {"WindowClose", "close"},
};

INSTANTIATE_TEST_SUITE_P(Leaves, ProgramStart, ::testing::ValuesIn(leaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
