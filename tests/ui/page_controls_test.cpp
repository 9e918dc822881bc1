#include "kit/CheckBox.h"
#include "kit/GroupBox.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/SerialPort.h"
#include "kit/Slider.h"
#include "kit/TextField.h"
#include "kit/Timer.h"
#include "support/WindowRig.h"

#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

QString hexByte(int n)
{
    return QStringLiteral("%1").arg(n, 2, 16, QLatin1Char('0')).toUpper();
}

// What a control shows as its caption or text.
QString shownText(const kit::Control& c)
{
    if (auto* x = dynamic_cast<const kit::Label*>(&c))
        return x->text();
    if (auto* x = dynamic_cast<const kit::TextField*>(&c))
        return x->text();
    if (auto* x = dynamic_cast<const kit::PushButton*>(&c))
        return x->caption();
    if (auto* x = dynamic_cast<const kit::CheckBox*>(&c))
        return x->caption();
    if (auto* x = dynamic_cast<const kit::RadioButton*>(&c))
        return x->caption();
    if (auto* x = dynamic_cast<const kit::GroupBox*>(&c))
        return x->caption();
    return {};
}

} // namespace

// The whole window, built once on an empty handler table; nothing here changes it.
class PageControls : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        rig = new testsupport::WindowRig;
        rig->build();
    }
    static void TearDownTestSuite()
    {
        delete rig;
        rig = nullptr;
    }
    static kit::Form& form() { return rig->form(); }
    static kit::Control& control(const std::string& name) { return form().control(q(name)); }
    template <class T> static T& get(const std::string& name) { return form().get<T>(q(name)); }

    static testsupport::WindowRig* rig;
};

testsupport::WindowRig* PageControls::rig = nullptr;

