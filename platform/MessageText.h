#pragma once

#include <QTextEdit>

class QMimeData;
class QSize;

// The text of a message box: plain and as given, nothing added, so what a
// user selects and copies is the text itself. Lines break between words,
// and a word longer than a line between its characters, never inside one.
// A text taller than the room it is given scrolls, in a frame; a shorter one
// looks as a label would.
class MessageText : public QTextEdit {
public:
    MessageText(const QString& text, QWidget* parent);

    // Takes the size of the text's lines, no wider than `most` and no
    // taller: a text that would be taller takes all of `most` and scrolls.
    void FitInto(const QSize& most);

    // The text as shown, each line ending in LF.
    QString Text() const;

protected:
    // Copies the selected characters as they are: a non-breaking space
    // stays one, so a copied file name is the file's name.
    QMimeData* createMimeDataFromSelection() const override;
};
