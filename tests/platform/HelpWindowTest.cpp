/*
 * Tests the help window that HelpWindow's static Show calls open, and the HelpPages reader behind
 * it. The first Show call opens one shared non-modal window, and each later call reuses it.
 * ShowTopic switches that window to the Contents tab and to a page, while ShowIndex and ShowSearch
 * only change the tab. TearDown deletes the window after every fixture test, so each test starts
 * with no window. The HelpPages tests read the pages shipped in the program's help folder and
 * pages written to a temporary folder, and check their contexts, titles, keywords, links, index
 * order and search ranking.
 */
#include "platform/HelpWindow.h"
#include "platform/Shell.h"
#include "platform/core/AppPath.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// The folder of the pages shipped with the program, as AppPath resolves it.
QString ShippedFolder()
{
    return AppPath::File(QStringLiteral("help"));
}

// The title is the file name up to its first dot, so "a.html" gets the title "a". The
// three-argument arg fills %2 to %4 in one pass, so a % in the keywords is not filled in again.
void WritePage(const QString& folder, const QString& file, int context, const QString& keywords, const QString& body)
{
    QFile f(QDir(folder).filePath(file));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("<html><head><meta name=\"context\" content=\"%1\">"
                           "<meta name=\"keywords\" content=\"%2\"><title>%3</title></head>"
                           "<body>%4</body></html>")
                .arg(context)
                .arg(keywords, file.section(QLatin1Char('.'), 0, 0), body)
                .toUtf8());
}

class HelpWindowTest : public ::testing::Test {
protected:
    // Deleting a null pointer does nothing, so this also holds after the Escape test, where the
    // window has already gone.
    void TearDown() override { delete HelpWindow::Current(); }

    // The window the last Show call opened; a test must open one before it calls this.
    static HelpWindow& Window()
    {
        HelpWindow* w = HelpWindow::Current();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // Looks a child up by its object name and names it in the failure message when it is not
    // there.
    template <typename T>
    static T* Find(const char* name)
    {
        T* child = Window().findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // The label keeps its & mnemonic marker, so the tests compare against "&Contents" and the
    // like.
    static QString TabShown()
    {
        return Find<QTabWidget>("tabHelp")->tabText(Find<QTabWidget>("tabHelp")->currentIndex());
    }
};

} // namespace

TEST_F(HelpWindowTest, EachContextOpensItsPage)
{
    // Each case is a context number, the page it opens and a text that the page shows. The unknown
    // context 777 falls back to index.html.
    const std::vector<std::tuple<int, QString, QString>> cases = {
        {1, QStringLiteral("index.html"), QStringLiteral("Periodix Help")},
        {3, QStringLiteral("getting-started.html"), QStringLiteral("Getting started")},
        {30, QStringLiteral("lists.html"), QStringLiteral("Avail")},
        {777, QStringLiteral("index.html"), QStringLiteral("Periodix Help")}, // unknown: the contents
    };
    for (const auto& [context, file, text] : cases) {
        HelpWindow::ShowTopic(context);
        EXPECT_EQ(Window().PageShown(), file) << context;
        EXPECT_TRUE(Find<QTextBrowser>("txtTopic")->toPlainText().contains(text)) << context;
        EXPECT_EQ(TabShown(), QStringLiteral("&Contents"));
    }
}

// ShowIndex and ShowSearch reuse the window that ShowTopic opened. They change only the tab and
// leave the page alone.
TEST_F(HelpWindowTest, OneSharedNonModalWindowServesEveryCommand)
{
    HelpWindow::ShowTopic(3);
    HelpWindow* first = HelpWindow::Current();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());

    HelpWindow::ShowIndex();
    EXPECT_EQ(HelpWindow::Current(), first);
    EXPECT_EQ(TabShown(), QStringLiteral("&Index"));
    EXPECT_EQ(first->PageShown(), QStringLiteral("getting-started.html")); // the topic stays in view

    HelpWindow::ShowSearch();
    EXPECT_EQ(HelpWindow::Current(), first);
    EXPECT_EQ(TabShown(), QStringLiteral("&Search"));
}

// With no topic asked for, the first page shown is the contents page.
TEST_F(HelpWindowTest, SearchOrIndexOnAFreshWindowShowsTheContents)
{
    HelpWindow::ShowSearch();
    EXPECT_EQ(Window().PageShown(), QStringLiteral("index.html"));
}

