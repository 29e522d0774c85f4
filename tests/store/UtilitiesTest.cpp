/*
 * Checks the small store helpers: SQL quote doubling, the `QVariant` and text conversions, seeded
 * shuffling, `RandomSource`'s fixed sequence, `TimeText`'s fixed 12-hour format and lenient
 * parsing, resetting the `ModMain` globals, and a `Settings` round trip. The `TimeText` tests
 * switch the process-wide default locale to German and restore the saved one at the end. This
 * shows that output and parsing do not follow the locale. The `ModMain` and `Settings` tests touch
 * state shared across the whole program, so each one first puts that state into a known form
 * before checking it.
 */
#include "platform/core/Settings.h"
#include "store/Common.h"
#include "store/ModMain.h"
#include "store/TimeText.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

// Each single quote is doubled and nothing else changes, so an already doubled quote becomes four
// quotes and empty text stays empty.
TEST(Utilities, SQLReplaceDoublesEveryQuote)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Smith", "Smith"}, {"O'Brien", "O''Brien"}, {"a''b", "a''''b"}, {"'", "''"}, {"", ""}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(Common::SQLReplace(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(Utilities, NzAndConversions)
{
    // An invalid variant becomes empty text rather than an error.
    EXPECT_EQ(Common::Nz(QVariant()), QString());
    EXPECT_EQ(Common::Nz(QVariant(QStringLiteral("x"))), QStringLiteral("x"));
    EXPECT_EQ(Common::ToLong(QVariant(QStringLiteral("1600"))), 1600);
    // An invalid variant converts to 0.
    EXPECT_EQ(Common::ToLong(QVariant()), 0);
    EXPECT_TRUE(Common::ToBool(QStringLiteral("True")));
    EXPECT_FALSE(Common::ToBool(QStringLiteral("False")));
    // Besides the words "True" and "False", the text "-1" also counts as true.
    EXPECT_TRUE(Common::ToBool(QStringLiteral("-1")));
}

TEST(Utilities, RandomizeArrayShufflesWithinBounds)
{
    // A fixed seed makes the shuffle reproducible, which the same-seed check below relies on.
    RandomSource random(42);
    std::vector<int> one{7};
    // With a single element there is nothing to swap, so the vector comes back unchanged.
    Common::RandomizeArray(one, random);
    EXPECT_EQ(one, std::vector<int>{7});

    // Indexed from 1: element 0 is never touched, the rest is a permutation.
    std::vector<int> a(21);
    std::iota(a.begin(), a.end(), 0);
    a[0] = -99;
    // The third argument is the first index shuffled, so slot 0 keeps its marker value.
    Common::RandomizeArray(a, random, 1);
    EXPECT_EQ(a[0], -99);
    std::vector<int> rest(a.begin() + 1, a.end());
    // Sorting what was shuffled and comparing it with 1..20 shows that no value was lost or
    // duplicated.
    std::sort(rest.begin(), rest.end());
    std::vector<int> expected(20);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(rest, expected);

    // Same seed, same order.
    std::vector<int> b(21);
    std::iota(b.begin(), b.end(), 0);
    b[0] = -99;
    RandomSource again(42);
    // This mirrors the call on `random` above, so `again` has consumed its stream exactly as
    // `random` had before `b` is shuffled, and `b` must come out equal to `a`.
    Common::RandomizeArray(one, again);
    Common::RandomizeArray(b, again, 1);
    EXPECT_EQ(a, b);
}

TEST(Utilities, RandomSourceGivesOneSequenceForOneSeed)
{
    // The twister's output is fixed by the C++ standard (its 10000th value
    // for the default seed is 4123659995), and the mapping to numbers is our
    // own, so these values hold on every compiler and library.
    RandomSource random(5489u);
    std::vector<uint32_t> first;
    for (int i = 0; i < 4; ++i) first.push_back(random.NextBelow(1000));
    EXPECT_EQ(first, (std::vector<uint32_t>{814, 135, 905, 835}));
    RandomSource unit(5489u);
    // The expected value is a 32-bit output divided by 2^32, so `NextUnit` always gives a fraction
    // in [0, 1).
    EXPECT_NEAR(unit.NextUnit(), 3499211612.0 / 4294967296.0, 1e-12);
    // An upper bound of 0 yields 0.
    EXPECT_EQ(RandomSource(1).NextBelow(0), 0u);
}

TEST(TimeTextTest, StoresOneFixedFormat)
{
    // A default-constructed `QLocale` captures the current default, so it can be restored at the
    // end.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); // a 24-hour locale
    // The hour has no leading zero and always carries AM or PM, even under a 24-hour locale.
    EXPECT_EQ(TimeText::Format(QTime(8, 0)), QStringLiteral("8:00:00 AM"));
    EXPECT_EQ(TimeText::Format(QTime(13, 5, 9)), QStringLiteral("1:05:09 PM"));
    // Hour 0 prints as 12 AM, and hour 12 prints as 12 PM.
    EXPECT_EQ(TimeText::Format(QTime(0, 30)), QStringLiteral("12:30:00 AM"));
    EXPECT_EQ(TimeText::Format(QTime(12, 0)), QStringLiteral("12:00:00 PM"));
    // The period-start form is the same text with one trailing space.
    EXPECT_EQ(TimeText::FormatPeriodStart(QTime(8, 0)), QStringLiteral("8:00:00 AM "));
    QLocale::setDefault(saved);
}

TEST(TimeTextTest, ReadsLeniently)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Accepted forms include 24-hour text, either case of am/pm, "a.m.", a dot as separator, a
    // bare hour with a suffix, and surrounding spaces.
    const std::pair<const char*, QTime> good[] = {
        {"8:00:00 AM ", QTime(8, 0)}, {"8:00:00 AM", QTime(8, 0)}, {"8:00am", QTime(8, 0)},
        {"13:30", QTime(13, 30)},     {"1:30 PM", QTime(13, 30)},  {"12:00 AM", QTime(0, 0)},
        {"12:15 pm", QTime(12, 15)},  {"8 AM", QTime(8, 0)},       {" 09:45:10 ", QTime(9, 45, 10)},
        {"8.00 pm", QTime(20, 0)},    {"8:00 a.m.", QTime(8, 0)}};
    for (const auto& [text, time] : good) {
        const auto t = TimeText::Parse(QString::fromUtf8(text));
        ASSERT_TRUE(t.has_value()) << text;
        EXPECT_EQ(*t, time) << text;
    }
    // Among the rejected inputs, an hour above 12 with PM, a bare hour without a suffix, and
    // single-digit minutes all fail, while the same times written correctly pass above.
    for (const char* bad : {"", "abc", "25:00", "13:00 PM", "8:61", "8", "8:00 M", "12.5", "8:5", "8:00 X"})
        EXPECT_FALSE(TimeText::Parse(QString::fromUtf8(bad)).has_value()) << bad;
    QLocale::setDefault(saved);
}

TEST(SharedState, StartsEmptyAndWizardListsReset)
{
    // Start from cleared globals, because other tests may have left a timetable selected.
    ModMain::ResetGlobals();
    EXPECT_EQ(ModMain::TimetableID, 0);
    ModMain::WizardDOW = {QString(), QStringLiteral("Monday")};
    ModMain::WizardDOWIndex = 3;
    ModMain::WizardHoursIndex = 2;
    // One call empties the wizard's day list and zeroes both of its indexes.
    ModMain::ResetWizardLists();
    EXPECT_TRUE(ModMain::WizardDOW.empty());
    EXPECT_EQ(ModMain::WizardDOWIndex, 0);
    EXPECT_EQ(ModMain::WizardHoursIndex, 0);
}

TEST(SettingsTest, RoundTripsUnderAppSectionAndKey)
{
    // While the key is unset, the given default comes back.
    EXPECT_EQ(
        Settings::GetSetting(Settings::AppKey, QStringLiteral("Config"), QStringLiteral("LastDB"), QStringLiteral("d")),
        QStringLiteral("d"));
    Settings::SaveSetting(Settings::AppKey, QStringLiteral("Config"), QStringLiteral("LastDB"),
                          QStringLiteral("/x/y.prdx"));
    EXPECT_EQ(Settings::GetSetting(Settings::AppKey, QStringLiteral("Config"), QStringLiteral("LastDB")),
              QStringLiteral("/x/y.prdx"));
    // The same section and key under a different application key are not found, so an empty string
    // comes back as the default.
    EXPECT_EQ(Settings::GetSetting(QStringLiteral("other"), QStringLiteral("Config"), QStringLiteral("LastDB")),
              QString());
}
