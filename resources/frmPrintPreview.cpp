#include "resources/frmPrintPreview.h"

#include "platform/DialogFrame.h"
#include "platform/MsgBox.h"
#include "platform/Shell.h"
#include "platform/WindowPlacement.h"
#include "resources/PrintPageView.h"
#include "store/ModMain.h"
#include "store/PrintData.h"
#include "store/TimetableText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kSerif = QStringLiteral("Times New Roman");
const QString kStartSize = QStringLiteral("1000");
constexpr int kTypingPause = 400; // ms without a change before a size box rebuilds
constexpr double kTitleRowHeight = 420; // one line of 14-point bold text
constexpr double kHeadingRowHeight = 720; // half an inch
constexpr double kWidthBound = 2000;
constexpr double kHeightBound = 3000;
constexpr double kStep = 10;

// A number in a box, as typed: blanks around it and an exponent are fine;
// anything else (an empty box included) is none.
std::optional<double> NumberIn(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

QString Decimal(double value)
{
    return QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest);
}

PrintDocument::Table TitleTable(const PrintData::Sheet& sheet, double width)
{
    PrintDocument::Table title;
    title.columnWidths = {width * (sheet.columns + 1)}; // as wide as the grid
    title.rowHeights = {kTitleRowHeight};
    title.rows = {{sheet.name}};
    title.style = {kSerif, 14, true};
    return title;
}

// The heading row comes again at the top of every part of a split grid.
PrintDocument::Table GridTable(PrintData::Sheet&& sheet, double width, double height)
{
    PrintDocument::Table grid;
    grid.columnWidths.assign(size_t(sheet.columns) + 1, width);
    grid.rowHeights.assign(sheet.rows.size(), height);
    if (!grid.rowHeights.empty()) grid.rowHeights.front() = kHeadingRowHeight;
    grid.rows = std::move(sheet.rows);
    grid.style = {kSerif, 12, false};
    grid.borders = true;
    grid.headingRows = 1;
    return grid;
}

bool SystemPrintDialog(QPrinter& printer, QWidget* parent, int pages)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, pages);
    return dialog.exec() == QDialog::Accepted;
}

frmPrintPreview::PrintDialog& PrintDialogInUse()
{
    static frmPrintPreview::PrintDialog dialog;
    return dialog;
}

QComboBox* List(QWidget* parent, const char* name, const QStringList& entries)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->addItems(entries);
    list->setCurrentIndex(-1); // nothing chosen until the window loads
    return list;
}

QToolButton* Arrow(QWidget* parent, const char* name, Qt::ArrowType type)
{
    auto* arrow = new QToolButton(parent);
    arrow->setObjectName(QString::fromLatin1(name));
    arrow->setArrowType(type);
    arrow->setFixedSize(18, 13);
    arrow->setAutoRepeat(true);
    return arrow;
}

} // namespace

frmPrintPreview::frmPrintPreview(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrintPreview"));
    setWindowTitle(QStringLiteral("Print Preview"));
    DialogFrame::CloseButtonOnly(*this);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* panels = new QHBoxLayout;
    panels->setContentsMargins(8, 8, 8, 0);
    vp = new PrintPageView(this);
    vp->setObjectName(QStringLiteral("vp"));
    vp->SetDocument(&document);
    panels->addWidget(vp, 1);
    panels->addWidget(buildSettings());
    layout->addLayout(panels, 1);
    layout->addWidget(buildButtonBar());
    // A page and its settings side by side, as far as the screen has room.
    resize(QSize(1060, 760).boundedTo(WindowPlacement::RoomOnScreen(*this)));
    rebuildTimer.setSingleShot(true);
    connect(&rebuildTimer, &QTimer::timeout, this, [this] { DoPrintPreview(); });
    connectHandlers();
    Form_Load();
}