// Controls whose place, text or state the layout singles out: irregular positions, captions with
// significant blanks, states unlike their neighbours'.
TEST_F(PageControls, SpotChecks)
{
    struct Spot
    {
        std::string name;
        QRect bounds;
        QString text;
        bool enabled;
        bool visible;
    };
    const std::vector<Spot> spots = {
        // Register grid: the two boxes one pixel off their line, their fields on it, the short last step.
        {"CheckBox24", {128, 198, 55, 20}, "0x09", true, true},
        {"TextField18", {184, 197, 37, 20}, "00", false, true},
        {"CheckBox32", {230, 196, 55, 20}, "0x11", true, true},
        {"TextField26", {286, 197, 37, 20}, "00", false, true},
        {"CheckBox39", {330, 174, 55, 20}, "0x18", true, true},
        {"TextField40", {386, 335, 37, 20}, "00", false, true},
        {"CheckBox82", {128, 198, 55, 20}, "0x09", true, true},
        {"TextField53", {184, 197, 37, 20}, "09", false, true},
        {"CheckBox90", {230, 196, 55, 20}, "0x11", true, true},
        {"TextField61", {286, 197, 37, 20}, "11", false, true},
        {"CheckBox104", {330, 335, 55, 20}, "0x1F", true, true},
        {"TextField75", {386, 335, 37, 20}, "1F", false, true},
        {"PushButton23", {26, 381, 102, 22}, "Check all", true, true},
        {"PushButton21", {135, 381, 102, 22}, "CLR check", true, true},
        {"PushButton22", {286, 381, 102, 22}, "CLR value", true, true},
        {"PushButton9", {286, 458, 102, 22}, "Execute", true, true},
        // Slave rows: row 0's box on its label's line, the others one pixel below.
        {"CheckBox7", {287, 184, 91, 20}, "Slave No.0", false, true},
        {"Label51", {381, 184, 39, 20}, "X.X", true, true},
        {"CheckBox8", {287, 210, 91, 20}, "Slave No.1", false, true},
        {"Label52", {381, 209, 39, 20}, "X.X", true, true},
        {"CheckBox14", {287, 360, 91, 20}, "Slave No.7", false, true},
        {"Label58", {381, 359, 39, 20}, "X.X", true, true},
        {"RadioButton10", {42, 234, 177, 20}, "Master MCU ( RasPi )", true, true},
        {"RadioButton15", {42, 259, 177, 20}, "Slave MCU ( AVR )", true, true},
        {"PushButton7", {368, 408, 90, 22}, "Scan Slave", false, true},
        {"PushButton13", {267, 408, 90, 22}, "CLR Scan", false, true},
        {"GroupBox8", {24, 302, 226, 97}, "StandAlone MCU PinMap", true, true},
        // Port I/O: PC5's popup one pixel up, port B's interrupt rows apart from the edit rows.
        {"PopupMenu24", {315, 242, 77, 20}, "", false, true},
        {"PopupMenu16", {88, 243, 77, 20}, "", false, true},
        {"PopupMenu32", {543, 243, 77, 20}, "", false, true},
        {"CheckBox50", {29, 270, 50, 20}, "Bit4", true, true},
        {"CheckBox111", {178, 269, 50, 20}, "Int.", false, true},
        {"CheckBox116", {407, 192, 50, 20}, "Int.", false, true},
        {"CheckBox70", {485, 375, 50, 20}, "Bit0", false, true},
        {"Separator1", {235, 167, 1, 230}, "", true, true},
        {"Separator3", {463, 167, 1, 230}, "", true, true},
        {"PushButton14", {575, 458, 102, 22}, "Execute", false, true},
        // Captions whose blanks are part of the text.
        {"Label5", {26, 627, 157, 20}, "Transaction condition          :", true, true},
        {"Label30", {570, 627, 90, 20}, "Retry count  = ", true, true},
        {"GroupBox12", {562, 492, 129, 126}, "  Manual control", true, true},
        {"Label13", {570, 318, 91, 18}, "[OCR1A value] ", true, true},
        {"Label79", {570, 268, 91, 18}, "[OCR1B value] ", false, true},
        {"Label43", {457, 181, 30, 18}, "[V] ", true, true},
        {"Label34", {456, 322, 58, 18}, "[OCR0A] ", true, true},
        {"Label32", {455, 264, 98, 17}, "[Sample] (2to8)", true, true},
        // Packet area and the two pages' Execute pairs.
        {"PushButton1", {575, 515, 102, 21}, "Send", false, true},
        {"PushButton2", {576, 544, 102, 21}, "CLR log", true, true},
        {"CheckBox132", {574, 592, 112, 20}, "Use MCU", false, true},
        {"TextField1", {118, 508, 432, 23}, "", true, true},
        {"Label10", {665, 18, 33, 20}, "X.X", true, true},
        {"PushButton5", {575, 458, 102, 22}, "Execute", false, true},
        {"PushButton3", {469, 458, 94, 22}, "Forced stop", false, true},
        {"PushButton6", {575, 458, 102, 22}, "Execute", false, true},
        {"PushButton4", {469, 458, 94, 22}, "Stop", true, true},
        {"TextField4", {511, 318, 52, 20}, "65535", true, true},
        {"TextField81", {511, 268, 52, 20}, "65535", false, true},
        {"TextField5", {177, 396, 55, 20}, "1", true, true},
        {"TextField6", {406, 263, 43, 20}, "2", false, true},
        {"TextField8", {408, 182, 43, 20}, "5.0", true, true},
        {"TextField7", {407, 322, 43, 20}, "255", false, true},
        {"Label78", {299, 269, 200, 18}, "Pulse width = xxxx[mS]", false, true},
        {"PushButton27", {575, 458, 102, 22}, "Load Bin.List", true, true},
        {"PushButton31", {156, 458, 115, 22}, "Save Bin.Code", true, true},
    };
    for (const Spot& s : spots) {
        const kit::Control& c = control(s.name);
        EXPECT_EQ(c.bounds(), s.bounds) << s.name;
        EXPECT_EQ(shownText(c), s.text) << s.name;
        EXPECT_EQ(c.enabled(), s.enabled) << s.name;
        EXPECT_EQ(c.visible(), s.visible) << s.name;
    }
}

