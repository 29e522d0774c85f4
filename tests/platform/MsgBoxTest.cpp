// The real message box: its text whole and as given, broken only between
// characters, copied as it stands; the box and its buttons on the screen.
#include "platform/MsgBox.h"
#include "platform/MessageText.h"
#include "platform/UserText.h"
#include "platform/WindowPlacement.h"
#include "support/Dialogs.h"
#include "support/Modal.h"
#include "support/TestScreen.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A screen of today's usual size, for every test of this program: a plain
// box is half the screen's width at most, but no wider than 500 pixels.
const bool usualScreen = TestScreen::Request({1280, 1024});

QString repeated(const char16_t* piece, int times)
{
    return QString::fromUtf16(piece).repeated(times);
}

// What a shown box held, read while it was open.
struct Seen {
    QString text; // its text part's text
    QString copied; // that text selected whole and copied
    bool scrolls = false;
    bool framed = false;
    int textHeight = 0; // its text part's
    int documentHeight = 0; // its text's, laid out
    // Readable in a failure: the starts of lines that begin inside a
    // character or are wider than the text part, the parts off the screen.
    std::vector<std::string> brokenInside, tooWide, offScreen;
};

QRect globalRect(const QWidget& w)
{
    return {w.mapToGlobal(QPoint(0, 0)), w.size()};
}

// Every laid-out line of the text starts at a character boundary and fits
// the width the text has.
void readLines(const MessageText& part, Seen& seen)
{
    const int width = part.viewport()->width();
    for (QTextBlock block = part.document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, block.text());
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const QString start = block.text().mid(line.textStart(), 8);
            characters.setPosition(line.textStart());
            if (line.textStart() > 0 && !characters.isAtBoundary()) seen.brokenInside.push_back(start.toStdString());
            if (line.naturalTextWidth() > width + 0.5) seen.tooWide.push_back(start.toStdString());
        }
    }
}

void readPlace(const QMessageBox& box, Seen& seen)
{
    const QRect free = box.screen()->availableGeometry();
    if (!free.contains(box.frameGeometry())) seen.offScreen.push_back("box");
    for (const QAbstractButton* b : box.buttons())
        if (!free.contains(globalRect(*b))) seen.offScreen.push_back(b->text().toStdString());
}

Seen read(QMessageBox& box)
{
    Seen seen;
    auto* part = box.findChild<MessageText*>();
    if (!part) {
        ADD_FAILURE() << "no text part";
        return seen;
    }
    seen.text = part->Text();
    part->selectAll();
    part->copy();
    seen.copied = QGuiApplication::clipboard()->text();
    seen.scrolls = part->verticalScrollBar()->isVisible();
    seen.framed = part->frameShape() != QFrame::NoFrame;
    seen.textHeight = part->height();
    seen.documentHeight = qRound(part->document()->size().height());
    readLines(*part, seen);
    readPlace(box, seen);
    return seen;
}

QMessageBox* shownBox()
{
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

// Shows the real box for `prompt`, runs `act` on it once it is shown (by
// default: reads it and closes it) and returns what it read and the answer.
std::pair<Seen, int> showBox(const QString& prompt, int code, std::function<void(QMessageBox&)> act = {})
{
    MsgBox::SetHandler({});
    Seen seen;
    When([] { return shownBox() && shownBox()->isVisible(); },
         [&] {
             QMessageBox& box = *shownBox();
             seen = read(box);
             if (act)
                 act(box);
             else
                 box.accept();
         },
         "a message box");
    const int answer = MsgBox::Show(prompt, code);
    TestDialogs::InstallUnscriptedHandlers();
    return {seen, answer};
}

} // namespace