QWidget* frmPrintPreview::buildSettings()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("fraSettings"));
    panel->setFixedWidth(210);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(10, 0, 0, 0);
    auto labelled = [panel, column](const QString& caption, QWidget* control) {
        auto* label = new QLabel(caption, panel);
        label->setBuddy(control);
        column->addWidget(label);
        column->addWidget(control);
        column->addSpacing(8);
        return label;
    };
    cboToPrint = List(panel, "cboToPrint", {QStringLiteral("Current timetable"), QStringLiteral("All timetables")});
    labelled(QStringLiteral("Items to Print:"), cboToPrint);
    cboLayout = List(panel, "cboLayout",
                     {QStringLiteral("Size to fit page"), QStringLiteral("2 Columns"), QStringLiteral("3 Columns"),
                      QStringLiteral("4 Columns")});
    labelled(QStringLiteral("Print Layout:"), cboLayout);
    labelled(QStringLiteral("Timetable Width:"),
             numberBox(txtColumnWidth, updownColumnWidth, QStringLiteral("ColumnWidth")));
    labelled(QStringLiteral("Timetable Height:"),
             numberBox(txtRowHeight, updownRowHeight, QStringLiteral("RowHeight")));
    cboOrientation = List(panel, "cboOrientation", {QStringLiteral("Portrait"), QStringLiteral("Landscape")});
    labelled(QStringLiteral("Paper Orientation:"), cboOrientation);
    chkShowGuides = new QCheckBox(QStringLiteral("Show Paper Guides"), panel);
    chkShowGuides->setObjectName(QStringLiteral("chkShowGuides"));
    column->addWidget(chkShowGuides);
    column->addSpacing(16);
    // Printing always goes to the printer; the print dialog offers a PDF file.
    cboPrintTo = List(panel, "cboPrintTo", {QStringLiteral("Printer"), QStringLiteral("PDF"), QStringLiteral("HTML")});
    lblPrintTo = labelled(QStringLiteral("Print to:"), cboPrintTo);
    lblPrintTo->setEnabled(false);
    cboPrintTo->setEnabled(false);
    column->addStretch(1);
    return panel;
}

// A text box with its up-down button beside it.
QWidget* frmPrintPreview::numberBox(QLineEdit*& box, QWidget*& updown, const QString& name)
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    box = new QLineEdit(kStartSize, row);
    box->setObjectName(QStringLiteral("txt") + name);
    layout->addWidget(box, 1);
    updown = new QWidget(row);
    updown->setObjectName(QStringLiteral("updown") + name);
    auto* arrows = new QVBoxLayout(updown);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    arrows->addWidget(Arrow(updown, "up", Qt::UpArrow));
    arrows->addWidget(Arrow(updown, "down", Qt::DownArrow));
    layout->addWidget(updown);
    return row;
}

QWidget* frmPrintPreview::buildButtonBar()
{
    buttonBar = new QWidget(this);
    buttonBar->setObjectName(QStringLiteral("fraButtons"));
    buttonBar->setFixedHeight(48);
    cmdPrint = new QPushButton(QStringLiteral("&Print"), buttonBar);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdCancel = new QPushButton(QStringLiteral("Close"), buttonBar);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton* b : {cmdPrint, cmdCancel})
        b->setFixedSize(std::max(b->sizeHint().width(), 90), b->sizeHint().height());
    cmdPrint->setDefault(true);
    return buttonBar;
}

