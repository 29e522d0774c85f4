#pragma once

#include <QColor>
#include <QTableWidget>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

// The grid of every window: the timetable, the resource lists, the Open
// Timetable list and the capacity report. Lines are numbered from 0; row 0
// is the title row, column 0 the title column where a grid has one. Sizes
// are in twips (15 to a pixel at 96 dpi); a size set in twips and not
// changed by the user reads back exactly as it was set.
//
// The grid's own state (current cell, selected block, texts and data) is
// what these members say; the view only shows it. A new grid has one row
// (the title row) and one column, one title row and no title column, and no
// current cell. A line number outside the grid raises error 381, and so
// does writing the current cell when there is none; reading it then gives an
// empty text, an empty value and no check box.
//
// The user moves the current cell by pressing a mouse button on a body cell
// (either button; Shift with the left one, or a drag, extends the block) or
// with the arrow, page, Home and End keys (Shift extends). Title cells are
// never made current by the user. Check boxes change only through code.
class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int TwipsPerPixel = 15;

    explicit FlexGrid(QWidget* parent = nullptr);

    // Removes every cell's text, data, back colour and check state; line counts stay.
    void Clear();

    int Rows() const;
    void SetRows(int n);
    int Cols() const;
    void SetCols(int n);

    // The current cell. Setting either collapses the selection onto it and
    // fires no Click. Row may be -1: no current row.
    int Row() const { return row_; }
    void SetRow(int r);
    int Col() const { return col_; }
    void SetCol(int c);
    // The far corner of the selected block; may lie before the current cell.
    int RowSel() const { return rowSel_; }
    void SetRowSel(int r);
    int ColSel() const { return colSel_; }
    void SetColSel(int c);

    QString Text() const; // of the current cell
    void SetText(const QString& s);
    QString TextMatrix(int r, int c) const;
    void SetTextMatrix(int r, int c, const QString& s); // does not move the current cell

    QVariant CellData() const; // of the current cell; empty until written
    void SetCellData(const QVariant& v);
    QVariant CellDataAt(int r, int c) const;
    void SetCellDataAt(int r, int c, const QVariant& v);

    QVariant RowData(int r) const;
    void SetRowData(int r, const QVariant& v);
    QVariant ColData(int c) const;
    void SetColData(int c, const QVariant& v);

    int RowHeight(int r) const; // twips
    void SetRowHeight(int r, int twips);
    int ColWidth(int c) const; // twips
    void SetColWidth(int c, int twips);

    // 1: left, vertically centred; 4: centred both ways.
    void SetColAlignment(int c, int code);

    void SetCellBackColor(const QColor& color); // of the current cell
    QColor CellBackColorAt(int r, int c) const;

    // 1 ticked, 2 unticked, 0 no check box (of the current cell).
    static constexpr int Checked = 1;
    static constexpr int Unchecked = 2;
    int CellChecked() const;
    void SetCellChecked(int state);
    void SetCellCheckedAt(int r, int c, int state); // does not move the current cell
    int CellCheckedAt(int r, int c) const;

    void SetColHidden(int c, bool hidden);
    bool ColHidden(int c) const;

    // Design-time settings.
    // Title lines: the first n rows / columns, drawn as titles, never
    // selected by the user. The count holds whatever the number of lines.
    // The title columns together show no wider than half the view, so the
    // body is always in view: a wider one shows its text shortened with "…"
    // (whole in its tip), and ColWidth still reads back its width as set.
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int n);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int n);
    // Which lines the user may resize by dragging a border in the title
    // lines: 0 none, 1 columns, 2 rows, 3 both.
    static constexpr int ResizeNone = 0, ResizeColumns = 1, ResizeRows = 2, ResizeBoth = 3;
    int AllowUserResizing() const { return resizing_; }
    void SetAllowUserResizing(int mode);
    // A click on a column's title sorts the body rows by it, ascending, and
    // descending when clicked again; AfterSort follows.
    bool SortOnTitleClick() const { return sortOnTitle_; }
    void SetSortOnTitleClick(bool on) { sortOnTitle_ = on; }
    // A list of names, one to a row: each cell shows its text on one line,
    // a tab or line break as a blank, and the text as it is in its tip.
    bool OneLineCells() const { return oneLine_; }
    void SetOneLineCells(bool on);

    int ColAlignment(int c) const; // the code last set, 9 (general) when never set
    // Alignment of the current cell alone, over its column's; the same codes
    // 0 to 9 (left, centre, right by top, centre, bottom; 9 general).
    void SetCellAlignment(int code);
    void SetCellAlignmentAt(int r, int c, int code); // does not move the current cell
    int CellAlignmentAt(int r, int c) const; // the cell's own code, or its column's

    // Sorts the body rows (every row below the title rows) by the texts of
    // column c, stable. Orders: 1/2 generic ascending/descending (numbers as
    // numbers, before texts), 3/4 numeric, 5/6 text ignoring case, 7/8 text.
    // Row data, cells and row heights move with their rows; the current
    // row number stays.
    void Sort(int c, int order);

    // Scrolls so that the cell is in view. Moving the current cell from code
    // scrolls nothing; the user's moves bring the cell into view.
    void ShowCell(int r, int c);
    // Scrolls back to the first body row and column.
    void ShowTopLeft();
    // The view's scroll position, to be put back after the grid is rebuilt.
    QPoint ScrollPosition() const;
    void SetScrollPosition(const QPoint& position);

    // The column takes the width the view has left over (ColWidth still reads
    // back its own width as set); -1 for none. While the view is narrower
    // than the columns as set, it gives up width down to what shows its
    // title whole, so a narrow view needs no horizontal scroll bar. A column
    // the grid does not have yet stretches once it has it.
    void SetStretchCol(int c);
    // The width in twips that shows every text of column c whole.
    int FitColWidth(int c) const;
    // Twips that one cell's text needs across.
    int FitCellWidth(int r, int c) const;

    // The title lines stay in view while the body scrolls under them: title
    // cells are found and drawn where they stand unscrolled.
    QModelIndex indexAt(const QPoint& p) const override;
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    bool IsFixedCell(int r, int c) const { return r < fixedRows_ || c < fixedCols_; }

