/*
 * Turns the document's sections into numbered list lines and reads the index back out of such a
 * line. Indexes count from 0, the numbers shown from 1.
 */
#include "dialogs/base/SectionEntries.h"

#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "platform/strings/RtfPlainText.h"

#include <QRegularExpression>

namespace {
const QString kLineBreakShown = QStringLiteral("  ");
} // namespace

QString SectionEntries::Entry(int index, const QString& title)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r?\n"));
    // Cut before the line breaks are widened, so 255 characters with one lone LF among them end up
    // as 256.
    QString text = HeadingPlainText(title).left(kMaxTitleLength);
    text.replace(lineBreak, kLineBreakShown);
    return QString::number(index + 1) + QStringLiteral(". ") + text;
}

QStringList SectionEntries::Of(const CVelmaroDoc& doc)
{
    QStringList entries;
    entries.reserve(doc.GetLastSectionIndex() + 1);
    for (int i = 0; i <= doc.GetLastSectionIndex(); ++i)
        entries.append(Entry(i, doc.GetSection(i).title));
    return entries;
}

int SectionEntries::SectionOf(const QString& entry)
{
    const qsizetype dot = entry.indexOf(u'.');
    if (dot < 0)
        return -1;
    bool ok = false;
    const int number = QStringView(entry).left(dot).toInt(&ok);
    // "3. Allegro" gives 2; "0. Allegro" and text without a number before the dot give -1.
    return ok && number >= 1 ? number - 1 : -1;
}
