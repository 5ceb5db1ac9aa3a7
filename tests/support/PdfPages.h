// The pages of a PDF file as a test counts them: its page objects.
#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>

// -1 when the file cannot be read.
inline int PdfPageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression pageObject(QStringLiteral(R"(/Type\s*/Page(?![A-Za-z]))"));
    const QString text = QString::fromLatin1(file.readAll());
    int pages = 0;
    for (auto match = pageObject.globalMatch(text); match.hasNext(); match.next())
        ++pages;
    return pages;
}
