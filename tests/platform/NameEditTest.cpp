// The box for a user's text that goes to the project: a name longer than
// the box holds stays whole through edits that do not take it, and a text
// that would not fit is refused with a message by every way it can come in.
#include "platform/NameEdit.h"
#include "support/Dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// 40,000 letters: more than the box holds, each edit's trace readable.
QString LongName()
{
    // 13 letters × 3077 = 40,001, cut down to 40,000.
    return QStringLiteral("Upper school ").repeated(3077).left(40'000);
}

// expected gets the whole name and the count of units the box showed, which is its maxLength, and
// returns the name that Name() must give after the edit.
struct EditCase {
    const char* what;
    std::function<void(NameEdit&)> edit;
    std::function<QString(const QString& name, qsizetype shown)> expected;
};

// The clipboard is cleared after each test so that no pasted text reaches the next one.
class NameEditTest : public ::testing::Test {
protected:
    NameEditTest() { TestDialogs::InstallUnscriptedHandlers(); }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }
};

TEST_F(NameEditTest, ANameLongerThanTheBoxIsKeptWholeThroughEditsThatDoNotTakeIt)
{
    const std::vector<EditCase> cases{
        {"no edit", [](NameEdit&) {}, [](const QString& n, qsizetype) { return n; }},
        {"a letter deleted and typed back",
         [](NameEdit& b) {
             QTest::keyClick(&b, Qt::Key_Home);
             QTest::keyClick(&b, Qt::Key_Delete);
             QTest::keyClicks(&b, QStringLiteral("U"));
         },
         [](const QString& n, qsizetype) { return n; }},
        {"the first letter deleted",
         [](NameEdit& b) {
             QTest::keyClick(&b, Qt::Key_Home);
             QTest::keyClick(&b, Qt::Key_Delete);
         },
         [](const QString& n, qsizetype) { return n.mid(1); }},
        {"the last letter shown deleted",
         [](NameEdit& b) {
             QTest::keyClick(&b, Qt::Key_End);
             QTest::keyClick(&b, Qt::Key_Backspace);
         },
         [](const QString& n, qsizetype shown) { return n.left(shown - 1) + n.mid(shown); }},
        {"the whole name typed over",
         [](NameEdit& b) {
             b.selectAll();
             QTest::keyClicks(&b, QStringLiteral("New"));
         },
         [](const QString&, qsizetype) { return QStringLiteral("New"); }},
        {"a selected tail deleted",
         [](NameEdit& b) {
             // Selects from the sixth unit to the end of what is shown. A selection that reaches
             // the end drops the hidden tail as well.
             b.setSelection(5, int(b.text().size()) - 5);
             QTest::keyClick(&b, Qt::Key_Backspace);
         },
         [](const QString& n, qsizetype) { return n.left(5); }},
        {"emptied without a selection that reaches the end",
         [](NameEdit& b) {
             // A selection stopping one short of the end is deleted, then the last letter is taken
             // by Backspace. This empties the box by a way other than a selection reaching the
             // end.
             b.setSelection(0, int(b.text().size()) - 1);
             QTest::keyClick(&b, Qt::Key_Delete);
             QTest::keyClick(&b, Qt::Key_End);
             QTest::keyClick(&b, Qt::Key_Backspace);
         },
         [](const QString&, qsizetype) { return QString(); }},
        {"set by code", [](NameEdit& b) { b.setText(QStringLiteral("Code")); },
         [](const QString&, qsizetype) { return QStringLiteral("Code"); }},
    };
    const QString name = LongName();
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.what);
        NameEdit box;
        box.SetName(name);
        const qsizetype shown = box.text().size();
        // The box holds only the start of the name, as much as maxLength allows.
        ASSERT_EQ(box.text(), name.left(box.maxLength())); // the box shows the start it holds
        c.edit(box);
        // The sizes are compared first, so a failure reads as two numbers and not as 40,000
        // letters.
        EXPECT_EQ(box.Name().size(), c.expected(name, shown).size());
        EXPECT_EQ(box.Name(), c.expected(name, shown));
    }

    // A name that fits is the box's text, edited as usual.
    NameEdit box;
    box.SetName(QStringLiteral("Short"));
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClicks(&box, QStringLiteral("er"));
    EXPECT_EQ(box.Name(), QStringLiteral("Shorter"));
}

