#pragma once

#include <QTextEdit>

class QMimeData;

// The text of a message box: plain and as given, nothing added, so what a
// user selects and copies is the text itself. Lines break between words,
// and a word longer than a line between its characters, never inside one.
// A text taller than the room it is given scrolls, in a frame; a shorter one
// looks as a label would.
class MessageText : public QTextEdit {
public:
    MessageText(const QString& text, QWidget* parent);

    // The widths a text may take and the height it has. It takes lines no
    // wider than `plain` when they are no taller than `height`; else lines
    // up to `wide` and, when they are taller still, all of `wide` and
    // `height`, scrolling.
    struct Room {
        int plain = 0;
        int wide = 0;
        int height = 0;
    };
    // Lays the text out and takes its size. Each layout costs what the
    // text's characters cost to shape (Qt 6.4 decodes a colour emoji's
    // image for each), so a fit lays a text out once where its lines fit a
    // plain box, and never more than three times.
    void FitInto(const Room& room);

    // The text as shown, each line ending in LF.
    QString Text() const;

protected:
    // Copies the selected characters as they are: a non-breaking space
    // stays one, so a copied file name is the file's name.
    QMimeData* createMimeDataFromSelection() const override;

private:
    int layOutAt(int width);
    void insert(const QString& text);
    void takeLines(int width, int height);
    void scroll(const Room& room);

    QString text_; // until it is laid out
};
