#pragma once

#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/SegmentedControl.h"
#include "kit/TextField.h"
#include "kit/Timer.h"
#include "peripherals/pio/PinRowTable.h"
#include "script/play/PlayControls.h"
#include "script/record/Recorder.h"
#include "support/AppRig.h"
#include "ui/main_window/WindowPages.h"

#include <QStringList>
#include <QTest>

namespace testsupport {

// The whole program connected to the simulated board, for plays.
struct PlayRig : AppRig
{
    using AppRig::AppRig;

    void open()
    {
        AppRig::open();
        auto& port = get<kit::PopupMenu>("PopupMenu1");
        port.setEnabled(true);
        port.setListIndex(0);
    }

    // Runs the event loop until no answer is on its way and the executor has no turn pending.
    bool settle(int timeoutMs = 10000)
    {
        return QTest::qWaitFor(
            [this] { return !fakes.serial.hasPending() && !context().play.resumePending(); }, timeoutMs);
    }

    // The version probe sent and answered, and the line's and the messages' records emptied, so
    // that only what the test sends afterwards is on them. False when its answer did not come.
    bool answerProbe()
    {
        get<kit::Timer>("Timer1").fire();
        const bool answered = settle();
        fakes.serial.clearWritten();
        fakes.dialogs.clear();
        return answered;
    }

    // Every answer let in, the transaction timer fired for each request left unanswered, until
    // nothing is owed; false when an answer did not come or the requests never ended.
    bool answerAll(int limit = 100)
    {
        auto& timer = get<kit::Timer>("Timer1");
        for (int i = 0; i < limit; ++i) {
            if (!fakes.serial.deliverPending())
                return false;
            if (!timer.isRunning())
                return true;
            timer.fire();
        }
        return false;
    }

    kit::Listbox& script() { return get<kit::Listbox>("Listbox1"); }
    // The "Command" cell of every script row, in order.
    QStringList commands()
    {
        QStringList out;
        for (int r = 0; r < script().listCount(); ++r)
            out << script().cell(r, script::record::Command);
        return out;
    }
    void addRow(const QString& command, const QString& group, const QString& val1 = QString())
    {
        QStringList cells(12);
        cells[script::record::ExeNo] = QStringLiteral("*");
        cells[script::record::Break] = QStringLiteral("OFF");
        cells[script::record::Command] = command;
        cells[script::record::Compare] = QStringLiteral("XX");
        cells[script::record::Val1] = val1;
        cells[script::record::ComGrNo] = group;
        script().addRow(cells);
    }
    // Framed by a click that plays nothing, with the framing rows marked to carry the register
    // panels over as they stand, as a script that relies on the panel set up by hand is marked.
    void frame()
    {
        click(script::play::PlayControls::Stop);
        for (int r = 0; r < script().listCount(); ++r) {
            const QString command = script().cell(r, script::record::Command);
            if (command == QLatin1String("Start_of_script") || command == QLatin1String("End_of_script"))
                script().setCell(r, script::record::Result, QStringLiteral("Inherit_REG's_Values"));
        }
        fakes.dialogs.clear();
    }
    // Starts `times` passes (one unless told) over a copy of `recorded`'s rows, framed, their
    // results left empty for the play to write.
    void playCopyOf(const kit::Listbox& recorded, int times = 1)
    {
        for (int r = 0; r < recorded.listCount(); ++r) {
            QStringList cells = recorded.rowCells(r).mid(0, 12);
            cells[script::record::Rdat].clear();
            script().addRow(cells);
        }
        frame();
        get<kit::TextField>("TextField76").setText(QString::number(times));
        click(script::play::PlayControls::PlayAll);
    }
    // Plays one pass (or `times`) to the end, firing the transaction timer for every request left
    // unanswered; false when the play stalls with nothing left that could move it on.
    bool playAll(int times = 1)
    {
        frame();
        get<kit::TextField>("TextField76").setText(QString::number(times));
        click(script::play::PlayControls::PlayAll);
        auto& timer = get<kit::Timer>("Timer1");
        for (int i = 0; i < 100; ++i) {
            if (!settle())
                return false;
            if (m().SET_PON != 1)
                return true;
            if (!timer.isRunning())
                return false;
            timer.fire();
        }
        return false;
    }
    void click(int segment) { get<kit::SegmentedControl>("SegmentedControl1").click(segment); }
    QString status() { return get<kit::Label>("Label1").text(); }
    QStringList messages() const { return fakes.dialogs.messages(); }

