#include "platform/MessageText.h"

#include <QMimeData>
#include <QSize>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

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

} // namespace

MessageText::MessageText(const QString& text, QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setAcceptRichText(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(0);
    asALabel(*this);
    setPlainText(text);
}

void MessageText::FitInto(const QSize& most)
{
    QTextDocument& doc = *document();
    doc.setTextWidth(std::max(1, most.width()));
    const int width = std::clamp(static_cast<int>(std::ceil(doc.idealWidth())), 1, std::max(1, most.width()));
    const int height = static_cast<int>(std::ceil(doc.size().height()));
    if (height <= most.height()) {
        setFixedSize(width, height);
        return;
    }
    // In a frame, as a text field: the text clear of its edge.
    setFrameShape(QFrame::StyledPanel);
    doc.setDocumentMargin(kFramedMargin);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFixedSize(most);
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
