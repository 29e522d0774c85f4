// Names of 200 characters beside ordinary ones: no window grows for them
// past the screen, the wizards' steps not even past their designed width,
// and every step keeps Next and Cancel on the screen.
#include "DisplayFixture.h"
#include "support/ShownTip.h"

#include "autofill/AutoFillWizard.h"
#include "autofill/frmScr_AutoFill_Subjects.h"
#include "editor/frmTableOpen.h"
#include "resources/frmManage.h"
#include "store/ui/CommonLists.h"
#include "wizards/CreateTimetableWizard.h"
#include "wizards/StepScript.h"
#include "wizards/frmScr_CreateTT_Who.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A name of 200 characters with no blank to wrap at: "SubjectNameSubjectName...".
QString NameOf200(const QString& kind)
{
    return (kind + QStringLiteral("Name")).repeated(200 / (kind.size() + 4) + 1).left(200);
}

QRect OnScreen(const QWidget& w)
{
    return {w.mapToGlobal(QPoint(0, 0)), w.size()};
}

// The window lies within its screen's free area, and so does each button,
// inside the window.
void ExpectOnTheScreen(const QWidget& window, const std::vector<const QWidget*>& buttons)
{
    const QRect area = window.screen()->availableGeometry();
    const std::string what = window.objectName().toStdString();
    EXPECT_TRUE(area.contains(window.frameGeometry())) << what << " is " << window.frameGeometry().width() << " wide";
    for (const QWidget* button : buttons) {
        ASSERT_NE(button, nullptr) << what;
        EXPECT_TRUE(button->isVisible()) << what;
        EXPECT_TRUE(OnScreen(window).contains(OnScreen(*button)))
            << what << ": " << button->objectName().toStdString() << " is outside the window";
    }
}

// A drop-down list's pop-up stays on the screen and, for a name longer
// than the closed list shows, is wider than the list.
void ExpectDropDownOnTheScreen(QComboBox& list)
{
    int widest = 0;
    for (int i = 0; i < list.count(); ++i)
        widest = std::max(widest, list.fontMetrics().horizontalAdvance(list.itemText(i)));
    const QRect area = list.screen()->availableGeometry();
    list.showPopup();
    const QWidget& popup = *list.view()->window();
    if (widest > list.width()) {
        EXPECT_GT(popup.width(), list.width()) << list.objectName().toStdString();
    }
    EXPECT_TRUE(area.contains(popup.frameGeometry())) << list.objectName().toStdString();
    list.hidePopup();
}

// A step checked as it shows, its width noted, then acted on.
StepAction Checked(std::vector<int>& widths, StepAction act)
{
    return [&widths, act = std::move(act)](WizardStep& step) {
        widths.push_back(step.width());
        ExpectOnTheScreen(step, {step.cmdNext, step.cmdCancel});
        for (QComboBox* list : step.findChildren<QComboBox*>()) ExpectDropDownOnTheScreen(*list);
        act(step);
    };
}

