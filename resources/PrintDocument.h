#pragma once

#include "resources/PrintText.h"

#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

class QPainter;
class QPagedPaintDevice;

// A printable document of tables on A4 paper, measured in twips (1440 to
// the inch). Each page is divided into one or more columns; tables flow
// down a column row by row and go on in the next column, then on the next
// page. A table is never drawn wider than a page column, nor a row taller
// than one, so whatever lengths are asked nothing is drawn past the
// margins. Page size, margins, column spacing and the height of every row
// are fixed, so pages break the same way on every machine. One drawing path serves the
// preview, the printer and PDF files: PaintPage onto a painter whose unit
// is the twip.
class PrintDocument {
public:
    static constexpr double kA4Short = 11906; // 210 mm
    static constexpr double kA4Long = 16838; // 297 mm
    static constexpr double kMargin = 1440;
    static constexpr double kColumnSpacing = 360;
    static constexpr double kBlankLineHeight = 280; // one line of 12-point text
    // Lengths beyond this (and below 0) are taken as this (and 0): any
    // number a user types prints without failing.
    static constexpr double kLongest = 1e6;

    using TextStyle = PrintText::Style;

    struct Table {
        std::vector<double> columnWidths;
        std::vector<double> rowHeights;
        std::vector<QStringList> rows; // the cells of each row
        TextStyle style;
        bool borders = false;
        size_t headingRows = 0; // repeated at the top of every continued part
    };

    // Where a row of a table landed.
    struct Placement {
        int page = 0; // from 0
        int column = 0; // from 0
        double x = 0; // twips from the paper's left edge
        double y = 0; // twips from the paper's top edge
        size_t table = 0;
        size_t row = 0;
        bool continued = false; // a title row over a continued part
    };

    // Building: StartDoc, then the settings, tables and breaks, then EndDoc,
    // which lays the pages out.
    void StartDoc();
    void EndDoc();
    void SetColumns(int columns); // 1 to 4
    int Columns() const { return columns_; }
    void NewColumn();
    void NewPage();
    // A table whose rows flow down the columns as they come.
    void AddTable(Table table);
    void AddBlankLine();
    // A table under its title and a blank line, kept whole in one column
    // when it fits an empty one: it starts in the next column (or page)
    // rather than being split. One taller than a column is split between
    // rows; each part after the first goes under its title marked
    // "(continued)" and repeats the table's heading rows.
    void AddTitledTable(Table title, Table table);

    // Lays the pages out again when the document is complete.
    void SetOrientation(QPageLayout::Orientation orientation);
    QPageLayout::Orientation Orientation() const { return orientation_; }
    QPageLayout PageLayout() const;

    double PageWidth() const;
    double PageHeight() const;
    double ColumnSpacing() const { return kColumnSpacing; }
    double MarginLeft() const { return kMargin; }
    double MarginRight() const { return kMargin; }
    double MarginTop() const { return kMargin; }
    double MarginBottom() const { return kMargin; }
    double ColumnWidth() const; // of each page column
    double ColumnLeft(int column) const;

    // An empty document still has one (blank) page.
    int PageCount() const { return pageCount_; }
    const std::vector<Table>& Tables() const { return tables_; }
    const std::vector<Placement>& Placements() const { return placements_; }
    // A table's columns as drawn: as given, or, where that is wider than a
    // page column, scaled alike to the column's width.
    const std::vector<double>& DrawnWidths(size_t table) const { return drawnWidths_.at(table); }
    // A table's rows as drawn: as given, or no taller than a page column
    // holds under the table's title and heading.
    const std::vector<double>& DrawnHeights(size_t table) const { return drawnHeights_.at(table); }
    // The text of a placed cell as drawn, and the box it is fitted to.
    QRectF CellBox(const Placement& p, size_t column) const;
    QString CellText(const Placement& p, size_t column) const;

    // Draws one page; the painter's unit must be the twip, origin the paper's corner.
    void PaintPage(QPainter& painter, int page) const;
    // Prints the pages first to last (counted from 1; 0 for either end: from
    // the first, to the last) onto the device (a printer or a PDF writer),
    // its origin at the paper's corner. False when the device cannot be
    // painted on.
    bool Print(QPagedPaintDevice& device, int first = 0, int last = 0) const;

private:
    struct Item {
        enum class Kind { Table, BlankLine, ColumnBreak, PageBreak, TitledTable } kind;
        size_t table = 0; // a titled table: its title; the table follows it
    };
    struct Cursor {
        int page = 0;
        int column = 0;
        double y = 0;
    };

    size_t keep(Table table);
    void layOut();
    void scaleWidths();
    void capHeights();
    void capUnderTitle(size_t title);
    QRectF CellRect(const Placement& p, size_t column) const;
    void placeRows(Cursor& at, size_t table, size_t from, size_t to);
    void placeRow(Cursor& at, size_t table, size_t row, bool continued = false);
    void placeTitled(Cursor& at, size_t title);
    void placePartTop(Cursor& at, size_t title, bool continued);
    double Height(size_t table, size_t from, size_t to) const;
    double Bottom() const { return PageHeight() - MarginBottom(); }
    bool Empty(const Cursor& at) const { return at.y <= MarginTop(); }
    void place(Cursor& at, double height);
    void nextColumn(Cursor& at) const;
    void nextPage(Cursor& at) const;
    void paintRow(QPainter& painter, const Placement& p) const;

    int columns_ = 1;
    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
    std::vector<Item> items_;
    std::vector<Table> tables_;
    std::vector<Placement> placements_;
    std::vector<std::vector<double>> drawnWidths_;
    std::vector<std::vector<double>> drawnHeights_;
    int pageCount_ = 1;
    bool complete_ = false;
};
