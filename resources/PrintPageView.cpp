/*
 * Shows one page of a PrintDocument on a PageCanvas that sits inside a Desk scroll area, under a
 * toolbar. Every change to the document, page, zoom or guides ends in refresh, which hands the
 * canvas a fresh PageShown and updates the labels and the page actions. Zoom is held as a percent,
 * where 100 is the paper's real size, and Scale turns it into pixels per twip through the screen's
 * logical DPI. While a fit mode is set, refit works the percent out again whenever the desk
 * resizes or the document changes; ZoomIn and ZoomOut set the mode to None, so their percent
 * stays.
 */
#include "resources/PrintPageView.h"

#include "resources/PrintDocument.h"

#include <QAction>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace {

constexpr int kDesk = 12; // pixels of desk around the page
// Kept ascending, because ZoomIn and ZoomOut search it with upper_bound and lower_bound.
constexpr std::array<double, 9> kZoomSteps{25, 33, 50, 75, 100, 125, 150, 200, 300};

// What the canvas draws: the page, and the guides when asked.
struct PageShown {
    const PrintDocument* document = nullptr;
    int page = 0;
    double scale = 0.1; // pixels per twip
    bool guides = false;
};

class PageCanvas : public QWidget {
public:
    // paintEvent fills its whole rect itself, so Qt need not clear the background first.
    explicit PageCanvas(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

    void Show(const PageShown& shown)
    {
        shown_ = shown;
        // The page in pixels plus the desk on each side; at 96 DPI and 100 %, an A4 portrait page
        // of 11906 twips is about 794 pixels wide, so the canvas is about 818.
        resize(pageSize().toSize() + QSize(2 * kDesk, 2 * kDesk));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Dark));
        const QRectF paper(QPointF(kDesk, kDesk), pageSize());
        // The shadow is drawn before the paper so that the paper covers all of it except a 3-pixel
        // offset.
        p.fillRect(paper.translated(3, 3), QColor(80, 80, 80));
        p.fillRect(paper, Qt::white);
        // Without a document, pageSize is empty, so only the desk is painted.
        if (!shown_.document) return;
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setClipRect(paper); // the desk around the paper stays clean
        // Translating first and then scaling maps the twip origin to the paper's corner, which
        // PaintPage requires.
        p.translate(paper.topLeft());
        p.scale(shown_.scale, shown_.scale);
        shown_.document->PaintPage(p, shown_.page);
        if (shown_.guides) paintGuides(p);
    }

private:
    QSizeF pageSize() const
    {
        if (!shown_.document) return {};
        return {shown_.document->PageWidth() * shown_.scale, shown_.document->PageHeight() * shown_.scale};
    }

    void paintGuides(QPainter& p) const
    {
        const PrintDocument& d = *shown_.document;
        // A pen width of 0 is cosmetic: one pixel wide at any zoom.
        QPen pen(QColor(0, 90, 200), 0, Qt::DashLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // One rectangle for each page column, running from the top margin to the bottom margin.
        const double top = d.MarginTop(), height = d.PageHeight() - d.MarginTop() - d.MarginBottom();
        for (int c = 0; c < d.Columns(); ++c) p.drawRect(QRectF(d.ColumnLeft(c), top, d.ColumnWidth(), height));
    }

    PageShown shown_;
};

// Tells its owner when the room for the page changes, so a fitted zoom follows.
class Desk : public QScrollArea {
public:
    Desk(QWidget* parent, std::function<void()> resized) : QScrollArea(parent), resized_(std::move(resized)) {}

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QScrollArea::resizeEvent(e);
        // The base class runs first, so refit reads the new viewport size.
        resized_();
    }

private:
    std::function<void()> resized_;
};

} // namespace

PrintPageView::PrintPageView(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildToolBar());
    // Each resize of the desk re-fits the zoom while a fit mode is on.
    scroll_ = new Desk(this, [this] { refit(); });
    scroll_->setObjectName(QStringLiteral("vpPages"));
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    canvas_ = new PageCanvas(scroll_);
    scroll_->setWidget(canvas_);
    layout->addWidget(scroll_, 1);
    // With no document yet, this shows "Page 1 of 1" and disables both page actions.
    refresh();
}

QToolBar* PrintPageView::buildToolBar()
{
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("vpToolBar"));
    bar->setIconSize({16, 16});
    auto add = [bar](const char* name, const QString& text, const QString& tip, auto act) {
        QAction* a = bar->addAction(text, act);
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(tip);
        return a;
    };
    actPreviousPage = add("actPreviousPage", QStringLiteral("<"), QStringLiteral("Previous page"),
                          [this] { PreviousPage(); });
    lblPage = new QLabel(bar);
    lblPage->setObjectName(QStringLiteral("lblPage"));
    lblPage->setContentsMargins(6, 0, 6, 0);
    bar->addWidget(lblPage);
    actNextPage = add("actNextPage", QStringLiteral(">"), QStringLiteral("Next page"), [this] { NextPage(); });
    bar->addSeparator();
    actZoomOut = add("actZoomOut", QStringLiteral("-"), QStringLiteral("Zoom out"), [this] { ZoomOut(); });
    lblZoom = new QLabel(bar);
    lblZoom->setObjectName(QStringLiteral("lblZoom"));
    lblZoom->setContentsMargins(6, 0, 6, 0);
    bar->addWidget(lblZoom);
    actZoomIn = add("actZoomIn", QStringLiteral("+"), QStringLiteral("Zoom in"), [this] { ZoomIn(); });
    bar->addSeparator();
    actFitWidth = add("actFitWidth", QStringLiteral("Page Width"), QStringLiteral("Fit the page's width"),
                      [this] { FitWidth(); });
    actFitPage = add("actFitPage", QStringLiteral("Whole Page"), QStringLiteral("Show the whole page"),
                     [this] { FitPage(); });
    return bar;
}

