#include "autofill/frmAutoFill_Progress.h"

#include "autofill/AutoFillEngine.h"
#include "autofill/FillAnimation.h"
#include "host/MainWindow.h"
#include "platform/DialogFrame.h"
#include "platform/Shell.h"
#include "store/ModMain.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kStartDelayMs = 500;
int yieldIntervalMs = 20; // well inside the 50 ms a user notices

// Seeded once per run of the program, so two fills in one run differ.
RandomSource& fillRandom()
{
    static RandomSource random;
    return random;
}

// A page of a timetable with a magic wand over it.
QPixmap WandPicture()
{
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 10.5, 30, 34));
    p.setPen(QPen(QColor(170, 170, 170), 1));
    for (int y = 18; y < 44; y += 7) p.drawLine(QPointF(6, y + 0.5), QPointF(33, y + 0.5));
    p.drawLine(QPointF(16.5, 12), QPointF(16.5, 43));
    p.setPen(QPen(QColor(60, 60, 60), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 30), QPointF(42, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 0));
    p.drawEllipse(QPointF(42, 10), 4, 4);
    return pixmap;
}

} // namespace

frmAutoFill_Progress::frmAutoFill_Progress(MainWindow& main, QWidget* parent)
    : QDialog(parent ? parent : main.Window()), main_(main)
{
    setObjectName(QStringLiteral("frmAutoFill_Progress"));
    setWindowTitle(QStringLiteral("Auto Fill Progress"));
    DialogFrame::CloseButtonOnly(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildStatusPanel(), 1);
    layout->addWidget(buildButtonRow());
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));

    tmrStart = new QTimer(this);
    tmrStart->setObjectName(QStringLiteral("tmrStart"));
    tmrStart->setSingleShot(true);
    tmrStart->setInterval(Shell::Interval(kStartDelayMs));
    connect(tmrStart, &QTimer::timeout, this, [this] { tmrStart_Timer(); });
    PlayAnimation();
    tmrStart->start();
}

void frmAutoFill_Progress::SetYieldInterval(int milliseconds)
{
    yieldIntervalMs = milliseconds;
}

QWidget* frmAutoFill_Progress::buildStatusPanel()
{
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    Picture1 = new QLabel(panel);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(WandPicture());
    Picture1->setAlignment(Qt::AlignTop);
    row->addWidget(Picture1);

    auto* column = new QVBoxLayout;
    Animation1 = new FillAnimation(panel);
    Animation1->setObjectName(QStringLiteral("Animation1"));
    QSizePolicy keepPlace = Animation1->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true); // the caption and bar stay where they were
    Animation1->setSizePolicy(keepPlace);
    column->addWidget(Animation1, 1);
    Label2 = new QLabel(QStringLiteral("Processing:"), panel);
    Label2->setObjectName(QStringLiteral("Label2"));
    column->addWidget(Label2);
    shortfallLabel = new QLabel(panel);
    shortfallLabel->setObjectName(QStringLiteral("shortfallLabel"));
    shortfallLabel->hide();
    column->addWidget(shortfallLabel);
    ProgressBar1 = new QProgressBar(panel);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, AutoFill::kProgressMaximum);
    ProgressBar1->setValue(0);
    column->addWidget(ProgressBar1);
    row->addLayout(column, 1);
    return panel;
}

QWidget* frmAutoFill_Progress::buildButtonRow()
{
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), panel);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    row->addWidget(cmdCancel);
    return panel;
}

void frmAutoFill_Progress::PlayAnimation()
{
    Animation1->Play();
}

void frmAutoFill_Progress::tmrStart_Timer()
{
    tmrStart->stop();
    const AutoFill::Shortfall shortfall = DoAutoFill();
    main_.LoadTimetable(ModMain::AutoFill_WhoID);
    if (!unloaded_) showFinished(shortfall);
}

AutoFill::Shortfall frmAutoFill_Progress::DoAutoFill()
{
    sinceYield_.start();
    AutoFill::Hooks hooks;
    hooks.yield = [this] { breathe(); };
    hooks.progress = [this](int32_t value, int32_t maximum) { showProgress(value, maximum); };
    return AutoFill::DoAutoFill(AutoFill::Request::FromGlobals(), fillRandom(), hooks);
}

// Lets the window repaint and its button answer, at most every few
// milliseconds. Once the window is closed the fill finishes unseen, and
// clicks and keys wait until it has ended: the main window, no longer
// behind a modal window, must not start other work while the fill writes.
void frmAutoFill_Progress::breathe()
{
    if (sinceYield_.elapsed() < yieldIntervalMs) return;
    QCoreApplication::processEvents(unloaded_ ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
    sinceYield_.restart();
}

void frmAutoFill_Progress::showProgress(int value, int maximum)
{
    if (unloaded_) return;
    ProgressBar1->setMaximum(maximum);
    ProgressBar1->setValue(value);
}

void frmAutoFill_Progress::showFinished(const AutoFill::Shortfall& shortfall)
{
    Animation1->Stop();
    Animation1->hide();
    cmdCancel->setText(QStringLiteral("Done"));
    Label2->setText(QStringLiteral("Finished."));
    showShortfall(shortfall);
}

void frmAutoFill_Progress::showShortfall(const AutoFill::Shortfall& shortfall)
{
    QStringList lines;
    if (shortfall.LessonsWithoutTutor > 0)
        lines << QStringLiteral("Lessons without a tutor: %1.").arg(shortfall.LessonsWithoutTutor);
    if (shortfall.LessonsWithoutRoom > 0)
        lines << QStringLiteral("Lessons without a room: %1.").arg(shortfall.LessonsWithoutRoom);
    if (lines.isEmpty()) return;
    shortfallLabel->setText(lines.join(QLatin1Char('\n')));
    shortfallLabel->show();
    // The window is of fixed size: it grows by the new lines.
    setFixedSize(sizeHint().expandedTo(size()));
}

void frmAutoFill_Progress::cmdCancel_Click()
{
    reject();
}

// However the window is closed (the button, Escape, the close box): a fill
// not yet started never starts, and one under way no longer shows progress.
void frmAutoFill_Progress::done(int result)
{
    unloaded_ = true;
    tmrStart->stop();
    Animation1->Stop();
    QDialog::done(result);
}
