/*
 * Tests the file dialog wrappers, which take arguments in the Windows style: a bar-separated
 * filter, a 1-based filter index and OFN flags. From these they build a `FileDialogSeam::Request`
 * with a Qt filter string, then write back the chosen path and title, the chosen filter pair
 * joined by a NUL, the index and the result flags. `TestDialogs::ScriptedFiles` answers successive
 * requests with scripted paths, where an empty path acts as a cancel, and records each request.
 * `OpenCall` and `SaveCall` hold the arguments that Open Project and the New Project wizard pass.
 */
#include "store/ui/FileDialogs.h"
#include "support/Dialogs.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Common;
using FileDialogSeam::Request;

namespace {

// The filter is given as description|pattern pairs, so this one has two pairs.
const QString kProjectFilter = QStringLiteral("Periodix Project (*.PRDX)|*.PRDX|All(*.*)|*.*");
const QChar kNul(0);

// Two parts joined by one NUL, the form in which the chosen filter pair comes back.
QString Nul(const char* a, const char* b)
{
    return QString::fromLatin1(a) + kNul + QString::fromLatin1(b);
}

// The wildcards of one Qt filter, "Projects (*.a *.b)" -> {"*.a", "*.b"}.
QStringList Patterns(const QString& qtFilter)
{
    // Only the text inside the last parentheses, at the very end of the filter, is taken.
    const auto m = QRegularExpression(QStringLiteral("\\(([^()]*)\\)$")).match(qtFilter);
    return m.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Whether a file name passes the filter, with the case-sensitive matching of this system.
bool Shows(const QString& qtFilter, const QString& name)
{
    for (const QString& p : Patterns(qtFilter))
        if (QRegularExpression::fromWildcard(p, Qt::CaseSensitive).match(name).hasMatch()) return true;
    return false;
}

// File, Open Project's call.
struct OpenCall {
    QString fileName, fileTitle, filter = kProjectFilter;
    bool readOnly = false;
    int32_t filterIndex = 1, flags = 0;

    bool Run()
    {
        return DlgGetOpenFileName(fileName, fileTitle, true, false, readOnly, true, filter, filterIndex, QString(),
                                  QStringLiteral("Open Periodix Project"), QStringLiteral("PRDX"), nullptr, flags);
    }
};

// The New Project wizard's call, optionally with a position code.
struct SaveCall {
    // The pre-filled name becomes the request's suggested file name.
    QString fileName = QStringLiteral("/home/me/School.PRDX"), fileTitle = QStringLiteral("Save Project As");
    QString filter = QStringLiteral("Periodix Project (*.PRDX)|*.PRDX");
    int32_t filterIndex = 1, flags = 0;

    bool Run()
    {
        return DlgGetSaveFileName(fileName, fileTitle, true, filter, filterIndex, QString(), Title(), Ext(), nullptr,
                                  flags);
    }
    // This overload adds a position code; the overload without one is placed at position 2, as a
    // test below shows.
    bool Run(int32_t pos)
    {
        return DlgGetSaveFileName(fileName, fileTitle, true, filter, filterIndex, QString(), Title(), Ext(), nullptr,
                                  flags, pos);
    }
    static QString Title() { return QStringLiteral("Save Project As"); }
    static QString Ext() { return QStringLiteral("PRDX"); }
};

} // namespace

TEST(FileDialogs, OpenProjectBuildsTheRequestAndHandsBackTheChoice)
{
    // One scripted answer serves the single request made by `Run`.
    TestDialogs::ScriptedFiles files({QStringLiteral("/home/me/projects/school.prdx")});
    OpenCall call;
    ASSERT_TRUE(call.Run());

    ASSERT_EQ(files.requests.size(), 1u);
    const Request& r = files.requests[0];
    EXPECT_FALSE(r.save);
    EXPECT_TRUE(r.fileMustExist);
    EXPECT_EQ(r.title, QStringLiteral("Open Periodix Project"));
    EXPECT_EQ(r.folder, QString());
    EXPECT_EQ(r.fileName, QString());
    // Each extension pattern is listed in both cases, "*.*" becomes "*", and the 1-based index 1
    // becomes Qt's 0.
    EXPECT_EQ(r.filter, QStringLiteral("Periodix Project (*.PRDX *.prdx);;All (*)"));
    EXPECT_EQ(r.filterIndex, 0);
    EXPECT_EQ(r.defaultSuffix, QStringLiteral("PRDX"));

    EXPECT_EQ(call.fileName, QStringLiteral("/home/me/projects/school.prdx"));
    EXPECT_EQ(call.fileTitle, QStringLiteral("school.prdx"));
    // On success the filter string is replaced by just the chosen pair, and `filterIndex` stays
    // 1-based.
    EXPECT_EQ(call.filter, Nul("Periodix Project (*.PRDX)", "*.PRDX"));
    EXPECT_EQ(call.filterIndex, 1);
    // The flags passed in are overwritten with the result flags.
    EXPECT_EQ(call.flags, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY);
    EXPECT_FALSE(call.readOnly);
}

TEST(FileDialogs, ProjectFilterFindsEitherCaseAndAllFindsNamesWithoutADot)
{
    TestDialogs::ScriptedFiles files({QString()});
    OpenCall call;
    call.Run();
    const QStringList filters = files.requests.at(0).filter.split(QStringLiteral(";;"));
    ASSERT_EQ(filters.size(), 2);
    EXPECT_TRUE(Shows(filters[0], QStringLiteral("School.prdx")));
    EXPECT_TRUE(Shows(filters[0], QStringLiteral("SCHOOL.PRDX")));
    EXPECT_FALSE(Shows(filters[0], QStringLiteral("notes.txt")));
    // A name with no dot does not pass the project filter, but the "All" filter below passes any
    // name.
    EXPECT_FALSE(Shows(filters[0], QStringLiteral("prdx")));
    for (const char* name : {"README", "School.prdx", ".hidden", "a.b.c"})
        EXPECT_TRUE(Shows(filters[1], QString::fromLatin1(name))) << name;
}

TEST(FileDialogs, CancelEmptiesTheResultsAndZeroesTheFlags)
{
    // Two empty answers cancel both calls in turn.
    TestDialogs::ScriptedFiles files({QString(), QString()});
    OpenCall open;
    open.fileName = QStringLiteral("/old/path.prdx");
    open.fileTitle = QStringLiteral("path.prdx");
    // A non-zero value is set here so that the zeroing on cancel can be seen.
    open.flags = 8;
    EXPECT_FALSE(open.Run());
    EXPECT_EQ(open.fileName, QString());
    EXPECT_EQ(open.fileTitle, QString());
    // A cancel empties the filter as well as the name and title.
    EXPECT_EQ(open.filter, QString());
    EXPECT_EQ(open.flags, 0);

    SaveCall save;
    save.flags = 99;
    EXPECT_FALSE(save.Run());
    EXPECT_EQ(save.fileName, QString());
    EXPECT_EQ(save.fileTitle, QString());
    EXPECT_EQ(save.filter, QString());
    EXPECT_EQ(save.flags, 0);
}

TEST(FileDialogs, NewProjectSaveIsCentredAtTheTopWithItsFlags)
{
    TestDialogs::ScriptedFiles files({QStringLiteral("/home/me/New School.PRDX")});
    SaveCall call;
    ASSERT_TRUE(call.Run());

    const Request& r = files.requests.at(0);
    EXPECT_TRUE(r.save);
    EXPECT_TRUE(r.overwritePrompt);
    EXPECT_EQ(r.position, 2);
    EXPECT_EQ(r.title, QStringLiteral("Save Project As"));
    // The dialog title comes from the title argument, and the caller's `fileName` becomes the
    // suggested name.
    EXPECT_EQ(r.fileName, QStringLiteral("/home/me/School.PRDX"));
    EXPECT_EQ(r.filter, QStringLiteral("Periodix Project (*.PRDX *.prdx)"));
    EXPECT_EQ(r.defaultSuffix, QStringLiteral("PRDX"));

    // The chosen name comes back clean, without padding of any kind.
    EXPECT_EQ(call.fileName, QStringLiteral("/home/me/New School.PRDX"));
    EXPECT_EQ(call.fileTitle, QStringLiteral("New School.PRDX"));
    EXPECT_FALSE(call.fileName.contains(kNul));
    EXPECT_EQ(call.filter, Nul("Periodix Project (*.PRDX)", "*.PRDX"));
    // The value is compared as a whole; see the save without an overwrite prompt below.
    EXPECT_EQ(call.flags, 524834);
}

TEST(FileDialogs, SavePositionCodesOutsideTheGridMeanTopLeft)
{
    // Codes 1 to 9 are passed through unchanged, and any other code, including 0, negative numbers
    // and large values, becomes 1.
    const std::vector<std::pair<int32_t, int>> cases = {{1, 1}, {2, 2},  {5, 5},  {9, 9},
                                                        {0, 1}, {10, 1}, {-3, 1}, {65538, 1}};
    for (const auto& [code, placed] : cases) {
        TestDialogs::ScriptedFiles files({QString()});
        SaveCall call;
        call.Run(code);
        EXPECT_EQ(files.requests.at(0).position, placed) << "code " << code;
    }
}

TEST(FileDialogs, SaveWithoutOverwritePromptDropsItsFlag)
{
    TestDialogs::ScriptedFiles files({QStringLiteral("/tmp/a.PRDX")});
    // A one-pair filter, an explicit start folder and no default suffix.
    QString name, title, filter = QStringLiteral("P|*.PRDX");
    int32_t index = 1, flags = 0;
    ASSERT_TRUE(DlgGetSaveFileName(name, title, false, filter, index, QStringLiteral("/tmp"), QStringLiteral("T"),
                                   QString(), nullptr, flags));
    EXPECT_FALSE(files.requests.at(0).overwritePrompt);
    EXPECT_EQ(files.requests.at(0).folder, QStringLiteral("/tmp"));
    // This is two less than the 524834 of the prompting save, the difference being the dropped
    // overwrite-prompt flag.
    EXPECT_EQ(flags, 524832);
}

TEST(FileDialogs, OpenFlagsFollowTheArgumentsAndDropHookAndTemplate)
{
    TestDialogs::ScriptedFiles files({QStringLiteral("/tmp/a.PRDX")});
    QString name, title, filter = kProjectFilter;
    bool readOnly = true;
    // The hook and template bits on input are cleared, while the plain 8 is kept in the result.
    int32_t index = 1, flags = OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | 8;
    // Compared with `OpenCall`, the first and last flag arguments are flipped and the second is
    // set. The request then no longer demands an existing file, and the flags trade
    // `OFN_FILEMUSTEXIST` and `OFN_HIDEREADONLY` for `OFN_ALLOWMULTISELECT` and `OFN_READONLY`.
    ASSERT_TRUE(DlgGetOpenFileName(name, title, false, true, readOnly, false, filter, index, QString(), QString(),
                                   QString(), nullptr, flags));
    EXPECT_FALSE(files.requests.at(0).fileMustExist);
    EXPECT_EQ(flags, 8 | OFN_ALLOWMULTISELECT | OFN_READONLY);
    EXPECT_TRUE(readOnly);
}

TEST(FileDialogs, TheFilterTheUserPicksComesBack)
{
    // The handler answers with Qt's 0-based index 1, which is the "All" filter.
    FileDialogSeam::SetHandler([](const Request&) {
        return FileDialogSeam::Answer{true, QStringLiteral("/tmp/README"), 1};
    });
    OpenCall call;
    ASSERT_TRUE(call.Run());
    // The default test handlers are put back, so later tests do not get this fixed answer.
    TestDialogs::InstallUnscriptedHandlers();
    // The 0-based index 1 comes back as the 1-based index 2, along with that pair.
    EXPECT_EQ(call.filterIndex, 2);
    EXPECT_EQ(call.filter, Nul("All(*.*)", "*.*"));
}

TEST(FileDialogs, AColonInADescriptionSplitsItLikeABar)
{
    TestDialogs::ScriptedFiles files({QStringLiteral("/tmp/x.txt")});
    OpenCall call;
    // A colon splits the description just as a bar does, which shifts every later field by one.
    call.filter = QStringLiteral("Text: plain|*.txt|All|*.*");
    call.filterIndex = 2;
    ASSERT_TRUE(call.Run());
    // Pairs: ("Text", " plain"), ("*.txt", "All"), ("*.*", "").
    EXPECT_EQ(files.requests.at(0).filter.split(QStringLiteral(";;")).at(0), QStringLiteral("Text (plain PLAIN)"));
    // Index 2 now selects the second shifted pair.
    EXPECT_EQ(call.filter, Nul("*.txt", "All"));
}

TEST(FileDialogs, FilterLookupFindsPairsByNumber)
{
    // The pairs are NUL-separated and the whole list ends with a double NUL.
    const QString form = Nul("A", "*.a") + kNul + Nul("B", "*.b") + kNul + kNul;
    const std::vector<std::pair<int32_t, QString>> cases = {
        {1, Nul("A", "*.a")}, {2, Nul("B", "*.b")}, {3, QString()}, {9, QString()}, {0, QString()}, {-1, QString()}};
    for (const auto& [index, pair] : cases) EXPECT_EQ(FilterLookup(form, index), pair) << index;
    EXPECT_EQ(FilterLookup(QString(), 1), QString());
    EXPECT_EQ(FilterLookup(QStringLiteral("no separator"), 1), QString());
    // The last pair is found even when no NUL follows it.
    EXPECT_EQ(FilterLookup(Nul("Last", "*.x"), 1), Nul("Last", "*.x")); // no closing NUL
}

TEST(FileDialogs, StrZToStrStopsAtTheFirstNul)
{
    EXPECT_EQ(StrZToStr(Nul("abc", "def")), QStringLiteral("abc"));
    EXPECT_EQ(StrZToStr(QStringLiteral("abc")), QStringLiteral("abc"));
    // A leading NUL gives empty text.
    EXPECT_EQ(StrZToStr(QString(kNul) + QStringLiteral("x")), QString());
}
