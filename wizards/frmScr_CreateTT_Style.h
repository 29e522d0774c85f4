#pragma once

#include "wizards/WizardStep.h"

#include <QPixmap>

#include <array>

class QLabel;
class QListWidget;

// Picks one of the project's timetable styles, with a preview picture. The
// Create Timetable wizard gives every timetable style 1 and does not show
// this step; it follows the step protocol so that a wizard can.
class frmScr_CreateTT_Style : public WizardStep {
    Q_OBJECT
public:
    explicit frmScr_CreateTT_Style(QWidget* parent = nullptr);

    void cmdNext_Click() override;

    QListWidget* lstStyle = nullptr;
    QLabel* picPreview = nullptr;
    // The preview of the list's first three positions; later ones show none.
    std::array<QPixmap, 3> picPreviewImage;

private:
    void buildControls();
    void Form_Load();
    void lstStyle_Click();
};
