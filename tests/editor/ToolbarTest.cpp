// The toolbar's timetable list, its period buttons, the web and print
// commands, and the list panels' layout.
#include "DisplayFixture.h"

#include "platform/MsgBox.h"
#include "store/TimetableText.h"
#include "support/Dialogs.h"

#include <QMenu>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

namespace {

QStringList entryTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* a : menu->actions()) texts << a->text() + QStringLiteral(" = ") + a->data().toString();
    return texts;
}

// Opens the test's project in the main window, as File, Open Project does.
void openInWindow(TestProject& project)
{
    project.Close();
    TestDialogs::ScriptedFiles files({project.Path()});
    frmMain::Instance().mnuFileOpenProject_Click();
}

} // namespace

TEST_F(ShellTest, ViewButtonListsTheProjectsTimetablesAndLoadsTheChosenOne)
{
    frmMain& w = frmMain::Instance();
    QMenu* list = w.ToolBarTimetableMenu();
    EXPECT_TRUE(list->actions().isEmpty()); // no project

    TestProject project;
    const auto ids = AddClassTimetables({QStringLiteral("7B"), QStringLiteral("R&D"), QStringLiteral("9C")});
    openInWindow(project);
    auto* button = qobject_cast<QToolButton*>(w.ToolBar->widgetForAction(w.ToolBarButton(QStringLiteral("View"))));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->menu(), list);
    EXPECT_EQ(button->popupMode(), QToolButton::MenuButtonPopup);

    // The chosen entry is loaded and becomes the selected one; "&" in a name is shown, not an access key.
    list->actions().at(1)->trigger();
    EXPECT_EQ(ModMain::TimetableID, ids[1]);
    const auto key = [](int32_t id) { return QStringLiteral("k") + QString::number(id); };
    EXPECT_EQ(entryTexts(list),
              (QStringList{QStringLiteral("Class 7B = ") + key(ids[0]),
                           QStringLiteral("Class R&&D - Selected = ") + key(ids[1]),
                           QStringLiteral("Class 9C = ") + key(ids[2])}));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Periodix - Class R&D"));

    // Choosing the shown timetable loads it again.
    w.ToolBar_ButtonMenuClick(2);
    EXPECT_EQ(ModMain::TimetableID, ids[1]);
    EXPECT_EQ(list->actions().size(), 3);
}

