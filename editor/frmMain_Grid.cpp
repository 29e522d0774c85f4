// The timetable grid: building it from the project, keeping its line sizes,
// and Same Size Columns and Rows.
#include "editor/frmMain.h"

#include "editor/CellDrawing.h"
#include "platform/FlexGrid.h"
#include "platform/MsgBox.h"
#include "store/Common.h"
#include "store/ModMain.h"
#include "store/TimeText.h"
#include "store/TimetableText.h"

#include <optional>
#include <utility>

namespace {

constexpr int kTitleSize = 500; // twips, the title row and title column at every rebuild
constexpr int kCentred = 4;
constexpr int32_t kNormal = 1;
constexpr int32_t kLunch = 3;

// One day or period line: the title's id, its title text and its size
// along the grid's axis.
struct Line {
    int32_t id;
    QString title;
    QVariant size;
};

void addLines(FlexGrid& g, bool asRows, const std::vector<Line>& lines)
{
    for (int n = 1; n <= int(lines.size()); ++n) {
        const Line& line = lines[size_t(n - 1)];
        // A size never stored leaves the line at the grid's default, not hidden at 0.
        const int size = line.size.isNull() ? -1 : Common::ToLong(line.size);
        if (asRows) {
            g.SetRowData(n, line.id);
            g.SetTextMatrix(n, 0, line.title);
            g.SetRowHeight(n, size);
        } else {
            g.SetColData(n, line.id);
            g.SetTextMatrix(0, n, line.title);
            g.SetColWidth(n, size);
        }
    }
}

QString periodTitle(const clsSQLiteRecordset& rs)
{
    switch (rs.Long(QStringLiteral("SpecialID"))) {
    case kNormal:
        return ModMain::FormatTimeTitle(TimeText::ParseOrMidnight(rs.Text(QStringLiteral("StartTime"))),
                                        rs.Long(QStringLiteral("Duration")));
    case kLunch:
        return QStringLiteral("Lunch");
    default:
        return QString();
    }
}

// The lines of one axis, in the timetable's order; `sizeColumn` is the size
// this orientation uses.
std::vector<Line> dayLines(int32_t ID, const QString& sizeColumn)
{
    std::vector<Line> lines;
    auto rs = ModMain::SQLite().Execute(
        QStringLiteral("SELECT id, DOW, Height, Width, SpecialID FROM DayTitle WHERE TimetableID = ? ORDER BY pos;"),
        {ID});
    for (; !rs.Eof(); rs.MoveNext())
        lines.push_back({rs.Long(QStringLiteral("id")), rs.Text(QStringLiteral("DOW")), rs.Field(sizeColumn)});
    return lines;
}

std::vector<Line> periodLines(int32_t ID, const QString& sizeColumn)
{
    std::vector<Line> lines;
    auto rs = ModMain::SQLite().Execute(QStringLiteral("SELECT id, StartTime, Duration, Height, Width, SpecialID "
                                                       "FROM TimeTitle WHERE TimetableID = ? ORDER BY pos;"),
                                        {ID});
    for (; !rs.Eof(); rs.MoveNext())
        lines.push_back({rs.Long(QStringLiteral("id")), periodTitle(rs), rs.Field(sizeColumn)});
    return lines;
}

void drawSlots(FlexGrid& g, int32_t ID)
{
    auto rs = ModMain::SQLite().Execute(QStringLiteral("SELECT id,TimetableID,StartTime,Duration,DOW,SpecialID,"
                                                       "DayTitleID,TimeTitleID FROM Slot WHERE TimetableID = ?;"),
                                        {ID});
    for (; !rs.Eof(); rs.MoveNext())
        ModMain::RefreshCell(g, ModMain::Timetable_TimeOnTop, rs.Long(QStringLiteral("DayTitleID")),
                             rs.Long(QStringLiteral("TimeTitleID")), rs.Long(QStringLiteral("id")),
                             rs.Long(QStringLiteral("SpecialID")), ModMain::Timetable_TimetableType);
}

// A line's title id, when its data holds one.
std::optional<int32_t> titleIdOf(const QVariant& data)
{
    bool ok = false;
    const qlonglong id = data.toLongLong(&ok);
    if (!data.isValid() || !ok) return std::nullopt;
    return int32_t(id);
}

void saveSize(const QString& table, const QString& sizeColumn, int twips, int32_t titleID)
{
    // Bound to the shown timetable too, so a stray line can never resize another timetable's titles.
    ModMain::SQLite().Execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE id = ? AND TimetableID = ?")
                                  .arg(table, sizeColumn),
                              {twips, titleID, ModMain::TimetableID});
}

} // namespace

