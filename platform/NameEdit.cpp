#include "platform/NameEdit.h"

#include "platform/MsgBox.h"
#include "platform/UserText.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>

namespace {

QString clipboardText(QClipboard::Mode mode = QClipboard::Clipboard)
{
    return QGuiApplication::clipboard()->text(mode);
}

// The keys Qt's line edit turns into text: a printable character without
// Ctrl, Alt or Meta (Qt 6.4, QWidgetLineControl::processKeyEvent).
bool typesText(const QKeyEvent& event)
{
    const QString text = event.text();
    const auto commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return !text.isEmpty() && text.front().isPrint() && !(event.modifiers() & commands);
}

} // namespace

NameEdit::NameEdit(QWidget* parent) : QLineEdit(parent)
{
    // Qt sends textEdited before textChanged, and both before the edit's
    // selectionChanged, so the selection remembered is the one edited.
    connect(this, &QLineEdit::textEdited, this, [this] { userEdited(); });
    connect(this, &QLineEdit::textChanged, this, [this] { textSet(); });
    connect(this, &QLineEdit::selectionChanged, this, [this] { rememberSelectedTail(); });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { rememberSelectedTail(); });
}

void NameEdit::SetName(const QString& name)
{
    stored_ = name;
    shown_ = UserText::StartOf(name, maxLength());
    hidden_ = name.mid(shown_.size());
    setting_ = true;
    setText(shown_);
    setting_ = false;
}

QString NameEdit::Name() const
{
    const QString shown = text();
    return shown == shown_ ? stored_ : shown + hidden_;
}

QString NameEdit::TooLongMessage() const
{
    return QStringLiteral("The text does not fit in this box, which holds %1 characters at most. "
                          "Nothing of it was put in.")
        .arg(QLocale().toString(maxLength()));
}

bool NameEdit::refuses(qsizetype added, bool replacesSelection) const
{
    const qsizetype stays = text().size() - (replacesSelection ? selectedText().size() : 0);
    if (stays + added <= maxLength()) return false;
    MsgBox::Show(TooLongMessage(), MsgBox::vbExclamation | MsgBox::vbOKOnly);
    return true;
}

void NameEdit::pasteWhole()
{
    if (!refuses(clipboardText().size(), true)) paste();
}

void NameEdit::keyPressEvent(QKeyEvent* event)
{
    if (!isReadOnly()) {
        const bool pastes = event->matches(QKeySequence::Paste);
        const qsizetype added = pastes ? clipboardText().size() : typesText(*event) ? event->text().size() : 0;
        if (added > 0 && refuses(added, true)) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void NameEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (!isReadOnly() && !event->commitString().isEmpty()
        && refuses(event->commitString().size() - event->replacementLength(), true)) {
        QInputMethodEvent nothing; // ends the composition without putting it in
        QLineEdit::inputMethodEvent(&nothing);
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void NameEdit::dropEvent(QDropEvent* event)
{
    // Moving text inside the box neither grows nor cuts it.
    const bool fromHere = event->source() == this;
    if (!isReadOnly() && !fromHere && event->mimeData()->hasText()
        && refuses(event->mimeData()->text().size(), false)) {
        event->ignore();
        QDragLeaveEvent leave; // takes the drop's caret away
        QLineEdit::dragLeaveEvent(&leave);
        return;
    }
    QLineEdit::dropEvent(event);
}

void NameEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // X11's middle button pastes the primary selection where the box is.
    const bool pastesSelection = event->button() == Qt::MiddleButton && !isReadOnly()
        && QGuiApplication::clipboard()->supportsSelection();
    if (pastesSelection && refuses(clipboardText(QClipboard::Selection).size(), false)) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// Qt's own menu, whose Paste checks the length first. Qt 6.4 names none of
// the menu's actions, so Paste is found by its text (QLineEdit's, translated
// as Qt translates it) and named here.
void NameEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (!menu) return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        if (!action->text().startsWith(pasteText)) continue;
        action->setObjectName(QStringLiteral("edit-paste"));
        action->disconnect(this);
        connect(action, &QAction::triggered, this, [this] { pasteWhole(); });
    }
    menu->popup(event->globalPos());
}

void NameEdit::rememberSelectedTail()
{
    const bool reachesEnd = hasSelectedText() && selectionEnd() == text().size();
    selectedTail_ = reachesEnd ? selectedText() : QString();
}

// A user's edit of a name shown by its start keeps the rest, unless the edit
// took away a selection that reached the end, or all of the text.
void NameEdit::userEdited()
{
    edited_ = true;
    if (hidden_.isEmpty()) return;
    const bool tookTheEnd = !selectedTail_.isEmpty() && !text().endsWith(selectedTail_);
    if (text().isEmpty() || tookTheEnd) hidden_.clear();
}

// Text put in by code (setText, clear) stands on its own: what the box
// showed before is gone.
void NameEdit::textSet()
{
    if (!setting_ && !edited_) {
        stored_ = shown_ = text();
        hidden_.clear();
    }
    edited_ = false;
    rememberSelectedTail();
}
