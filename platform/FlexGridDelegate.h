#pragma once

#include <QStyledItemDelegate>

class FlexGrid;

// Draws title cells as titles (never highlighted) and a check box without
// text where the cell's alignment puts it, not at the cell's left edge.
class FlexGridDelegate : public QStyledItemDelegate {
public:
    explicit FlexGridDelegate(FlexGrid* grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    FlexGrid* grid_;
};
