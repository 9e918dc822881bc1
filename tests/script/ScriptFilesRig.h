#pragma once

#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "support/AppRig.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace testsupport {

inline QString u(const char* s) { return QString::fromUtf8(s); }
inline QString cr() { return QString(QChar(13)); }

// The program opened on its fakes, with helpers for the script list, the label table and the
// files of the script area.
class ScriptFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(rig.fakes.folder.isValid());
        rig.open();
        rig.fakes.dialogs.clear();
    }

    kit::Listbox& script() { return rig.get<kit::Listbox>("Listbox1"); }
    kit::Listbox& labels() { return rig.get<kit::Listbox>("Listbox5"); }
    kit::PopupMenu& menu() { return rig.get<kit::PopupMenu>("PopupMenu75"); }
    const QStringList& messages() { return rig.fakes.dialogs.messages(); }

    // A script row from its cells 0-11, given as one comma-separated text.
    void addRow(const char* cells) { script().addRow(u(cells).split(QLatin1Char(','))); }
    QString rowText(int row)
    {
        QStringList cells;
        for (int c = 0; c < script().columnCount(); ++c)
            cells << script().cell(row, c);
        return cells.join(QLatin1Char(','));
    }
    QStringList column(int col)
    {
        QStringList cells;
        for (int r = 0; r < script().listCount(); ++r)
            cells << script().cell(r, col);
        return cells;
    }
    QString labelRowOf(int label) { return labels().cell(label, 2); }

    QString path(const QString& relative) { return rig.fakes.folder.filePath(relative); }
    QString write(const QString& relative, const QByteArray& bytes) { return rig.fakes.folder.writeFile(relative, bytes); }
    QByteArray read(const QString& relative) { return rig.fakes.folder.readFile(relative); }

    void choose(int menuRow) { menu().setListIndex(menuRow); }
    void saveAs(const QString& relative)
    {
        rig.fakes.dialogs.queueSavePath(path(relative));
        choose(4);
    }
    // "Load Script" with the file chosen in the dialog (an empty name cancels it).
    void loadScript(const QString& relative)
    {
        rig.fakes.dialogs.queueOpenPath(relative.isEmpty() ? QString() : path(relative));
        rig.get<kit::PushButton>("PushButton17").push();
    }

    AppRig rig;
};

} // namespace testsupport
