// The toolbar: its buttons by key, and the View button's list of the project's timetables.
#include "editor/frmMain.h"

#include "editor/ToolbarIcons.h"
#include "platform/NameLists.h"
#include "store/ModMain.h"
#include "store/Project.h"
#include "store/TimetableText.h"

#include <QAction>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

struct ToolButtonDesign {
    const char* caption;
    const char* key;
    const char* toolTip;
    const char* description;
    int image;
};

// A null key stands for a separator.
constexpr ToolButtonDesign kButtons[] = {
    {"New Table", "New", "Create a new timetable", "Create a new timetable", 1},
    {"View Table", "View", "View an existing timetable", "View an existing timetable", 2},
    {"Auto Fill", "AutoFill", "Automatically populate a timetable", "Auto Fill the current timetable", 3},
    {nullptr, nullptr, nullptr, nullptr, 0},
    {"Clear", "Blank", "Clear period", "Clear period", 4},
    {"Lunch", "Lunch", "Set period as a lunch break", "Set period as a lunch break", 5},
    {"Break", "Break", "Set period as a break", "Set period as a break", 6},
    {"Unavailable", "Unavailable", "Set period as unavailable", "Set period as unavailable", 7},
    {nullptr, nullptr, nullptr, nullptr, 0},
    {"Manage", "Manage", "Manage tutors, rooms, classes and subjects", "Manage tutors, rooms, classes and subjects", 8},
};

// The key is "k" and the timetable's id.
QString entryKey(int32_t id)
{
    return QStringLiteral("k") + QString::number(id);
}

// The entry's text after its name.
QString entrySuffix(int32_t id)
{
    return id == ModMain::TimetableID ? QStringLiteral(" - Selected") : QString();
}

// Half the screen: room for any name a school gives, and for the menu
// beside the View button.
int entryWidth(const QWidget& menu)
{
    const QScreen* screen = menu.screen() ? menu.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() / 2 : 640;
}

} // namespace

void frmMain::buildToolBar()
{
    ToolBar = addToolBar(QStringLiteral("ToolBar"));
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setMovable(false);
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolBar->setIconSize({24, 24});
    for (const ToolButtonDesign& b : kButtons) {
        if (!b.key) {
            ToolBar->addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(b.key);
        QAction* button = ToolBar->addAction(ToolbarIcon(b.image), QString::fromLatin1(b.caption));
        button->setObjectName(QStringLiteral("ToolBar_") + key);
        button->setData(key);
        button->setToolTip(QString::fromLatin1(b.toolTip));
        button->setWhatsThis(QString::fromLatin1(b.description));
        connect(button, &QAction::triggered, this, [this, key] { ToolBar_ButtonClick(key); });
    }

    viewButton = qobject_cast<QToolButton*>(ToolBar->widgetForAction(ToolBarButton(QStringLiteral("View"))));
    viewButtonMenu = new QMenu(viewButton);
    viewButtonMenu->setObjectName(QStringLiteral("ToolBarTimetables"));
    // A project with more timetables than the screen has room for scrolls
    // the list rather than spreading it in columns past the screen's edge.
    viewButtonMenu->setStyleSheet(QStringLiteral("QMenu { menu-scrollable: 1; }"));
    NameLists::TipsOfShortenedNames(*viewButtonMenu);
    viewButton->setMenu(viewButtonMenu);
    viewButton->setPopupMode(QToolButton::MenuButtonPopup);
    connect(viewButtonMenu, &QMenu::triggered, this,
            [this](QAction* entry) { ToolBar_ButtonMenuClick(int(viewButtonMenu->actions().indexOf(entry)) + 1); });
}

QAction* frmMain::ToolBarButton(const QString& key) const
{
    return ToolBar->findChild<QAction*>(QStringLiteral("ToolBar_") + key, Qt::FindDirectChildrenOnly);
}

void frmMain::ToolBar_ButtonClick(const QString& key)
{
    if (key == QStringLiteral("Lunch"))
        mnuPeriodLunch_Click();
    else if (key == QStringLiteral("Break"))
        mnuPeriodBreak_Click();
    else if (key == QStringLiteral("Unavailable"))
        mnuPeriodUnavailable_Click();
    else if (key == QStringLiteral("AutoFill"))
        mnuToolsAutoFill_Click();
    else if (key == QStringLiteral("Manage"))
        mnuToolsManageTutors_Click();
    else if (key == QStringLiteral("Blank"))
        mnuPeriodClear_Click();
    else if (key == QStringLiteral("New"))
        mnuFileNew_Click();
    else if (key == QStringLiteral("View"))
        mnuViewTimetable_Click();
}

void frmMain::ToolBar_ButtonMenuClick(int index)
{
    const QList<QAction*> entries = viewButtonMenu->actions();
    if (index < 1 || index > entries.size()) return;
    // The key is "k" and the timetable's id.
    LoadTimetable(entries[index - 1]->data().toString().mid(1).toInt());
}

// Loading another timetable only moves the " - Selected" mark: when the
// list holds the same timetables in the same order, only changed texts are
// set, as a thousand entries cost more to make than to compare.
void frmMain::RefreshToolbarTimetables()
{
    if (!Project::IsOpen()) {
        viewButtonMenu->clear();
        return;
    }
    const std::vector<NamedRow> timetables = ModMain::AllTimetableNames();
    const QList<QAction*> entries = viewButtonMenu->actions();
    const bool sameList = entries.size() == qsizetype(timetables.size())
        && std::equal(timetables.begin(), timetables.end(), entries.begin(),
                      [](const NamedRow& t, const QAction* e) { return e->data().toString() == entryKey(t.id); });
    if (!sameList) viewButtonMenu->clear();
    const QFontMetrics metrics(viewButtonMenu->font());
    const int width = entryWidth(*viewButtonMenu);
    for (size_t i = 0; i < timetables.size(); ++i) {
        const NamedRow& timetable = timetables[i];
        QAction* entry = sameList ? entries[qsizetype(i)] : viewButtonMenu->addAction(QString());
        // A name too long for the list is shortened with "…", so the list
        // never runs past the screen and " - Selected" stays in view.
        NameLists::SetMenuEntry(*entry, timetable.name, entrySuffix(timetable.id), metrics, width);
        entry->setData(entryKey(timetable.id));
    }
}