// The search runs from the button. Each result's UserRole data holds its page's file name, and the
// found word is selected in the page. It is lowered before the check because the page's spelling
// may use capitals.
TEST_F(HelpWindowTest, SearchFindsAWordAndOpensTheFirstTopic)
{
    HelpWindow::ShowSearch();
    QTest::keyClicks(Find<QLineEdit>("txtSearch"), QStringLiteral("clash"));
    QTest::mouseClick(Find<QPushButton>("cmdSearch"), Qt::LeftButton);

    const auto* results = Find<QListWidget>("lstResults");
    QStringList titles;
    for (int i = 0; i < results->count(); ++i) titles << results->item(i)->text();
    EXPECT_TRUE(titles.contains(QStringLiteral("The lists and their marks")))
        << titles.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(titles.contains(QStringLiteral("Assigning tutors, subjects, rooms and classes")));
    EXPECT_FALSE(titles.contains(QStringLiteral("Printing")));
    // The first result is shown with the word found on it.
    EXPECT_EQ(Window().PageShown(), results->item(0)->data(Qt::UserRole).toString());
    EXPECT_EQ(Find<QTextBrowser>("txtTopic")->textCursor().selectedText().toLower(), QStringLiteral("clash"));
}

// Return in the box also runs the search. No hits give a single placeholder row that cannot be
// selected or enabled.
TEST_F(HelpWindowTest, SearchForAMissingWordSaysSo)
{
    HelpWindow::ShowSearch();
    QTest::keyClicks(Find<QLineEdit>("txtSearch"), QStringLiteral("zebra"));
    QTest::keyClick(Find<QLineEdit>("txtSearch"), Qt::Key_Return);
    const auto* results = Find<QListWidget>("lstResults");
    ASSERT_EQ(results->count(), 1);
    EXPECT_EQ(results->item(0)->text(), QStringLiteral("No topics found."));
    EXPECT_EQ(results->item(0)->flags(), Qt::NoItemFlags);
}

// The index follows the typing without case: "ava" makes "Avail" the current keyword, and Return
// opens that keyword's page.
TEST_F(HelpWindowTest, IndexFindsAKeywordAsItIsTypedAndOpensItsPage)
{
    HelpWindow::ShowIndex();
    auto* list = Find<QListWidget>("lstIndex");
    QTest::keyClicks(Find<QLineEdit>("txtIndex"), QStringLiteral("ava"));
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("Avail"));
    QTest::keyClick(Find<QLineEdit>("txtIndex"), Qt::Key_Return);
    EXPECT_EQ(Window().PageShown(), QStringLiteral("lists.html"));
}

// The opener is replaced by one that records each address, and it is reset at the end. A link to a
// page file opens in the window and selects that page in the contents list. A web address goes to
// the opener and leaves the page as it was.
TEST_F(HelpWindowTest, LinksOpenOurPagesHereAndWebAddressesInTheBrowser)
{
    QStringList opened;
    Shell::SetUrlOpener([&](const QString& a) {
        opened << a;
        return true;
    });
    HelpWindow::ShowTopic(1);
    auto* browser = Find<QTextBrowser>("txtTopic");
    // Emits the signal a click on a link would, so no link position in the page is needed.
    emit browser->anchorClicked(QUrl(QStringLiteral("projects.html")));
    EXPECT_EQ(Window().PageShown(), QStringLiteral("projects.html"));
    EXPECT_EQ(Find<QListWidget>("lstContents")->currentItem()->text(), QStringLiteral("Projects"));
    emit browser->anchorClicked(QUrl(QStringLiteral("https://example.org/periodix")));
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://example.org/periodix")});
    EXPECT_EQ(Window().PageShown(), QStringLiteral("projects.html"));
    Shell::SetUrlOpener({});
}

// Points the program folder at an empty folder so that no help folder exists. The real folder
// comes back before the check, so later tests still find their pages.
TEST_F(HelpWindowTest, MissingHelpFolderIsReportedInTheWindow)
{
    QTemporaryDir empty;
    AppPath::SetProgramFolder(empty.path());
    HelpWindow::ShowTopic(3);
    AppPath::SetProgramFolder(QStringLiteral(PERIODIX_TEST_PROGRAM_DIR));
    EXPECT_TRUE(
        Find<QTextBrowser>("txtTopic")->toPlainText().startsWith(QStringLiteral("The help pages were not found in ")));
}

