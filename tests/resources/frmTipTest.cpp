/*
 * Tests the tip-of-the-day dialog against a tips file written into a temporary program folder,
 * with settings kept in a temporary storage folder. Each test writes TipOfTheDay.txt, may store a
 * "Current Tip" number under Options, builds a frmTip, then checks the label text and the stored
 * number, and clicks Next to step on. SetUp must point AppPath and Settings at the fixture's
 * folders before any frmTip is built, because building the dialog reads both. TearDown restores
 * the program folder and moves settings to a folder that outlives the fixture. A last test checks
 * the tips file that ships with the program.
 */
#include "resources/frmTip.h"
#include "platform/core/AppPath.h"
#include "platform/core/Settings.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Used as GetSetting's default, so getting "<missing>" back means the key was never stored; the
// cases table below also uses it to mean "store nothing".
const QString kMissing = QStringLiteral("<missing>");

QString Option(const QString& key)
{
    return Settings::GetSetting(Settings::ExeName(), QStringLiteral("Options"), key, kMissing);
}

void SetCurrentTip(const QString& value)
{
    Settings::SaveSetting(Settings::ExeName(), QStringLiteral("Options"), QStringLiteral("Current Tip"), value);
}

// Settings in a fresh folder, the tips file in a program folder of its own.
class TipTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppPath::SetProgramFolder(program_.path());
        FreshSettings();
    }
    void TearDown() override
    {
        AppPath::SetProgramFolder(QStringLiteral(PERIODIX_TEST_PROGRAM_DIR));
        // Static, so it is created once and lives for the whole run, unlike the folders in
        // settings_, which are removed with each fixture.
        static QTemporaryDir afterwards; // the other tests keep a folder that exists
        Settings::SetStorageFolder(afterwards.path());
    }

    void FreshSettings()
    {
        // Each folder stays alive in settings_ until the fixture ends, so every case in a loop
        // starts with nothing stored while earlier folders still exist.
        settings_.push_back(std::make_unique<QTemporaryDir>());
        Settings::SetStorageFolder(settings_.back()->path());
    }
    void WriteTips(const QByteArray& content)
    {
        QFile f(QDir(program_.path()).filePath(QStringLiteral("TipOfTheDay.txt")));
        // An ASSERT in a void helper only returns from WriteTips; the calling test carries on
        // without a tips file.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    static QString Shown(const frmTip& tip) { return tip.lblTipText->text(); }

    QTemporaryDir program_;
    std::vector<std::unique_ptr<QTemporaryDir>> settings_;
};

} // namespace

// Stored 3 of three tips wraps to tip 1; the dialog stores the number of the tip it shows, and
// Next stores 2.
TEST_F(TipTest, OpeningShowsTheTipAfterTheStoredOneAndNextStepsOn)
{
    WriteTips("First tip\nSecond tip\nThird tip\n");
    SetCurrentTip(QStringLiteral("3"));
    frmTip tip;
    EXPECT_EQ(tip.windowTitle(), QStringLiteral("Tip of the Day"));
    EXPECT_EQ(Shown(tip), QStringLiteral("First tip"));
    EXPECT_EQ(Option(QStringLiteral("Current Tip")), QStringLiteral("1"));

    QTest::mouseClick(tip.cmdNextTip, Qt::LeftButton);
    EXPECT_EQ(Shown(tip), QStringLiteral("Second tip"));
    EXPECT_EQ(Option(QStringLiteral("Current Tip")), QStringLiteral("2"));
}

TEST_F(TipTest, StoredNumbersOutsideTheTipsStartAtTheFirstTip)
{
    WriteTips("A\nB\nC\n");
    // Stored "1" shows tip 2, "B", and a missing key acts the same as 1; zero, negative,
    // non-numeric, empty, past-the-end or beyond-int values all restart at tip 1, "A".
    const std::vector<std::pair<QString, QString>> cases = {
        {kMissing, QStringLiteral("B")}, // nothing stored: tip 1 was "last shown"
        {QStringLiteral("1"), QStringLiteral("B")},
        {QStringLiteral("7"), QStringLiteral("A")}, // the file was shortened
        {QStringLiteral("0"), QStringLiteral("A")},
        {QStringLiteral("-5"), QStringLiteral("A")},
        {QStringLiteral("two"), QStringLiteral("A")},
        {QString(), QStringLiteral("A")},
        {QStringLiteral("2147483647"), QStringLiteral("A")},
        {QStringLiteral("99999999999"), QStringLiteral("A")},
    };
    for (const auto& [stored, expected] : cases) {
        FreshSettings();
        // QString() is stored explicitly, so the empty case differs from the missing key.
        if (stored != kMissing) SetCurrentTip(stored);
        frmTip tip;
        EXPECT_EQ(Shown(tip), expected) << stored.toStdString();
    }
}