struct WayIn {
    const char* what;
    std::function<void(NameEdit&, const QString& text)> put;
};

// Opens the standard context menu from the keyboard and triggers its action named "edit-paste",
// the way a user would choose Paste from the menu.
void TriggerMenuPaste(NameEdit& box)
{
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(4, 4), box.mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(&box, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
}

const std::vector<WayIn>& WaysIn()
{
    static const std::vector<WayIn> ways{
        {"Ctrl+V",
         [](NameEdit& b, const QString& t) {
             QGuiApplication::clipboard()->setText(t);
             QTest::keyClick(&b, Qt::Key_V, Qt::ControlModifier);
         }},
        {"Shift+Insert",
         [](NameEdit& b, const QString& t) {
             QGuiApplication::clipboard()->setText(t);
             QTest::keyClick(&b, Qt::Key_Insert, Qt::ShiftModifier);
         }},
        {"the menu's Paste",
         [](NameEdit& b, const QString& t) {
             QGuiApplication::clipboard()->setText(t);
             TriggerMenuPaste(b);
         }},
        {"a drop",
         [](NameEdit& b, const QString& t) {
             QMimeData mime;
             mime.setText(t);
             // The point is near the right edge, past the short text, so the drop goes after "Room
             // 1".
             const QPoint at(b.width() - 2, 4);
             QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(&b, &enter); // Qt delivers a drop only where a drag entered
             QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(&b, &drop);
         }},
        {"an input method",
         [](NameEdit& b, const QString& t) {
             QInputMethodEvent commit;
             commit.setCommitString(t);
             QApplication::sendEvent(&b, &commit);
         }},
    };
    return ways;
}

// "Room 1" has 6 units, so adding maxLength − 5 gives maxLength + 1, which is one too many. It is
// refused with a single message, and the message shows the limit in the locale's format. Adding
// maxLength − 6 then fills the box exactly, with no second message.
TEST_F(NameEditTest, ATextTooLongForTheBoxIsRefusedWithAMessageByEveryWayIn)
{
    for (const WayIn& way : WaysIn()) {
        SCOPED_TRACE(way.what);
        NameEdit box;
        box.resize(200, 24);
        box.show();
        box.setFocus();
        box.SetName(QStringLiteral("Room 1"));
        // Puts the cursor at the end without selecting, so the text goes in after "Room 1".
        box.end(false);

        // Answers the one expected message with OK and records its prompt and code.
        TestDialogs::ScriptedBoxes boxes({MsgBox::vbOK});
        way.put(box, QString(box.maxLength() - 5, QLatin1Char('p'))); // one unit too many
        ASSERT_EQ(boxes.prompts.size(), 1);
        EXPECT_EQ(boxes.prompts.front(), box.TooLongMessage());
        EXPECT_TRUE(boxes.prompts.front().contains(QLocale().toString(box.maxLength())));
        EXPECT_EQ(boxes.codes.front(), MsgBox::vbExclamation | MsgBox::vbOKOnly);
        EXPECT_EQ(box.Name(), QStringLiteral("Room 1"));

        // What fits goes in, without a word.
        way.put(box, QString(box.maxLength() - 6, QLatin1Char('p')));
        EXPECT_EQ(boxes.prompts.size(), 1);
        EXPECT_EQ(box.Name().size(), box.maxLength());
    }
}

// A full box refuses one more letter, but typing over a one-letter selection keeps the length at
// maxLength and is taken without a message.
TEST_F(NameEditTest, TypingIntoAFullBoxIsRefusedAndTypingOverASelectionIsNot)
{
    NameEdit box;
    box.SetName(QString(box.maxLength(), QLatin1Char('a')));
    box.end(false);
    TestDialogs::ScriptedBoxes boxes({MsgBox::vbOK});
    QTest::keyClicks(&box, QStringLiteral("b"));
    EXPECT_EQ(boxes.prompts, QStringList{box.TooLongMessage()});
    EXPECT_EQ(box.Name(), QString(box.maxLength(), QLatin1Char('a')));

    box.setSelection(0, 1);
    QTest::keyClicks(&box, QStringLiteral("b"));
    EXPECT_EQ(boxes.prompts.size(), 1);
    EXPECT_EQ(box.Name(), QLatin1Char('b') + QString(box.maxLength() - 1, QLatin1Char('a')));
}

} // namespace
