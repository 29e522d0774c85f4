#pragma once

#include <QDialog>
#include <QStringList>

#include <cstdint>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

// Tip of the day: one line of "TipOfTheDay.txt" from the program's folder at
// a time. Remembers the last tip shown ("Current Tip") and whether to show
// the dialog at start-up ("Show Tips at Startup"), both under the program's
// executable name, section "Options". Shown modally; every opening switches
// the start-up display on again.
class frmTip : public QDialog {
    Q_OBJECT
public:
    explicit frmTip(QWidget* parent = nullptr);

    // Reads every line of sFile as a tip and steps to the next tip; false
    // (and no tips) when sFile is empty or cannot be read.
    bool LoadTips(const QString& sFile);
    // The tip after the current one, back to the first after the last; stored.
    void DoNextTip();
    void DisplayCurrentTip();

    QLabel* Label1 = nullptr;
    QLabel* lblTipText = nullptr;
    QCheckBox* chkLoadTipsAtStartup = nullptr;
    QPushButton* cmdNextTip = nullptr;
    QPushButton* cmdOK = nullptr;
    QLabel* Picture1 = nullptr;
    QFrame* Line1 = nullptr;

private:
    QWidget* buildTipPanel();
    QWidget* buildButtonRow();
    void Form_Load();
    void chkLoadTipsAtStartup_Click();

    QStringList Tips;
    int32_t CurrentTip = 0; // from 1; 0 before the first tip
};
