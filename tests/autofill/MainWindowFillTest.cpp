// A fill run from its progress window over the real main window.
#include "editor/DisplayFixture.h"

#include "AutoFillTest.h"

#include <QLabel>
#include <QPushButton>

class MainWindowFill : public DisplayTest {};

TEST_F(MainWindowFill, TheFilledTimetableReplacesTheOneShown)
{
    // The request targets `filled` while `shown` is the one loaded. The check on
    // ModMain::TimetableID therefore proves that the main window switched to the filled timetable.
    const int32_t filled = school.AddClassTimetable(school.AddClass(QStringLiteral("7B")));
    const int32_t shown = school.AddClassTimetable(school.AddClass(QStringLiteral("7C")));
    window().LoadTimetable(shown);

    SetRequestGlobals({filled,
                       {{school.AddSubject(QStringLiteral("Maths")), 6}},
                       {school.AddTutor(QStringLiteral("Adams"))},
                       {school.AddRoom(QStringLiteral("R1"))},
                       1});

    frmAutoFill_Progress progress(window());
    QString label;
    // The callback runs once the fill has started. It reads the status text, then clicks cmdCancel
    // to close the window so exec returns.
    AfterTheStart(progress, [&progress, &label] {
        label = progress.Label2->text();
        progress.cmdCancel->click();
    });
    progress.exec();

    EXPECT_EQ(label, QStringLiteral("Finished."));
    EXPECT_EQ(ModMain::TimetableID, filled);
    // Every grid cell from row 1 and column 1 on must show tutor, subject and room on three lines.
    FlexGrid& g = grid();
    for (int r = 1; r < g.Rows(); ++r)
        for (int c = 1; c < g.Cols(); ++c)
            EXPECT_EQ(g.TextMatrix(r, c), QStringLiteral("Adams\nMaths\nR1")) << r << "," << c;
}
