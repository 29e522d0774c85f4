// Every drop-down of the program opens the same way: a list under its
// field, with rows as high as every other drop-down's, and each is picked
// from by keyboard (arrows, first letters, F4 and Alt+Down, Enter, Escape)
// and by mouse.
#include "DisplayFixture.h"

#include "autofill/frmScr_AutoFill_Method.h"
#include "autofill/frmScr_AutoFill_Subjects.h"
#include "autofill/frmScr_AutoFill_Timetable.h"
#include "editor/frmFormatTimeTable.h"
#include "resources/frmPrintPreview.h"
#include "wizards/frmScr_CreateTT_Type.h"
#include "wizards/frmScr_CreateTT_Who.h"
#include "wizards/frmScr_Project_CustomHours.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace drop_downs {

// A window that holds drop-downs, and their names.
struct Holder {
    const char* window;
    std::function<std::unique_ptr<QWidget>()> make;
    QStringList lists;
};

template <class Window>
std::unique_ptr<QWidget> Make()
{
    return std::make_unique<Window>(&frmMain::Instance());
}

const std::vector<Holder>& Holders()
{
    static const std::vector<Holder> holders = {
        {"Timetable Format",
         [] { return std::make_unique<frmFormatTimeTable>(frmMain::Instance()); },
         {QStringLiteral("cboAxis"), QStringLiteral("cboTimeFormat")}},
        {"Print Preview",
         Make<frmPrintPreview>,
         {QStringLiteral("cboToPrint"), QStringLiteral("cboLayout"), QStringLiteral("cboOrientation")}},
        {"Auto Fill timetable", Make<frmScr_AutoFill_Timetable>, {QStringLiteral("cboWho")}},
        {"Auto Fill subjects",
         Make<frmScr_AutoFill_Subjects>,
         {QStringLiteral("cboSubjects"), QStringLiteral("cboPeriods")}},
        {"Auto Fill method", Make<frmScr_AutoFill_Method>, {QStringLiteral("cboMethod")}},
        {"New Timetable type", Make<frmScr_CreateTT_Type>, {QStringLiteral("cboType")}},
        {"New Timetable owner", Make<frmScr_CreateTT_Who>, {QStringLiteral("cboWho")}},
        {"New Project hours", Make<frmScr_Project_CustomHours>, {QStringLiteral("cboHour")}},
    };
    return holders;
}

QRect Global(const QWidget& w)
{
    return {w.mapToGlobal(QPoint(0, 0)), w.size()};
}

QWidget& Popup(const QComboBox& list)
{
    return *list.view()->window();
}

bool Open(const QComboBox& list)
{
    return Popup(list).isVisible();
}

// Where a list's entries are picked from: its field, or the popup's list.
QWidget& KeysTo(QComboBox& list)
{
    return Open(list) ? static_cast<QWidget&>(*list.view()) : list;
}

void Press(QComboBox& list, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(&KeysTo(list), key, modifiers);
}

// The entry picked first and the one the test picks next: a list of one
// entry starts with none picked.
struct Picks {
    int first, next;
};

Picks StartPicks(QComboBox& list)
{
    const Picks picks = list.count() > 1 ? Picks{0, 1} : Picks{-1, 0};
    list.setCurrentIndex(picks.first);
    return picks;
}

class DropDowns : public DisplayTest {
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        const int32_t shown = school.AddClassTimetable(school.AddClass(QStringLiteral("7B")));
        school.AddClassTimetable(school.AddClass(QStringLiteral("8A")));
        school.AddClass(QStringLiteral("9C"));
        school.AddClass(QStringLiteral("10D"));
        school.AddSubject(QStringLiteral("Art"));
        school.AddSubject(QStringLiteral("Biology"));
        ModMain::WizardType = QStringLiteral("Class");
        ModMain::AutoFill_WhoID = shown;
        window().LoadTimetable(shown);
        ShowWindow();
    }

    // Each drop-down of each window, shown, handed to `check`.
    void ForEachList(const std::function<void(QComboBox&)>& check)
    {
        for (const Holder& holder : Holders()) {
            const std::unique_ptr<QWidget> window = holder.make();
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get())) << holder.window;
            for (const QString& name : holder.lists) {
                SCOPED_TRACE(std::string(holder.window) + ": " + name.toStdString());
                auto* list = window->findChild<QComboBox*>(name);
                ASSERT_NE(list, nullptr);
                ASSERT_GE(list->count(), 1);
                check(*list);
                if (Open(*list)) list->hidePopup();
            }
            window->close();
        }
    }
};

} // namespace drop_downs

