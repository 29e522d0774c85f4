// File, Print... opens the print preview of the shown timetable.
#include "DisplayFixture.h"

#include "resources/frmPrintPreview.h"

#include <QAction>
#include <QPushButton>

TEST_F(DisplayTest, PrintOpensThePreviewOfTheShownTimetable)
{
    // 7B is added first but not loaded, so the preview must follow the loaded timetable, not the
    // first one stored.
    school.AddClassTimetable(school.AddClass(QStringLiteral("7B"))); // not the one shown
    const int32_t second = school.AddClassTimetable(school.AddClass(QStringLiteral("8A")));
    window().LoadTimetable(second);
    ASSERT_TRUE(Action(QStringLiteral("mnuFilePrintPreview"))->isEnabled());
    QString printed;
    // The flag starts true, so the check below also fails if the handler never runs.
    bool hourglass = true;
    WhenModal(QStringLiteral("frmPrintPreview"), [&](QWidget* modal) {
        auto* preview = static_cast<frmPrintPreview*>(modal);
        // The first cell of the first table row holds the timetable's caption.
        printed = preview->Document().Tables().front().rows.front().front();
        hourglass = Shell::HourglassOn();
        preview->cmdCancel->click();
    });
    Action(QStringLiteral("mnuFilePrintPreview"))->trigger();
    EXPECT_EQ(printed, QStringLiteral("Class 8A"));
    EXPECT_FALSE(hourglass) << "the preview is usable once built";
    EXPECT_FALSE(Shell::HourglassOn());
    // After Cancel no modal dialog may remain.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
