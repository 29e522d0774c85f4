#include "store/ui/FileDialogs.h"

#include "platform/FileDialogSeam.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace Common {
namespace {

const QChar kNul(0);

// Position code of the next save dialog; read only while that dialog is placed.
int16_t g_dlgPos = 0;

// The callers' "a|b|c" text as pairs separated by NULs and ended by two.
QString DialogForm(const QString& filter)
{
    QString form = filter;
    for (QChar& c : form)
        if (c == QLatin1Char('|') || c == QLatin1Char(':')) c = kNul;
    return form + kNul + kNul;
}

// "*.PRDX;*.txt" -> "*.PRDX *.prdx *.txt *.TXT": names on this system are
// case-sensitive, and "*.*" has to match names without a dot as well.
QString QtPatterns(const QString& patterns)
{
    QStringList out;
    const auto add = [&out](const QString& p) {
        if (!out.contains(p)) out << p;
    };
    for (const QString& raw : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString p = raw.trimmed();
        if (p == QLatin1String("*.*") || p == QLatin1String("*")) {
            add(QStringLiteral("*"));
            continue;
        }
        add(p);
        add(p.toLower());
        add(p.toUpper());
    }
    return out.join(QLatin1Char(' '));
}

// The description without the pattern list it may already show in brackets.
QString QtDescription(const QString& description)
{
    static const QRegularExpression shownPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    return QString(description).remove(shownPatterns).trimmed();
}

// One Qt filter per pair, in order, so that filter numbers stay the same.
QString QtFilter(const QString& dialogForm)
{
    const QStringList parts = dialogForm.split(kNul);
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size() && !parts[i].isEmpty(); i += 2) {
        const QString patterns = QtPatterns(parts[i + 1]);
        const QString description = QtDescription(parts[i]);
        filters << (description.isEmpty() ? patterns : description) + QStringLiteral(" (") + patterns
                + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

FileDialogSeam::Request BaseRequest(const QString& fileName, const QString& dialogForm, int32_t filterIndex,
                                    const QString& initDir, const QString& title, const QString& defaultExt,
                                    QWidget* owner)
{
    FileDialogSeam::Request r;
    r.title = title;
    r.folder = initDir;
    r.fileName = fileName;
    r.filter = QtFilter(dialogForm);
    r.filterIndex = filterIndex - 1;
    r.defaultSuffix = defaultExt;
    r.owner = owner;
    return r;
}

// The callers' variables that both dialogs fill.
struct Results {
    QString& FileName;
    QString& FileTitle;
    QString& filter;
    int32_t& FilterIndex;
    int32_t& Flags;
};

bool TakeAnswer(const FileDialogSeam::Answer& answer, const QString& dialogForm, int32_t flags, const Results& out)
{
    if (!answer.chosen) {
        out.FileName.clear();
        out.FileTitle.clear();
        out.filter.clear();
        out.Flags = 0;
        return false;
    }
    out.FileName = answer.path;
    out.FileTitle = QFileInfo(answer.path).fileName();
    out.Flags = flags;
    if (answer.filterIndex >= 0) out.FilterIndex = answer.filterIndex + 1;
    out.filter = FilterLookup(dialogForm, out.FilterIndex);
    return true;
}

} // namespace

QString StrZToStr(const QString& s)
{
    const qsizetype nul = s.indexOf(kNul);
    return nul < 0 ? s : s.left(nul);
}

QString FilterLookup(const QString& sFilters, int32_t iCur)
{
    qsizetype start = 0;
    while (start < sFilters.size()) {
        const qsizetype first = sFilters.indexOf(kNul, start);
        // No separator left, or the empty description that ends the list.
        if (first < 0 || first == start) return QString();
        const qsizetype second = sFilters.indexOf(kNul, first + 1);
        if (iCur == 1) return second < 0 ? sFilters.mid(start) : sFilters.mid(start, second - start);
        if (--iCur == 0 || second < 0) return QString();
        start = second + 1;
    }
    return QString();
}

bool DlgGetOpenFileName(QString& FileName, QString& FileTitle, bool FileMustExist, bool MultiSelect, bool& ReadOnly,
                        bool HideReadOnly, QString& filter, int32_t& FilterIndex, const QString& InitDir,
                        const QString& DlgTitle, const QString& DefaultExt, QWidget* Owner, int32_t& Flags)
{
    int32_t flags = Flags & ~(OFN_ENABLEHOOK | OFN_ENABLETEMPLATE);
    if (FileMustExist) flags |= OFN_FILEMUSTEXIST;
    if (MultiSelect) flags |= OFN_ALLOWMULTISELECT;
    if (ReadOnly) flags |= OFN_READONLY;
    if (HideReadOnly) flags |= OFN_HIDEREADONLY;

    const QString form = DialogForm(filter);
    FileDialogSeam::Request request = BaseRequest(FileName, form, FilterIndex, InitDir, DlgTitle, DefaultExt, Owner);
    request.fileMustExist = FileMustExist;

    const bool chosen = TakeAnswer(FileDialogSeam::Run(request), form, flags,
                                   Results{FileName, FileTitle, filter, FilterIndex, Flags});
    // This dialog has no read-only box, so the flag comes back as it went in.
    if (chosen && (Flags & OFN_READONLY)) ReadOnly = true;
    return chosen;
}

bool DlgGetSaveFileName(QString& FileName, QString& FileTitle, bool OverWritePrompt, QString& filter,
                        int32_t& FilterIndex, const QString& InitDir, const QString& DlgTitle,
                        const QString& DefaultExt, QWidget* Owner, int32_t& Flags, int32_t DlgPos)
{
    // Codes outside the grid place the dialog at the top left.
    g_dlgPos = DlgPos >= 1 && DlgPos <= 9 ? int16_t(DlgPos) : 1;
    int32_t flags = OFN_EXPLORER | OFN_ALLOWMULTISELECT | OFN_ENABLEHOOK;
    if (OverWritePrompt) flags |= OFN_OVERWRITEPROMPT;

    const QString form = DialogForm(filter);
    FileDialogSeam::Request request = BaseRequest(FileName, form, FilterIndex, InitDir, DlgTitle, DefaultExt, Owner);
    request.save = true;
    request.overwritePrompt = OverWritePrompt;
    request.position = g_dlgPos;

    return TakeAnswer(FileDialogSeam::Run(request), form, flags,
                      Results{FileName, FileTitle, filter, FilterIndex, Flags});
}

} // namespace Common
