#pragma once

#include <QFont>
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
// page. Page size, margins, column spacing and the height of every row are
// fixed, so pages break the same way on every machine. One drawing path
// serves the preview, the printer and PDF files: PaintPage onto a painter
// whose unit is the twip.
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

    struct TextStyle {
        QString family;
        int points = 12;
        bool bold = false;
    };

    struct Table {
        std::vector<double> columnWidths;
        std::vector<double> rowHeights;
        std::vector<QStringList> rows; // the cells of each row
        TextStyle style;
        bool borders = false;
    };

    // Where a row of a table landed.
    struct Placement {
        int page = 0; // from 0
        int column = 0; // from 0
        double x = 0; // twips from the paper's left edge
        double y = 0; // twips from the paper's top edge
        size_t table = 0;
        size_t row = 0;
    };

    // Building: StartDoc, then the settings, tables and breaks, then EndDoc,
    // which lays the pages out.
    void StartDoc();
    void EndDoc();
    void SetColumns(int columns); // 1 to 4
    int Columns() const { return columns_; }
    void NewColumn();
    void NewPage();
    void AddTable(Table table);
    void AddBlankLine();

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

    // Draws one page; the painter's unit must be the twip, origin the paper's corner.
    void PaintPage(QPainter& painter, int page) const;
    // The font a cell's text is drawn in: the style's own, or smaller where
    // the text would not fit the box whole at that size.
    static QFont FittingFont(QPainter& painter, const TextStyle& style, const QRectF& box, const QString& text);
    // Prints the pages first to last (counted from 1; 0 for either end: from
    // the first, to the last) onto the device (a printer or a PDF writer),
    // its origin at the paper's corner. False when the device cannot be
    // painted on.
    bool Print(QPagedPaintDevice& device, int first = 0, int last = 0) const;

private:
    struct Item {
        enum class Kind { Table, BlankLine, ColumnBreak, PageBreak } kind;
        size_t table = 0;
    };
    struct Cursor {
        int page = 0;
        int column = 0;
        double y = 0;
    };

    void layOut();
    void place(Cursor& at, double height);
    void nextColumn(Cursor& at) const;
    void nextPage(Cursor& at) const;
    void paintRow(QPainter& painter, const Placement& p) const;

    int columns_ = 1;
    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
    std::vector<Item> items_;
    std::vector<Table> tables_;
    std::vector<Placement> placements_;
    int pageCount_ = 1;
    bool complete_ = false;
};