void frmMain::connectTimetableGrid()
{
    g->SetFixedCols(1);
    g->SetAllowUserResizing(FlexGrid::ResizeBoth);
    // Every move of the cursor refreshes the lists; a click refreshes them
    // too, unless a move since the previous press already did.
    connect(g, &FlexGrid::RowColChange, this, [this] {
        gMovedSinceLastPress_ = true;
        g_Click();
    });
    connect(g, &FlexGrid::MouseDown, this,
            [this] { gPressMovedCursor_ = std::exchange(gMovedSinceLastPress_, false); });
    connect(g, &FlexGrid::Click, this, [this] {
        if (!std::exchange(gPressMovedCursor_, false)) g_Click();
    });
}

void frmMain::RefreshTable(int32_t ID)
{
    buildTimetableGrid(ID);
    g_Click();
}

void frmMain::buildTimetableGrid(int32_t ID)
{
    g->Clear();
    const auto tt = ModMain::SQLite().Execute(
        QStringLiteral("SELECT id, type, TimeOnTop, Title FROM Timetable WHERE id = ?;"), {ID});
    const int titleSize = tt.Eof() ? 0 : kTitleSize;
    if (!tt.Eof()) {
        ModMain::Timetable_TimetableType = tt.Text(QStringLiteral("type"));
        ModMain::Timetable_TimeOnTop = Common::ToBool(tt.Field(QStringLiteral("TimeOnTop")));
    }
    const bool daysAsRows = ModMain::Timetable_TimeOnTop;
    const std::vector<Line> days = dayLines(ID, daysAsRows ? QStringLiteral("Height") : QStringLiteral("Width"));
    const std::vector<Line> periods =
        periodLines(ID, daysAsRows ? QStringLiteral("Width") : QStringLiteral("Height"));

    // Both axes exactly titles plus lines: no line of the previous timetable
    // may stay behind with its title id.
    g->SetRows(1);
    g->SetCols(1);
    g->SetRows(1 + int(daysAsRows ? days.size() : periods.size()));
    g->SetCols(1 + int(daysAsRows ? periods.size() : days.size()));
    g->SetRowHeight(0, titleSize);
    g->SetColWidth(0, titleSize);
    for (int c = 0; c < g->Cols(); ++c) g->SetColAlignment(c, kCentred);
    addLines(*g, daysAsRows, days);
    addLines(*g, !daysAsRows, periods);
    drawSlots(*g, ID);
}

void frmMain::SaveTimetable()
{
    if (ModMain::TimetableID == 0) return;
    const bool daysAsRows = ModMain::Timetable_TimeOnTop;
    const QString colTable = daysAsRows ? QStringLiteral("TimeTitle") : QStringLiteral("DayTitle");
    const QString rowTable = daysAsRows ? QStringLiteral("DayTitle") : QStringLiteral("TimeTitle");
    auto& db = ModMain::SQLite();
    db.Execute(QStringLiteral("BEGIN;"));
    for (int c = 1; c < g->Cols(); ++c)
        if (const auto id = titleIdOf(g->ColData(c))) saveSize(colTable, QStringLiteral("width"), g->ColWidth(c), *id);
    for (int r = 1; r < g->Rows(); ++r)
        if (const auto id = titleIdOf(g->RowData(r))) saveSize(rowTable, QStringLiteral("height"), g->RowHeight(r), *id);
    db.Execute(QStringLiteral("COMMIT;"));
}

void frmMain::mnuFormatSameSizeColumns_Click()
{
    const int answer =
        MsgBox::Show(QStringLiteral("Set all columns to the same width?"), MsgBox::vbQuestion | MsgBox::vbYesNoCancel);
    if (answer == MsgBox::vbYes) {
        const int width = g->ColWidth(std::max(g->Col(), 0));
        for (int c = 1; c < g->Cols(); ++c) g->SetColWidth(c, width);
    }
    SaveTimetable();
}

void frmMain::mnuFormatSameSizeRows_Click()
{
    const int answer =
        MsgBox::Show(QStringLiteral("Set all rows to the same height?"), MsgBox::vbQuestion | MsgBox::vbYesNoCancel);
    if (answer != MsgBox::vbYes) return;
    const int height = g->RowHeight(std::max(g->Row(), 0));
    for (int r = 1; r < g->Rows(); ++r) g->SetRowHeight(r, height);
}