    // One register row selected for writing, as the select box and the choice would leave it.
    void selectForWrite(int row, const QString& value)
    {
        form().get<kit::TextField>(QStringLiteral("TextField%1").arg(9 + row)).setText(value);
        form().get<kit::CheckBox>(QStringLiteral("CheckBox%1").arg(15 + row)).setValue(true);
        get<kit::PopupMenu>("PopupMenu12").setListIndex(1);
    }

    // The "SPI / I2C" tab as choosing an SPI or an I2C function for the board leaves it: the
    // function label, Execute, the I2C address and operation, the SPI mode radios.
    void chooseSpiFunction(bool i2c)
    {
        get<kit::Label>("Label119")
            .setText(i2c ? QStringLiteral("「I2C」 function") : QStringLiteral("「SPI」 function"));
        get<kit::PushButton>("PushButton8").setEnabled(true);
        get<kit::TextField>("TextField240").setEnabled(i2c);
        get<kit::PopupMenu>("PopupMenu9").setEnabled(i2c);
        for (int radio = 16; radio <= 21; ++radio)
            form().get<kit::RadioButton>(QStringLiteral("RadioButton%1").arg(radio)).setEnabled(!i2c);
    }

    // The "SPI / I2C" tab set for an I2C write of AA BB from IREG[3] to slave 3A, each entered with
    // Return.
    void chooseI2cWrite()
    {
        chooseSpiFunction(true);
        get<kit::PopupMenu>("PopupMenu6").setListIndex(6);
        get<kit::PopupMenu>("PopupMenu10").setListIndex(4);
        get<kit::PopupMenu>("PopupMenu11").setListIndex(2);
        enter("TextField189", QStringLiteral("AA"));
        enter("TextField190", QStringLiteral("BB"));
        enter("TextField240", QStringLiteral("3A"));
    }

    // A port I/O pin by name ("PORTB5").
    static const peripherals::pio::PinRow& pin(const char* name)
    {
        for (const peripherals::pio::PinRow& row : peripherals::pio::PinRowTable::rows())
            if (QLatin1String(row.name) == QLatin1String(name))
                return row;
        qFatal("no pin %s", name);
    }
    // A port I/O pin's edit box, direction popup and "Int." box, by the pin's row or name.
    const ui::PioPage::Pin& pinControls(const peripherals::pio::PinRow& row)
    {
        return context().pages->pio.pins.at(row.index);
    }
    const ui::PioPage::Pin& pinControls(const char* name) { return pinControls(pin(name)); }
    // A port's settling-time popup.
    kit::PopupMenu& settling(const peripherals::pio::PioPort& port)
    {
        return *context().pages->pio.settling.at(port.index);
    }
    // The pin's edit box checked (a disabled box is checked by program, as a replayed row checks
    // it), then its direction popup set to `direction` (0 "In(P up)" .. 4 "Out(X)"), through the
    // controls' own handlers.
    void editPin(const char* name, int direction = 0)
    {
        pinControls(name).edit->setValue(true);
        pinControls(name).direction->setListIndex(direction);
    }
    // The role radio as the user chooses it, then the port choice that connects in that role (in
    // the stand-alone role it enables the AVR pin map), the version probe answered. False when an
    // answer did not come.
    bool chooseRole(const char* radio)
    {
        get<kit::RadioButton>(radio).setValue(true);
        get<kit::PopupMenu>("PopupMenu1").setListIndex(0, kit::Fire::Always);
        get<kit::Timer>("Timer1").fire();
        const bool answered = fakes.serial.deliverPending();
        fakes.serial.clearWritten();
        return answered;
    }
    // The stand-alone AVR's pin function chosen by its row of the pin map ("PWM only" is 3), the
    // board's answer received.
    bool choosePinMap(int row)
    {
        get<kit::PopupMenu>("PopupMenu60").setListIndex(row);
        const bool answered = fakes.serial.deliverPending();
        fakes.serial.clearWritten();
        return answered;
    }
    // The packet number the next request carries.
    void packet(int number)
    {
        m().xmt_sequence_num = number;
        get<kit::Label>("Label44").setText(QString::number(number, 16).toUpper());
    }

    // The slave role, as the MCU tab leaves it, with `slaves` slaves ticked.
    void slaveRole(int slaves)
    {
        get<kit::RadioButton>("RadioButton15").setValue(true, kit::Fire::Never);
        m().SELECT_SLAVE_COUNT = slaves;
    }
};

} // namespace testsupport
