#pragma once

#include "platform/NameEdit.h"
#include "wizards/WizardStep.h"

#include <QTime>

#include <optional>
#include <vector>

class QComboBox;
class QListWidget;
class QPushButton;

// The hours step's Custom... sub-screen: a titled list of period boundary
// times, picked from every fifth minute of the day or typed, saved as an
// hour template of the project and taken as the wizard's hours.
class frmScr_Project_CustomHours : public WizardSubScreen {
    Q_OBJECT
public:
    explicit frmScr_Project_CustomHours(QWidget* parent = nullptr);

    void cmdNext_Click() override;
    void cmdAdd_Click();
    void cmdRemove_Click();

    NameEdit* txtTitle = nullptr;
    QComboBox* cboHour = nullptr;
    QPushButton* cmdAdd = nullptr;
    QListWidget* lstHour = nullptr;
    QPushButton* cmdRemove = nullptr;

private:
    void Form_Load();
    // Every entry as a time; at the first that is not one, it is selected,
    // named in a message, and nothing comes back.
    std::optional<std::vector<QTime>> readEntries();
};
