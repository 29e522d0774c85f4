#include "platform/MsgBox.h"

#include "platform/DialogFrame.h"
#include "platform/MessageText.h"
#include "platform/UserText.h"
#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QFontMetricsF>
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

// What a box lays out of a text: at most what a screen shows, and no more
// than a box affords to lay out, so no text keeps it from showing at once.
QString shownOf(const QString& prompt)
{
    const UserText::Room screen = UserText::ScreenRoom(QFontMetricsF(QApplication::font("QMessageBox")));
    return UserText::LaidOut(prompt, screen, UserText::WholeText::MessageBox);
}

// A text too long for a plain box still keeps at least this many lines of
// room, whatever the icon and the buttons take.
constexpr int kFewestLines = 3;

// The widest a plain box grows before it wraps its text: Qt 6.4's
// QMessageBox (updateSize's soft limit) takes half the screen's free width,
// but no more than 500 pixels.
int plainBoxWidth(const QScreen& screen)
{
    return std::min(screen.availableGeometry().width() / 2, 500);
}

// A message box whose text is shown by a MessageText in place of the
// label's: whole, as given, and scrolling where the screen has no room for
// it, so that the box and its buttons always lie on the screen. A text that
// fits a plain box is laid out as a plain box lays it out. Centred on its
// owner by the dialog itself; without a shown owner (a question asked while
// the program starts) on the main window's place.
class Box : public QMessageBox {
public:
    Box(Icon icon, const QString& title, const QString& text, StandardButtons buttons, QWidget* parent)
        : QMessageBox(icon, title, QString(), buttons, parent), prompt_(text), text_(new MessageText(text, this))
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
        WindowPlacement::KeepOnScreen(*this);
    }

private:
    // The box lays out its parts anew when they change, so the text takes
    // the label's cell only when the box is shown. The label itself is left
    // without the text: measuring it would lay the whole text out again.
    void takeLabelsPlace()
    {
        auto* grid = qobject_cast<QGridLayout*>(layout());
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!grid || !label || grid->indexOf(label) < 0) {
            text_->hide(); // a box laid out otherwise shows its own label
            setText(prompt_);
            return;
        }
        if (grid->indexOf(text_) >= 0) return;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
        label->hide();
        grid->addWidget(text_, row, column, rows, columns);
    }

    // The text's room: a plain box's width, or half the screen's free width
    // for a text too long for that, and the height the icon, the buttons and
    // the margins leave of the free height.
    void fitText()
    {
        const QScreen* screen = this->screen();
        if (!screen || layout()->indexOf(text_) < 0) return;
        const QSize room = WindowPlacement::RoomOnScreen(*this);
        const QSize rest = aroundText();
        const int fewest = kFewestLines * text_->fontMetrics().lineSpacing();
        text_->FitInto({plainBoxWidth(*screen) - rest.width(), screen->availableGeometry().width() / 2,
                        std::max(fewest, room.height() - rest.height())});
    }

    // The room the icon, the buttons and the margins take beside and below the text.
    QSize aroundText()
    {
        constexpr int kProbe = 4000; // pixels: wider than any row of buttons
        text_->setFixedSize(kProbe, kProbe);
        return layout()->totalMinimumSize() - QSize(kProbe, kProbe);
    }

    QString prompt_; // for a box that shows its own label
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
    Box box(icon(buttons), caption, shownOf(prompt), set.buttons, WindowPlacement::DialogOwner());
    box.setDefaultButton(set.defaultButton);
    box.setEscapeButton(set.escapeButton);
    return answer(box.exec());
}

void SetHandler(Handler h)
{
    handler() = std::move(h);
}

} // namespace MsgBox