// Popups whose item indexes mean something to their handlers.
TEST_F(PageControls, PopupItems)
{
    struct Popup
    {
        std::string name;
        int count;
        std::vector<std::pair<int, QString>> items;
        bool enabled;
        bool visible;
    };
    const std::vector<Popup> popups = {
        {"PopupMenu2", 4, {{0, "Select Motor No."}, {1, "Motor No.0(X)"}, {3, "Motor No.2(Z)"}}, false, true},
        {"PopupMenu3", 5, {{0, "Micro Step"}, {1, "4step"}, {4, "32step"}}, false, true},
        {"PopupMenu4", 6, {{0, "DIV_NUM"}, {1, "1/1"}, {5, "1/1024"}}, true, true},
        {"PopupMenu7",
         12,
         {{0, "Select ADC channel"},
          {1, "ADC channel 0"},
          {8, "ADC channel 7"},
          {9, "Temperature"},
          {10, "Internal Vbg (1.1[V])"},
          {11, "GND (0[V])"}},
         true,
         true},
        {"PopupMenu8",
         16,
         {{0, "Start IREG No."}, {1, "IREG[0]"}, {11, "IREG[10]"}, {15, "IREG[14]"}},
         true,
         true},
        {"PopupMenu12", 3, {{0, "Select : W/R"}, {1, "Write IREG"}, {2, "Read IREG"}}, true, true},
        {"PopupMenu45",
         7,
         {{0, "Compare mode"},
          {1, "XX (Do'nt care)"},
          {2, "IREG = CIREG"},
          {5, "IREG >= CIREG"},
          {6, "IREG <= CIREG"}},
         false,
         true},
        {"PopupMenu13", 5, {{0, "CLR port"}, {1, "PORTB"}, {3, "PORTD"}, {4, "All port"}}, true, true},
        {"PopupMenu60",
         10,
         {{0, "Select Function"}, {2, "Motor only"}, {5, "SPI + LCD"}, {7, "I2C only"}, {9, "I2C + LCD"}},
         false,
         true},
        {"PopupMenu61", 7, {{0, "Select Function"}, {6, "PWM + LCD"}}, false, false},
    };
    for (const Popup& p : popups) {
        const auto& popup = get<kit::PopupMenu>(p.name);
        EXPECT_EQ(popup.listCount(), p.count) << p.name;
        for (const auto& [index, text] : p.items)
            EXPECT_EQ(popup.list(index), text) << p.name << " item " << index;
        EXPECT_EQ(popup.listIndex(), 0) << p.name;
        EXPECT_EQ(popup.enabled(), p.enabled) << p.name;
        EXPECT_EQ(popup.visible(), p.visible) << p.name;
    }
    // The port popup is filled only when it opens; no design value runs its Open.
    EXPECT_EQ(get<kit::PopupMenu>("PopupMenu1").listCount(), 0);
    EXPECT_FALSE(get<kit::PopupMenu>("PopupMenu1").enabled());
}

