#pragma once

#include "wizards/WizardStep.h"

#include <QString>

#include <cstdint>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// Auto Fill step 3: the subjects to fill the timetable with, each with a
// number of periods. Two counters keep the list within the timetable's free
// periods: available (free periods the list has not taken) and filled
// (periods holding a subject already, plus the list's).
//
// An entry carries the subject's id as item data and its period count
// under PeriodsRole; its text is made from them, never read back.
class frmScr_AutoFill_Subjects : public WizardStep {
    Q_OBJECT
public:
    static constexpr int PeriodsRole = Qt::UserRole + 1;

    explicit frmScr_AutoFill_Subjects(QWidget* parent = nullptr);

    // "Maths (fill 1 period)", "Maths (fill 3 periods)".
    static QString EntryText(const QString& subject, int32_t periods);
    // A counter as shown: one leading blank where a minus sign would stand.
    static QString CounterText(int32_t value);

    // Adds the chosen periods of the chosen subject (to its entry when it
    // has one); false, after saying why, when they do not fit.
    bool Add();

    QComboBox* cboSubjects = nullptr;
    QComboBox* cboPeriods = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdAddAll = nullptr;
    QPushButton* cmdRemove = nullptr;
    QListWidget* lstIncludeSubjects = nullptr;
    QLabel* lblPeriodsAvailable = nullptr;
    QLabel* lblPeriodsFilled = nullptr;

    void cmdNext_Click() override;

private:
    QWidget* buildChooser();
    QWidget* buildListPanel();
    void Form_Load();
    void restoreList();
    void cmdAdd_Click() { Add(); }
    void cmdAddAll_Click();
    void cmdRemove_Click();

    QListWidgetItem* entryOf(int32_t subjectID) const;
    void addEntry(int32_t subjectID, int32_t periods);
    void setPeriods(QListWidgetItem& entry, int32_t periods);
    // Moves periods from available to filled (negative: back).
    void count(int32_t periods);
    void storeList();

    int32_t available = 0;
    int32_t filled = 0;
};
