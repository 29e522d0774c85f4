#include "platform/HelpWindow.h"

#include "platform/WindowPlacement.h"

#include "platform/Shell.h"
#include "platform/core/AppPath.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int kContentsContext = 1;
constexpr int kNarrowestWidth = 480;
// Beside a dialog the help may be narrower still: over the dialog it would
// hide what the dialog asks.
constexpr int kNarrowestBesideDialog = 320;
constexpr int kSideBySideWidth = 760;
constexpr int kTabsWidth = 330; // the contents, index and search beside the page
constexpr int kFileRole = Qt::UserRole;

QPointer<HelpWindow>& instance()
{
    static QPointer<HelpWindow> window;
    return window;
}

QListWidget* NamedList(const QString& name, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    return list;
}

QListWidgetItem* AddItem(QListWidget* list, const QString& text, const QString& file)
{
    auto* item = new QListWidgetItem(text, list);
    item->setData(kFileRole, file);
    return item;
}

} // namespace

HelpWindow::HelpWindow() : pages_(AppPath::File(QStringLiteral("help")))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Periodix Help"));
    // A window of its own, which no dialog of the program blocks, yet one
    // that the window manager keeps above the program's main window (a
    // dialog of the program's group, set once the native window exists).
    winId();
    setAttribute(Qt::WA_X11NetWmWindowTypeDialog);
    // Not a reason to keep the program running once the main window has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(980, 640);

    // The panes first: the buttons follow the page in view, and the focus
    // moves through the tabs, the page and then the buttons.
    QWidget* panes = buildPanes();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildButtons());
    layout->addWidget(panes, 1);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

// The tabs beside the page in view.
QWidget* HelpWindow::buildPanes()
{
    panes_ = new QSplitter(this);
    panes_->addWidget(buildTabs());
    panes_->addWidget(buildBrowser());
    panes_->setStretchFactor(1, 1);
    panes_->setSizes({kTabsWidth, 650});
    return panes_;
}

QWidget* HelpWindow::buildTabs()
{
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabHelp"));
    tabs_->addTab(buildContentsTab(), QStringLiteral("&Contents"));
    tabs_->addTab(buildIndexTab(), QStringLiteral("&Index"));
    tabs_->addTab(buildSearchTab(), QStringLiteral("&Search"));
    // The Index and Search tabs are for typing: the cursor goes to their text box.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 1) indexText_->setFocus();
        if (tab == 2) searchText_->setFocus();
    });
    return tabs_;
}

QWidget* HelpWindow::buildBrowser()
{
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("txtTopic"));
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { openLink(url); });
    connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) { markContents(url); });
    return browser_;
}

QWidget* HelpWindow::buildButtons()
{
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    const auto button = [&](const char* name, const QString& text) {
        auto* b = new QPushButton(text, bar);
        b->setObjectName(QLatin1String(name));
        row->addWidget(b);
        return b;
    };
    QPushButton* contents = button("cmdContents", QStringLiteral("Con&tents"));
    QPushButton* back = button("cmdBack", QStringLiteral("&Back"));
    QPushButton* forward = button("cmdForward", QStringLiteral("&Forward"));
    row->addStretch(1);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, [this] { showContext(kContentsContext); });
    connect(back, &QPushButton::clicked, this, [this] { browser_->backward(); });
    connect(forward, &QPushButton::clicked, this, [this] { browser_->forward(); });
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    return bar;
}

QWidget* HelpWindow::buildContentsTab()
{
    contents_ = NamedList(QStringLiteral("lstContents"), this);
    for (const HelpPage& p : pages_.Pages()) AddItem(contents_, p.title, p.file);
    connect(contents_, &QListWidget::itemClicked, this,
            [this](const QListWidgetItem* item) { showPage(item->data(kFileRole).toString()); });
    connect(contents_, &QListWidget::itemActivated, this,
            [this](const QListWidgetItem* item) { showPage(item->data(kFileRole).toString()); });
    return contents_;
}

