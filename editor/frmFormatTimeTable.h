#pragma once

#include <QDialog>

class MainWindow;
class QComboBox;
class QPushButton;

// Timetable Format: the shown timetable's orientation and 12- or 24-hour
// period titles. OK stores both and reloads the timetable, so the grid
// follows at once.
class frmFormatTimeTable : public QDialog {
    Q_OBJECT
public:
    explicit frmFormatTimeTable(MainWindow& main);

    void cmdOk_Click();

    QComboBox* cboAxis = nullptr;
    QComboBox* cboTimeFormat = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void buildControls();
    void Form_Load();

    MainWindow& main;
};
