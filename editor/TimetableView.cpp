#include "editor/TimetableView.h"

#include "editor/CellDrawing.h"
#include "platform/FlexGrid.h"
#include "store/Common.h"
#include "store/ModMain.h"
#include "store/TimetableLayout.h"
#include "store/TimetableText.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr int kTitleSize = 500; // twips, the title row, and the title column at least, at every rebuild
constexpr int kCentred = 4;

using TimetableLayout::TitleLine;

// A size never stored leaves the line at the grid's default, not hidden at 0.
int sizeOrDefault(const std::optional<int32_t>& size)
{
    return size ? *size : -1;
}

// `asRows`: the lines run down the side, so their heights are the sizes used.
void addLines(FlexGrid& g, bool asRows, const std::vector<TitleLine>& lines)
{
    for (int n = 1; n <= int(lines.size()); ++n) {
        const TitleLine& line = lines[size_t(n - 1)];
        if (asRows) {
            g.SetRowData(n, line.id);
            g.SetTextMatrix(n, 0, line.title);
            g.SetRowHeight(n, sizeOrDefault(line.height));
        } else {
            g.SetColData(n, line.id);
            g.SetTextMatrix(0, n, line.title);
            g.SetColWidth(n, sizeOrDefault(line.width));
        }
    }
}

// A line's title id, when its data holds one.
std::optional<int32_t> titleIdOf(const QVariant& data)
{
    bool ok = false;
    const qlonglong id = data.toLongLong(&ok);
    if (!data.isValid() || !ok) return std::nullopt;
    return int32_t(id);
}

// The size to store for line n: the stored one, unless the user sized the
// line; none when nothing was ever stored and the user left it alone.
std::optional<int32_t> sizeToSave(const std::vector<TimetableView::LineSize>& lines, int n, int now)
{
    const size_t i = size_t(n - 1);
    if (i >= lines.size()) return now;
    const TimetableView::LineSize& line = lines[i];
    if (line.sizedByUser || now != line.shown) return now;
    return line.stored;
}

std::vector<TimetableLayout::LineSize> columnSizes(const FlexGrid& g, const std::vector<TimetableView::LineSize>& lines)
{
    std::vector<TimetableLayout::LineSize> sizes;
    for (int c = 1; c < g.Cols(); ++c)
        if (const auto id = titleIdOf(g.ColData(c)))
            if (const auto twips = sizeToSave(lines, c, g.ColWidth(c))) sizes.push_back({*id, *twips});
    return sizes;
}

std::vector<TimetableLayout::LineSize> rowSizes(const FlexGrid& g, const std::vector<TimetableView::LineSize>& lines)
{
    std::vector<TimetableLayout::LineSize> sizes;
    for (int r = 1; r < g.Rows(); ++r)
        if (const auto id = titleIdOf(g.RowData(r)))
            if (const auto twips = sizeToSave(lines, r, g.RowHeight(r))) sizes.push_back({*id, *twips});
    return sizes;
}

// Titles across the top are read whole: days across the top are stored
// only 600 twips wide, too narrow for "Wednesday".
void widenToTitles(FlexGrid& g)
{
    for (int c = 1; c < g.Cols(); ++c) g.SetColWidth(c, std::max(g.ColWidth(c), g.FitCellWidth(0, c)));
}

} // namespace

TimetableView::TimetableView(QWidget* parent) : QObject(parent), g_(new FlexGrid(parent))
{
    g_->setObjectName(QStringLiteral("g"));
    g_->SetFixedCols(1);
    g_->SetAllowUserResizing(FlexGrid::ResizeBoth);
    connectGrid();
}

// Every move of the cursor is a pick; a click is one too, unless a move
// since the previous press already reported it.
void TimetableView::connectGrid()
{
    connect(g_, &FlexGrid::RowColChange, this, [this] {
        movedSinceLastPress_ = true;
        emit CellPicked();
    });
    connect(g_, &FlexGrid::MouseDown, this, [this] { pressMovedCursor_ = std::exchange(movedSinceLastPress_, false); });
    connect(g_, &FlexGrid::Click, this, [this] {
        if (!std::exchange(pressMovedCursor_, false)) emit CellPicked();
    });
}

