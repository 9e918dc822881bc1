// Working on a long text area's start without copying its text: lines found and a start replaced.
#include "KitFixture.h"

#include "kit/TextArea.h"

#include <QPlainTextEdit>

namespace {

class TextAreaStart : public KitFixture
{
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        build({{"TextArea1", kit::Kind::TextArea, "", 0, 10, 10, 300, 200, "", "", ""}});
    }
    kit::TextArea& area() { return form->get<kit::TextArea>(QStringLiteral("TextArea1")); }
};

} // namespace

TEST_F(TextAreaStart, LineStartsAndLength)
{
    area().setText(QStringLiteral("ab\n\ncde\nf"));
    EXPECT_EQ(area().length(), 9);
    struct Case
    {
        int position;
        int lineStart;
    };
    const Case cases[] = {{0, 0}, {1, 3}, {2, 3}, {3, 3}, {4, 4}, {5, 8}, {8, 8}, {9, 9}};
    for (const Case& c : cases)
        EXPECT_EQ(area().lineStartFrom(c.position), c.lineStart) << c.position;
}

// What a replaced start held is gone: an undo does not bring it back, and the user's own edits
// afterwards undo as ever.
TEST_F(TextAreaStart, AReplacedStartIsGoneForGood)
{
    auto* edit = qobject_cast<QPlainTextEdit*>(area().widget());
    ASSERT_NE(edit, nullptr);
    area().setText(QString());
    area().appendText(QStringLiteral("old line\nkept\n"));
    area().replaceStart(9, QStringLiteral("note\n"));
    EXPECT_EQ(area().text(), QStringLiteral("note\nkept\n"));
    edit->undo();
    EXPECT_EQ(area().text(), QStringLiteral("note\nkept\n"));
    EXPECT_TRUE(edit->document()->isUndoRedoEnabled());

    area().appendText(QStringLiteral("more"));
    edit->undo();
    EXPECT_EQ(area().text(), QStringLiteral("note\nkept\n"));
}