// Tutors, subjects, rooms and classes with ordinary names, and one of each
// (and a class without a timetable) that GiveLongNames renames to 200
// characters, so a test can compare a window with and without them.
class LongNames : public DisplayTest {
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        school.AddTutor(QStringLiteral("Ames"));
        school.AddSubject(QStringLiteral("Art"));
        school.AddRoom(QStringLiteral("Lab"));
        school.AddClass(QStringLiteral("7B"));
        tutor = school.AddTutor(QStringLiteral("Cole"));
        subject = school.AddSubject(QStringLiteral("Maths"));
        room = school.AddRoom(QStringLiteral("Hall"));
        classTimetable = school.AddClassTimetable(school.AddClass(QStringLiteral("8C")));
        school.AddTutorTimetable(tutor);
        school.AddRoomTimetable(room);
        freeClass = school.AddClass(QStringLiteral("9D"));
        window().LoadTimetable(classTimetable);
        ShowWindow();
    }

    void GiveLongNames() const
    {
        const auto rename = [](const char* table, int32_t id, const QString& name) {
            ModMain::SQLite().Execute(QStringLiteral("UPDATE %1 SET name = ? WHERE ID = ?").arg(QLatin1String(table)),
                                      {name, id});
        };
        rename("Tutor", tutor, NameOf200(QStringLiteral("Tutor")));
        ModMain::SQLite().Execute(QStringLiteral("UPDATE Tutor SET DisplayName = name WHERE ID = ?"), {tutor});
        rename("Subject", subject, NameOf200(QStringLiteral("Subject")));
        rename("Room", room, NameOf200(QStringLiteral("Room")));
        const int32_t timetabled = ModMain::SQLite()
                                       .Execute(QStringLiteral("SELECT ClassID AS n FROM Timetable WHERE ID = ?"),
                                                {classTimetable})
                                       .Long(QStringLiteral("n"));
        rename("Class", timetabled, NameOf200(QStringLiteral("Class")));
        rename("Class", freeClass, NameOf200(QStringLiteral("Free")));
        window().RefreshResources();
    }

    // Runs the Auto Fill wizard to its last step, with the renamed subject
    // added, and cancels there; the steps' widths in order.
    std::vector<int> AutoFillStepWidths() const
    {
        const auto addTheSubject = On<frmScr_AutoFill_Subjects>([this](frmScr_AutoFill_Subjects& s) {
            Common::SelectCombo_ItemData(*s.cboSubjects, subject);
            ASSERT_TRUE(s.Add());
            ExpectOnTheScreen(s, {s.cmdAdd, s.cmdAddAll, s.cmdRemove, s.cmdNext, s.cmdCancel});
            s.cmdNext->click();
        });
        std::vector<int> widths;
        StepScript steps({Checked(widths, Next()), Checked(widths, Next()), Checked(widths, addTheSubject),
                          Checked(widths, Next()), Checked(widths, Next()), Checked(widths, Next()),
                          Checked(widths, Cancel())});
        AutoFillWizard::AutoFill(window());
        EXPECT_EQ(steps.shown.size(), 7);
        EXPECT_EQ(ModMain::AutoFill_WhoID, classTimetable);
        return widths;
    }

    // The same through the New Timetable wizard, for the class without a timetable.
    std::vector<int> NewTimetableStepWidths() const
    {
        ModMain::WizardType = QStringLiteral("Class"); // as File, New Timetable sets it
        ModMain::WizardWhoID = -1;
        const auto pickTheFreeClass = On<frmScr_CreateTT_Who>([this](frmScr_CreateTT_Who& s) {
            Common::SelectCombo_ItemData(*s.cboWho, freeClass);
            s.cmdNext->click();
        });
        std::vector<int> widths;
        StepScript steps({Checked(widths, Next()), Checked(widths, Next()), Checked(widths, pickTheFreeClass),
                          Checked(widths, Cancel())});
        CreateTimetableWizard::DoNewTimeTableWizard(window());
        EXPECT_EQ(steps.shown.size(), 4); // welcome, type, owner, finish
        EXPECT_EQ(ModMain::WizardWhoID, freeClass);
        return widths;
    }

    // The sizes of the main window (as shown and the least it takes), Open
    // Timetable and Manage (on each tab), each checked on the screen.
    static std::vector<QSize> DialogSizes()
    {
        ExpectOnTheScreen(window(), {});
        std::vector<QSize> sizes{window().size(), window().minimumSizeHint()};
        frmTableOpen open(window());
        open.show();
        ExpectOnTheScreen(open, {open.cmdOk, open.cmdCancel});
        sizes.push_back(open.size());
        frmManage manage(&window());
        manage.show();
        for (size_t tab = 0; tab < manage.lists.size(); ++tab) {
            manage.SelectTab(int(tab));
            ExpectOnTheScreen(manage, {manage.cmdAdd[tab], manage.cmdEdit[tab], manage.cmdDelete[tab],
                                       manage.cmdCancel[tab]});
            sizes.push_back(manage.size());
        }
        return sizes;
    }

    int32_t tutor = 0, subject = 0, room = 0, classTimetable = 0, freeClass = 0;
};

} // namespace

TEST_F(LongNames, EveryAutoFillStepKeepsItsWidthWithNextAndCancelOnTheScreen)
{
    const std::vector<int> ordinary = AutoFillStepWidths();
    GiveLongNames();
    EXPECT_EQ(AutoFillStepWidths(), ordinary);
}

TEST_F(LongNames, EveryNewTimetableStepKeepsItsWidthWithNextAndCancelOnTheScreen)
{
    const std::vector<int> ordinary = NewTimetableStepWidths();
    GiveLongNames();
    EXPECT_EQ(NewTimetableStepWidths(), ordinary);
}

TEST_F(LongNames, TheMainWindowOpenTimetableAndManageKeepTheirSizes)
{
    const std::vector<QSize> ordinary = DialogSizes();
    GiveLongNames();
    EXPECT_EQ(DialogSizes(), ordinary);
    window().showMaximized();
    ExpectOnTheScreen(window(), {});
}

