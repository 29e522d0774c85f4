#pragma once
// A project with a week of 2 days by 3 periods and a few entities, opened in
// a fresh main window, for the tests of the timetable grid and the lists.

#include "ShellFixture.h"

#include "platform/FlexGrid.h"

#include <QTest>

// The column "n" of the statement's first row.
inline int32_t Number(const QString& sql, const QVariantList& params = {})
{
    return ModMain::SQLite().Execute(sql, params).Long(QStringLiteral("n"));
}

class DisplayTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        project_ = std::make_unique<TestProject>();
        school.AddWeek(days_, periods_);
    }

    void TearDown() override
    {
        ShellTest::TearDown();
        project_.reset();
    }

    static frmMain& window() { return frmMain::Instance(); }
    static FlexGrid& grid() { return *window().g; }

    static void SetTimeOnTop(int32_t timetableID, bool onTop)
    {
        ModMain::SQLite().Execute(QStringLiteral("UPDATE Timetable SET TimeOnTop = ? WHERE ID = ?"),
                                  {onTop ? QStringLiteral("True") : QStringLiteral("False"), timetableID});
    }

    // The window shown, so that the mouse reaches the grid's cells.
    static void ShowWindow()
    {
        window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    }

    // Resizes the shown window and waits until it has the size.
    static void ResizeWindow(const QSize& size)
    {
        window().resize(size);
        ASSERT_TRUE(QTest::qWaitFor([size] { return window().size() == size; }, 2000)) << size.width();
    }

    static void ClickCell(FlexGrid& g, int row, int col)
    {
        g.ShowCell(row, col);
        const QRect cell = g.visualRect(g.model()->index(row, col));
        ASSERT_TRUE(cell.isValid());
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cell.center());
    }

    // The list row that shows the name, or -1.
    static int RowOf(const FlexGrid& list, const QString& name)
    {
        for (int r = 1; r < list.Rows(); ++r)
            if (list.TextMatrix(r, 2) == name) return r;
        return -1;
    }

    // Opens the project again after the window closed it at exit.
    void Reopen() { ASSERT_TRUE(ModMain::SQLite().DBOpen(project_->Path(), 0)); }

    SchoolBuilder school;
    int days_ = 2, periods_ = 3; // of the project's week

private:
    std::unique_ptr<TestProject> project_;
};
