#pragma once

// The tooltip a hover brings: what the user reads in it and where it lies.
#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

#include <gtest/gtest.h>

struct ShownTip {
    bool shown = false;
    QStringList lines; // as the user reads them
    QRect frame; // the tip's window on the screen
};

// Reads the tip as the tip window does: rich text when it looks like markup.
inline QStringList TipLines(const QString& tip)
{
    QTextDocument document;
    if (Qt::mightBeRichText(tip))
        document.setHtml(tip);
    else
        document.setPlainText(tip);
    QString text = document.toPlainText();
    text.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

// The tip shown now, if any.
inline ShownTip CurrentTip()
{
    ShownTip tip;
    if (!QToolTip::isVisible()) return tip;
    tip.shown = true;
    tip.lines = TipLines(QToolTip::text());
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) tip.frame = w->frameGeometry();
    return tip;
}

// Hovers over `target` at `local` (its own coordinates) after any earlier tip has gone.
inline ShownTip HoverTip(QWidget& target, const QPoint& local)
{
    QToolTip::hideText(); // hides after a short delay
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    QHelpEvent hover(QEvent::ToolTip, local, target.mapToGlobal(local));
    QApplication::sendEvent(&target, &hover);
    return CurrentTip();
}
