#pragma once

#include <QStyledItemDelegate>

class FlexGrid;

// Draws title cells as titles (never highlighted) and a check box without
// text where the cell's alignment puts it, not at the cell's left edge
// (where Qt 6.4's delegate puts it whatever the alignment). A
// cell's text breaks at each line break a user's text may hold (CR LF, LF, a
// lone CR), a tab shows as a blank, and only what a cell can show of it is
// laid out.
class FlexGridDelegate : public QStyledItemDelegate {
public:
    explicit FlexGridDelegate(FlexGrid* grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The part of a cell's text that `room` pixels can show in `metrics`'
    // font (UserText::Shown), lines broken at LF: every character in view is
    // kept, and a million letters cost what a cell holds. A text the room
    // shows whole comes back whole. An empty room: what a screen shows.
    static QString ShownText(const QString& text, const QSize& room, const QFontMetrics& metrics);
    // The same on one line: the text's tabs and line breaks as blanks.
    static QString ShownOnOneLine(const QString& text, const QSize& room, const QFontMetrics& metrics);

    // The option a cell is drawn and measured with: its text as shown.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    FlexGrid* grid_;
};
