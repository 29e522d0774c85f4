#pragma once

#include <QWidget>

class PrintDocument;
class QAction;
class QLabel;
class QScrollArea;
class QToolBar;

// Shows one page of a print document at a time, on a grey desk, with a
// small toolbar to zoom and to turn pages. Paper guides (the margins and
// the page's columns) are drawn on the page only here, never printed.
class PrintPageView : public QWidget {
public:
    enum class Fit { Width, Page, None };

    explicit PrintPageView(QWidget* parent = nullptr);

    void SetDocument(const PrintDocument* document);
    // After a rebuild: stays on the same page while it exists.
    void DocumentChanged();

    void SetPaperGuides(bool shown);
    bool PaperGuides() const { return guides_; }

    int Page() const { return page_; } // from 0
    void SetPage(int page);
    void NextPage() { SetPage(page_ + 1); }
    void PreviousPage() { SetPage(page_ - 1); }

    // Screen pixels per twip; 100 % is the paper's real size on the screen.
    double Scale() const;
    int ZoomPercent() const;
    void ZoomIn();
    void ZoomOut();
    void FitWidth();
    void FitPage();

    QAction* actZoomIn = nullptr;
    QAction* actZoomOut = nullptr;
    QAction* actFitWidth = nullptr;
    QAction* actFitPage = nullptr;
    QAction* actPreviousPage = nullptr;
    QAction* actNextPage = nullptr;
    QLabel* lblZoom = nullptr;
    QLabel* lblPage = nullptr;

private:
    QToolBar* buildToolBar();
    void SetZoom(double percent, Fit fit);
    void refit();
    void refresh();

    const PrintDocument* document_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* canvas_ = nullptr;
    bool guides_ = false;
    int page_ = 0;
    double percent_ = 100;
    Fit fit_ = Fit::Width;
};
