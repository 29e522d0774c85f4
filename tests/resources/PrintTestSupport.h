#pragma once
// Helpers shared by the print tests: the pages of a PDF file.

#include <QFile>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>

#include <vector>

// Pages of a PDF file as its page objects count them ("/Type /Page", not "/Pages").
inline int PdfPageCount(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return int(QString::fromLatin1(f.readAll()).count(page));
}

// The paper of each page of a PDF file, in points, as its media boxes give it.
inline std::vector<QSizeF> PdfPageSizes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    static const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
    std::vector<QSizeF> sizes;
    for (auto m = box.globalMatch(QString::fromLatin1(f.readAll())); m.hasNext();) {
        const auto found = m.next();
        sizes.emplace_back(found.captured(1).toDouble(), found.captured(2).toDouble());
    }
    return sizes;
}
