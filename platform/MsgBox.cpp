#include "platform/MsgBox.h"

#include "platform/DialogFrame.h"
#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QMessageBox>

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

// A word longer than this many characters, such as a long file name, may be
// wider than the box, which breaks lines only between words and would cut
// it at its edge.
constexpr int kLongestWord = 40;
constexpr QChar kZeroWidthSpace(0x200B);

// The text with an invisible break in every long word each kLongestWord
// characters, so the box shows all of it, on as many lines as it takes.
QString breakableLongWords(const QString& text)
{
    QString shown;
    shown.reserve(text.size() + text.size() / kLongestWord);
    int run = 0;
    for (const QChar c : text) {
        if (c.isSpace()) {
            run = 0;
        } else if (run == kLongestWord) {
            shown += kZeroWidthSpace;
            run = 1;
        } else {
            ++run;
        }
        shown += c;
    }
    return shown;
}

// Centred on its owner by the dialog itself; without a shown owner (a
// question asked while the program starts) on the main window's place.
class Box : public QMessageBox {
public:
    Box(Icon icon, const QString& title, const QString& text, StandardButtons buttons, QWidget* parent)
        : QMessageBox(icon, title, text, buttons, parent)
    {
        DialogFrame::CloseButtonOnly(*this);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (!parentWidget() || !parentWidget()->isVisible()) WindowPlacement::CentreOnMainWindow(*this);
    }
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
    Box box(icon(buttons), caption, breakableLongWords(prompt), set.buttons, WindowPlacement::DialogOwner());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(set.defaultButton);
    box.setEscapeButton(set.escapeButton);
    return answer(box.exec());
}

void SetHandler(Handler h)
{
    handler() = std::move(h);
}

} // namespace MsgBox
