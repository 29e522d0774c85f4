#pragma once

#include <QColor>
#include <QTableWidget>
#include <QVariant>

#include <vector>

// The grid of every window: the timetable, the resource lists, the Open
// Timetable list and the capacity report. Lines are numbered from 0; row 0
// is the title row, column 0 the title column where a grid has one. Sizes
// are in twips (15 to a pixel at 96 dpi); a size set in twips and not
// changed by the user reads back exactly as it was set.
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
    int CellCheckedAt(int r, int c) const;

    void SetColHidden(int c, bool hidden);
    bool ColHidden(int c) const;

signals:
    // A real mouse click on a cell; never fired when code moves the current cell.
    void Click();
    // Mouse press with button (1 left, 2 right, 4 middle), shift state (1 shift,
    // 2 ctrl, 4 alt) and position in twips.
    void MouseDown(int button, int shift, double x, double y);
    void DblClick();
    // Keyboard or mouse moved the current cell.
    void RowColChange();
    void AfterSort(int col, int order);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    int row_ = -1, col_ = -1, rowSel_ = -1, colSel_ = -1;
    std::vector<int> rowTwips_, colTwips_; // sizes as set, so unchanged ones read back exactly
};
