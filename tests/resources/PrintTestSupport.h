#pragma once
// Helpers shared by the print tests: counting the pages of a PDF file.

#include <QFile>
#include <QRegularExpression>
#include <QString>

// Pages of a PDF file as its page objects count them ("/Type /Page", not "/Pages").
inline int PdfPageCount(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return int(QString::fromLatin1(f.readAll()).count(page));
}
