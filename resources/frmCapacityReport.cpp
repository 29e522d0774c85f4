#include "resources/frmCapacityReport.h"

#include "platform/DialogFrame.h"
#include "platform/FlexGrid.h"
#include "platform/UserText.h"
#include "platform/WindowPlacement.h"
#include "store/CapacityReport.h"

#include <QFontMetrics>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kNameCol = 0;
constexpr int kPeriodsCol = 1;
constexpr QSize kDesignSize(380, 420);

// The pixels a text needs across, measured on no more of it than the
// screen's width can show: a longer name is shortened in its cell anyway.
int textPixels(const QFontMetrics& metrics, const QString& text, int screenWidth)
{
    return metrics.horizontalAdvance(UserText::ShownOnOneLine(text, UserText::OneLineRoom(screenWidth, metrics)));
}

// The column's design width, or wider where a text needs it (with the
// cell's margins and its grid line), up to the width of the screen.
void fitColumn(FlexGrid& g, int col, int designTwips, int screenWidth)
{
    const int padding = 2 * UserText::EntryTextMargin(g) + 1;
    int pixels = 0;
    for (int r = 0; r < g.Rows(); ++r)
        pixels = std::max(pixels, textPixels(g.fontMetrics(), g.TextMatrix(r, col), screenWidth) + padding);
    g.SetColWidth(col, std::max(designTwips, std::min(pixels, screenWidth) * FlexGrid::TwipsPerPixel));
}

} // namespace

frmCapacityReport::frmCapacityReport(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCapacityReport"));
    setWindowTitle(QStringLiteral("Capacity Report"));
    DialogFrame::CloseButtonOnly(*this);
    Label2 = new QLabel(QStringLiteral("Tutor Capacity Report:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    g = new FlexGrid(this);
    g->setObjectName(QStringLiteral("g"));
    g->SetOneLineCells(true);
    cmdCancel = new QPushButton(QStringLiteral("Close"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setDefault(true);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addWidget(g, 1);
    layout->addLayout(buttons);
    Form_Load();
    fitToNames();
}

// Wide enough for both columns whole, up to three quarters of the screen's
// free width; a name wider than that is shortened with "…" in the name
// column, which takes what the periods column leaves (the cell's tip shows
// the name whole).
void frmCapacityReport::fitToNames()
{
    g->SetStretchCol(kNameCol);
    const QSize room = WindowPlacement::RoomOnScreen(*this);
    const int columnsPixels = (g->ColWidth(kNameCol) + g->ColWidth(kPeriodsCol)) / FlexGrid::TwipsPerPixel;
    const int widest = std::max(kDesignSize.width(), room.width() * 3 / 4);
    const QSize wanted(std::clamp(columnsPixels + 60, kDesignSize.width(), widest), kDesignSize.height());
    resize(wanted.boundedTo(room));
}

// A project without tutors still shows one empty body row under the titles.
void frmCapacityReport::Form_Load()
{
    const std::vector<ModMain::TutorLoad> loads = ModMain::TutorCapacity();
    g->SetCols(2);
    g->SetFixedCols(0);
    g->SetFixedRows(1);
    g->SetRows(1 + std::max<int>(1, int(loads.size())));
    g->SetTextMatrix(0, kNameCol, QStringLiteral("Tutor Name"));
    g->SetTextMatrix(0, kPeriodsCol, QStringLiteral("Periods Teaching"));
    for (int i = 0; i < int(loads.size()); ++i) {
        g->SetTextMatrix(1 + i, kNameCol, loads[size_t(i)].name);
        g->SetTextMatrix(1 + i, kPeriodsCol, QString::number(loads[size_t(i)].periods));
    }
    const int screenWidth = WindowPlacement::RoomOnScreen(*this).width();
    fitColumn(*g, kNameCol, 2800, screenWidth);
    fitColumn(*g, kPeriodsCol, 1500, screenWidth);
}
