#pragma once

#include "platform/HelpPages.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTextBrowser;

// The program's help window: the pages of the "help" folder in the program's
// folder, with tabs for the contents, an index of keywords and a full-text
// search. One window serves every help command; it is not modal.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // Context 1 is the contents page, 3 the getting-started topic; a number
    // no page carries shows the contents page.
    static void ShowTopic(int context);
    static void ShowIndex();
    static void ShowSearch();

    // The open help window, nullptr when none is open.
    static HelpWindow* Current();

    QString PageShown() const; // file name of the page in view

    // Moves the window off `dialog` when it lies over it (see
    // WindowPlacement::BesideDialog).
    void StayClearOf(const QWidget& dialog);

private:
    HelpWindow();
    static HelpWindow& Shared();

    QWidget* buildPanes();
    QWidget* buildTabs();
    QWidget* buildBrowser();
    QWidget* buildContentsTab();
    QWidget* buildIndexTab();
    QWidget* buildSearchTab();
    QWidget* buildButtons();
    void fitPanes();
    void showPage(const QString& file);
    void showContext(int context);
    void markContents(const QUrl& url);
    void openLink(const QUrl& url);
    void selectKeyword(const QString& typed);
    void runSearch();
    void showResult(const QListWidgetItem* item);

    HelpPages pages_;
    class QSplitter* panes_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTextBrowser* browser_ = nullptr;
    QListWidget* contents_ = nullptr;
    QLineEdit* indexText_ = nullptr;
    QListWidget* index_ = nullptr;
    QLineEdit* searchText_ = nullptr;
    QListWidget* results_ = nullptr;
};

// While it lives, every dialog that opens over the help window moves the
// help beside it: the tutorial stays readable next to a wizard's steps and
// never hides their buttons.
class HelpBesideDialogs : public QObject {
public:
    HelpBesideDialogs();
    ~HelpBesideDialogs() override;
    HelpBesideDialogs(const HelpBesideDialogs&) = delete;
    HelpBesideDialogs& operator=(const HelpBesideDialogs&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
