/*
 * Reads every .html file of one folder into HelpPage records and answers lookups on them. The
 * constructor loads files in name order, taking each title from the document, the context number
 * and keywords from meta tags, and the plain text. It then orders the pages by context number.
 * FileForContext, Index and Search all read that ordered list, so their ties follow contents
 * order.
 */
#include "platform/HelpPages.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>

namespace {

// The content of <meta name="name" content="...">, "" when absent.
QString Meta(const QString& html, const QString& name)
{
    // The name attribute must come before content, and the captured value ends at the first quote
    // of either kind.
    const QRegularExpression re(QStringLiteral("<meta\\s+name=[\"']%1[\"']\\s+content=[\"']([^\"']*)[\"']").arg(name),
                                QRegularExpression::CaseInsensitiveOption);
    return re.match(html).captured(1).trimmed();
}

QStringList Keywords(const QString& html)
{
    QStringList out;
    // A value such as "a, ,b" gives ["a", "b"]: blank pieces are dropped.
    for (const QString& k : Meta(html, QStringLiteral("keywords")).split(QLatin1Char(',')))
        if (!k.trimmed().isEmpty()) out << k.trimmed();
    return out;
}

HelpPage ReadPage(const QString& path, const QString& file)
{
    QFile f(path);
    // A page that cannot be read comes back with an empty file name, which the constructor skips.
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString html = QString::fromUtf8(f.readAll());
    QTextDocument doc;
    doc.setHtml(html);
    HelpPage page;
    page.file = file;
    page.title = doc.metaInformation(QTextDocument::DocumentTitle).trimmed();
    if (page.title.isEmpty()) page.title = file;
    // A missing or non-numeric context becomes 0, so that page sorts before context 1.
    page.context = Meta(html, QStringLiteral("context")).toInt();
    page.keywords = Keywords(html);
    page.text = doc.toPlainText();
    return page;
}

bool LessNoCase(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

} // namespace

HelpPages::HelpPages(const QString& folder) : folder_(folder)
{
    const QDir dir(folder);
    for (const QString& file : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        HelpPage page = ReadPage(dir.filePath(file), file);
        if (!page.file.isEmpty()) pages_.push_back(std::move(page));
    }
    // The sort is stable, so pages sharing a context number stay in file-name order.
    std::stable_sort(pages_.begin(), pages_.end(),
                     [](const HelpPage& a, const HelpPage& b) { return a.context < b.context; });
}

QString HelpPages::FileForContext(int context) const
{
    const auto it = std::find_if(pages_.begin(), pages_.end(),
                                 [context](const HelpPage& p) { return p.context == context; });
    // Among pages sharing a number, the first in contents order wins.
    return it == pages_.end() ? QString() : it->file;
}

std::vector<HelpIndexEntry> HelpPages::Index() const
{
    std::vector<HelpIndexEntry> entries;
    for (const HelpPage& p : pages_)
        for (const QString& k : p.keywords) entries.push_back({k, p.file, p.title});
    // Stable, so one keyword shared by several pages lists them in contents order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const HelpIndexEntry& a, const HelpIndexEntry& b) { return LessNoCase(a.keyword, b.keyword); });
    return entries;
}

std::vector<HelpPage> HelpPages::Search(const QString& query) const
{
    const QStringList words = query.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    std::vector<std::pair<qsizetype, HelpPage>> found; // hits, page
    if (words.isEmpty()) return {};
    for (const HelpPage& p : pages_) {
        const QString all = p.title + QLatin1Char('\n') + p.text;
        qsizetype hits = 0;
        for (const QString& w : words) {
            // Counts substrings, so "red" also matches inside "bored". For words "red blue"
            // counted 2 and 3, the page scores 5; if either is absent, the page is left out.
            const qsizetype n = all.count(w, Qt::CaseInsensitive);
            if (n == 0) {
                hits = 0;
                break;
            }
            hits += n;
        }
        if (hits > 0) found.emplace_back(hits, p);
    }
    // The pages that speak most of the words first; the contents page, which
    // only names the topics, thus comes after them.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<HelpPage> pages;
    for (auto& f : found) pages.push_back(std::move(f.second));
    return pages;
}
