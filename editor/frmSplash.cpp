/*
 * Shows the start-up splash and loads the main window behind it. The constructor lays out the
 * labels and makes two timers. The first show made by the program starts both: the shorter one
 * creates frmMain hidden, and the longer one accepts the dialog. A key that types a character
 * accepts it early. exec runs its own modal loop, which ends when the dialog finishes.
 */
#include "editor/frmSplash.h"

#include "platform/WindowPlacement.h"

#include "editor/frmMain.h"
#include "platform/Shell.h"
#include "resources/frmAbout.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

frmSplash::frmSplash()
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Fixed at 480 by 280, so the corner drawing in paintEvent always starts at x 290 (480 - 190).
    setFixedSize(480, 280);
    // Placed before it shows: what the start-up asks over it is centred on it.
    WindowPlacement::CentreOnScreen(*this);
    setFocusPolicy(Qt::StrongFocus);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(32, 28, 32, 20);
    column->addWidget(addLabel(QStringLiteral("lblCompanyProduct"), QStringLiteral("Korvane"), 15, false));
    column->addWidget(addLabel(QStringLiteral("lblProductName"), QStringLiteral("Periodix"), 44, true));
    Label1 = addLabel(QStringLiteral("Label1"), QStringLiteral("version"), 15, false);
    column->addWidget(Label1);
    column->addWidget(addLabel(QStringLiteral("lblPlatform"), QStringLiteral("Linux"), 13, false));
    column->addStretch(1);
    column->addWidget(addLabel(QStringLiteral("lblCopyright"),
                               QStringLiteral("Copyright (c) 2026 Korvane. All rights reserved."), 11, false));
    column->addWidget(addLabel(QStringLiteral("lblWarning"),
                               QStringLiteral("This program is protected by copyright law. Unauthorised copying "
                                              "or distribution of it, or of any part of it, is prohibited."),
                               10, false));

    // The shorter timer loads the main window while the splash is up; the longer one closes the
    // splash.
    Timer2 = new QTimer(this);
    Timer2->setInterval(Shell::Interval(200));
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    Timer1 = new QTimer(this);
    Timer1->setInterval(Shell::Interval(2500));
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    // Run last, as it writes the version into Label1, which must already exist.
    Form_Load();
}

void frmSplash::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a show made by the program starts the timers, and only while Timer1 isn't running, so a
    // repeated show doesn't restart the countdown.
    if (!event->spontaneous() && !Timer1->isActive()) {
        Timer2->start();
        Timer1->start();
    }
}

int frmSplash::exec()
{
    // A timer may close the splash while it is still being shown (Timer2's
    // load can run nested loops); a loop entered after that would never end.
    setWindowModality(Qt::ApplicationModal);
    show();
    if (isVisible()) {
        QEventLoop loop;
        connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::DialogExec);
    }
    return result();
}

QLabel* frmSplash::addLabel(const QString& name, const QString& text, int pixelSize, bool bold)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    // Labels take no focus, so key presses go to the splash and can close it.
    label->setFocusPolicy(Qt::NoFocus);
    label->setWordWrap(true);
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    label->setFont(f);
    label->setStyleSheet(QStringLiteral("color: white;"));
    return label;
}

void frmSplash::Form_Load()
{
    Label1->setText(frmAbout::ProgramVersion());
}

void frmSplash::Timer2_Timer()
{
    // Stopped first so it fires once; frmMain::Instance then creates the main window, which is
    // left hidden.
    Timer2->stop();
    frmMain::Instance(); // loaded, not shown
}

void frmSplash::Timer1_Timer()
{
    Timer1->stop();
    accept();
}

void frmSplash::keyPressEvent(QKeyEvent* event)
{
    // Only a key that types a character closes the splash (Enter and Escape
    // among them); a modifier, a function key or an arrow does not.
    if (event->text().isEmpty()) {
        event->ignore();
        return;
    }
    accept();
}

void frmSplash::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient sky(rect().topLeft(), rect().bottomRight());
    sky.setColorAt(0, QColor(28, 64, 120));
    sky.setColorAt(1, QColor(52, 120, 170));
    p.fillRect(rect(), sky);
    // A faint timetable in the corner: the product's own picture.
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    // A 160 by 120 box; lines every 32 px across and 24 px down give 6 lines each way, framing 5
    // by 5 cells.
    const QRect table(width() - 190, 30, 160, 120);
    for (int x = table.left(); x <= table.right(); x += 32) p.drawLine(x, table.top(), x, table.bottom());
    for (int y = table.top(); y <= table.bottom(); y += 24) p.drawLine(table.left(), y, table.right(), y);
    // Each fill sits just inside one cell's lines: left+33 to left+63 lies between the lines at
    // +32 and +64, shading column 1, row 1; the next fill shades column 3, row 3.
    p.fillRect(QRect(table.left() + 33, table.top() + 25, 31, 23), QColor(255, 255, 255, 50));
    p.fillRect(QRect(table.left() + 97, table.top() + 73, 31, 23), QColor(255, 255, 255, 50));
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
