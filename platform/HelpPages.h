#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The program's help: HTML pages in one folder. Each page names its context
// number and its index keywords in <meta> tags:
//   <meta name="context" content="3">
//   <meta name="keywords" content="getting started, tutorial">
struct HelpPage {
    QString file; // name within the folder
    QString title;
    int context = 0;
    QStringList keywords;
    QString text; // the page as plain text, for searching
};

struct HelpIndexEntry {
    QString keyword;
    QString file;
    QString title;
};

class HelpPages {
public:
    explicit HelpPages(const QString& folder); // reads every *.html there

    const QString& Folder() const { return folder_; }
    // Ordered by context number: the order of the contents.
    const std::vector<HelpPage>& Pages() const { return pages_; }
    // The page of a context number; "" when no page has it.
    QString FileForContext(int context) const;
    // Every keyword of every page, sorted without regard to case.
    std::vector<HelpIndexEntry> Index() const;
    // The pages holding every word of `query` (case ignored), those with the
    // most occurrences first, then in contents order.
    std::vector<HelpPage> Search(const QString& query) const;

private:
    QString folder_;
    std::vector<HelpPage> pages_;
};