QWidget* HelpWindow::buildIndexTab()
{
    auto* tab = new QWidget(this);
    indexText_ = new QLineEdit(tab);
    indexText_->setObjectName(QStringLiteral("txtIndex"));
    index_ = NamedList(QStringLiteral("lstIndex"), tab);
    const std::vector<HelpIndexEntry> entries = pages_.Index();
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto sameKeyword = [&](size_t j) {
            return j < entries.size() && entries[j].keyword.compare(entries[i].keyword, Qt::CaseInsensitive) == 0;
        };
        // A keyword found on several pages names the page on each of its lines.
        const bool shared = sameKeyword(i + 1) || (i > 0 && sameKeyword(i - 1));
        const QString text = shared ? entries[i].keyword + QStringLiteral(" (") + entries[i].title + QLatin1Char(')')
                                    : entries[i].keyword;
        AddItem(index_, text, entries[i].file);
    }
    connect(indexText_, &QLineEdit::textEdited, this, [this](const QString& t) { selectKeyword(t); });
    connect(indexText_, &QLineEdit::returnPressed, this, [this] { showResult(index_->currentItem()); });
    connect(index_, &QListWidget::itemClicked, this, [this](const QListWidgetItem* i) { showResult(i); });
    connect(index_, &QListWidget::itemActivated, this, [this](const QListWidgetItem* i) { showResult(i); });

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(new QLabel(QStringLiteral("Type the first letters of a keyword:"), tab));
    layout->addWidget(indexText_);
    layout->addWidget(index_, 1);
    return tab;
}

QWidget* HelpWindow::buildSearchTab()
{
    auto* tab = new QWidget(this);
    searchText_ = new QLineEdit(tab);
    searchText_->setObjectName(QStringLiteral("txtSearch"));
    auto* search = new QPushButton(QStringLiteral("Searc&h"), tab);
    search->setObjectName(QStringLiteral("cmdSearch"));
    results_ = NamedList(QStringLiteral("lstResults"), tab);
    connect(search, &QPushButton::clicked, this, [this] { runSearch(); });
    connect(searchText_, &QLineEdit::returnPressed, this, [this] { runSearch(); });
    connect(results_, &QListWidget::itemClicked, this, [this](const QListWidgetItem* i) { showResult(i); });
    connect(results_, &QListWidget::itemActivated, this, [this](const QListWidgetItem* i) { showResult(i); });

    auto* row = new QHBoxLayout;
    row->addWidget(searchText_, 1);
    row->addWidget(search);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(new QLabel(QStringLiteral("Find the topics that contain the words:"), tab));
    layout->addLayout(row);
    layout->addWidget(results_, 1);
    return tab;
}

HelpWindow& HelpWindow::Shared()
{
    static const bool deletedAtQuit = [] {
        // Gone with the program rather than left to outlive the application object.
        connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { delete instance().data(); });
        return true;
    }();
    Q_UNUSED(deletedAtQuit);
    if (!instance()) {
        instance() = new HelpWindow;
        // Above the main window, so beside it, where the dialogs centred on it stay in view.
        WindowPlacement::BesideMainWindow(*instance(), kNarrowestWidth);
        instance()->fitPanes();
    }
    HelpWindow& window = *instance();
    window.show();
    window.raise();
    window.activateWindow();
    return window;
}

// Side by side where there is room; else the tabs above the page, so that
// neither is cut.
void HelpWindow::fitPanes()
{
    const Qt::Orientation fitting = width() >= kSideBySideWidth ? Qt::Horizontal : Qt::Vertical;
    if (panes_->orientation() == fitting) return;
    panes_->setOrientation(fitting);
    if (fitting == Qt::Horizontal) {
        panes_->setSizes({kTabsWidth, width() - kTabsWidth});
        return;
    }
    const int height = panes_->height();
    panes_->setSizes({height * 2 / 5, height - height * 2 / 5});
}

void HelpWindow::StayClearOf(const QWidget& dialog)
{
    if (!isVisible() || !frameGeometry().intersects(dialog.frameGeometry())) return;
    WindowPlacement::BesideDialog(*this, dialog, kNarrowestBesideDialog);
    fitPanes();
}