TEST_F(PageControls, RegisterRowsAndAddressMapShareOneGrid)
{
    for (int n = 0; n < 32; ++n) {
        const std::string row = " (row " + std::to_string(n) + ")";
        const auto& box = get<kit::CheckBox>("CheckBox" + std::to_string(15 + n));
        const auto& mapBox = get<kit::CheckBox>("CheckBox" + std::to_string(73 + n));
        const auto& mapField = get<kit::TextField>("TextField" + std::to_string(44 + n));
        EXPECT_EQ(box.caption(), QStringLiteral("0x") + hexByte(n)) << row;
        EXPECT_EQ(mapBox.caption(), box.caption()) << row;
        EXPECT_EQ(mapBox.bounds(), box.bounds()) << row;
        EXPECT_TRUE(box.enabled() && mapBox.enabled()) << row;
        EXPECT_FALSE(box.value() || mapBox.value()) << row;
        EXPECT_EQ(box.tabIndex(), 2 * n + 2) << row;
        EXPECT_EQ(mapBox.tabIndex(), 2 * n + 1) << row;

        EXPECT_EQ(mapField.text(), hexByte(n)) << row;
        EXPECT_FALSE(mapField.enabled()) << row;
        EXPECT_EQ(mapField.alignment(), 3) << row;
        EXPECT_EQ(mapField.tabIndex(), 2 * n) << row;
        EXPECT_EQ(mapField.left(), box.left() + 56) << row;
        EXPECT_EQ(mapField.top(), 174 + 23 * (n % 8)) << row;
        // Row 0x05's value field is built much later, with the register operations.
        if (n == 5 && !form().find(QStringLiteral("TextField14")))
            continue;
        const auto& field = get<kit::TextField>("TextField" + std::to_string(9 + n));
        EXPECT_EQ(field.text(), QStringLiteral("00")) << row;
        EXPECT_FALSE(field.enabled()) << row;
        EXPECT_EQ(field.alignment(), 3) << row;
        EXPECT_EQ(field.tabIndex(), 2 * n + 1) << row;
        EXPECT_EQ(field.bounds(), mapField.bounds()) << row;
    }
}

TEST_F(PageControls, PortPinsAtStart)
{
    const QStringList disabledEditBoxes = {"CheckBox47", "CheckBox48", "CheckBox55",
                                           "CheckBox56", "CheckBox69", "CheckBox70"};
    for (int i = 0; i < 24; ++i) {
        const auto& edit = get<kit::CheckBox>("CheckBox" + std::to_string(47 + i));
        EXPECT_EQ(edit.caption(), QStringLiteral("Bit%1").arg(7 - i % 8)) << edit.name().toStdString();
        EXPECT_EQ(edit.enabled(), !disabledEditBoxes.contains(edit.name())) << edit.name().toStdString();
        EXPECT_FALSE(edit.value());
        const auto& direction = get<kit::PopupMenu>("PopupMenu" + std::to_string(14 + i));
        EXPECT_EQ(direction.items(), QStringList({"In(P up)", "In", "Out(L)", "Out(H)", "Out(X)"}));
        EXPECT_EQ(direction.listIndex(), 0);
        EXPECT_FALSE(direction.enabled());
        // A pin's popup stands on its edit box's row.
        EXPECT_LE(std::abs(direction.top() - edit.top()), 3) << direction.name().toStdString();
    }
    for (int n = 108; n <= 116; ++n) {
        const auto& interrupt = get<kit::CheckBox>("CheckBox" + std::to_string(n));
        EXPECT_EQ(interrupt.caption(), QStringLiteral("Int."));
        EXPECT_FALSE(interrupt.enabled());
        EXPECT_FALSE(interrupt.value());
    }
    // Focus order: port B's boxes, Execute, the clear-port controls, port B's popups, ...
    const std::vector<std::pair<std::string, int>> tabOrder = {
        {"CheckBox47", 0},    {"CheckBox54", 7},    {"PushButton14", 8}, {"PopupMenu13", 9},
        {"PushButton11", 10}, {"PopupMenu14", 11},  {"PopupMenu21", 18}, {"CheckBox55", 19},
        {"CheckBox70", 34},   {"PushButton15", 35}, {"PopupMenu22", 36}, {"PopupMenu37", 51},
        {"CheckBox108", 52},  {"CheckBox116", 60},
    };
    for (const auto& [name, index] : tabOrder)
        EXPECT_EQ(control(name).tabIndex(), index) << name;

    EXPECT_EQ(get<kit::Label>("Label60").textColor(), 0x0080FFu);
    EXPECT_EQ(get<kit::Label>("Label61").textColor(), 0xFF0080u);
    EXPECT_EQ(get<kit::Label>("Label62").textColor(), 0xFF8040u);
    EXPECT_EQ(get<kit::Label>("Label61").textAlign(), 0);
}