void TimetableView::Build(int32_t timetableID)
{
    g_->Clear();
    const auto header = TimetableLayout::ReadHeader(timetableID);
    const int titleSize = header ? kTitleSize : 0;
    if (header) {
        ModMain::Timetable_TimetableType = header->type;
        ModMain::Timetable_TimeOnTop = header->timeOnTop;
    }
    const bool daysAsRows = ModMain::Timetable_TimeOnTop;
    const std::vector<TitleLine> days = TimetableLayout::ReadDayLines(timetableID);
    const std::vector<TitleLine> periods = TimetableLayout::ReadPeriodLines(timetableID);

    // Both axes exactly titles plus lines: no line of the previous timetable
    // may stay behind with its title id.
    g_->SetRows(1);
    g_->SetCols(1);
    g_->SetRows(1 + int(daysAsRows ? days.size() : periods.size()));
    g_->SetCols(1 + int(daysAsRows ? periods.size() : days.size()));
    g_->SetRowHeight(0, titleSize);
    g_->SetColWidth(0, titleSize);
    for (int c = 0; c < g_->Cols(); ++c) g_->SetColAlignment(c, kCentred);
    addLines(*g_, daysAsRows, days);
    addLines(*g_, !daysAsRows, periods);
    // Wide enough for its longest title; never stored.
    if (header) g_->SetColWidth(0, std::max(kTitleSize, g_->FitColWidth(0)));
    widenToTitles(*g_);
    rememberSizes(daysAsRows ? periods : days, daysAsRows ? days : periods);
    const ModMain::TimetableCellTexts texts(timetableID, ModMain::Timetable_TimetableType);
    for (const TimetableLayout::SlotCell& cell : TimetableLayout::ReadSlots(timetableID))
        ModMain::DrawCell(*g_, daysAsRows, cell, texts);
}

void TimetableView::rememberSizes(const std::vector<TitleLine>& columns, const std::vector<TitleLine>& rows)
{
    colSizes_.clear();
    rowSizes_.clear();
    for (size_t i = 0; i < columns.size(); ++i) colSizes_.push_back({columns[i].width, g_->ColWidth(int(i) + 1)});
    for (size_t i = 0; i < rows.size(); ++i) rowSizes_.push_back({rows[i].height, g_->RowHeight(int(i) + 1)});
}

void TimetableView::Rebuild(int32_t timetableID)
{
    const QPoint scrolled = g_->ScrollPosition();
    Build(timetableID);
    g_->SetScrollPosition(scrolled);
}

void TimetableView::Save()
{
    if (ModMain::TimetableID == 0) return;
    TimetableLayout::SaveLineSizes(ModMain::TimetableID, ModMain::Timetable_TimeOnTop, columnSizes(*g_, colSizes_),
                                   rowSizes(*g_, rowSizes_));
}

void TimetableView::ShowTopLeft()
{
    g_->ShowTopLeft();
}

void TimetableView::PutCursorBack(int oldRow, int oldCol)
{
    if (g_->Rows() < 2 || g_->Cols() < 2) { // no day or no period: no body cell to stand on
        g_->SetRow(-1);
        g_->SetCol(-1);
        return;
    }
    const bool onBody = oldRow > 0 && oldCol > 0;
    g_->SetRow(onBody && oldRow < g_->Rows() ? oldRow : 1);
    g_->SetCol(onBody && oldCol < g_->Cols() ? oldCol : 1);
}

bool TimetableView::HasCurrentCell() const
{
    return g_->Row() >= 0 && g_->Col() >= 0;
}

TimetableView::Pick TimetableView::CurrentPick() const
{
    const ModMain::CellTitles titles = HasCurrentCell()
        ? ModMain::TitlesOfCell(*g_, ModMain::Timetable_TimeOnTop, g_->Row(), g_->Col())
        : ModMain::CellTitles{};
    return {CurrentSlotID(), TimetableLayout::ProjectPeriodOf(titles.TimeTitleID),
            TimetableLayout::ProjectDayOf(titles.DayTitleID)};
}

int32_t TimetableView::CurrentSlotID() const
{
    return Common::ToLong(g_->CellData());
}

void TimetableView::SameSizeColumns()
{
    const int width = g_->ColWidth(g_->Col());
    for (int c = 1; c < g_->Cols(); ++c) g_->SetColWidth(c, width);
    for (LineSize& line : colSizes_) line.sizedByUser = true;
}

void TimetableView::SameSizeRows()
{
    const int height = g_->RowHeight(g_->Row());
    for (int r = 1; r < g_->Rows(); ++r) g_->SetRowHeight(r, height);
    for (LineSize& line : rowSizes_) line.sizedByUser = true;
}

void TimetableView::RefreshCell(int32_t dayTitleID, int32_t timeTitleID, int32_t slotID, int32_t specialID)
{
    ModMain::RefreshCell(*g_, ModMain::Timetable_TimeOnTop, dayTitleID, timeTitleID, slotID, specialID,
                         ModMain::Timetable_TimetableType);
}

void TimetableView::RefreshSelectedCell()
{
    ModMain::RefreshSelectedCell(*g_);
}
