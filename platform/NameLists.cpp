#include "platform/NameLists.h"

#include "platform/UserTips.h"

#include <QComboBox>
#include <QHelpEvent>
#include <QListView>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace NameLists {
namespace {

// Shows `text` as the tooltip when it is wider than `room`, and hides any
// tooltip when it is not: a name shown whole needs none.
void tipWhenCut(const QHelpEvent& event, const QString& text, const QFontMetrics& metrics, int room,
                QWidget* widget)
{
    if (metrics.horizontalAdvance(text) <= room) {
        QToolTip::hideText();
        return;
    }
    UserTips::Show(event.globalPos(), text, widget);
}

class ElidingCombo : public QComboBox {
public:
    ElidingCombo(QWidget* parent, int shownLength) : QComboBox(parent)
    {
        setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        setMinimumContentsLength(shownLength);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, field(option).width());
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }

    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::ToolTip) return QComboBox::event(e);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        tipWhenCut(static_cast<QHelpEvent&>(*e), currentText(), fontMetrics(), field(option).width(), this);
        return true;
    }

private:
    QRect field(const QStyleOptionComboBox& option) const
    {
        return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    }
};

// Entries no wider than the list, so the view lays each out at its width
// and the style shortens the text to fit.
class FittingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setWidth(1);
        return size;
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event->type() != QEvent::ToolTip) return QStyledItemDelegate::helpEvent(event, view, option, index);
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QStyle* style = view->style();
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        tipWhenCut(*event, item.text, item.fontMetrics, text.width() - 2 * margin, view);
        return true;
    }
};

} // namespace

QComboBox* NewCombo(QWidget* parent, int shownLength)
{
    return new ElidingCombo(parent, shownLength);
}

void FitToWidth(QListView& list, Qt::TextElideMode elide)
{
    list.setItemDelegate(new FittingDelegate(&list));
    list.setTextElideMode(elide);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

} // namespace NameLists
