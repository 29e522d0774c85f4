#include "platform/MessageText.h"

#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kFramedMargin = 4; // pixels, as a text field has

// The document keeps a break between lines as a paragraph separator.
QString withLineFeeds(QString raw)
{
    return raw.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
}

// The box's own colours behind and in the text, as a label has them.
void asALabel(QTextEdit& edit)
{
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    palette.setColor(QPalette::Text, palette.color(QPalette::WindowText));
    edit.setPalette(palette);
    edit.setFrameShape(QFrame::NoFrame);
}

// Each line keeps its characters' shapes from its layout on: a text edit
// drops them after each layout by default (Qt 6.4), and shapes a line anew
// each time it draws it or finds a place in it.
void keepShapes(const QTextDocument& doc)
{
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) block.layout()->setCacheEnabled(true);
}

bool anyLineBreaks(const QTextDocument& doc)
{
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        if (block.layout()->lineCount() > 1) return true;
    return false;
}

} // namespace

MessageText::MessageText(const QString& text, QWidget* parent) : QTextEdit(parent), text_(text)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setAcceptRichText(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Lines as wide as FitInto says, not as the widget: Qt 6.4's text edit
    // lays its text out again at each change of its width, which a box's
    // layout makes several of as it shows.
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(0);
    asALabel(*this);
}

// The height of the text in lines no wider than `width`. The text goes into
// the document at its first layout, so that no other width is laid out.
int MessageText::layOutAt(int width)
{
    setLineWrapColumnOrWidth(std::max(1, width));
    if (!text_.isNull()) insert(std::exchange(text_, QString()));
    return static_cast<int>(std::ceil(document()->size().height()));
}

// Laid out once its lines keep their shapes, and shown from its start.
void MessageText::insert(const QString& text)
{
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.insertText(text);
    keepShapes(*document());
    cursor.endEditBlock();
    setTextCursor(QTextCursor(document()));
}

void MessageText::FitInto(const Room& room)
{
    const int plain = std::max(1, room.plain > 0 ? std::min(room.plain, room.wide) : room.wide);
    int height = layOutAt(plain);
    if (height <= room.height) {
        takeLines(plain, height);
        return;
    }
    if (room.wide > plain && (height = layOutAt(room.wide)) <= room.height) {
        setFixedSize(room.wide, height);
        return;
    }
    scroll(room);
}

// As a plain box's label takes them: lines that break take all of `width`,
// lines that do not only the widest one's, laid out again at that width so
// that a right-to-left line keeps to its right edge.
void MessageText::takeLines(int width, int height)
{
    const int widest = std::clamp(static_cast<int>(std::ceil(document()->idealWidth())), 1, width);
    if (!anyLineBreaks(*document()) && widest < width) {
        width = widest;
        height = layOutAt(width);
    }
    setFixedSize(width, height);
}

// In a frame, as a text field: the text clear of its edge, a scroll bar
// beside it. The room around the text is the view's, not the document's: a
// document's margin lays its text out again.
void MessageText::scroll(const Room& room)
{
    setFrameShape(QFrame::StyledPanel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setViewportMargins(kFramedMargin, kFramedMargin, kFramedMargin, kFramedMargin);
    setFixedSize(room.wide, room.height);
    layOutAt(viewport()->width());
}

QString MessageText::Text() const
{
    return withLineFeeds(document()->toRawText());
}

QMimeData* MessageText::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    data->setText(withLineFeeds(textCursor().selectedText()));
    return data;
}
