// The style picker: the stored choice selected with its preview, and Next
// storing the picked style.
#include "fixture/TestProject.h"
#include "store/CreateTimetable.h"
#include "store/ModMain.h"
#include "store/ui/CommonLists.h"
#include "wizards/frmScr_CreateTT_Style.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Each test starts and ends with reset ModMain globals, so a stored style or screen number from
// one test cannot reach the next.
class StyleStep : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModMain::ResetGlobals();
        styles = ModMain::StyleChoices();
        // The cases below read styles[2] and the third preview picture, so fewer than three styles
        // would index past the end.
        ASSERT_GE(styles.size(), 3u) << "the template's styles";
    }
    void TearDown() override { ModMain::ResetGlobals(); }

    // The label's current pixmap, which is null while no picture is shown.
    static QPixmap Preview(const frmScr_CreateTT_Style& s) { return s.picPreview->pixmap(); }

    TestProject project;
    std::vector<ModMain::StyleChoice> styles;
};

TEST_F(StyleStep, StoredChoiceIsSelectedWithItsPreview)
{
    const struct {
        int32_t stored;
        int row;
    } cases[] = {{-1, 0}, {styles[0].id, 0}, {styles[2].id, 2}, {9999, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        ModMain::WizardStyleID = c.stored;
        frmScr_CreateTT_Style step;
        ASSERT_EQ(step.lstStyle->count(), int(styles.size()));
        EXPECT_EQ(step.lstStyle->item(0)->text(), styles[0].name);
        EXPECT_EQ(step.lstStyle->currentRow(), c.row);
        if (c.row >= 0)
            EXPECT_EQ(Preview(step).toImage(), step.picPreviewImage[size_t(c.row)].toImage());
        else
            EXPECT_TRUE(Preview(step).isNull());
    }
}

TEST_F(StyleStep, NextStoresThePickedStyle)
{
    // A fourth style, added only here, shows that a row past the third has no preview picture of
    // its own.
    ModMain::SQLite().Execute(QStringLiteral("INSERT INTO Style (name) VALUES ('Fourth')"));
    const int32_t fourth = ModMain::SQLite().GetInsertID();
    ModMain::WizardStyleID = 1;
    ModMain::WizardScreen = 5;
    frmScr_CreateTT_Style step;
    // Shown, so that the last check proves Next closed the step; Next then stores the id of
    // styles[1] and moves the screen from 5 to 6.
    step.show();
    Common::SelectCombo_ItemData(*step.lstStyle, fourth);
    EXPECT_TRUE(Preview(step).isNull()) << "no picture beyond the third position";
    step.lstStyle->setCurrentRow(1);
    EXPECT_EQ(Preview(step).toImage(), step.picPreviewImage[1].toImage());
    step.cmdNext->click();
    EXPECT_EQ(ModMain::WizardStyleID, styles[1].id);
    EXPECT_EQ(ModMain::WizardScreen, 6);
    EXPECT_FALSE(step.isVisible());
}

} // namespace
