// The main window's layout: the list area on the left with its four stacked
// list panels, the grid panel filling the rest.
#include "editor/frmMain.h"

#include "editor/ResourcePanel.h"
#include "editor/TimetableView.h"
#include "platform/FlexGrid.h"
#include "platform/WindowPlacement.h"
#include "platform/core/AppError.h"
#include "store/ModMain.h"

#include <QEvent>
#include <QRect>
#include <QShowEvent>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr int kPixelTwips = FlexGrid::TwipsPerPixel;
constexpr int kListAreaTwips = 3045; // the list area's designed width
// The list area grows for long names while the grid keeps the rest of the window.
constexpr int kListAreaShare = 4;

} // namespace

void frmMain::buildLayout()
{
    // The list area is as wide as designed at least; the user may widen it against the grid.
    auto* central = new QSplitter(Qt::Horizontal, this);
    central->setObjectName(QStringLiteral("ListGridSplitter"));
    central->setChildrenCollapsible(false);
    central->setHandleWidth(5);

    c1ListControls = new QWidget(central);
    c1ListControls->setObjectName(QStringLiteral("c1ListControls"));
    c1ListControls->setMinimumWidth(kListAreaTwips / kPixelTwips);
    c1ListControls->installEventFilter(this);
    buildListPanels();

    C1Elastic1 = new QWidget(central);
    C1Elastic1->setObjectName(QStringLiteral("C1Elastic1"));
    auto* gridBox = new QVBoxLayout(C1Elastic1);
    gridBox->setContentsMargins(0, 0, 0, 0);
    view_ = new TimetableView(C1Elastic1);
    g = view_->Grid();
    gridBox->addWidget(g);
    connect(view_, &TimetableView::CellPicked, this, [this] { g_Click(); });

    central->addWidget(c1ListControls);
    central->addWidget(C1Elastic1);
    central->setStretchFactor(0, 0);
    central->setStretchFactor(1, 1);
    central->setSizes({kListAreaTwips / kPixelTwips, width() - kListAreaTwips / kPixelTwips});
    setCentralWidget(central);
    listSplitter_ = central;
    connect(central, &QSplitter::splitterMoved, this, [this] { listAreaDragged_ = true; });
    C1Elastic1->installEventFilter(this);
}

void frmMain::buildListPanels()
{
    using ModMain::EntityKind;
    const auto make = [this](EntityKind kind, const char* plural, const char* label, const char* text,
                             const QRect& place) {
        auto* panel = new ResourcePanel(kind, QLatin1String(plural), QLatin1String(label), QLatin1String(text), place,
                                        c1ListControls);
        panels_[size_t(kind)] = panel;
        return panel;
    };
    const ResourcePanel* tutors = make(EntityKind::Tutor, "Tutors", "lblTutor", "Tutor name:", {30, 60, 2985, 2115});
    const ResourcePanel* subjects = make(EntityKind::Subject, "Subjects", "lblSubject",
                                         "Subject name:", {60, 2220, 2925, 1995});
    const ResourcePanel* rooms = make(EntityKind::Room, "Rooms", "lblRoom", "Room name:", {60, 4260, 2925, 1935});
    const ResourcePanel* classes = make(EntityKind::Class, "Classes", "lblClassName",
                                        "Class name:", {60, 6360, 2955, 2415});
    c1Tutors = tutors->Panel();
    c1Subjects = subjects->Panel();
    c1Rooms = rooms->Panel();
    c1Classes = classes->Panel();
    gTutor = tutors->List();
    gSubject = subjects->List();
    gRoom = rooms->List();
    gClass = classes->List();
    txtTutorName = tutors->NameBox();
    txtSubjectName = subjects->NameBox();
    txtRoomName = rooms->NameBox();
    txtClassName = classes->NameBox();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    // The list area follows the window through the layout; its panels follow it here.
    if (watched == c1ListControls && event->type() == QEvent::Resize) Form_Resize();
    if (watched == C1Elastic1 && event->type() == QEvent::Resize) fitListAreaLater();
    return QMainWindow::eventFilter(watched, event);
}

