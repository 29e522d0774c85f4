/*
 * Tests the auto-fill progress window over a stub main window that records each timetable it is
 * asked to load. Each window arms a single-shot start timer. AfterTheStart runs a callback once
 * the fill has run, and clicking cmdCancel then closes the window so exec returns. SetUp scales
 * shell intervals down so the start comes quickly. TearDown restores the scale and the yield
 * interval, so later tests see 1.0 and 20 again.
 */
#include "AutoFillTest.h"
#include "autofill/FillAnimation.h"
#include "autofill/frmAutoFill_Progress.h"
#include "platform/Shell.h"
#include "store/FillMethods.h"
#include "support/StubMainWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// A 5 x 6 class timetable and a request of 4 + 3 periods in the AutoFill_ globals.
class ProgressTest : public AutoFillTest {
protected:
    void SetUp() override
    {
        // At a scale of 0.01 the half-second start shrinks to almost nothing. Tests that check the
        // real 500 ms interval, or wait past it, set the scale back to 1.0.
        Shell::SetIntervalScale(0.01);
        school.AddWeek(5, 6);
        timetable = school.AddClassTimetable(school.AddClass(QStringLiteral("7B")));
        SetRequestGlobals(Ask(
            timetable, {{school.AddSubject(QStringLiteral("Maths")), 4}, {school.AddSubject(QStringLiteral("Art")), 3}},
            {school.AddTutor(QStringLiteral("Adams"))}, {school.AddRoom(QStringLiteral("R1"))}, 1));
    }
    void TearDown() override
    {
        Shell::SetIntervalScale(1.0);
        frmAutoFill_Progress::SetYieldInterval(20);
    }

    static bool Finished(const frmAutoFill_Progress& w) { return w.Label2->text() == QStringLiteral("Finished."); }

    StubMainWindow main;
    int32_t timetable = 0;
};

