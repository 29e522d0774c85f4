#include "platform/NameLists.h"

#include "platform/UserText.h"
#include "platform/UserTips.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>

namespace NameLists {
namespace {

// The property of a menu entry that keeps the whole name it shortens.
constexpr char kWholeName[] = "wholeName";

// Shows `name` as the tooltip when it does not show whole in `room`, and
// hides any tooltip when it does: a name shown whole needs none.
void tipWhenCut(const QHelpEvent& event, const QString& name, const QFontMetrics& metrics, int room, QWidget* widget)
{
    if (Shortened(name, metrics, room).whole) {
        QToolTip::hideText();
        return;
    }
    UserTips::Show(event.globalPos(), name, widget);
}

// Entries no wider than the list, so the view lays each out at its width
// and the style shortens the text to fit; each on one line. (Qt 6.4's list
// view widens its rows to the widest entry's size hint and scrolls sideways
// instead.)
class FittingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        if (value.typeId() == QMetaType::QString) return OneLineShown(value.toString());
        return QStyledItemDelegate::displayText(value, locale);
    }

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
        const int margins = 2 * UserText::EntryTextMargin(*view);
        tipWhenCut(*event, index.data(Qt::DisplayRole).toString(), item.fontMetrics, text.width() - margins, view);
        return true;
    }
};

// Qt 6.4's label never shortens its text: a long one widens its window.
class ElidingLabel : public QLabel {
public:
    ElidingLabel(QWidget* parent, Qt::TextElideMode elide) : QLabel(parent), elide_(elide)
    {
        setTextFormat(Qt::PlainText); // a name or a path, never markup
        setSizePolicy(QSizePolicy::Ignored, sizePolicy().verticalPolicy());
    }

    QSize minimumSizeHint() const override { return {1, QLabel::minimumSizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        painter.drawText(room, int(alignment()), Shortened(text(), fontMetrics(), room.width(), elide_).text);
    }

    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::ToolTip) return QLabel::event(e);
        tipWhenCut(static_cast<QHelpEvent&>(*e), text(), fontMetrics(), contentsRect().width() - 2 * margin(), this);
        return true;
    }

private:
    Qt::TextElideMode elide_;
};

class ElidingCombo : public QComboBox {
public:
    ElidingCombo(QWidget* parent, int shownLength) : QComboBox(parent)
    {
        setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        setMinimumContentsLength(shownLength);
        setItemDelegate(new FittingDelegate(this));
    }

    // As wide as its widest entry shows, up to the screen, and on it.
    void showPopup() override
    {
        QComboBox::showPopup();
        QWidget& popup = *view()->window();
        const QRect screen = popup.screen()->availableGeometry();
        QRect shown = popup.geometry();
        shown.setWidth(
            std::clamp(widestEntry() + popup.width() - view()->viewport()->width(), shown.width(), screen.width()));
        if (shown.right() > screen.right()) shown.moveRight(screen.right());
        if (shown.left() < screen.left()) shown.moveLeft(screen.left());
        popup.setGeometry(shown);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        option.currentText = Shortened(option.currentText, fontMetrics(), field(option).width()).text;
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
    int widestEntry() const
    {
        const QFontMetrics& metrics = view()->fontMetrics();
        const int margins = 2 * UserText::EntryTextMargin(*view());
        int widest = 0;
        for (int i = 0; i < count(); ++i)
            widest = std::max(widest, metrics.horizontalAdvance(OneLineShown(itemText(i))));
        return widest + margins;
    }

    QRect field(const QStyleOptionComboBox& option) const
    {
        return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    }
};

// Makes the tip of a menu entry's shortened name when the pointer rests on
// the entry, not when the menu is built.
class MenuTips : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip) return false;
        auto& menu = static_cast<QMenu&>(*watched);
        const auto& help = static_cast<const QHelpEvent&>(*event);
        const QAction* entry = menu.actionAt(help.pos());
        const QString name = entry ? entry->property(kWholeName).toString() : QString();
        if (name.isEmpty())
            QToolTip::hideText();
        else
            UserTips::Show(help.globalPos(), name, &menu, menu.actionGeometry(const_cast<QAction*>(entry)));
        return true;
    }
};

} // namespace

// Cut to a line of the widest screen before it is laid out, so a million
// letters cost what a screenful does.
QString OneLineShown(const QString& name)
{
    return UserText::ShownOnOneLine(name, UserText::ScreenLineRoom(QFontMetricsF(QApplication::font())));
}

ShownName Shortened(const QString& name, const QFontMetrics& metrics, int width, Qt::TextElideMode elide)
{
    // Most names are too short to need laying out, and a list may hold thousands.
    if (qint64(name.size()) * metrics.maxWidth() <= width && UserText::OneLine(name) == name) return {name, true};
    QString text = metrics.elidedText(OneLineShown(name), elide, std::max(width, 0));
    const bool whole = text == name;
    return {std::move(text), whole};
}

QLabel* NewLabel(QWidget* parent, Qt::TextElideMode elide)
{
    return new ElidingLabel(parent, elide);
}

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

void SetMenuEntry(QAction& entry, const QString& name, const QString& suffix, const QFontMetrics& metrics, int width)
{
    const ShownName shown = Shortened(name, metrics, width);
    QString text = shown.text + suffix;
    entry.setText(text.replace(QLatin1Char('&'), QStringLiteral("&&")));
    entry.setProperty(kWholeName, shown.whole ? QVariant() : QVariant(name));
}

void TipsOfShortenedNames(QMenu& menu)
{
    menu.setToolTipsVisible(false);
    menu.installEventFilter(new MenuTips(&menu));
}

} // namespace NameLists
