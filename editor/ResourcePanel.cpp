/*
 * Builds one framed list panel for an entity kind and turns presses on its list grid into signals.
 * The constructor places the frame at its designed spot, converted from twips to pixels, with a
 * title strip above the list grid. It then parents the panel object to the frame and connects the
 * grid's MouseDown. Refill and RefreshSelection hand the grid and kind to ResourceLists. The
 * remaining methods read the grid back: the first ticked row, how far the name column falls short,
 * and a row's entity id.
 */
#include "editor/ResourcePanel.h"

#include "editor/ResourceLists.h"
#include "platform/FlexGrid.h"
#include "store/Common.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The grid reports positions and sizes in twips; dividing by this gives pixels.
constexpr int kTwips = FlexGrid::TwipsPerPixel;
// Button codes as the grid's MouseDown reports them.
constexpr int kLeftButton = 1, kRightButton = 2;

QRect toPixels(const QRect& twips)
{
    // Integer division drops each remainder; with kTwips 15, for example, an x of 1507 twips
    // becomes pixel 100.
    return {twips.x() / kTwips, twips.y() / kTwips, twips.width() / kTwips, twips.height() / kTwips};
}

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

ResourcePanel::ResourcePanel(ModMain::EntityKind kind, const QString& plural, const QString& nameLabelName,
                             const QString& nameLabelText, const QRect& placeTwips, QWidget* listArea)
    : kind_(kind)
{
    // buildPanel must come first, because setParent needs panel_ and forwardPresses needs list_.
    buildPanel(plural, nameLabelName, nameLabelText, placeTwips, listArea);
    // It lives as long as its widgets and goes after them.
    setParent(panel_);
    forwardPresses();
}

void ResourcePanel::buildPanel(const QString& plural, const QString& nameLabelName, const QString& nameLabelText,
                               const QRect& placeTwips, QWidget* listArea)
{
    const QString kind = ModMain::TypeName(kind_);
    auto* frame = new QFrame(listArea);
    frame->setObjectName(QStringLiteral("c1") + plural);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setGeometry(toPixels(placeTwips));
    // Read back after setGeometry, so it is in pixels relative to listArea.
    designRight_ = frame->geometry().x() + frame->geometry().width();
    panel_ = frame;
    auto* column = new QVBoxLayout(panel_);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);

    auto* listPanel = new QWidget(panel_);
    listPanel->setObjectName(QStringLiteral("c1%1List").arg(kind));
    auto* listBox = new QVBoxLayout(listPanel);
    listBox->setContentsMargins(0, 0, 0, 0);
    list_ = new FlexGrid(listPanel);
    list_->setObjectName(QStringLiteral("g%1").arg(kind));
    list_->SetStretchCol(ResourceLists::NameCol); // names are not cut while the panel has room
    list_->SetOneLineCells(true);
    listBox->addWidget(list_);

    // The title sits above the list, and only the list gets stretch factor 1, so it alone takes
    // any extra height.
    column->addWidget(buildTitle(plural, nameLabelName, nameLabelText));
    column->addWidget(listPanel, 1);
}

// The caption over the name box with its label.
QWidget* ResourcePanel::buildTitle(const QString& plural, const QString& nameLabelName, const QString& nameLabelText)
{
    const QString kind = ModMain::TypeName(kind_);
    auto* title = new QWidget(panel_);
    title->setObjectName(QStringLiteral("c1%1Title").arg(kind));
    auto* strip = new QGridLayout(title);
    strip->setContentsMargins(2, 0, 2, 0);
    QLabel* caption = addLabel(title, QStringLiteral("lbl") + plural, plural);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    strip->addWidget(caption, 0, 0, 1, 2);
    strip->addWidget(addLabel(title, nameLabelName, nameLabelText), 1, 0);
    nameBox_ = new NameEdit(title);
    nameBox_->setObjectName(QStringLiteral("txt%1Name").arg(kind));
    strip->addWidget(nameBox_, 1, 1);
    return title;
}

void ResourcePanel::forwardPresses()
{
    connect(list_, &FlexGrid::MouseDown, this, [this](int button, int shift, double x, double y) {
        // The pressed cell is made current first, so the row read next is the pressed one; that
        // row is kept before Pressed is emitted to listeners.
        makePressedCellCurrent(x, y);
        const int row = list_->Row();
        emit Pressed(button, shift, x, y);
        // Row 0 is the header and -1 means no current row; such presses go out only as Pressed.
        if (row < 1) return;
        if (button == kRightButton)
            emit RightPressed(row);
        else if (button == kLeftButton && list_->Col() == ResourceLists::SelCol)
            emit TickPressed(row);
    });
}

// Shift or Ctrl with a press extends a grid's block and leaves its current
// cell where it was; in a list every press is about the cell pressed alone.
void ResourcePanel::makePressedCellCurrent(double xTwips, double yTwips)
{
    // Rounds the twips position to the nearest pixel to find the cell under it in the view.
    const QPoint at(int(std::lround(xTwips / kTwips)), int(std::lround(yTwips / kTwips)));
    const QModelIndex pressed = list_->indexAt(at);
    // A press outside every cell or on a fixed cell leaves the current cell as it was.
    if (!pressed.isValid() || list_->IsFixedCell(pressed.row(), pressed.column())) return;
    list_->SetRow(pressed.row());
    list_->SetCol(pressed.column());
}

void ResourcePanel::Refill()
{
    ResourceLists::Refill(*list_, kind_);
}

void ResourcePanel::RefreshSelection(int32_t slotID, int32_t projectPeriodID, int32_t projectDayID)
{
    ResourceLists::RefreshSelection(*list_, kind_, slotID, projectPeriodID, projectDayID);
}

void ResourcePanel::ShowTicked()
{
    // Starts below the header and returns at the first ticked row, so only that row is scrolled
    // into view.
    for (int r = 1; r < list_->Rows(); ++r)
        if (list_->CellCheckedAt(r, ResourceLists::SelCol) == FlexGrid::Checked) {
            list_->ShowCell(r, ResourceLists::NameCol);
            return;
        }
}

int ResourcePanel::NameColumnShortfall() const
{
    // FitColWidth is in twips and columnWidth in pixels; with kTwips 15, a fit of 1800 twips is
    // 120 px, and a width of 100 gives a shortfall of 20.
    return list_->FitColWidth(ResourceLists::NameCol) / kTwips - list_->columnWidth(ResourceLists::NameCol);
}

int32_t ResourcePanel::EntityAt(int row) const
{
    // The row data holds the entity id given when the row was appended.
    return Common::ToLong(list_->RowData(row));
}
