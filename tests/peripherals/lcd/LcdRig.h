/*
 * Opens the program when a rig is built, then lets a test put state in place, work a control and
 * read the outcome back. State goes in by several routes: controls are set through the form, the
 * cursor and the slave count are written straight into the model, and the character list goes into
 * the fake folder. The reading helpers build their lists afresh on each call.
 */
#pragma once

#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TextField.h"
#include "script/PlayRig.h"

#include <QByteArray>
#include <QStringList>

namespace testsupport {

// The whole program on the simulated board, with the LCD tab's controls at hand.
struct LcdRig : PlayRig
{
    LcdRig()
    {
        open();
        settle();
        // Dialogs from opening are dropped here, but the board's log is not cleared.
        fakes.dialogs.clear();
    }

    kit::PopupMenu& type() { return get<kit::PopupMenu>("PopupMenu49"); }
    kit::PopupMenu& cursorSetting() { return get<kit::PopupMenu>("PopupMenu59"); }
    kit::PopupMenu& editMode() { return get<kit::PopupMenu>("PopupMenu62"); }
    kit::Listbox& characters() { return get<kit::Listbox>("Listbox4"); }
    kit::PushButton& button(const char* name) { return get<kit::PushButton>(name); }
    kit::TextField& cell(int k)
    {
        // Grid indexes 0 to 79 map to TextField82 through TextField161.
        return form().get<kit::TextField>(QStringLiteral("TextField%1").arg(82 + k));
    }

    void setCursor(int x, int y)
    {
        m().LCD_cursor_X = x;
        m().LCD_cursor_Y = y;
    }
    void setPacketDigit(const char* digit) { get<kit::Label>("Label44").setText(QLatin1String(digit)); }
    // The slave role, with `selected` slaves ticked.
    void slaveRole(bool on, int selected = 0)
    {
        // Fire::Never sets the role without running the radio's handler.
        get<kit::RadioButton>("RadioButton15").setValue(on, kit::Fire::Never);
        m().SELECT_SLAVE_COUNT = selected;
    }
    void writeCharacterList(const QByteArray& contents)
    {
        fakes.folder.writeFile(QStringLiteral("LCD_character.txt"), contents);
    }
    void load() { button("PushButton41").push(); }

    // Frames the board received, as spaced upper-case hex.
    QStringList frames() const
    {
        QStringList out;
        for (const QByteArray& f : fakes.board.frames())
            out << QString::fromLatin1(f.toHex(' ').toUpper());
        return out;
    }
    // The empty case is caught first, since last() requires a list with at least one entry.
    QString lastFrame() const { return frames().isEmpty() ? QString() : frames().last(); }

    // Enabled cells, by grid index.
    QList<int> enabledCells()
    {
        QList<int> out;
        for (int k = 0; k < 80; ++k)
            if (cell(k).enabled())
                out << k;
        return out;
    }
};

} // namespace testsupport
