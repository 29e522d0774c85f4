/*
 * Tests the About dialog's fixed texts, its version shortening, the maker link read from settings,
 * and the System Info button. For each test the fixture points settings at an empty temporary
 * folder. It also swaps the URL opener for one that records each address in opened, so no browser
 * is started.
 */
#include "resources/frmAbout.h"
#include "platform/MsgBox.h"
#include "platform/Shell.h"
#include "platform/core/Settings.h"
#include "support/Dialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

class AboutBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fresh folder means a MakerURL saved by one test cannot show up in the next.
        Settings::SetStorageFolder(settings_.path());
        Shell::SetUrlOpener([this](const QString& address) {
            opened << address;
            return false; // a browser that fails is not reported
        });
    }
    void TearDown() override
    {
        // The opener lambda captures this, so it is cleared before the fixture is destroyed and no
        // later call reaches a dead object.
        Shell::SetUrlOpener({});
        static QTemporaryDir afterwards; // the other tests keep a folder that exists
        Settings::SetStorageFolder(afterwards.path());
    }

    QStringList opened;

private:
    QTemporaryDir settings_;
};

TEST_F(AboutBox, ShowsTheProductMakerDescriptionAndBuildVersion)
{
    frmAbout about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(about.lblProductName->text(), QStringLiteral("Periodix"));
    EXPECT_EQ(about.lblCompanyProduct->text(), QStringLiteral("Korvane"));
    EXPECT_EQ(about.lblDescription->text(), QStringLiteral("The timetable system for Schools and Colleges."));
    EXPECT_EQ(about.Label1->text(), QStringLiteral("v3.3"));
    EXPECT_EQ(about.cmdSysInfo->text(), QStringLiteral("&System Info..."));
}

TEST_F(AboutBox, VersionShowsMajorAndMinorOnly)
{
    const std::pair<const char*, const char*> cases[] = {
        {"3.3.0", "v3.3"}, {"3.3", "v3.3"}, {"10.12.7", "v10.12"}, {"2", "v2.0"}, {"1.0.0-beta", "v1.0"}};
    for (const auto& [version, shown] : cases)
        EXPECT_EQ(frmAbout::VersionText(QLatin1String(version)), QLatin1String(shown)) << version;
}

TEST_F(AboutBox, TheAddressAndTheLogoOpenTheMakersSiteFromTheSetting)
{
    Settings::SaveSetting(Settings::AppKey, QStringLiteral("Config"), QStringLiteral("MakerURL"),
                          QStringLiteral("https://example.org/maker?a=1&b=2"));
    frmAbout about;
    about.show();
    EXPECT_EQ(about.Label2->text(), QStringLiteral("https://example.org/maker?a=1&b=2"));
    QTest::mouseClick(about.Label2, Qt::LeftButton);
    QTest::mouseClick(about.Picture4, Qt::LeftButton);
    QTest::mouseClick(about.lblProductName, Qt::LeftButton); // not a link
    // The address and the logo each opened the setting's URL once, query string intact, and the
    // product name opened nothing.
    EXPECT_EQ(opened, QStringList(2, QStringLiteral("https://example.org/maker?a=1&b=2")));
    EXPECT_TRUE(about.isVisible());
}

TEST_F(AboutBox, SystemInfoSaysItIsUnavailableAndTheBoxStaysOpen)
{
    frmAbout about;
    about.show();
    // The scripted box answers OK and records each prompt and each set of button codes shown.
    TestDialogs::ScriptedBoxes boxes({MsgBox::vbOK});
    QTest::mouseClick(about.cmdSysInfo, Qt::LeftButton);
    EXPECT_EQ(boxes.prompts, QStringList{QStringLiteral("System Information Is Unavailable At This Time")});
    // The box offers OK alone.
    EXPECT_EQ(boxes.codes, std::vector<int>{MsgBox::vbOKOnly});
    EXPECT_TRUE(about.isVisible());
    QTest::mouseClick(about.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
}
