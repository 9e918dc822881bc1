// A number the program writes into a field too narrow for it shows its leading digits, as a
// read-out is read; the packet log goes on showing its latest entries.
#include "kit/CheckBox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TabPanel.h"
#include "kit/TextField.h"
#include "script/PlayRig.h"
#include "transport/PacketLog.h"
#include "ui/main_window/DesignTables.h"

#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Where the drawn field has its cursor: at the left edge when it shows the text's start, at the
// right one when it shows its end.
int cursorX(QLineEdit& edit)
{
    edit.grab();
    return edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
}

bool tooNarrow(const QLineEdit& edit)
{
    return edit.fontMetrics().horizontalAdvance(edit.text()) > edit.width();
}

class ReadoutFieldsTest : public ::testing::Test
{
protected:
    // Connected in the stand-alone role with "PWM only", the divider chosen.
    void SetUp() override
    {
        rig.open();
        ASSERT_TRUE(rig.chooseRole("RadioButton11"));
        ASSERT_TRUE(rig.choosePinMap(3));
        rig.get<kit::PopupMenu>("PopupMenu4").setListIndex(5);
    }
    QLineEdit& edit(const char* name)
    {
        return *static_cast<QLineEdit*>(rig.get<kit::TextField>(name).widget());
    }
    void execute()
    {
        rig.get<kit::PushButton>("PushButton5").push();
        ASSERT_TRUE(rig.settle());
    }

    testsupport::PlayRig rig;
};

} // namespace

TEST_F(ReadoutFieldsTest, TheDutyShowsItsLeadingDigits)
{
    QLineEdit& duty = edit("TextField182");
    // OCR1B 2 of OCR1A 65535: a small duty's leading zeros make it wider than the field.
    ASSERT_TRUE(rig.drag("Slider3", {20000, 65533}));
    ASSERT_EQ(duty.text(), QStringLiteral("0.0030518"));
    ASSERT_TRUE(tooNarrow(duty));
    EXPECT_EQ(duty.cursorPosition(), 0);
    EXPECT_LT(cursorX(duty), duty.width() / 4) << "the field shows the start";

    // Written again by a typed period.
    rig.enter("TextField4", QStringLiteral("65533"));
    ASSERT_TRUE(tooNarrow(duty)) << duty.text().toStdString();
    EXPECT_EQ(duty.cursorPosition(), 0);
    EXPECT_LT(cursorX(duty), duty.width() / 4);
}

TEST_F(ReadoutFieldsTest, ThePacketLogShowsItsLatestEntries)
{
    QLineEdit& log = edit("TextField41");
    rig.get<kit::CheckBox>("CheckBox105").setValue(false); // "Auto CLR log" off: the log grows
    for (int sent = 0; sent < 20 && !tooNarrow(log); ++sent)
        execute();
    ASSERT_TRUE(tooNarrow(log));
    EXPECT_EQ(log.cursorPosition(), log.text().size());
    EXPECT_GT(cursorX(log), log.width() / 2) << "the field shows the end";

    // Past its limit the log is cut to its latest part, which it still shows at its end.
    const QString full = log.text();
    QString old;
    while (old.size() + full.size() < transport::PacketLog::Limit)
        old += full;
    rig.get<kit::TextField>("TextField41").setText(old, kit::TextField::ShowFrom::End);
    transport::PacketLog::append(rig.context(), full);
    ASSERT_TRUE(log.text().startsWith(transport::PacketLog::cutMark()));
    EXPECT_EQ(log.cursorPosition(), log.text().size());
    EXPECT_GT(cursorX(log), log.width() / 2);
}

// An OCR1B value ended with Tab takes the focus on into the duty, which a second Tab leaves: the
// duty, selected whole while it has the focus and showing its start, then looks as it did before
// the focus came.
TEST_F(ReadoutFieldsTest, TheDutyLooksAsBeforeOnceTheFocusHasPassedThrough)
{
    QLineEdit& pulseWidth = edit("TextField81");
    QLineEdit& duty = edit("TextField182");
    rig.get<kit::TabPanel>("TabPanel1").setValue(ui::design::PagePwmMotor - 1);
    pulseWidth.setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(pulseWidth.hasFocus());
    pulseWidth.selectAll();
    QTest::keyClicks(&pulseWidth, QStringLiteral("3"));
    QTest::keyClick(&pulseWidth, Qt::Key_Return);
    const QImage before = duty.grab().toImage();
    QTest::keyClick(&pulseWidth, Qt::Key_Tab); // ends the same entry once more
    ASSERT_TRUE(duty.hasFocus());
    ASSERT_TRUE(tooNarrow(duty)) << duty.text().toStdString();
    EXPECT_EQ(duty.selectedText(), duty.text());
    EXPECT_LT(cursorX(duty), duty.width() / 4) << "the field shows the start";

    QTest::keyClick(&duty, Qt::Key_Tab);
    ASSERT_FALSE(duty.hasFocus());
    EXPECT_TRUE(duty.grab().toImage() == before);
}
