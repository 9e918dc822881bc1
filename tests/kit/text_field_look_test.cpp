#include "KitLookFixture.h"

#include "kit/GroupBox.h"
#include "kit/TextField.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QStyle>

#include <functional>
#include <utility>
#include <vector>

using kit::Kind;

// A text field's panel is copied from one drawn before with the same look. The window must look
// exactly as the application's style draws it: on the screen and in a grab, the first time and from
// what was kept, in every state a field can be in, on the page and on a group box, and when a field
// repaints alone over what its parent drew under it.
class TextFieldLooks : public KitLookFixture
{
protected:
    void SetUp() override
    {
        KitLookFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        build({
            {"GroupBox1", Kind::GroupBox, "", 0, 300, 10, 400, 200, "  Packet", "", "", -1,
             kit::into(packet)},
            {"TextField1", Kind::TextField, kit::in(packet), 0, 10, 30, 160, 21, "31F0FF1D", "", ""},
            {"TextField2", Kind::TextField, kit::in(packet), 0, 10, 60, 300, 21, "", "", ""},
            {"TextField3", Kind::TextField, kit::in(packet), 0, 10, 90, 60, 21, "7", "Enabled=false", ""},
            {"TextField4", Kind::TextField, "", 0, 10, 10, 120, 21, "A5", "", ""},
            {"TextField5", Kind::TextField, "", 0, 10, 40, 120, 30, "tall", "ReadOnly=true", ""},
            {"TextField6", Kind::TextField, "", 0, 10, 80, 90, 21, "", "Enabled=false", ""},
            {"TextField7", Kind::TextField, "", 0, 10, 110, 90, 21, "41", "BackColor=0xA0FFFF Alignment=2",
             ""},
            // Over a label's large letters: what lies under its corners is not one colour.
            {"Label1", Kind::Label, "", 0, 286, 0, 90, 32, "MWMWMW", "TextSize=24 Bold=true", ""},
            {"TextField8", Kind::TextField, "", 0, 290, 6, 60, 19, "", "", ""},
        });
        canvas->show();
        QCoreApplication::processEvents();
        for (int i = 1; i <= 8; ++i)
            edits.push_back(form->get<kit::TextField>(QStringLiteral("TextField%1").arg(i)).widget());
        ASSERT_NE(edits.front()->style(), QApplication::style());
        own = edits.front()->style();
    }

    QImage onScreen()
    {
        canvas->repaint();
        return windowOnScreen();
    }

    // The window with every field drawn by the application's style itself.
    template <class Grab> QImage asTheStyleDrawsIt(Grab grab)
    {
        for (QWidget* e : edits)
            e->setStyle(QApplication::style());
        const QImage expected = grab();
        for (QWidget* e : edits)
            e->setStyle(own);
        return expected;
    }

    void looks(const char* what)
    {
        for (int pass = 0; pass < 2; ++pass) {
            const char* from = pass ? ", from panels kept" : ", drawn first";
            const QImage screen = onScreen();
            EXPECT_EQ(screen, asTheStyleDrawsIt([this] { return onScreen(); }))
                << what << from << ", on the screen";
            const QImage grabbed = canvas->grab().toImage();
            EXPECT_EQ(grabbed, asTheStyleDrawsIt([this] { return canvas->grab().toImage(); }))
                << what << from << ", grabbed";
        }
    }

    kit::GroupBox* packet = nullptr;
    std::vector<QWidget*> edits;
    QStyle* own = nullptr;
};

TEST_P(TextFieldLooks, PanelsLookAsTheStyleDrawsThem)
{
    ASSERT_FALSE(onScreen().isNull());
    looks("at the start");
    const auto field = [this](const char* name) -> kit::TextField& {
        return form->get<kit::TextField>(name);
    };
    // Each step changes what a panel kept before was drawn from, the field's size and place staying.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"one with the focus", [&] { edits[1]->setFocus(); }},
        {"enabled and disabled the other way round",
         [&] {
             field("TextField4").setEnabled(false);
             field("TextField3").setEnabled(true);
         }},
        // As a page marks the field a cursor stands on, and lets go of it.
        {"a back colour set", [&] { field("TextField1").setBackColor(0xA0FFFF); }},
        {"a back colour taken back", [&] { field("TextField7").setBackColor(0xFFFFFF); }},
        {"a back colour kept when disabled",
         [&] {
             field("TextField6").setBackColor(0xA0FFFF);
             field("TextField6").setBackColorWhenDisabled(true);
         }},
        {"a field without its frame", [&] { static_cast<QLineEdit*>(edits[4])->setFrame(false); }},
    };
    for (const auto& [what, apply] : steps) {
        apply();
        QCoreApplication::processEvents();
        looks(what);
    }
}

TEST_P(TextFieldLooks, AFieldRepaintedAloneLooksAsTheStyleDrawsIt)
{
    auto& field = form->get<kit::TextField>("TextField1");
    const auto screenAfterText = [&](const QString& text) {
        field.setText(text);
        // Only the field is repainted: its group box draws under it and nothing else.
        QCoreApplication::processEvents();
        return windowOnScreen();
    };
    for (const char* text : {"31F0FF1D", "300005A5", "30100", "31F0FF1D"}) {
        const QImage drawn = screenAfterText(QString::fromLatin1(text));
        for (QWidget* e : edits)
            e->setStyle(QApplication::style());
        const QImage expected = screenAfterText(QString::fromLatin1(text) + QLatin1Char('0'));
        const QImage expectedBack = screenAfterText(QString::fromLatin1(text));
        for (QWidget* e : edits)
            e->setStyle(own);
        EXPECT_NE(drawn, expected) << "the text did not change the screen";
        EXPECT_EQ(drawn, expectedBack) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Environments, TextFieldLooks, ::testing::ValuesIn(lookEnvironments()),
                         lookEnvironmentName);
