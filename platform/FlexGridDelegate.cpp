#include "platform/FlexGridDelegate.h"

#include "platform/FlexGrid.h"

#include <QPainter>

FlexGridDelegate::FlexGridDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

void FlexGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    if (grid_->IsFixedCell(index.row(), index.column())) {
        opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        if (!index.data(Qt::BackgroundRole).isValid()) painter->fillRect(opt.rect, grid_->palette().button());
    }
    const QVariant check = index.data(Qt::CheckStateRole);
    if (!check.isValid() || !index.data(Qt::DisplayRole).toString().isEmpty()) {
        QStyledItemDelegate::paint(painter, opt, index);
        return;
    }
    initStyleOption(&opt, index);
    QStyle* style = opt.widget ? opt.widget->style() : grid_->style();
    QStyleOptionViewItem box(opt);
    opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    const QSize size = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &box, opt.widget).size();
    box.rect = QStyle::alignedRect(opt.direction, opt.displayAlignment, size, opt.rect);
    box.state &= ~QStyle::State_HasFocus;
    box.state |= box.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, opt.widget);
}
