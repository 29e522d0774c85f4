#pragma once

#include "platform/NameEdit.h"
#include "store/FillMethods.h"

#include <QDialog>

#include <cstdint>

class QGridLayout;
class QPushButton;
class QSlider;

// "Method Details": one fill method's name and its four settings, each a
// slider from 0 (group together) to 10 (separate apart). Edits the method
// whose id is in glDialogID, or a new one when it is -1; OK on a new method
// leaves the new row's id in glDialogID. OK stores without checks.
class frmAutoFillMethod : public QDialog {
    Q_OBJECT
public:
    explicit frmAutoFillMethod(QWidget* parent = nullptr);

    NameEdit* txtName = nullptr;
    QSlider* sTutor = nullptr;
    QSlider* sRoom = nullptr;
    QSlider* sSubject = nullptr;
    QSlider* sClass = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    QWidget* buildSliders();
    QSlider* addSlider(QGridLayout& grid, int row, const QString& name, const QString& kind);
    QWidget* buildButtons();
    void Form_Load();
    void display(const ModMain::FillMethod& method);
    ModMain::FillMethod shown() const;
    void cmdOK_Click();
};