TEST_F(TipTest, AOneTipFileAlwaysShowsThatTip)
{
    WriteTips("Only tip\n");
    frmTip tip;
    EXPECT_EQ(Shown(tip), QStringLiteral("Only tip"));
    QTest::mouseClick(tip.cmdNextTip, Qt::LeftButton);
    EXPECT_EQ(Shown(tip), QStringLiteral("Only tip"));
    EXPECT_EQ(Option(QStringLiteral("Current Tip")), QStringLiteral("1"));
}

TEST_F(TipTest, SteppingWrapsAfterTheLastLineAcrossOpenings)
{
    WriteTips("A\nB\nC\n");
    SetCurrentTip(QStringLiteral("1"));
    {
        frmTip first;
        EXPECT_EQ(Shown(first), QStringLiteral("B"));
    }
    frmTip second; // reads the file again: still three tips, not six
    EXPECT_EQ(Shown(second), QStringLiteral("C"));
    QTest::mouseClick(second.cmdNextTip, Qt::LeftButton);
    EXPECT_EQ(Shown(second), QStringLiteral("A"));
    EXPECT_EQ(Option(QStringLiteral("Current Tip")), QStringLiteral("1"));
}

TEST_F(TipTest, EveryLineIsATipEmptyOnesIncluded)
{
    // CRLF lines give three tips, "A", "" and "C"; stored 1 makes the empty second line show
    // first.
    WriteTips("A\r\n\r\nC\r\n");
    SetCurrentTip(QStringLiteral("1"));
    frmTip tip;
    EXPECT_EQ(Shown(tip), QString());
    QTest::mouseClick(tip.cmdNextTip, Qt::LeftButton);
    EXPECT_EQ(Shown(tip), QStringLiteral("C")); // line ends are not part of the tip
    QTest::mouseClick(tip.cmdNextTip, Qt::LeftButton);
    EXPECT_EQ(Shown(tip), QStringLiteral("A"));
}

TEST_F(TipTest, TheStartupBoxIsTickedAtEveryOpening)
{
    WriteTips("A\n");
    {
        frmTip tip;
        EXPECT_TRUE(tip.chkLoadTipsAtStartup->isChecked());
        EXPECT_EQ(Option(QStringLiteral("Show Tips at Startup")), QStringLiteral("1"));
        QTest::mouseClick(tip.chkLoadTipsAtStartup, Qt::LeftButton);
        EXPECT_EQ(Option(QStringLiteral("Show Tips at Startup")), QStringLiteral("0"));
    }
    frmTip again;
    EXPECT_TRUE(again.chkLoadTipsAtStartup->isChecked());
    EXPECT_EQ(Option(QStringLiteral("Show Tips at Startup")), QStringLiteral("1"));
}

TEST_F(TipTest, AMissingFileExplainsItselfAndNextStillStores)
{
    // With no file, opening leaves the stored 4 as it is, but Next still writes 1.
    SetCurrentTip(QStringLiteral("4"));
    frmTip tip;
    const QString text = QStringLiteral(
        "That the TipOfTheDay.txt file was not found? \r\n\r\nCreate a text file named TipOfTheDay.txt using "
        "NotePad with 1 tip per line. Then place it in the same directory as the application. ");
    EXPECT_EQ(Shown(tip), text);
    EXPECT_EQ(Option(QStringLiteral("Current Tip")), QStringLiteral("4"));
    QTest::mouseClick(tip.cmdNextTip, Qt::LeftButton);
    EXPECT_EQ(Shown(tip), text);
    EXPECT_EQ(Option(QStringLiteral("Current Tip")), QStringLiteral("1"));
    EXPECT_FALSE(tip.LoadTips(QString()));
}

TEST_F(TipTest, AnEmptyFileLeavesTheTipEmpty)
{
    // An empty file still stores tip number 1.
    WriteTips("");
    frmTip tip;
    EXPECT_EQ(Shown(tip), QString());
    EXPECT_EQ(Option(QStringLiteral("Current Tip")), QStringLiteral("1"));
}

TEST_F(TipTest, OkClosesTheDialog)
{
    WriteTips("A\n");
    frmTip tip;
    // open() shows the dialog, so isVisible() can prove that OK hid it.
    tip.open();
    QTest::mouseClick(tip.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(tip.isVisible());
    EXPECT_EQ(tip.result(), QDialog::Accepted);
}

TEST(ShippedTips, TheProgramFolderHoldsOurTipsWithoutEmptyOnes)
{
    QFile f(QDir(QStringLiteral(PERIODIX_TEST_PROGRAM_DIR)).filePath(QStringLiteral("TipOfTheDay.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList tips = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // Splitting text that ends in '\n' leaves a final empty item; takeLast removes it and checks
    // that it is empty.
    ASSERT_EQ(tips.takeLast(), QString()); // the file ends with a line end
    EXPECT_FALSE(tips.isEmpty());
    for (const QString& t : tips) EXPECT_FALSE(t.trimmed().isEmpty()) << "an empty tip would show as a blank";
}
