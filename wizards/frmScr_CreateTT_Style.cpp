/*
 * Builds the style step of the Create Timetable wizard: it lists the styles from
 * ModMain::StyleChoices and restores or defaults the selection. It shows a drawn preview for the
 * selected row, and on Next stores the chosen style's id in WizardStyleID. Previews are matched to
 * rows by position, not by style id.
 */
#include "wizards/frmScr_CreateTT_Style.h"

#include "store/CreateTimetable.h"
#include "store/ModMain.h"
#include "store/ui/CommonLists.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>

namespace {

struct PreviewLook {
    QColor title, heading, back;
    const char* family;
};

// A small timetable drawn in a look: a title, a heading row and column, cells.
QPixmap preview(const PreviewLook& look)
{
    QPixmap pixmap(180, 120);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setFont(QFont(QString::fromLatin1(look.family), 9, QFont::Bold));
    p.setPen(look.title);
    p.drawText(QRect(0, 2, 180, 18), Qt::AlignCenter, QStringLiteral("Class 7A"));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) {
            const QRect cell(6 + c * 34, 22 + r * 24, 34, 24);
            const bool heading = r == 0 || c == 0;
            // Heading cells take the back colour; body cells where (r + c) % 3 is 0 take a lighter
            // tint, e.g. r 1, c 2, while r 1, c 1 stays white. Five 34-pixel columns from x 6 end
            // at 176, inside the 180 width.
            p.fillRect(cell, heading ? look.back : ((r + c) % 3 == 0 ? look.back.lighter(115) : Qt::white));
            p.setPen(look.heading);
            p.drawRect(cell);
        }
    return pixmap;
}

} // namespace

frmScr_CreateTT_Style::frmScr_CreateTT_Style(QWidget* parent)
    : WizardStep(WizardState::Project(), QStringLiteral("frmScr_CreateTT_Style"),
                 QStringLiteral("Choose the timetable style"), parent)
{
    // Made before buildControls, which sizes the preview label from the first image.
    picPreviewImage = {preview({Qt::black, Qt::darkGray, QColor(224, 244, 250), "Sans Serif"}),
                       preview({QColor(0, 0, 128), QColor(0, 0, 128), QColor(224, 224, 224), "Serif"}),
                       preview({Qt::black, Qt::black, QColor(255, 240, 200), "Sans Serif"})};
    buildControls();
    // Connected before Form_Load, so the row it selects already fires the handler and shows a
    // preview.
    connect(lstStyle, &QListWidget::currentRowChanged, this, [this] { lstStyle_Click(); });
    Form_Load();
}

void frmScr_CreateTT_Style::buildControls()
{
    SetMessage(QStringLiteral("Choose the style of your timetable."));
    auto* lblStyle = new QLabel(QStringLiteral("Select the style:"), this);
    lblStyle->setObjectName(QStringLiteral("lblStyle"));
    auto* lblPreview = new QLabel(QStringLiteral("Preview:"), this);
    lblPreview->setObjectName(QStringLiteral("lblPreview"));
    lstStyle = new QListWidget(this);
    lstStyle->setObjectName(QStringLiteral("lstStyle"));
    picPreview = new QLabel(this);
    picPreview->setObjectName(QStringLiteral("picPreview"));
    picPreview->setFixedSize(picPreviewImage[0].size());
    picPreview->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout;
    grid->addWidget(lblStyle, 0, 0);
    grid->addWidget(lblPreview, 0, 1);
    grid->addWidget(lstStyle, 1, 0);
    grid->addWidget(picPreview, 1, 1, Qt::AlignTop);
    Body()->addLayout(grid, 1);
}

void frmScr_CreateTT_Style::Form_Load()
{
    lstStyle->clear();
    for (const ModMain::StyleChoice& s : ModMain::StyleChoices()) Common::AddItem(*lstStyle, s.name, s.id);
    // -1 means no earlier choice; otherwise the stored id is looked up in the list's item data.
    if (ModMain::WizardStyleID != -1)
        Common::SelectCombo_ItemData(*lstStyle, ModMain::WizardStyleID);
    else if (lstStyle->count() > 0)
        lstStyle->setCurrentRow(0);
}

void frmScr_CreateTT_Style::lstStyle_Click()
{
    const int row = lstStyle->currentRow();
    // Rows past the third image, and -1 when the list is empty or cleared, leave the preview
    // blank.
    if (row >= 0 && size_t(row) < picPreviewImage.size())
        picPreview->setPixmap(picPreviewImage[size_t(row)]);
    else
        picPreview->clear();
}

void frmScr_CreateTT_Style::cmdNext_Click()
{
    // With nothing picked the first style stands, so the id is always a listed one.
    if (lstStyle->currentRow() < 0 && lstStyle->count() > 0) lstStyle->setCurrentRow(0);
    // An empty list stores -1.
    ModMain::WizardStyleID = lstStyle->currentRow() < 0 ? -1 : Common::ItemData(*lstStyle, lstStyle->currentRow());
    Advance();
}