using drop_downs::DropDowns;

TEST_F(DropDowns, EveryDropDownOpensAsAListUnderItsFieldWithRowsOfOneHeight)
{
    using namespace drop_downs;
    std::map<int, std::string> rowHeights; // each height seen, with a list that has it
    ForEachList([&](QComboBox& list) {
        list.showPopup();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Open(list); }));
        const QRect field = Global(list);
        const QRect popup = Popup(list).frameGeometry();
        EXPECT_GE(popup.top(), field.bottom()) << "the list covers its field";
        EXPECT_LE(popup.left(), field.left());
        EXPECT_GE(popup.right(), field.right()) << "the list is narrower than its field";
        EXPECT_TRUE(list.screen()->availableGeometry().contains(popup));
        const QAbstractItemView& view = *list.view();
        for (int row = 0; row < list.count(); ++row)
            rowHeights.emplace(view.visualRect(list.model()->index(row, 0)).height(), list.objectName().toStdString());
    });
    EXPECT_EQ(rowHeights.size(), 1u) << "rows of different heights, e.g. in " << rowHeights.begin()->second << " and "
                                     << rowHeights.rbegin()->second;
}

TEST_F(DropDowns, EveryDropDownIsPickedFromByKeyboardAndByMouse)
{
    using namespace drop_downs;
    ForEachList([&](QComboBox& list) {
        // F4 or Alt+Down opens it; Down and Enter pick the next entry.
        for (const auto& [key, modifiers] : {std::pair{Qt::Key_F4, Qt::NoModifier}, {Qt::Key_Down, Qt::AltModifier}}) {
            const Picks picks = StartPicks(list);
            Press(list, key, modifiers);
            ASSERT_TRUE(QTest::qWaitFor([&] { return Open(list); })) << "opened by key " << key;
            Press(list, Qt::Key_Down);
            Press(list, Qt::Key_Return);
            EXPECT_FALSE(Open(list));
            EXPECT_EQ(list.currentIndex(), picks.next);
        }

        // Escape closes it and keeps the entry picked.
        Picks picks = StartPicks(list);
        Press(list, Qt::Key_F4);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Open(list); }));
        Press(list, Qt::Key_Down);
        Press(list, Qt::Key_Escape);
        EXPECT_FALSE(Open(list));
        EXPECT_EQ(list.currentIndex(), picks.first);

        // Closed, Down picks the next entry, and a first letter the entry it starts.
        if (!list.isEditable()) {
            picks = StartPicks(list);
            Press(list, Qt::Key_Down);
            EXPECT_EQ(list.currentIndex(), picks.next);
            picks = StartPicks(list);
            QTest::keyClicks(&list, list.itemText(picks.next).left(1));
            EXPECT_EQ(list.currentIndex(), picks.next)
                << "by the letter " << list.itemText(picks.next).left(1).toStdString();
        }

        // A click on an entry of the open list picks it.
        picks = StartPicks(list);
        list.showPopup();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Open(list); }));
        QAbstractItemView& view = *list.view();
        const QPoint entry = view.visualRect(list.model()->index(picks.next, 0)).center();
        QTest::mouseMove(view.viewport(), entry);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, entry);
        EXPECT_FALSE(Open(list));
        EXPECT_EQ(list.currentIndex(), picks.next);
    });
}