// Checks the shipped pages: at least ten, each with a nonzero context that no other page has, a
// title that differs from its file name, and keywords.
TEST(HelpPages, ShippedPagesHaveUniqueContextsTitlesAndWorkingLinks)
{
    const HelpPages pages(ShippedFolder());
    ASSERT_GE(pages.Pages().size(), 10u);
    QSet<int> contexts;
    QSet<QString> files;
    for (const HelpPage& p : pages.Pages()) {
        EXPECT_NE(p.context, 0) << p.file.toStdString();
        EXPECT_FALSE(contexts.contains(p.context)) << p.file.toStdString();
        EXPECT_NE(p.title, p.file) << "no title: " << p.file.toStdString();
        EXPECT_FALSE(p.keywords.isEmpty()) << p.file.toStdString();
        contexts << p.context;
        files << p.file;
    }
    // Runs as a second pass because a link may point to a page that comes later. Every href, up to
    // any #, must be a shipped page file, so an href holding a web address fails here. A bare
    // "#anchor" link does not match the pattern.
    for (const HelpPage& p : pages.Pages()) {
        QFile f(QDir(ShippedFolder()).filePath(p.file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        auto links = QRegularExpression(QStringLiteral("href=\"([^\"#]+)")).globalMatch(html);
        while (links.hasNext()) {
            const QString target = links.next().captured(1);
            EXPECT_TRUE(files.contains(target)) << p.file.toStdString() << " -> " << target.toStdString();
        }
    }
}

// b.html is written first but has the higher context, so Pages, which follows the context numbers,
// puts a.html first. Keywords are split on commas and trimmed, and an empty piece is dropped. A
// context with no page gives a null QString.
TEST(HelpPages, ReadsContextsKeywordsAndSearchesForEveryWord)
{
    QTemporaryDir dir;
    WritePage(dir.path(), QStringLiteral("b.html"), 20, QStringLiteral("zeta, Alpha"),
              QStringLiteral("Red apples and more apples"));
    WritePage(dir.path(), QStringLiteral("a.html"), 10, QStringLiteral("alpha ,  beta,"),
              QStringLiteral("Green apples and pears"));
    const HelpPages pages(dir.path());

    ASSERT_EQ(pages.Pages().size(), 2u);
    EXPECT_EQ(pages.Pages()[0].file, QStringLiteral("a.html")); // contents follow the context numbers
    EXPECT_EQ(pages.Pages()[0].title, QStringLiteral("a"));
    EXPECT_EQ(pages.FileForContext(20), QStringLiteral("b.html"));
    EXPECT_EQ(pages.FileForContext(5), QString());

    // Each index entry is shown as keyword>file. The list is sorted without regard to case, and
    // both "alpha" and "Alpha" stay, one for each page.
    QStringList index;
    for (const HelpIndexEntry& e : pages.Index()) index << e.keyword + QLatin1Char('>') + e.file;
    EXPECT_EQ(index,
              (QStringList{QStringLiteral("alpha>a.html"), QStringLiteral("Alpha>b.html"),
                           QStringLiteral("beta>a.html"), QStringLiteral("zeta>b.html")}));

    const auto files = [&](const QString& q) {
        QStringList out;
        for (const HelpPage& p : pages.Search(q)) out << p.file;
        return out;
    };
    // The page with more hits first; equal hits keep the contents order.
    EXPECT_EQ(files(QStringLiteral("APPLES")), (QStringList{QStringLiteral("b.html"), QStringLiteral("a.html")}));
    // Matching ignores case: b.html has "apples" twice, so it comes first. "and" is once on each
    // page, so the contents order stays. Every word of the query must be on a page, extra spaces
    // are ignored, and a query of spaces alone finds nothing.
    EXPECT_EQ(files(QStringLiteral("AND")), (QStringList{QStringLiteral("a.html"), QStringLiteral("b.html")}));
    EXPECT_EQ(files(QStringLiteral("apples  pears")), QStringList{QStringLiteral("a.html")});
    EXPECT_EQ(files(QStringLiteral("apples plums")), QStringList());
    EXPECT_EQ(files(QStringLiteral("red")), QStringList{QStringLiteral("b.html")});
    EXPECT_EQ(files(QStringLiteral("   ")), QStringList());
}

// The window must be active, because the application's focus widget is set only there.
TEST_F(HelpWindowTest, TheIndexAndSearchTabsPutTheCursorInTheirTextBox)
{
    HelpWindow::ShowTopic(1);
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    auto* tabs = Find<QTabWidget>("tabHelp");
    // Tab 0 is Contents, which has no text box, so nothing is checked for it.
    const struct {
        int tab;
        const char* box;
    } cases[] = {{1, "txtIndex"}, {2, "txtSearch"}, {0, nullptr}, {2, "txtSearch"}, {1, "txtIndex"}};
    for (const auto& c : cases) {
        tabs->setCurrentIndex(c.tab); // as a click on the tab does
        if (c.box) {
            EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>(c.box)) << c.box;
        }
    }
    tabs->setCurrentIndex(0);
    HelpWindow::ShowSearch(); // by the menu command too
    EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>("txtSearch"));
}

// The QPointer turns null when the window is deleted. Sending the posted deferred deletions makes
// a window freed with deleteLater go before the check, and Current must then report no window.
TEST_F(HelpWindowTest, EscapeClosesTheWindow)
{
    HelpWindow::ShowIndex();
    QPointer<HelpWindow> w = HelpWindow::Current();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.data()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(HelpWindow::Current(), nullptr);
}