TEST_F(PageControls, SlidersListsAndStyles)
{
    struct Range
    {
        std::string name;
        int maximum;
        bool enabled;
    };
    for (const Range& r :
         {Range{"Slider1", 65535, true}, Range{"Slider3", 65535, false}, Range{"Slider2", 255, false}}) {
        const auto& slider = get<kit::Slider>(r.name);
        EXPECT_EQ(slider.minimum(), 0) << r.name;
        EXPECT_EQ(slider.maximum(), r.maximum) << r.name;
        EXPECT_EQ(slider.value(), 0) << r.name;
        EXPECT_EQ(slider.enabled(), r.enabled) << r.name;
    }

    const auto& binaryList = get<kit::Listbox>("Listbox2");
    EXPECT_EQ(binaryList.columnCount(), 4);
    EXPECT_EQ(binaryList.heading(1), QStringLiteral("Binary List"));
    EXPECT_EQ(binaryList.heading(2), QStringLiteral("Directory"));
    EXPECT_TRUE(binaryList.columnHidden(2));
    EXPECT_EQ(binaryList.columnWidth(1), 2300);
    EXPECT_EQ(binaryList.listCount(), 0);
    const auto& codeView = get<kit::Listbox>("Listbox3");
    EXPECT_EQ(codeView.columnCount(), 2);
    EXPECT_EQ(codeView.heading(1), QStringLiteral("Selected Binary Code from Binary List"));
    EXPECT_EQ(codeView.columnWidth(1), 1000);

    // Bold captions: the Execute buttons, Stop and Load Bin.List only.
    for (const char* name :
         {"PushButton5", "PushButton6", "PushButton4", "PushButton9", "PushButton14", "PushButton27"})
        EXPECT_TRUE(control(name).bold()) << name;
    for (const char* name : {"PushButton3", "PushButton10", "PushButton12", "PushButton20", "PushButton28"})
        EXPECT_FALSE(control(name).bold()) << name;

    struct Align
    {
        std::string name;
        int align;
    };
    for (const Align& a : {Align{"Label9", 2}, Align{"Label10", 0}, Align{"Label31", 2}, Align{"Label24", 2},
                           Align{"Label51", 2}, Align{"Label3", 0}})
        EXPECT_EQ(get<kit::Label>(a.name).textAlign(), a.align) << a.name;
    for (const char* name : {"TextField1", "TextField2", "TextField3", "TextField41"}) {
        EXPECT_EQ(get<kit::TextField>(name).alignment(), 1) << name;
        EXPECT_TRUE(control(name).enabled()) << name;
    }
    EXPECT_EQ(get<kit::TextField>("TextField4").alignment(), 3);

    // Captions that keep their place while the window is resized.
    for (const char* name : {"PopupMenu1", "Label3", "Label4", "Label7", "Label59", "Label25", "Label13",
                             "Label79", "Label32", "Label43", "Label34"}) {
        EXPECT_EQ(control(name).designProp(QStringLiteral("LockLeft")), QStringLiteral("false")) << name;
        EXPECT_EQ(control(name).designProp(QStringLiteral("LockTop")), QStringLiteral("false")) << name;
    }
}

TEST_F(PageControls, SerialPortAndTransactionTimer)
{
    const auto& serial = get<kit::SerialPort>("Serial1");
    EXPECT_EQ(serial.designProp(QStringLiteral("Baud")), QStringLiteral("57600"));
    // Software flow control would swallow the 0x11 and 0x13 bytes of binary replies.
    EXPECT_EQ(serial.designProp(QStringLiteral("XON")), QStringLiteral("false"));
    EXPECT_EQ(serial.designProp(QStringLiteral("CTS")), QStringLiteral("true"));
    EXPECT_FALSE(serial.isOpen());
    const auto& timer = get<kit::Timer>("Timer1");
    EXPECT_EQ(timer.period(), 4000);
    EXPECT_EQ(timer.mode(), 0);
    EXPECT_FALSE(timer.isRunning());
}
