#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;

// The clash question: a tutor or room about to be assigned to a cell is
// already busy at that time in another timetable. Yes lets the clash occur;
// No, Enter, Escape and the close box refuse it; Details lists the other
// timetables and asks again. Each button records its answer in the shared
// clash globals and closes the dialog.
class frmClash : public QDialog {
    Q_OBJECT
public:
    explicit frmClash(QWidget* parent = nullptr);

    void cmdDetails_Click();
    void cmdYes_Click();
    void cmdNo_Click();

    QLabel* picIcon = nullptr;
    QLabel* lblMessage = nullptr;
    QCheckBox* chkDontShow = nullptr;
    QPushButton* cmdDetails = nullptr;
    QPushButton* cmdYes = nullptr;
    QPushButton* cmdNo = nullptr;

protected:
    // Escape and the close box answer No.
    void reject() override;

private:
    void answer(bool accept);
};

namespace ModMain {

// Asks whether the clash may occur; sType is "Tutor" or "Room", the busy
// slots are items 1..BusySlotCount. AllowFutureClashes gives the check
// box's starting state and receives its state at the close. The box is only
// remembered: the question is asked whatever it says.
bool AllowClash(const QString& sType, int32_t ID, const std::vector<int32_t>& BusySlotID, int32_t BusySlotCount,
                bool& AllowFutureClashes, QWidget* parent = nullptr);

// The "AllowClashes" setting: the box's state at the last clash question.
bool AllowClashesSetting();
void SaveAllowClashesSetting(bool allow);

} // namespace ModMain