TEST_F(ProgressTest, OpensProcessingWithTheAnimationPlayingAndAHalfSecondStart)
{
    Shell::SetIntervalScale(1.0);
    frmAutoFill_Progress w(main);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Auto Fill Progress"));
    EXPECT_EQ(w.parentWidget(), &main.window);
    EXPECT_EQ(w.Label2->text(), QStringLiteral("Processing:"));
    EXPECT_EQ(w.cmdCancel->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(w.ProgressBar1->maximum(), 11);
    EXPECT_EQ(w.ProgressBar1->value(), 0);
    EXPECT_TRUE(w.Animation1->Playing());
    EXPECT_TRUE(w.tmrStart->isSingleShot());
    EXPECT_EQ(w.tmrStart->interval(), 500);
    EXPECT_TRUE(w.tmrStart->isActive());
}

TEST_F(ProgressTest, FillsThenShowsTheTimetableAndWaitsForDone)
{
    frmAutoFill_Progress w(main);
    AfterTheStart(w, [&] {
        EXPECT_TRUE(Finished(w));
        EXPECT_EQ(w.cmdCancel->text(), QStringLiteral("Done"));
        EXPECT_TRUE(w.Animation1->isHidden());
        EXPECT_FALSE(w.Animation1->Playing());
        EXPECT_EQ(w.ProgressBar1->value(), 11);
        // The timetable is already loaded before Done is clicked, so the reload follows the fill
        // and not the close.
        EXPECT_EQ(main.loaded, std::vector<int32_t>{timetable});
        EXPECT_TRUE(w.shortfallLabel->isHidden()) << "every lesson has its tutor and room";
        EXPECT_TRUE(w.isVisible()) << "stays open until the user closes it";
        w.cmdCancel->click();
    });
    w.exec();
    // Four Maths periods plus three Art periods give 7 lessons.
    EXPECT_EQ(Assignments("SubjectSlot", timetable), 7);
    EXPECT_EQ(main.loaded, std::vector<int32_t>{timetable});
}

TEST_F(ProgressTest, CancelBeforeTheStartFillsNothing)
{
    Shell::SetIntervalScale(1.0);
    frmAutoFill_Progress w(main);
    // The queued click runs as soon as exec starts its loop, long before the 500 ms start timer
    // fires.
    QTimer::singleShot(0, w.cmdCancel, &QPushButton::click);
    w.exec();
    QTest::qWait(600); // past the start time: the timer went with the window
    EXPECT_EQ(Slots(timetable), 0);
    EXPECT_TRUE(main.loaded.empty());
}

TEST_F(ProgressTest, CancelDuringTheFillClosesAtOnceAndTheFillRunsToItsEnd)
{
    // A yield interval of 0 lets the event loop run during the fill, so the queued click can land
    // while the fill is still working.
    frmAutoFill_Progress::SetYieldInterval(0);
    frmAutoFill_Progress w(main);
    int valueAtCancel = -1;
    QObject::connect(w.ProgressBar1, &QProgressBar::valueChanged, &w, [&](int value) {
        // Only the step to value 3 cancels. The click is queued rather than made inside the
        // signal, so it runs when the fill next lets events through.
        if (value != 3) return;
        QTimer::singleShot(0, &w, [&] {
            valueAtCancel = w.ProgressBar1->value();
            w.cmdCancel->click();
            EXPECT_FALSE(w.isVisible());
        });
    });
    w.exec();
    ASSERT_EQ(valueAtCancel, 3) << "the window answered during the fill";
    EXPECT_EQ(w.ProgressBar1->value(), 3) << "no progress shown after closing";
    EXPECT_EQ(w.Label2->text(), QStringLiteral("Processing:"));
    EXPECT_EQ(w.cmdCancel->text(), QStringLiteral("Cancel"));
    // All 7 lessons are still written and the timetable reloaded after the window closed:
    // cancelling mid-fill closes the window without stopping the fill.
    EXPECT_EQ(Assignments("SubjectSlot", timetable), 7);
    EXPECT_EQ(main.loaded, std::vector<int32_t>{timetable});
}

// A subject's only teacher, or the only room, is busy elsewhere on days 1
// to 4, free on the 6 cells of day 5. Every period asked is placed; the
// window counts the lessons left without a tutor or a room, under
// "Finished.", and shows no line when none is.
TEST_F(ProgressTest, FinishedCountsTheLessonsLeftWithoutATutorOrARoom)
{
    struct Case {
        bool tutorBusy;
        int32_t periods;
        QString shown;
    } cases[] = {
        {true, 8, QStringLiteral("Lessons without a tutor: 2.")},
        {false, 9, QStringLiteral("Lessons without a room: 3.")},
        {true, 6, QString()},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        const QString name = QStringLiteral("Case %1").arg(++n);
        const int32_t filled = school.AddClassTimetable(school.AddClass(name));
        const int32_t busyAt = school.AddClassTimetable(school.AddClass(name + QStringLiteral(" elsewhere")));
        const int32_t heron = school.AddTutor(name + QStringLiteral(" Heron"));
        const int32_t room = school.AddRoom(name + QStringLiteral(" Lab"));
        const int32_t biology = school.AddSubject(name + QStringLiteral(" Biology"));
        Teaches(heron, biology);
        // The other timetable holds the tutor or the room on all 24 cells of days 1 to 4, leaving
        // only day 5's 6 periods free. With 8 periods and the tutor busy, 6 get the tutor and 2 do
        // not. With 9 periods and the room busy, 3 lack a room. With 6 periods everything fits, so
        // no line is shown.
        for (int d = 1; d <= 4; ++d)
            for (int p = 1; p <= 6; ++p)
                school.Assign(busyAt, d, p,
                              c.tutorBusy ? CellAssignment{.tutors = {heron}} : CellAssignment{.rooms = {room}});
        SetRequestGlobals(Ask(filled, {{biology, c.periods}}, {heron}, {room}, 1));

        frmAutoFill_Progress w(main);
        AfterTheStart(w, [&] {
            EXPECT_TRUE(Finished(w));
            EXPECT_EQ(w.shortfallLabel->isVisible(), !c.shown.isEmpty());
            if (!c.shown.isEmpty()) {
                EXPECT_EQ(w.shortfallLabel->text(), c.shown);
            }
            // Activating the layout settles the label's geometry, so its real size can be compared
            // with its size hint.
            w.layout()->activate();
            EXPECT_GE(w.shortfallLabel->width(), w.shortfallLabel->sizeHint().width()) << "no text cut";
            EXPECT_GE(w.shortfallLabel->height(), w.shortfallLabel->sizeHint().height());
            w.cmdCancel->click();
        });
        w.exec();
        EXPECT_EQ(Assignments("SubjectSlot", filled), c.periods);
    }
}

// A missing method, or the template's reserved row, fills nothing.
TEST_F(ProgressTest, WithoutTheFillMethodItStillFinishesAndReloads)
{
    for (const int32_t method : {9999, ModMain::kReservedMethodID}) {
        SCOPED_TRACE(method);
        ModMain::AutoFill_MethodID = method;
        // Forget clears the loads recorded by the previous case, so each case sees exactly one
        // reload.
        main.Forget();
        frmAutoFill_Progress w(main);
        AfterTheStart(w, [&] {
            EXPECT_TRUE(Finished(w));
            EXPECT_EQ(w.cmdCancel->text(), QStringLiteral("Done"));
            w.cmdCancel->click();
        });
        w.exec();
        // No slot rows are written at all, yet the window still reports Finished and reloads the
        // target.
        EXPECT_EQ(Slots(timetable), 0);
        EXPECT_EQ(main.loaded, std::vector<int32_t>{timetable});
    }
}
