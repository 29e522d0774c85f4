#include "platform/FlexGridDelegate.h"

#include "platform/FlexGrid.h"
#include "platform/UserText.h"

#include <QPainter>

#include <algorithm>

namespace {

// The UTF-16 units that may stand in `pixels` across: two to a pixel keeps
// every character in view, accents and joined emoji included (no letter is
// narrower than two pixels, nor a joined emoji than its units).
qsizetype unitsAcross(int pixels)
{
    return 2 * qsizetype(std::max(0, pixels)) + 64;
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
    const qsizetype perLine = unitsAcross(room.width());
    // More lines than fit (a fallback font's may be shorter, never half as
    // tall), so the last one in view still ends in "…".
    const qsizetype lines = std::max(0, room.height()) / std::max(1, metrics.lineSpacing() / 2) + 2;
    // A tab is a blank, as the print shows it, not a stop far to the right.
    QString shown = UserText::FirstLines(text, lines, perLine).join(QLatin1Char('\n'));
    return shown.replace(QLatin1Char('\t'), QLatin1Char(' '));
}

QString FlexGridDelegate::ShownOnOneLine(const QString& text, const QSize& room)
{
    return UserText::OneLine(UserText::Bounded(text, unitsAcross(room.width())));
}

void FlexGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (!option->features.testFlag(QStyleOptionViewItem::HasDisplay)) return;
    // A size hint asked without a cell's room: what a screen could show.
    const QSize room = option->rect.isEmpty() ? QSize(2048, 2048) : option->rect.size();
    // The display text comes with each LF made a line separator, the one
    // break the style reads alike when it draws and when it measures.
    if (grid_->OneLineCells()) {
        // From the cell itself: the display text has its LFs made separators.
        option->text = ShownOnOneLine(index.data(Qt::DisplayRole).toString(), room);
        return;
    }
    const QString text = QString(option->text).replace(QChar::LineSeparator, QLatin1Char('\n'));
    option->text = ShownText(text, room, option->fontMetrics).replace(QLatin1Char('\n'), QChar::LineSeparator);
}