TEST(MessageBox, ShowsTheTextWholeAsGivenAndOnTheScreen)
{
    const QString unable = QStringLiteral("Unable to open project file ");
    const QString reason = QStringLiteral(".\r\nThe file is not a project.");
    struct Case {
        const char* name;
        QString prompt;
    };
    const Case cases[] = {
        {"emoji after an odd-length folder", unable + QStringLiteral("/srv/odd/") + repeated(u"😀", 61) + reason},
        {"accents written as marks",
         unable + QStringLiteral("/home/") + repeated(u"Cafe\u0301a\u0301\u0302\u0303", 90) + reason},
        {"joined emoji", unable + QStringLiteral("/home/") + repeated(u"👨\u200D👩\u200D👧\u200D👦", 30) + reason},
        {"a plain long path",
         unable + QStringLiteral("/home/office/") + QStringLiteral("S").repeated(3980) + QStringLiteral(".prdx")
             + reason},
        {"a non-breaking space in a name", unable + QStringLiteral("/home/Timetable\u00A0A.prdx") + reason},
        {"a long name in a list of timetables",
         QStringLiteral("This tutor is also used in the following timetables:\r\nClass 1A\r\n")
             + QStringLiteral("N").repeated(4000) + QStringLiteral("\r\nRoom 2\r\n")},
        {"markup, a tab, right-to-left letters and every line break",
         QStringLiteral("<h1>BIG</h1> &amp;lt;\tכיתה ב\u05F3\r\nLF\nCR\rend ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Seen seen = showBox(c.prompt, MsgBox::vbCritical).first;
        const QString asGiven = UserText::WithLineFeeds(c.prompt);
        EXPECT_TRUE(seen.text == asGiven)
            << "nothing broken, nothing added: " << seen.text.size() << " units of " << asGiven.size();
        EXPECT_TRUE(seen.copied == asGiven) << seen.copied.size() << " units copied of " << asGiven.size();
        EXPECT_EQ(seen.brokenInside, std::vector<std::string>());
        EXPECT_EQ(seen.tooWide, std::vector<std::string>());
        EXPECT_EQ(seen.offScreen, std::vector<std::string>());
    }
}

// A question that fits a plain message box looks as a plain box of the same
// text, icon and buttons would on the screen of today's usual size: as
// wide, as high, no frame, no scroll bar, no room beyond its lines.
TEST(MessageBox, AQuestionThatFitsAPlainBoxIsLaidOutAsOne)
{
    ASSERT_TRUE(usualScreen);
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1280, 1024)) << "the offscreen platform's screen";
    const struct {
        const char* name;
        QString question;
        int code;
        QMessageBox::StandardButtons buttons;
    } cases[] = {
        {"a short question", QStringLiteral("Do you want to save the changes to the timetable?"), MsgBox::vbYesNoCancel,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
        {"the first run's question",
         QStringLiteral("We've noticed that this is the first time you have launched Periodix. You may find it useful "
                        "to follow the getting started tutorial. Would you like to view it now?"),
         MsgBox::vbYesNoCancel, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
        {"a new project's last question",
         QStringLiteral("Periodix is now ready to create your timetables. Would you like to create a timetable now?"),
         MsgBox::vbYesNo, QMessageBox::Yes | QMessageBox::No},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString title;
        QSize size;
        const auto [seen, answer] = showBox(c.question, c.code | MsgBox::vbQuestion, [&](QMessageBox& box) {
            title = box.windowTitle();
            size = box.size();
            EXPECT_EQ(box.icon(), QMessageBox::Question);
            EXPECT_EQ(box.standardButtons(), c.buttons);
            box.done(QMessageBox::No);
        });
        EXPECT_EQ(answer, MsgBox::vbNo);
        EXPECT_EQ(title, MsgBox::AppTitle());
        EXPECT_EQ(seen.text, c.question);
        EXPECT_FALSE(seen.scrolls);
        EXPECT_FALSE(seen.framed);
        EXPECT_EQ(seen.textHeight, seen.documentHeight);

        QMessageBox plain(QMessageBox::Question, MsgBox::AppTitle(), c.question, c.buttons);
        plain.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
        EXPECT_EQ(size.width(), plain.width());
        EXPECT_EQ(size.height(), plain.height());
    }
}

// A text taller than the screen's free room scrolls within the box.
TEST(MessageBox, ATextTallerThanTheScreenScrollsInABoxOnTheScreen)
{
    const QString list = QStringLiteral("Class 7B\n").repeated(200);
    const Seen seen = showBox(QStringLiteral("This tutor is also used in the following timetables:\n") + list,
                              MsgBox::vbCritical)
                          .first;
    EXPECT_TRUE(seen.scrolls);
    EXPECT_TRUE(seen.framed);
    EXPECT_TRUE(seen.text.contains(list));
    EXPECT_EQ(seen.offScreen, std::vector<std::string>());
}

// A box centred on a main window in a corner of the screen still lies on it.
TEST(MessageBox, ABoxOverAMainWindowInACornerLiesOnTheScreen)
{
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget main;
    main.setGeometry(free.right() - 150, free.bottom() - 100, 300, 200);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    WindowPlacement::SetMainWindow(&main);
    const Seen seen = showBox(QStringLiteral("N").repeated(10000), MsgBox::vbInformation).first;
    WindowPlacement::SetMainWindow(nullptr);
    EXPECT_EQ(seen.offScreen, std::vector<std::string>());
}

// A megabyte is cut in its middle before it is shown, keeping its start and
// its end, each of whole characters: a flag keeps both its letters.
TEST(MessageBox, AMegabyteShowsItsStartAndItsEndWhole)
{
    const QString start = QStringLiteral("Start of the text ");
    const QString end = QStringLiteral(" end of the text");
    const struct {
        const char* name;
        QString middle;
    } cases[] = {
        {"emoji and letters", repeated(u"😀x", 350'000)},
        {"flags", repeated(u"🇩🇪🇫🇷🇮🇹", 87'382)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString prompt = start + c.middle + end;
        const Seen seen = showBox(prompt, MsgBox::vbCritical).first;
        ASSERT_TRUE(seen.text.startsWith(start));
        ASSERT_TRUE(seen.text.endsWith(end));
        const qsizetype cut = seen.text.indexOf(UserText::Ellipsis);
        ASSERT_GT(cut, 0);
        const QString head = seen.text.mid(start.size(), cut - start.size());
        const QString tail = seen.text.mid(cut + 1, seen.text.size() - cut - 1 - end.size());
        ASSERT_TRUE(c.middle.startsWith(head) && c.middle.endsWith(tail));
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, c.middle);
        characters.setPosition(head.size());
        EXPECT_TRUE(characters.isAtBoundary()) << "the start ends inside a character";
        characters.setPosition(c.middle.size() - tail.size());
        EXPECT_TRUE(characters.isAtBoundary()) << "the end starts inside a character";
        EXPECT_LT(seen.text.size(), prompt.size() / 100);
        EXPECT_EQ(seen.brokenInside, std::vector<std::string>());
        EXPECT_EQ(seen.offScreen, std::vector<std::string>());
    }
}

// Enter takes the default button and Escape the one that refuses, whatever
// the text's length: the text part never keeps the keys from the box.
TEST(MessageBox, EnterAndEscapeAnswerAsTheButtonsSay)
{
    const QString longText = QStringLiteral("L").repeated(20000);
    struct Case {
        int code;
        Qt::Key key;
        int answer;
    };
    const Case cases[] = {
        {MsgBox::vbYesNo, Qt::Key_Return, MsgBox::vbYes},
        {MsgBox::vbYesNo, Qt::Key_Escape, MsgBox::vbNo},
        {MsgBox::vbOKCancel, Qt::Key_Return, MsgBox::vbOK},
        {MsgBox::vbOKCancel, Qt::Key_Escape, MsgBox::vbCancel},
        {MsgBox::vbYesNoCancel, Qt::Key_Escape, MsgBox::vbCancel},
        {MsgBox::vbOKOnly, Qt::Key_Escape, MsgBox::vbOK},
    };
    for (const QString& prompt : {QStringLiteral("Go on?"), longText}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << prompt.size() << " letters, code " << c.code << ", key " << c.key);
            const auto press = [&](QMessageBox& box) {
                QWidget* focus = box.focusWidget() ? box.focusWidget() : &box;
                QTest::keyClick(focus, c.key);
            };
            EXPECT_EQ(showBox(prompt, c.code, press).second, c.answer);
        }
    }
}
