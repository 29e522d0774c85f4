#pragma once

#include <QDialog>

class FlexGrid;
class QLabel;
class QPushButton;

// Each tutor with the number of periods he teaches across all timetables.
// Read-only; built afresh at every opening.
class frmCapacityReport : public QDialog {
    Q_OBJECT
public:
    explicit frmCapacityReport(QWidget* parent = nullptr);

    QLabel* Label2 = nullptr;
    FlexGrid* g = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void Form_Load();
    void fitToNames();
};