void PrintPageView::SetDocument(const PrintDocument* document)
{
    document_ = document;
    DocumentChanged();
}

void PrintPageView::DocumentChanged()
{
    // PageCount is at least 1, so the clamp range 0 to PageCount-1 is never empty.
    page_ = document_ ? std::clamp(page_, 0, document_->PageCount() - 1) : 0;
    refit();
}

void PrintPageView::SetPaperGuides(bool shown)
{
    guides_ = shown;
    refresh();
}

void PrintPageView::SetPage(int page)
{
    if (!document_) return;
    page_ = std::clamp(page, 0, document_->PageCount() - 1);
    // Only the scroll bar is reset; the zoom and the fit mode stay.
    scroll_->verticalScrollBar()->setValue(0); // a new page is read from its top
    refresh();
}

double PrintPageView::Scale() const
{
    // For example, at 96 DPI: 100 % gives 96/1440 ≈ 0.067 pixels per twip, and 150 % gives 0.1.
    return logicalDpiX() / 1440.0 * percent_ / 100.0;
}

int PrintPageView::ZoomPercent() const
{
    return int(std::lround(percent_));
}

void PrintPageView::ZoomIn()
{
    // The half-point margin moves a percent that is already on a step to the next one: 100
    // searches 100.5 and gets 125. Past the last step, a larger fitted percent such as 400 stays
    // as it is.
    const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), percent_ + 0.5);
    SetZoom(next == kZoomSteps.end() ? std::max(percent_, kZoomSteps.back()) : *next, Fit::None);
}

void PrintPageView::ZoomOut()
{
    // The element before lower_bound is the step below: 100 searches 99.5, finds 100, and takes
    // 75; 110 finds 125 and takes 100. Below 25, the percent is kept.
    const auto below = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), percent_ - 0.5);
    SetZoom(below == kZoomSteps.begin() ? std::min(percent_, kZoomSteps.front()) : *(below - 1), Fit::None);
}

void PrintPageView::FitWidth()
{
    // The current percent is only carried over; refit replaces it.
    SetZoom(percent_, Fit::Width);
}

void PrintPageView::FitPage()
{
    SetZoom(percent_, Fit::Page);
}

void PrintPageView::SetZoom(double percent, Fit fit)
{
    percent_ = percent;
    fit_ = fit;
    refit();
}

// A fitted zoom follows the room the desk has and the page's orientation.
void PrintPageView::refit()
{
    if (document_ && fit_ != Fit::None) {
        // Room for the page, with its shadow and a vertical scroll bar when the page is taller.
        const int scrollBar = fit_ == Fit::Width ? scroll_->verticalScrollBar()->sizeHint().width() : 0;
        // The scroll bar's width is taken off only when fitting the width, since the page may then
        // be taller than the room. The extra 4 pixels leave room for the shadow.
        const QSize room = scroll_->maximumViewportSize() - QSize(2 * kDesk + 4 + scrollBar, 2 * kDesk + 4);
        // Pixels per twip at 1 %, so dividing the room by the page's size gives the percent
        // directly.
        const double pixelsPerTwipAtOne = logicalDpiX() / 1440.0 / 100.0;
        const double byWidth = room.width() / (document_->PageWidth() * pixelsPerTwipAtOne);
        const double byHeight = room.height() / (document_->PageHeight() * pixelsPerTwipAtOne);
        // For example, at 96 DPI, 600 pixels of room across an A4 portrait width of 11906 twips
        // gives 600/7.94 ≈ 75.6 %. The 5 % floor keeps a tiny or negative room from producing a
        // zero or negative zoom.
        percent_ = std::max(5.0, fit_ == Fit::Width ? byWidth : std::min(byWidth, byHeight));
    }
    refresh();
}

void PrintPageView::refresh()
{
    // canvas_ is always the PageCanvas made in the constructor.
    static_cast<PageCanvas*>(canvas_)->Show({document_, page_, Scale(), guides_});
    const int pages = document_ ? document_->PageCount() : 1;
    lblPage->setText(QStringLiteral("Page %1 of %2").arg(page_ + 1).arg(pages));
    lblZoom->setText(QStringLiteral("%1%").arg(ZoomPercent()));
    actPreviousPage->setEnabled(page_ > 0);
    actNextPage->setEnabled(page_ + 1 < pages);
}
