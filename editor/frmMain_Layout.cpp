// The main window's layout: the list area on the left with its four stacked
// list panels, the grid panel filling the rest.
#include "editor/frmMain.h"

#include "platform/FlexGrid.h"
#include "store/ModMain.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QVBoxLayout>

#include <cmath>
#include <vector>

namespace {

constexpr int kTwips = FlexGrid::TwipsPerPixel;

QRect toPixels(const QRect& twips)
{
    return {twips.x() / kTwips, twips.y() / kTwips, twips.width() / kTwips, twips.height() / kTwips};
}

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

void frmMain::buildLayout()
{
    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    c1ListControls = new QWidget(central);
    c1ListControls->setObjectName(QStringLiteral("c1ListControls"));
    c1ListControls->setFixedWidth(3045 / kTwips);
    c1ListControls->installEventFilter(this);
    c1Tutors = buildListPanel(QStringLiteral("Tutor"), QStringLiteral("Tutors"),
                               QStringLiteral("lblTutor"), QStringLiteral("Tutor name:"),
                              {30, 60, 2985, 2115}, gTutor, txtTutorName);
    c1Subjects = buildListPanel(QStringLiteral("Subject"), QStringLiteral("Subjects"),
                               QStringLiteral("lblSubject"),
                                QStringLiteral("Subject name:"), {60, 2220, 2925, 1995}, gSubject, txtSubjectName);
    c1Rooms = buildListPanel(QStringLiteral("Room"), QStringLiteral("Rooms"),
                               QStringLiteral("lblRoom"), QStringLiteral("Room name:"),
                             {60, 4260, 2925, 1935}, gRoom, txtRoomName);
    c1Classes = buildListPanel(QStringLiteral("Class"), QStringLiteral("Classes"),
                               QStringLiteral("lblClassName"),
                               QStringLiteral("Class name:"), {60, 6360, 2955, 2415}, gClass, txtClassName);

    C1Elastic1 = new QWidget(central);
    C1Elastic1->setObjectName(QStringLiteral("C1Elastic1"));
    auto* gridBox = new QVBoxLayout(C1Elastic1);
    gridBox->setContentsMargins(0, 0, 0, 0);
    g = new FlexGrid(C1Elastic1);
    g->setObjectName(QStringLiteral("g"));
    gridBox->addWidget(g);

    row->addWidget(c1ListControls);
    row->addWidget(C1Elastic1, 1);
    setCentralWidget(central);
}

QWidget* frmMain::buildListPanel(const QString& kind, const QString& plural, const QString& nameLabelName,
                                 const QString& nameLabelText, const QRect& designTwips, FlexGrid*& list,
                                 QLineEdit*& nameBox)
{
    auto* panel = new QFrame(c1ListControls);
    panel->setObjectName(QStringLiteral("c1") + plural);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(toPixels(designTwips));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);

    auto* title = new QWidget(panel);
    title->setObjectName(QStringLiteral("c1%1Title").arg(kind));
    auto* strip = new QGridLayout(title);
    strip->setContentsMargins(2, 0, 2, 0);
    QLabel* caption = addLabel(title, QStringLiteral("lbl") + plural, plural);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    strip->addWidget(caption, 0, 0, 1, 2);
    strip->addWidget(addLabel(title, nameLabelName, nameLabelText), 1, 0);
    nameBox = new QLineEdit(title);
    nameBox->setObjectName(QStringLiteral("txt%1Name").arg(kind));
    strip->addWidget(nameBox, 1, 1);

    auto* listPanel = new QWidget(panel);
    listPanel->setObjectName(QStringLiteral("c1%1List").arg(kind));
    auto* listBox = new QVBoxLayout(listPanel);
    listBox->setContentsMargins(0, 0, 0, 0);
    list = new FlexGrid(listPanel);
    list->setObjectName(QStringLiteral("g%1").arg(kind));
    listBox->addWidget(list);

    column->addWidget(title);
    column->addWidget(listPanel, 1);
    return panel;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    // The list area follows the window through the layout; its panels follow it here.
    if (watched == c1ListControls && event->type() == QEvent::Resize) Form_Resize();
    return QMainWindow::eventFilter(watched, event);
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
    const auto stack = StackListPanels(c1ListControls->height() * kTwips, ListControlTop[1]);
    for (size_t i = 0; i < shown.size(); ++i) {
        QWidget* panel = shown[i];
        const int top = static_cast<int>(std::lround(stack[i + 1] / double(kTwips)));
        const int bottom = static_cast<int>(std::lround((stack[i + 1] + stack[0]) / double(kTwips)));
        panel->setGeometry(panel->x(), top, panel->width(), bottom - top);
    }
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
