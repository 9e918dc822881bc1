#pragma once

#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/ProgressBar.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/Timer.h"
#include "mcu/McuTexts.h"
#include "support/AppRig.h"
#include "support/SlaveBay.h"

#include <QStringList>

#include <initializer_list>
#include <string>

namespace testsupport {

// The program as a master's host: a master role chosen (the RasPi master unless told), a port
// open, the version probe answered (packet number 0 next), and the simulated board turned into a
// master with a slave bay.
struct ScanRig : AppRig
{
    void open(const char* roleRadio = "RadioButton10")
    {
        AppRig::open();
        get<kit::RadioButton>(roleRadio).setValue(true);
        get<kit::PopupMenu>("PopupMenu1").setListIndex(0);
        timer().fire();
        fakes.serial.deliverPending();
        fakes.board.setSlaveBay(&bay);
        fakes.serial.clearWritten();
        fakes.shell.clear();
        fakes.dialogs.clear();
    }

    kit::Timer& timer() { return get<kit::Timer>("Timer1"); }
    kit::Label& versionLabel(int slave)
    {
        return form().get<kit::Label>(QStringLiteral("Label%1").arg(51 + slave));
    }
    kit::CheckBox& slaveBox(int slave)
    {
        return form().get<kit::CheckBox>(QStringLiteral("CheckBox%1").arg(7 + slave));
    }
    kit::PopupMenu& function(int slave)
    {
        return form().get<kit::PopupMenu>(QStringLiteral("PopupMenu%1").arg(51 + slave));
    }
    kit::PushButton& scanButton() { return get<kit::PushButton>("PushButton7"); }
    kit::PushButton& clearButton() { return get<kit::PushButton>("PushButton13"); }

    // Lets every answer arrive and fires the transaction timer for each request left unanswered,
    // until the scan has ended.
    bool runScan(int limit = 200)
    {
        for (int i = 0; i < limit; ++i) {
            if (!fakes.serial.deliverPending())
                return false;
            if (m().SLAVE_SCAN_MODE != 1)
                return true;
            timer().fire();
        }
        return false;
    }

    // Slaves that answer their probe, slave n with the version 1.n, so that a version shown tells
    // whose probe it answered.
    void setPresent(std::initializer_list<int> slaves)
    {
        for (const int slave : slaves)
            bay.setPresent(slave, quint8(0x10 + slave));
    }
    // The slaves whose box the last scan enabled.
    QList<int> found()
    {
        QList<int> out;
        for (int n = 0; n < 8; ++n)
            if (slaveBox(n).enabled())
                out << n;
        return out;
    }
    // The eight version labels, as text that a failure shows readably ("1.0 1.1 X.X ...").
    std::string versionsShown()
    {
        QStringList out;
        for (int n = 0; n < 8; ++n)
            out << versionLabel(n).text();
        return out.join(QLatin1Char(' ')).toStdString();
    }
    // What versionsShown() is once exactly `answered`, present as setPresent() makes them, were
    // found, each from its own probe.
    static std::string ownVersions(const QList<int>& answered)
    {
        QStringList out;
        for (int n = 0; n < 8; ++n)
            out << (answered.contains(n) ? QStringLiteral("1.%1").arg(n) : mcu::McuTexts::unknownVersion());
        return out.join(QLatin1Char(' ')).toStdString();
    }

    // Each request written, as spaced hex bytes with its trailer ("30 00 FE 01 1D").
    QStringList frames() const
    {
        QStringList out;
        for (const QByteArray& w : fakes.serial.writes())
            out << QString::fromLatin1(w.toHex(' ').toUpper());
        return out;
    }

    SlaveBay bay;
};

} // namespace testsupport
