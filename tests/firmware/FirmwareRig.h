#pragma once

#include "firmware/FirmwareUpdate.h"
#include "kit/CheckBox.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TextArea.h"
#include "kit/TextField.h"
#include "platform/ProcessShellRunner.h"
#include "support/AppRig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testsupport {

// The "Firm." page of the whole program, with a program folder made per test and, where a test
// asks for it, the real shell and the programmer stand-in (which is never on the PATH: templates
// name it by its full path).
class FirmwareTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(logDir.isValid());
        qputenv("TINDRAL_PROGRAMMER_LOG", logPath().toLocal8Bit());
        qunsetenv("TINDRAL_PROGRAMMER_SLEEP");
        rig.open();
        rig.fakes.dialogs.clear();
        rig.fakes.shell.clear();
    }
    void TearDown() override
    {
        qunsetenv("TINDRAL_PROGRAMMER_LOG");
        qunsetenv("TINDRAL_PROGRAMMER_SLEEP");
        if (!pathBefore.isNull())
            qputenv("PATH", pathBefore);
    }

    static QString u(const char* text) { return QString::fromUtf8(text); }
    static QString programmer() { return QStringLiteral(TINDRAL_SOURCE_DIR "/scripts/sim/programmer"); }
    // A template whose last line starts the stand-in.
    static QByteArray runsProgrammer() { return "'" + programmer().toUtf8() + "'\n"; }

    void useRealShell() { rig.context().services.shell = &runner; }
    // The stand-in answers to "avrdude" on the PATH, as the real programmer would, until the test
    // ends.
    void putProgrammerOnPath()
    {
        const QString bin = logDir.filePath(QStringLiteral("bin"));
        ASSERT_TRUE(QDir().mkpath(bin));
        ASSERT_TRUE(QFile::link(programmer(), bin + QStringLiteral("/avrdude")));
        pathBefore = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin) + ':' + pathBefore);
    }

    // Makes `name` below the temporary folder the program folder, with the template (unless
    // null), a command file that is not yet executable and, unless told not to, the firmware folder
    // with its image. Returns the folder's path without a final separator.
    QString makeProgramFolder(const QString& name, const QByteArray& templateText, bool firmwareFolder = true,
                              bool commandFile = true)
    {
        auto& folder = rig.fakes.folder;
        const QString base = folder.tempPath() + QLatin1Char('/') + name;
        EXPECT_TRUE(QDir().mkpath(base));
        folder.setPath(base);
        if (!templateText.isNull()) {
            EXPECT_FALSE(folder.writeFile(u("make_flash_Ras.bat"), templateText).isEmpty());
        }
        if (commandFile) {
            const QString file =
                folder.writeFile(u("do_make_flash.bat"), "#!/bin/sh\necho flashed by the command file\n");
            QFile::setPermissions(file,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        }
        if (firmwareFolder) {
            EXPECT_FALSE(folder.writeFile(u("AVR_firmware/main.hex"), ":00000001FF\n").isEmpty());
        }
        return base;
    }

    // Chooses the programmer and MCU, arms the page and presses "Update Firm."; the programmer is
    // left running.
    void press(int programmerIndex = 2, int mcuIndex = 2)
    {
        get<kit::PopupMenu>("PopupMenu40").setListIndex(programmerIndex);
        get<kit::PopupMenu>("PopupMenu41").setListIndex(mcuIndex);
        get<kit::CheckBox>("CheckBox134").setValue(true);
        rig.fakes.dialogs.clear();
        get<kit::PushButton>("PushButton72").push();
    }
    // press(), then the programmer runs to its end: the real one as it goes, the fake's with what
    // it answers for the command line.
    void update(int programmerIndex = 2, int mcuIndex = 2)
    {
        press(programmerIndex, mcuIndex);
        rig.context().services.shell->finishLeftRunning();
    }
    bool running() { return rig.context().programmerRunning; }

    bool safeMode() { return !checkBox().value() && !button().enabled(); }
    bool armed() { return checkBox().value() && button().enabled(); }

    QString logPath() const { return logDir.filePath(QStringLiteral("programmer.log")); }
    QStringList programmerLog() const
    {
        QFile file(logPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    template <class T> T& get(const char* name) { return rig.get<T>(name); }
    kit::CheckBox& checkBox() { return get<kit::CheckBox>("CheckBox134"); }
    kit::PushButton& button() { return get<kit::PushButton>("PushButton72"); }
    kit::Listbox& list() { return get<kit::Listbox>("Listbox6"); }
    kit::TextArea& output() { return get<kit::TextArea>("TextArea2"); }
    kit::TextField& box() { return get<kit::TextField>("TextField219"); }
    const QStringList& messages() { return rig.fakes.dialogs.messages(); }

    QTemporaryDir logDir;
    QByteArray pathBefore; // null while the PATH is the test program's own
    // Before the rig: a programmer left running is waited for while the window still exists.
    platform::ProcessShellRunner runner;
    AppRig rig;
};

} // namespace testsupport