HelpBesideDialogs::HelpBesideDialogs()
{
    qApp->installEventFilter(this);
}

HelpBesideDialogs::~HelpBesideDialogs()
{
    qApp->removeEventFilter(this);
}

// A dialog's place and size are settled once it is shown to its parent.
bool HelpBesideDialogs::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShowToParent) return false;
    const auto* dialog = qobject_cast<const QDialog*>(watched);
    if (HelpWindow* help = HelpWindow::Current(); dialog && dialog->isWindow() && help) help->StayClearOf(*dialog);
    return false;
}

HelpWindow* HelpWindow::Current()
{
    return instance();
}

void HelpWindow::ShowTopic(int context)
{
    HelpWindow& w = Shared();
    w.tabs_->setCurrentIndex(0);
    w.showContext(context);
}

void HelpWindow::ShowIndex()
{
    HelpWindow& w = Shared();
    if (w.browser_->source().isEmpty()) w.showContext(kContentsContext);
    w.tabs_->setCurrentIndex(1);
    w.indexText_->setFocus();
}

void HelpWindow::ShowSearch()
{
    HelpWindow& w = Shared();
    if (w.browser_->source().isEmpty()) w.showContext(kContentsContext);
    w.tabs_->setCurrentIndex(2);
    w.searchText_->setFocus();
}

QString HelpWindow::PageShown() const
{
    return QFileInfo(browser_->source().toLocalFile()).fileName();
}

void HelpWindow::showContext(int context)
{
    QString file = pages_.FileForContext(context);
    if (file.isEmpty()) file = pages_.FileForContext(kContentsContext);
    if (!file.isEmpty()) {
        showPage(file);
        return;
    }
    browser_->setPlainText(QStringLiteral("The help pages were not found in ")
                           + QDir::toNativeSeparators(pages_.Folder()) + QLatin1Char('.'));
}

void HelpWindow::showPage(const QString& file)
{
    if (file.isEmpty()) return;
    browser_->setSource(QUrl::fromLocalFile(QDir(pages_.Folder()).filePath(file)));
}

// The page in view stays marked in the contents, however it was reached.
void HelpWindow::markContents(const QUrl& url)
{
    const QString shown = QFileInfo(url.toLocalFile()).fileName();
    for (int i = 0; i < contents_->count(); ++i) {
        if (contents_->item(i)->data(kFileRole).toString() == shown) {
            contents_->setCurrentRow(i);
            return;
        }
    }
    contents_->clearSelection();
}

void HelpWindow::openLink(const QUrl& url)
{
    const QUrl target = browser_->source().resolved(url);
    // Our pages open here; anything on the web opens in the user's browser.
    if (target.isLocalFile())
        browser_->setSource(target);
    else
        Shell::OpenUrl(target.toString());
}

void HelpWindow::selectKeyword(const QString& typed)
{
    for (int i = 0; i < index_->count(); ++i) {
        if (index_->item(i)->text().startsWith(typed, Qt::CaseInsensitive)) {
            index_->setCurrentRow(i);
            index_->scrollToItem(index_->item(i), QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

void HelpWindow::runSearch()
{
    results_->clear();
    const std::vector<HelpPage> found = pages_.Search(searchText_->text());
    for (const HelpPage& p : found) AddItem(results_, p.title, p.file);
    if (found.empty()) {
        auto* none = new QListWidgetItem(QStringLiteral("No topics found."), results_);
        none->setFlags(Qt::NoItemFlags);
        return;
    }
    results_->setCurrentRow(0);
    showResult(results_->item(0));
}

void HelpWindow::showResult(const QListWidgetItem* item)
{
    if (!item) return;
    showPage(item->data(kFileRole).toString());
    // From the search tab, the first searched word is found on the page.
    if (tabs_->currentIndex() != 2) return;
    const QString word = searchText_->text().split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
    if (!word.isEmpty()) browser_->find(word);
}
