#include "platform/MsgBox.h"

#include "platform/DialogFrame.h"
#include "platform/MessageText.h"
#include "platform/UserText.h"
#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace MsgBox {
namespace {

Handler& handler()
{
    static Handler h;
    return h;
}

QMessageBox::Icon icon(int code)
{
    switch (code & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

struct ButtonSet {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::StandardButton escapeButton;
};

ButtonSet buttonSet(int code)
{
    switch (code & 0x7) {
    case vbOKCancel: return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Cancel};
    case vbYesNoCancel:
        return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::Cancel};
    case vbYesNo: return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No};
    default: return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
    }
}

int answer(int button)
{
    switch (button) {
    case QMessageBox::Ok: return vbOK;
    case QMessageBox::Yes: return vbYes;
    case QMessageBox::No: return vbNo;
    default: return vbCancel;
    }
}

// A text far longer than a screen can show is cut, keeping its start and
// its end, before it is laid out, so a megabyte costs what a few screens do.
constexpr qsizetype kMostShown = 16 * 1024;

// The text's lines are at most half the screen's free width; the rest of
// the box keeps at least this many lines of room for them.
constexpr int kFewestLines = 3;

// Moves a top-level window, frame and all, onto its screen's free area.
void keepOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize frame = window.size() + area.size() - WindowPlacement::RoomOnScreen(window);
    const int x = std::clamp(window.x(), area.left(), std::max(area.left(), area.right() + 1 - frame.width()));
    const int y = std::clamp(window.y(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()));
    window.move(x, y);
}

// A message box whose text is shown by a MessageText in place of the
// label's: whole, as given, and scrolling where the screen has no room for
// it, so that the box and its buttons always lie on the screen. Centred on
// its owner by the dialog itself; without a shown owner (a question asked
// while the program starts) on the main window's place.
class Box : public QMessageBox {
public:
    Box(Icon icon, const QString& title, const QString& text, StandardButtons buttons, QWidget* parent)
        : QMessageBox(icon, title, text, buttons, parent), text_(new MessageText(text, this))
    {
        DialogFrame::CloseButtonOnly(*this);
        setTextFormat(Qt::PlainText);
        text_->setObjectName(QStringLiteral("messageText"));
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        takeLabelsPlace();
        fitText();
        QMessageBox::showEvent(event);
        if (!parentWidget() || !parentWidget()->isVisible()) WindowPlacement::CentreOnMainWindow(*this);
        keepOnScreen(*this);
    }

private:
    // The box lays out its parts anew when they change, so the text takes
    // the label's cell only when the box is shown.
    void takeLabelsPlace()
    {
        auto* grid = qobject_cast<QGridLayout*>(layout());
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!grid || !label || grid->indexOf(label) < 0) {
            text_->hide(); // a box laid out otherwise shows its own label
            return;
        }
        if (grid->indexOf(text_) >= 0) return;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
        label->hide();
        grid->addWidget(text_, row, column, rows, columns);
    }

    // The text's room: half the screen's free width, and the height the
    // icon, the buttons and the margins leave of the free height.
    void fitText()
    {
        const QScreen* screen = this->screen();
        if (!screen || layout()->indexOf(text_) < 0) return;
        const QSize room = WindowPlacement::RoomOnScreen(*this);
        text_->setFixedSize(1, room.height());
        const int rest = layout()->totalMinimumSize().height() - room.height();
        const int fewest = kFewestLines * text_->fontMetrics().lineSpacing();
        text_->FitInto({screen->availableGeometry().width() / 2, std::max(fewest, room.height() - rest)});
    }

    MessageText* text_;
};

} // namespace

QString AppTitle()
{
    const QString name = QApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("Periodix") : name;
}

int Show(const QString& prompt, int buttons, const QString& title)
{
    const QString caption = title.isEmpty() ? AppTitle() : title;
    if (handler()) return handler()(prompt, buttons, caption);

    const ButtonSet set = buttonSet(buttons);
    Box box(icon(buttons), caption, UserText::Bounded(prompt, kMostShown), set.buttons, WindowPlacement::DialogOwner());
    box.setDefaultButton(set.defaultButton);
    box.setEscapeButton(set.escapeButton);
    return answer(box.exec());
}

void SetHandler(Handler h)
{
    handler() = std::move(h);
}

} // namespace MsgBox
