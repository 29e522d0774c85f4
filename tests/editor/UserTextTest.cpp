// A user's text that looks like markup (a name or a file name such as
// "<b>Bold & Co's") shows as typed in every window that shows it.
#include "DisplayFixture.h"

#include "support/Modal.h"
#include "wizards/frmScr_CreateTT_Who.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTextDocument>

namespace {

const QString kName = QStringLiteral("<b>Bold & Co's");

bool Contains(const QString& text)
{
    return text.contains(kName);
}

// Whether any widget of the window shows the name, whatever kind of widget.
bool Shows(const QWidget& root)
{
    if (Contains(root.windowTitle())) return true;
    for (const QLabel* l : root.findChildren<QLabel*>())
        if (Contains(l->text())) return true;
    for (const QLineEdit* e : root.findChildren<QLineEdit*>())
        if (Contains(e->text())) return true;
    for (const QComboBox* c : root.findChildren<QComboBox*>())
        if (c->findText(kName, Qt::MatchContains) != -1) return true;
    for (const QListWidget* l : root.findChildren<QListWidget*>())
        if (!l->findItems(kName, Qt::MatchContains).isEmpty()) return true;
    for (const QTableWidget* t : root.findChildren<QTableWidget*>())
        if (!t->findItems(kName, Qt::MatchContains).isEmpty()) return true;
    return false;
}

// The labels that would read the name as markup.
QStringList LabelsReadingMarkup(const QWidget& root)
{
    QStringList found;
    for (const QLabel* l : root.findChildren<QLabel*>()) {
        const bool markup = l->textFormat() == Qt::RichText
            || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        if (Contains(l->text()) && markup) found << l->objectName();
    }
    return found;
}

class UserText : public DisplayTest {
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        tutor = school.AddTutor(kName);
        school.AddClass(kName);
        school.AddRoom(QStringLiteral("R1"));
        window().LoadTimetable(school.AddTutorTimetable(tutor));
        window().SetProjectPath(QStringLiteral("/home/office/") + kName + QStringLiteral(".PRDX"));
    }

    static void Check(const QWidget& root, const char* which)
    {
        SCOPED_TRACE(which);
        EXPECT_TRUE(Shows(root));
        EXPECT_EQ(LabelsReadingMarkup(root).join(QStringLiteral(", ")).toStdString(), "");
    }

    // Shows the modal window named `name` through `open`, checks it, closes it.
    static void CheckModal(const char* name, const std::function<void()>& open)
    {
        bool seen = false;
        WhenModal(QLatin1String(name), [&](QWidget* w) {
            seen = true;
            Check(*w, name);
            w->close();
        });
        open();
        EXPECT_TRUE(seen) << name;
    }

    int32_t tutor = 0;
};

} // namespace

TEST_F(UserText, NamesAndPathsShowAsTypedInEveryWindow)
{
    Check(window(), "main window"); // status bar, caption, lists
    const std::pair<const char*, std::function<void()>> modals[] = {
        {"frmTableOpen", [] { window().mnuFileOpen_Click(); }},
        {"frmCapacityReport", [] { window().mnuToolsCapacityReport_Click(); }},
        {"frmManage", [] { window().mnuToolsManageTutors_Click(); }},
    };
    for (const auto& [name, open] : modals) CheckModal(name, open);
    frmScr_CreateTT_Who owner(&window());
    Check(owner, "owner step");
}