ResourcePanel& frmMain::panelOf(const QWidget* panel) const
{
    for (ResourcePanel* p : panels_)
        if (p->Panel() == panel) return *p;
    throw AppError(5, QStringLiteral("frmMain"), QStringLiteral("Not a list panel"));
}

std::array<int32_t, 4> frmMain::StackListPanels(int32_t areaTwips, int32_t firstTopTwips)
{
    // A third of the area, rounded to the nearest twip (a half to the even one).
    const auto height = static_cast<int32_t>(std::nearbyint(double(areaTwips) / 3.0));
    return {height, firstTopTwips, firstTopTwips + height, firstTopTwips + 2 * height};
}

void frmMain::Form_Resize()
{
    const QString& type = ModMain::Timetable_TimetableType;
    std::vector<QWidget*> shown;
    if (type == QStringLiteral("Tutor"))
        shown = {c1Subjects, c1Rooms, c1Classes};
    else if (type == QStringLiteral("Subject"))
        shown = {c1Tutors, c1Rooms, c1Classes};
    else if (type == QStringLiteral("Room"))
        shown = {c1Tutors, c1Subjects, c1Classes};
    else if (type == QStringLiteral("Class"))
        shown = {c1Tutors, c1Subjects, c1Rooms};
    else
        return; // before the first timetable: the panels stay as designed

    for (QWidget* panel : {c1Tutors, c1Subjects, c1Classes, c1Rooms})
        panel->setVisible(std::find(shown.begin(), shown.end(), panel) != shown.end());
    const auto stack = StackListPanels(c1ListControls->height() * kPixelTwips, ListControlTop[1]);
    for (size_t i = 0; i < shown.size(); ++i) {
        QWidget* panel = shown[i];
        const int top = static_cast<int>(std::lround(stack[i + 1] / double(kPixelTwips)));
        const int bottom = static_cast<int>(std::lround((stack[i + 1] + stack[0]) / double(kPixelTwips)));
        // As wide as the area allows, with the margin the design gives it on the right.
        const int right = kListAreaTwips / kPixelTwips - panelOf(panel).DesignRight();
        panel->setGeometry(panel->x(), top, c1ListControls->width() - panel->x() - right, bottom - top);
    }
    fitListAreaLater();
}

// Measured once the panels have taken their new sizes.
void frmMain::fitListAreaLater()
{
    if (std::exchange(listAreaFitPending_, true)) return;
    QTimer::singleShot(0, this, [this] {
        listAreaFitPending_ = false;
        fitListArea();
    });
}

void frmMain::fitListArea()
{
    if (listAreaDragged_ || !c1ListControls->isVisible()) return;
    int change = std::numeric_limits<int>::min();
    for (const ResourcePanel* panel : panels_)
        if (panel->Panel()->isVisible()) change = std::max(change, panel->NameColumnShortfall());
    if (change == std::numeric_limits<int>::min()) return;
    const int designed = kListAreaTwips / kPixelTwips;
    const int room = std::max(designed, listSplitter_->width() / kListAreaShare);
    const int wanted = std::clamp(c1ListControls->width() + change, designed, room);
    if (wanted == c1ListControls->width()) return;
    listSplitter_->setSizes({wanted, listSplitter_->width() - listSplitter_->handleWidth() - wanted});
}

void frmMain::showListPanelsFor(const QString& type)
{
    const bool known = type == QStringLiteral("Class") || type == QStringLiteral("Tutor")
        || type == QStringLiteral("Room");
    if (!known) return;
    c1Tutors->setVisible(type != QStringLiteral("Tutor"));
    c1Classes->setVisible(type != QStringLiteral("Class"));
    c1Rooms->setVisible(type != QStringLiteral("Room"));
    c1Subjects->setVisible(true);
}

void frmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    QTimer::singleShot(0, this, [this] { keepOnScreenWithFrame(); });
}

// A window manager frames the window after it is shown and moves it as it
// does: the frame is known from that move on.
void frmMain::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    if (isVisible()) keepOnScreenWithFrame();
}

void frmMain::keepOnScreenWithFrame()
{
    if (placedWithFrame_ || frameGeometry().size() == size()) return;
    placedWithFrame_ = true;
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) WindowPlacement::KeepOnScreen(*this);
}