// The View button's list of timetables: a long name is shortened so the
// list stays on the screen, " - Selected" still shows, and a rest on the
// entry brings a tip of the whole name; an ordinary name shows whole, with
// no tip.
TEST_F(LongNames, TheViewListOfTimetablesStaysOnTheScreen)
{
    GiveLongNames();
    window().RefreshToolbarTimetables();
    QMenu& menu = *window().ToolBarTimetableMenu();
    const QRect area = window().screen()->availableGeometry();
    EXPECT_LE(menu.sizeHint().width(), area.width());
    menu.popup(area.topLeft());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    int shortened = 0;
    for (QAction* entry : menu.actions()) {
        QString text = entry->text();
        const bool selected = text.endsWith(QStringLiteral(" - Selected"));
        if (selected) text.chop(11);
        const ShownTip tip = HoverTip(menu, menu.actionGeometry(entry).center());
        if (!text.endsWith(QChar(0x2026))) {
            EXPECT_FALSE(tip.shown) << text.toStdString();
            continue;
        }
        ++shortened;
        // The tip breaks its lines at the blank after the kind.
        const QString whole = tip.lines.join(QString());
        EXPECT_GT(whole.size(), 200) << "the whole name";
        EXPECT_TRUE(whole.startsWith(text.chopped(1).remove(QLatin1Char(' ')))) << text.toStdString();
        EXPECT_EQ(selected, whole == QStringLiteral("Class") + NameOf200(QStringLiteral("Class")));
    }
    menu.hide();
    EXPECT_EQ(shortened, 3) << "the long class, tutor and room";
}

// A name that looks like markup reads in the View list's tip as typed, and
// a name of ten thousand letters gets a tip that lies on the screen, in the
// list and in the main window's lists alike.
TEST_F(LongNames, TipsOfTheViewListAndTheListsReadAsTypedOnTheScreen)
{
    const QString markup = QStringLiteral("<h1>BIG</h1><table><tr><td>cell</td></tr></table> ")
        + QStringLiteral("upper school ").repeated(8).trimmed();
    const QString endless = QStringLiteral("Abcdefghij").repeated(1000);
    ModMain::SQLite().Execute(QStringLiteral("UPDATE Class SET name = ? WHERE ID = "
                                             "(SELECT ClassID FROM Timetable WHERE ID = ?)"),
                              {markup, classTimetable});
    ModMain::SQLite().Execute(QStringLiteral("UPDATE Tutor SET name = ?, DisplayName = ? WHERE ID = ?"),
                              {endless, endless, tutor});
    window().RefreshResources();
    window().RefreshToolbarTimetables();
    const QRect area = window().screen()->availableGeometry();

    QMenu& menu = *window().ToolBarTimetableMenu();
    menu.popup(area.topLeft());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    const auto tipOf = [&](const QString& start) {
        for (QAction* entry : menu.actions())
            if (entry->text().startsWith(start)) return HoverTip(menu, menu.actionGeometry(entry).center());
        ADD_FAILURE() << start.toStdString() << " is not listed";
        return ShownTip();
    };
    const ShownTip ofMarkup = tipOf(QStringLiteral("Class <h1>"));
    EXPECT_EQ(ofMarkup.lines.join(QLatin1Char(' ')).toStdString(), (QStringLiteral("Class ") + markup).toStdString());
    EXPECT_TRUE(area.contains(ofMarkup.frame));
    const ShownTip ofEndless = tipOf(QStringLiteral("Tutor Abcdefghij"));
    EXPECT_TRUE(ofEndless.lines.contains(QStringLiteral("…")));
    EXPECT_TRUE(area.contains(ofEndless.frame)) << ofEndless.frame.width() << " x " << ofEndless.frame.height();
    menu.hide();

    FlexGrid& tutors = *window().gTutor;
    int row = tutors.Rows() - 1;
    while (row > 0 && tutors.RowData(row).toInt() != tutor) --row;
    ASSERT_GT(row, 0);
    const ShownTip inList = HoverTip(*tutors.viewport(), tutors.visualRect(tutors.model()->index(row, 2)).center());
    EXPECT_TRUE(inList.lines.contains(QStringLiteral("…")));
    EXPECT_TRUE(area.contains(inList.frame)) << inList.frame.width() << " x " << inList.frame.height();
}