void frmPrintPreview::connectHandlers()
{
    auto onChoice = [this](QComboBox* list, void (frmPrintPreview::*handler)()) {
        connect(list, &QComboBox::currentIndexChanged, this, [this, handler] { (this->*handler)(); });
    };
    onChoice(cboLayout, &frmPrintPreview::cboLayout_Click);
    onChoice(cboOrientation, &frmPrintPreview::cboOrientation_Click);
    onChoice(cboToPrint, &frmPrintPreview::cboToPrint_Click);
    connect(chkShowGuides, &QCheckBox::toggled, this, [this] { chkShowGuides_Click(); });
    connect(txtColumnWidth, &QLineEdit::textChanged, this, [this] { txtColumnWidth_Change(); });
    connect(txtRowHeight, &QLineEdit::textChanged, this, [this] { txtRowHeight_Change(); });
    auto onArrow = [this](QWidget* updown, const char* arrow, void (frmPrintPreview::*handler)()) {
        auto* button = updown->findChild<QToolButton*>(QString::fromLatin1(arrow));
        connect(button, &QToolButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    onArrow(updownColumnWidth, "up", &frmPrintPreview::updownColumnWidth_UpClick);
    onArrow(updownColumnWidth, "down", &frmPrintPreview::updownColumnWidth_DownClick);
    onArrow(updownRowHeight, "up", &frmPrintPreview::updownRowHeight_UpClick);
    onArrow(updownRowHeight, "down", &frmPrintPreview::updownRowHeight_DownClick);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

// Each choice runs its handler, so the document is built several times
// while loading; the last build, fitted to the shown timetable's own
// orientation, is the one shown.
void frmPrintPreview::Form_Load()
{
    txtColumnWidth->setText(kStartSize);
    cboOrientation->setCurrentIndex(0);
    cboLayout->setCurrentIndex(0);
    cboToPrint->setCurrentIndex(0);
    cboPrintTo->setCurrentIndex(0);
    DoPrintPreview();
    cboOrientation_Click();
}

void frmPrintPreview::DoPrintPreview()
{
    if (cboLayout->currentIndex() < 0 || cboToPrint->currentIndex() < 0 || cboOrientation->currentIndex() < 0) return;
    const Shell::HourglassGuard busy;
    rebuildTimer.stop(); // this build takes the boxes as they stand
    document.StartDoc();
    document.SetColumns(cboLayout->currentIndex() + 1);
    if (cboToPrint->currentIndex() == 0)
        PrintTimetable(ModMain::TimetableID);
    else
        printAllTimetables();
    document.EndDoc();
    ++builds;
    vp->DocumentChanged();
}

// One timetable to a page, or to a column when pages have several.
void frmPrintPreview::printAllTimetables()
{
    std::vector<PrintData::PrintedTimetable> all = PrintData::ReadAllTimetables();
    for (size_t i = 0; i < all.size(); ++i) {
        TimeOnTop = all[i].row.timeOnTop;
        appendTimetable(std::move(all[i].sheet));
        if (i + 1 == all.size()) break;
        if (document.Columns() > 1)
            document.NewColumn();
        else
            document.NewPage();
    }
}

void frmPrintPreview::PrintTimetable(int32_t TimetableID)
{
    QString type;
    if (const auto row = PrintData::ReadTimetableRow(TimetableID)) {
        type = row->type;
        TimeOnTop = row->timeOnTop;
    }
    appendTimetable(PrintData::ReadSheet(TimetableID, type, TimeOnTop));
}

// The title line, a blank line and the grid.
void frmPrintPreview::appendTimetable(PrintData::Sheet&& sheet)
{
    const double width = NumberIn(txtColumnWidth->text()).value_or(0);
    const double height = NumberIn(txtRowHeight->text()).value_or(0);
    PrintDocument::Table title = TitleTable(sheet, width);
    document.AddTitledTable(std::move(title), GridTable(std::move(sheet), width, height));
}

// A new layout is always built, with the width fitted to it even when
// that width is out of the box's range: otherwise the list would name a
// layout that neither the preview nor the paper shows.
void frmPrintPreview::cboLayout_Click()
{
    if (cboLayout->currentIndex() < 0) return;
    fitWidth();
    DoPrintPreview();
}

// Fits the grid to the page's column: the shown timetable's periods or
// days, counted in the orientation laid out last. The caller rebuilds, so
// the width box's own rebuild is held back.
void frmPrintPreview::fitWidth()
{
    const int columns = cboLayout->currentIndex() + 1;
    const int32_t n = TimeOnTop ? ModMain::GetTotalTimeTitlesForTimetable(ModMain::TimetableID)
                                : ModMain::GetTotalDayTitlesForTimetable(ModMain::TimetableID);
    const double room = document.PageWidth() - document.ColumnSpacing() * columns - document.MarginLeft()
        - document.MarginRight();
    const QScopedValueRollback quiet(fitting, true);
    txtColumnWidth->setText(Decimal(std::floor(room / columns / (n + 1))));
}

void frmPrintPreview::cboOrientation_Click()
{
    document.SetOrientation(cboOrientation->currentText() == QLatin1String("Landscape") ? QPageLayout::Landscape
                                                                                        : QPageLayout::Portrait);
    cboLayout_Click();
}

void frmPrintPreview::cboToPrint_Click()
{
    DoPrintPreview();
}

void frmPrintPreview::chkShowGuides_Click()
{
    vp->SetPaperGuides(chkShowGuides->isChecked());
}

void frmPrintPreview::txtColumnWidth_Change()
{
    sizeBoxChanged(txtColumnWidth, kWidthBound);
}

void frmPrintPreview::txtRowHeight_Change()
{
    sizeBoxChanged(txtRowHeight, kHeightBound);
}

// A box that does not hold a number starts again at 1000, which runs this
// handler once more. A value out of range stays in the box without a
// rebuild, and the next rebuild uses it. Typing and the arrows rebuild once
// the changes pause, as a rebuild of many timetables takes a while; a width
// fitted to the layout is built by the layout's handler.
void frmPrintPreview::sizeBoxChanged(QLineEdit* box, double upperBound)
{
    if (fitting) return;
    if (!NumberIn(box->text())) box->setText(kStartSize);
    const double value = NumberIn(box->text()).value_or(0);
    if (value > 10 && value < upperBound)
        rebuildTimer.start(Shell::Interval(kTypingPause));
    else
        rebuildTimer.stop();
}

void frmPrintPreview::Step(QLineEdit* box, double by)
{
    box->setText(Decimal(NumberIn(box->text()).value_or(0) + by));
}

void frmPrintPreview::updownColumnWidth_UpClick()
{
    Step(txtColumnWidth, kStep);
}

void frmPrintPreview::updownColumnWidth_DownClick()
{
    Step(txtColumnWidth, -kStep);
}

void frmPrintPreview::updownRowHeight_UpClick()
{
    Step(txtRowHeight, kStep);
}

void frmPrintPreview::updownRowHeight_DownClick()
{
    Step(txtRowHeight, -kStep);
}

void frmPrintPreview::cmdPrint_Click()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageLayout(document.PageLayout());
    printer.setDocName(QStringLiteral("Timetables"));
    const PrintDialog& ask = PrintDialogInUse();
    printer.setFromTo(0, 0); // every page, unless the dialog chooses some
    if (!(ask ? ask(printer, this) : SystemPrintDialog(printer, this, document.PageCount()))) return;
    // The pages are laid out for the preview's paper: another paper or
    // orientation chosen in the dialog would cut them.
    printer.setFullPage(true);
    printer.setPageLayout(document.PageLayout());
    if (!document.Print(printer, printer.fromPage(), printer.toPage()))
        MsgBox::Show(QStringLiteral("The timetables could not be printed."), MsgBox::vbExclamation | MsgBox::vbOKOnly);
}

void frmPrintPreview::cmdCancel_Click()
{
    close();
}

void frmPrintPreview::SetPrintDialog(PrintDialog dialog)
{
    PrintDialogInUse() = std::move(dialog);
}

void frmPrintPreview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

// Close keeps 400 twips from the right edge; Print stands a fifth of its
// own width to the left of Close.
void frmPrintPreview::Form_Resize()
{
    const double pixelsPerTwip = logicalDpiX() / 1440.0;
    const int top = (buttonBar->height() - cmdCancel->height()) / 2;
    const int cancelLeft = width() - cmdCancel->width() - int(std::lround(400 * pixelsPerTwip));
    cmdCancel->move(cancelLeft, top);
    cmdPrint->move(cancelLeft - cmdPrint->width() - cmdPrint->width() / 5, top);
}
