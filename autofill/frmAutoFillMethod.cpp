/*
 * Shows and edits one fill method. The constructor lays out a name row, a grid of four 0..10
 * sliders and an OK/Cancel row. Form_Load then reads the method for glDialogID, and display copies
 * it into the widgets. OK reads the widgets back through shown() and adds or updates the row
 * before accepting; Cancel rejects and stores nothing.
 */
#include "autofill/frmAutoFillMethod.h"

#include "platform/DialogFrame.h"

#include "store/ModMain.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

frmAutoFillMethod::frmAutoFillMethod(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAutoFillMethod"));
    setWindowTitle(QStringLiteral("Method Details"));
    DialogFrame::CloseButtonOnly(*this);

    txtName = new NameEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("Method Name:"), this));
    nameRow->addWidget(txtName, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addWidget(buildSliders());
    layout->addStretch(1);
    layout->addWidget(buildButtons());
    setMinimumWidth(560);
    // Loaded last, because display writes into the name field and sliders created above.
    Form_Load();
}

QWidget* frmAutoFillMethod::buildSliders()
{
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 8, 0, 8);
    grid->setVerticalSpacing(14);
    sTutor = addSlider(*grid, 0, QStringLiteral("sTutor"), QStringLiteral("tutors"));
    sRoom = addSlider(*grid, 1, QStringLiteral("sRoom"), QStringLiteral("rooms"));
    sSubject = addSlider(*grid, 2, QStringLiteral("sSubject"), QStringLiteral("subjects"));
    sClass = addSlider(*grid, 3, QStringLiteral("sClass"), QStringLiteral("classes"));
    // Only the slider column stretches, so the labels on each side keep their width.
    grid->setColumnStretch(1, 1);
    return panel;
}

QSlider* frmAutoFillMethod::addSlider(QGridLayout& grid, int row, const QString& name, const QString& kind)
{
    auto* slider = new QSlider(Qt::Horizontal, grid.parentWidget());
    slider->setObjectName(name);
    // A page step of 1 makes a click on the track move by a single setting, matching the one tick
    // per value.
    slider->setRange(0, 10);
    slider->setPageStep(1);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    slider->setMinimumWidth(160);
    grid.addWidget(new QLabel(QStringLiteral("Group ") + kind + QStringLiteral(" together"), grid.parentWidget()), row,
                   0);
    grid.addWidget(slider, row, 1);
    grid.addWidget(new QLabel(QStringLiteral("Seperate ") + kind + QStringLiteral(" apart"), grid.parentWidget()), row,
                   2);
    return slider;
}

QWidget* frmAutoFillMethod::buildButtons()
{
    auto* row = new QWidget(this);
    cmdOK = new QPushButton(QStringLiteral("OK"), row);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK answers Enter.
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), row);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // Cancel closes through reject, leaving the stored method and glDialogID unchanged.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addWidget(cmdOK);
    layout->addWidget(cmdCancel);
    return row;
}

void frmAutoFillMethod::Form_Load()
{
    // A missing row shows as a new method, but OK still updates by id.
    const auto method = ModMain::glDialogID == -1 ? std::nullopt : ModMain::ReadFillMethod(ModMain::glDialogID);
    // Without a stored method, the values of a default-constructed FillMethod are shown.
    display(method.value_or(ModMain::FillMethod{}));
}

void frmAutoFillMethod::display(const ModMain::FillMethod& method)
{
    txtName->SetName(method.name);
    sTutor->setValue(method.TutorSet);
    sRoom->setValue(method.RoomSet);
    sSubject->setValue(method.SubjectSet);
    sClass->setValue(method.ClassSet);
}

ModMain::FillMethod frmAutoFillMethod::shown() const
{
    // The brace order must follow FillMethod's member order: the name, then the tutor, room,
    // subject and class settings, the same order display reads them in.
    return {txtName->Name(), sTutor->value(), sRoom->value(), sSubject->value(), sClass->value()};
}

void frmAutoFillMethod::cmdOK_Click()
{
    if (ModMain::glDialogID == -1)
        ModMain::glDialogID = ModMain::AddFillMethod(shown());
    else
        ModMain::UpdateFillMethod(ModMain::glDialogID, shown());
    accept();
}