signals:
    // A real mouse click on a cell; never fired when code moves the current cell.
    // Fired at the release of a left press on a body cell (not after the
    // second press of a double click).
    void Click();
    // Mouse press on a body cell with button (1 left, 2 right, 4 middle), shift
    // state (1 shift, 2 ctrl, 4 alt) and position in twips. The current cell is
    // already the pressed one; nothing else (a check box) has changed. The
    // second press of a double click is reported as DblClick instead.
    void MouseDown(int button, int shift, double x, double y);
    void DblClick(); // on a body cell
    // Keyboard or mouse moved the current cell.
    void RowColChange();
    void AfterSort(int col, int order);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* e) override;
    // Shows a cell's whole text as a tip when the cell is too small for it,
    // and keeps the stretched column filling the view.
    bool viewportEvent(QEvent* e) override;

private:
    void checkRow(int r, bool allowNone = false) const;
    void checkCol(int c, bool allowNone = false) const;
    void requireCurrent() const;
    bool hasCurrent() const { return row_ >= 0 && col_ >= 0; }
    QVariant dataAt(int r, int c, int role) const; // the cell's data in role, empty without an item
    QTableWidgetItem* cell(int r, int c); // the cell's item, made on first write
    std::unique_ptr<QTableWidgetItem> newItem(int c); // a blank cell of column c, not yet in the grid
    void applyAlignment(QTableWidgetItem* item, int c) const;
    void showSelection(); // puts the view's current index and selection in line with ours
    int colBorderAt(const QPoint& p) const; // column whose right border is under p, or -1
    int rowBorderAt(const QPoint& p) const;
    // The title lines' extent in the view, in pixels.
    int fixedHeight() const;
    int fixedWidth() const;
    // A line's place in the view: title lines stay put, body lines scroll.
    int lineX(int c) const;
    int lineY(int r) const;
    int fixedRowAt(int y) const; // the title row at y, or -1
    int fixedColAt(int x) const;
    void paintFixedLines();
    void paintFixedCell(QPainter& painter, int r, int c);
    void keepClearOfTitles(const QModelIndex& index);
    void applyStretch();
    void boundTitleCols();
    bool showsWhole(const QString& text, const QRect& cell) const;
    // The pixels that show the texts of rows [firstRow, endRow) of column c whole.
    int fitPixels(int c, int firstRow, int endRow) const;
    void reorderBodyRows(const std::vector<int>& perm);
    bool selectTo(int r, int c, bool extend);

    // What a navigation key asks for: a step in rows or columns, or the first or last cell.
    struct KeyMove {
        int rows = 0, cols = 0;
        bool toFirst = false, toLast = false;
    };
    std::optional<KeyMove> keyMove(int key) const;
    QPoint keyTarget(const KeyMove& move, bool shift, bool ctrl) const;
    int nextShownCol(int c, int step) const;
    int nearestShownCol(int c, bool toLast) const;

    int row_ = -1, col_ = -1, rowSel_ = -1, colSel_ = -1;
    std::vector<int> rowTwips_, colTwips_; // sizes as set, so unchanged ones read back exactly
    std::vector<QVariant> rowData_, colData_;
    std::vector<int> colAlign_;
    std::vector<std::unique_ptr<QTableWidgetItem>> blanks_; // per column, made on first use (newItem)
    int fixedRows_ = 1, fixedCols_ = 0;
    int resizing_ = ResizeNone;
    bool sortOnTitle_ = false;
    bool oneLine_ = false;
    int sortCol_ = -1, sortOrder_ = 0;

    // Mouse state between press and release.
    enum class Drag { None, Select, ColSize, RowSize, Title };
    Drag drag_ = Drag::None;
    bool startResize(const QPoint& p);
    void startDrag(Drag kind, int line, int pos, int size);
    void pressTitle(int r, int c, Qt::MouseButton button);
    void pressCell(int r, int c, QMouseEvent* e);
    int dragLine_ = -1, dragStartPos_ = 0, dragStartSize_ = 0;
    bool clickPending_ = false;
    bool settingSize_ = false; // a size change made by code, not the user
    bool movingByCode_ = false; // the current cell moves without scrolling
    int stretchCol_ = -1;
};
