#pragma once

#include <QLineEdit>
#include <QString>

// A one-line box for a user's text that goes to the project: a name, a title,
// a day. Qt's line edit holds at most maxLength() UTF-16 units (32,767) and
// cuts anything longer without a word; this box never does:
// - SetName shows a name longer than the box holds by its start, and Name()
//   gives the name as stored while the user has not changed it. An edit of
//   the shown start keeps the rest, unless it replaced or deleted a selection
//   that reaches the end (overtyping the whole name, a completed tail) or
//   emptied the box.
// - Typing, pasting (keys, its menu, the middle button) or dropping a text
//   that would take the box past what it holds is refused with a message
//   that says so; nothing of it goes in.
// Code that fills the box uses SetName and reads Name(); setText() and
// insert() are Qt's own and cut as Qt does.
class NameEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NameEdit(QWidget* parent = nullptr);

    void SetName(const QString& name);
    QString Name() const;

    // The message a refused text shows.
    QString TooLongMessage() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // True, after telling the user, when `added` units would not fit beside
    // the text that stays (the selection goes when `replacesSelection`).
    bool refuses(qsizetype added, bool replacesSelection) const;
    void pasteWhole();
    void rememberSelectedTail();
    void userEdited();
    void textSet();

    QString stored_; // the name as SetName was given it
    QString shown_; // its start, as the box shows it
    QString hidden_; // the rest, kept through edits of the start
    QString selectedTail_; // the selection before the last edit, when it reached the end
    bool setting_ = false;
    bool edited_ = false;
};
