// How a stored line size is read and stored: within 0 and the largest size.
#include "StoreTest.h"
#include "store/TimetableLayout.h"

#include <optional>

using TimetableLayout::LargestLineSize;

TEST(LineSize, StoredTextsReadAsSizes)
{
    // Text above LargestLineSize, including 1e300 and inf, reads as the largest; a fraction drops
    // to the whole number below (1200.4 gives 1200); negatives and nan give no size; text that is
    // no number reads as 0.
    const struct {
        const char* stored;
        std::optional<int32_t> size;
    } cases[] = {
        {"1600", 1600},
        {"1200.4", 1200},
        {"0", 0},
        {"144000", LargestLineSize},
        {"144001", LargestLineSize},
        {"99999999999", LargestLineSize},
        {"1e300", LargestLineSize},
        {"1.0e+300", LargestLineSize},
        {"inf", LargestLineSize},
        {"-5", std::nullopt}, // the grid's default, as a size never stored
        {"-1e300", std::nullopt},
        {"nan", std::nullopt},
        {"wide", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimetableLayout::LineSizeOf(QString::fromLatin1(c.stored)), c.size) << c.stored;
}

TEST_F(StoreTest, SizesAreStoredWithinTheirRange)
{
    school.AddWeek(2, 2);
    const int32_t id = school.AddClassTimetable(school.AddClass(QStringLiteral("7A")));
    const int32_t wide = school.TimeTitleID(id, 1), narrow = school.TimeTitleID(id, 2);
    // Saving clamps into 0 to LargestLineSize: 2,000,000,000 is kept as the largest and -40 as 0,
    // so a saved size never reads back as no size.
    TimetableLayout::SaveLineSizes(id, true, {{wide, 2'000'000'000}, {narrow, -40}}, {});
    const auto periods = TimetableLayout::ReadPeriodLines(id);
    ASSERT_EQ(periods.size(), 2u);
    EXPECT_EQ(periods[0].width, LargestLineSize);
    EXPECT_EQ(periods[1].width, 0);
}
