#include "platform/FlexGridDelegate.h"

#include "platform/FlexGrid.h"
#include "platform/UserText.h"

#include <QPainter>

namespace {

// A size hint is asked without a cell's room: what a screen could show.
UserText::Room roomOf(const QSize& cell, const QFontMetrics& metrics)
{
    return cell.isEmpty() ? UserText::ScreenRoom(metrics) : UserText::AreaRoom(cell, metrics);
}

} // namespace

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

QString FlexGridDelegate::ShownText(const QString& text, const QSize& room, const QFontMetrics& metrics)
{
    // A tab is a blank, as the print shows it, not a stop far to the right.
    return UserText::TabsAsBlanks(UserText::Shown(text, roomOf(room, metrics)));
}

QString FlexGridDelegate::ShownOnOneLine(const QString& text, const QSize& room, const QFontMetrics& metrics)
{
    return UserText::ShownOnOneLine(text, UserText::OneLineRoom(roomOf(room, metrics).width, metrics));
}

void FlexGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (!option->features.testFlag(QStyleOptionViewItem::HasDisplay)) return;
    const QSize room = option->rect.size();
    // The display text comes with each LF made a line separator, the one
    // break the style reads alike when it draws and when it measures (Qt
    // 6.4's style breaks at LF where it draws a cell's text, not where it
    // measures it).
    if (grid_->OneLineCells()) {
        // From the cell itself: the display text has its LFs made separators.
        option->text = ShownOnOneLine(index.data(Qt::DisplayRole).toString(), room, option->fontMetrics);
        return;
    }
    const QString text = QString(option->text).replace(QChar::LineSeparator, QLatin1Char('\n'));
    option->text = ShownText(text, room, option->fontMetrics).replace(QLatin1Char('\n'), QChar::LineSeparator);
}