// Names another tool wrote with a tab and line breaks show on one line in
// the View list and the title, blanks in their place, and a name of a
// million letters shows no more than a line's worth; what is stored and
// what an entry opens stay the same.
TEST_F(ShellTest, ViewButtonListAndTitleShowEachNameOnOneLine)
{
    frmMain& w = frmMain::Instance();
    TestProject project;
    const QString million = QStringLiteral("Upper school ").repeated(80'000);
    const auto ids = AddClassTimetables({QStringLiteral("Room 4\there\r\nand\nthere\rnow"), million});
    openInWindow(project);
    QMenu* list = w.ToolBarTimetableMenu();
    list->actions().at(0)->trigger();
    EXPECT_EQ(list->actions().at(0)->text(), QStringLiteral("Class Room 4 here and there now - Selected"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Periodix - Class Room 4 here and there now"));
    EXPECT_EQ(ModMain::GetTimetableName(ids[0]), QStringLiteral("Class Room 4\there\r\nand\nthere\rnow"));

    list->actions().at(1)->trigger();
    EXPECT_EQ(ModMain::TimetableID, ids[1]);
    EXPECT_TRUE(list->actions().at(1)->text().endsWith(QStringLiteral("… - Selected")));
    EXPECT_LE(list->sizeHint().width(), list->screen()->availableGeometry().width());
    EXPECT_LT(w.windowTitle().size(), 5000);
    EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("Periodix - Class Upper school Upper school")));
}

// With an index the engine could read the timetables through in type
// order, and more timetables than the screen has room for.
TEST_F(ShellTest, ViewButtonListsTimetablesInIdOrderAndScrollsToTheLast)
{
    TestProject project;
    ModMain::SQLite().Execute(
        QStringLiteral("CREATE INDEX ixTestTimetableOwner ON Timetable (Type, TutorID, SubjectID, RoomID, ClassID)"));
    SchoolBuilder school;
    std::vector<int32_t> ids;
    {
        FixtureTransaction t;
        school.AddWeek(1, 1);
        for (int n = 0; n < 100; ++n) {
            const QString name = QStringLiteral("Owner %1").arg(n, 3, 10, QLatin1Char('0'));
            ids.push_back(school.AddTutorTimetable(school.AddTutor(name)));
            ids.push_back(school.AddClassTimetable(school.AddClass(name)));
            ids.push_back(school.AddRoomTimetable(school.AddRoom(name)));
        }
        t.Commit();
    }
    openInWindow(project);
    frmMain& w = frmMain::Instance();
    w.LoadTimetable(ids.back());
    QMenu* list = w.ToolBarTimetableMenu();
    std::vector<int32_t> listed;
    for (const QAction* a : list->actions()) listed.push_back(a->data().toString().mid(1).toInt());
    EXPECT_EQ(listed, ids);

    // The last entry can be reached inside the screen.
    list->popup(QPoint(0, 0));
    QAction* last = list->actions().last();
    list->setActiveAction(last);
    const QRect screen = list->screen()->availableGeometry();
    EXPECT_LE(list->geometry().right(), screen.right());
    EXPECT_LE(list->height(), screen.height());
    EXPECT_TRUE(list->rect().contains(list->actionGeometry(last)));
    EXPECT_EQ(last->text(), QStringLiteral("Room Owner 099 - Selected"));
    list->hide();
}

// Pressed with the mouse, the Lunch, Break and Unavailable buttons mark the current cell.
TEST_F(DisplayTest, PeriodButtonsMarkTheCurrentCell)
{
    const int32_t tt = school.AddClassTimetable(school.AddClass(QStringLiteral("7A")));
    window().LoadTimetable(tt);
    ShowWindow();
    const struct {
        const char* key;
        int32_t code;
    } buttons[] = {{"Lunch", 3}, {"Break", 4}, {"Unavailable", 2}};
    int period = 1;
    for (const auto& b : buttons) {
        const bool daysAsRows = ModMain::Timetable_TimeOnTop;
        grid().SetRow(daysAsRows ? 1 : period);
        grid().SetCol(daysAsRows ? period : 1);
        QWidget* button = window().ToolBar->widgetForAction(window().ToolBarButton(QLatin1String(b.key)));
        ASSERT_NE(button, nullptr) << b.key;
        QTest::mouseClick(button, Qt::LeftButton);
        const int32_t slot = school.FindSlot(tt, 1, period);
        ASSERT_NE(slot, 0) << b.key;
        EXPECT_EQ(Number(QStringLiteral("SELECT SpecialID AS n FROM Slot WHERE ID = ?"), {slot}), b.code) << b.key;
        ++period;
    }
}

// The list is kept when it holds the same timetables: only the mark moves;
// a timetable added since, or a renamed one, is shown all the same.
TEST_F(ShellTest, ViewButtonListFollowsTheLoadedTimetableAndNewOnes)
{
    TestProject project;
    SchoolBuilder school;
    std::vector<int32_t> ids;
    int32_t tutor = 0;
    {
        FixtureTransaction t;
        school.AddWeek(1, 1);
        tutor = school.AddTutor(QStringLiteral("Ann"));
        ids.push_back(school.AddTutorTimetable(tutor));
        ids.push_back(school.AddClassTimetable(school.AddClass(QStringLiteral("B & C"))));
        t.Commit();
    }
    openInWindow(project);
    frmMain& w = frmMain::Instance();
    const auto texts = [&w] {
        QStringList all;
        for (const QAction* a : w.ToolBarTimetableMenu()->actions()) all << a->text();
        return all;
    };
    w.LoadTimetable(ids[0]);
    EXPECT_EQ(texts(), QStringList({QStringLiteral("Tutor Ann - Selected"), QStringLiteral("Class B && C")}));
    w.LoadTimetable(ids[1]);
    EXPECT_EQ(texts(), QStringList({QStringLiteral("Tutor Ann"), QStringLiteral("Class B && C - Selected")}));

    ModMain::SQLite().Execute(QStringLiteral("UPDATE Tutor SET Name = 'Bea' WHERE ID = ?"), {tutor});
    {
        FixtureTransaction t;
        ids.push_back(school.AddRoomTimetable(school.AddRoom(QStringLiteral("Lab"))));
        t.Commit();
    }
    w.LoadTimetable(ids[2]);
    EXPECT_EQ(texts(), QStringList({QStringLiteral("Tutor Bea"), QStringLiteral("Class B && C"),
                                    QStringLiteral("Room Lab - Selected")}));
}

TEST_F(ShellTest, WebCommandsOpenTheConfiguredPages)
{
    frmMain& w = frmMain::Instance();
    w.mnuHelpWebsite_Click();
    w.mnuHelpOnlineSupport_Click();
    w.mnuHelpSendFeedback_Click();
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_TRUE(opened[0].startsWith(QStringLiteral("https://")));
    EXPECT_NE(opened[0], opened[1]);
    EXPECT_EQ(opened[1], opened[2]); // support and feedback share one page

    SetConfig(QStringLiteral("WebsiteURL"), QStringLiteral("https://example.org/home"));
    SetConfig(QStringLiteral("SupportURL"), QStringLiteral("https://example.org/help"));
    w.mnuHelpWebsite_Click();
    w.mnuHelpSendFeedback_Click();
    EXPECT_EQ(opened[3], QStringLiteral("https://example.org/home"));
    EXPECT_EQ(opened[4], QStringLiteral("https://example.org/help"));
}

TEST_F(ShellTest, PrintWithoutTimetableSaysSo)
{
    TestDialogs::ScriptedBoxes boxes({MsgBox::vbOK});
    frmMain::Instance().mnuFilePrintPreview_Click();
    ASSERT_EQ(boxes.prompts.size(), 1);
    EXPECT_EQ(boxes.prompts[0],
              QStringLiteral("No timetable selected to print. Please select a timetable to "
                             "continue (press the View Table button on the toolbar)."));
    EXPECT_EQ(boxes.codes[0], MsgBox::vbCritical | MsgBox::vbOKOnly);
}

TEST(ListPanels, StackInThirdsOfTheListArea)
{
    struct Case {
        int32_t area, height, top2, top3;
    };
    for (const Case c : {Case{7440, 2480, 2540, 5020}, Case{5000, 1667, 1727, 3394}, Case{0, 0, 60, 60}}) {
        const auto stack = frmMain::StackListPanels(c.area, 60);
        EXPECT_EQ(stack, (std::array<int32_t, 4>{c.height, 60, c.top2, c.top3})) << c.area;
    }
}

TEST_F(ShellTest, ListPanelsLeaveOutTheTimetablesOwnKind)
{
    TestProject project;
    SchoolBuilder school;
    school.AddWeek(5, 6);
    const int32_t tutorTT = school.AddTutorTimetable(school.AddTutor(QStringLiteral("Smith")));
    const int32_t classTT = school.AddClassTimetable(school.AddClass(QStringLiteral("7B")));
    openInWindow(project);
    frmMain& w = frmMain::Instance();
    w.resize(900, 700);
    w.show();

    const auto visiblePanels = [&w] {
        std::vector<QWidget*> shown;
        for (QWidget* p : {w.c1Tutors, w.c1Subjects, w.c1Rooms, w.c1Classes})
            if (!p->isHidden()) shown.push_back(p);
        std::sort(shown.begin(), shown.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
        return shown;
    };
    w.LoadTimetable(tutorTT);
    EXPECT_EQ(visiblePanels(), (std::vector<QWidget*>{w.c1Subjects, w.c1Rooms, w.c1Classes}));
    EXPECT_EQ(w.c1Subjects->y() * 15, w.ListControlTop[1]);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Periodix - Tutor Smith"));

    w.LoadTimetable(classTT);
    const auto shown = visiblePanels();
    ASSERT_EQ(shown, (std::vector<QWidget*>{w.c1Tutors, w.c1Subjects, w.c1Rooms}));
    // A third of the list area each, following the window's height.
    w.resize(900, 800);
    QCoreApplication::processEvents();
    const int third = w.c1ListControls->height() / 3;
    for (QWidget* p : shown) EXPECT_NEAR(p->height(), third, 1);
    EXPECT_NEAR(shown[2]->y() + shown[2]->height(), w.ListControlTop[1] / 15 + 3 * third, 1);
}
