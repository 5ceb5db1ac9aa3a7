/*
 * Turns a page's position in the walk into the text printed for it. PrintedPageNumber picks a
 * roman numeral or the shifted arabic number, and PageNumberText sets such a string into the
 * document's pattern.
 */
#include "pages/engine/PageNumbers.h"

#include "model/document/VelmaroDoc.h"

namespace {
struct Numeral {
    int value;
    const char* letters;
};
// Highest first, with the subtractive pairs between the plain values, so that taking the largest
// that fits gives 1994 as m, cm, xc, iv.
constexpr Numeral kNumerals[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
                                 {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};

constexpr QChar kNumberMark = u'#';
constexpr qsizetype kLongestPageNumber = 255;
} // namespace

QString ToRoman(int n)
{
    QString roman;
    for (const Numeral& numeral : kNumerals) {
        for (; n >= numeral.value; n -= numeral.value)
            roman += QLatin1StringView(numeral.letters);
    }
    return roman;
}

bool ContentsGenerated(const CVelmaroDoc& doc, bool atEnd)
{
    return doc.firstPageNumber > 0 && doc.toc.generate && (doc.toc.atEnd != 0) == atEnd;
}

qint64 ArabicPageNumber(const CVelmaroDoc& doc, int page, int frontOffset, int prefaceOffset)
{
    const int blankAfterContents = ContentsGenerated(doc, false) && doc.toc.blankPageAfter ? 1 : 0;
    // Widening the first operand makes the whole sum 64-bit. With a first number of 1 and a front
    // offset of -1, page 2 prints 1.
    return qint64(page) - 1 + doc.firstPageNumber + frontOffset + prefaceOffset - blankAfterContents;
}

QString PrintedPageNumber(const CVelmaroDoc& doc, int page, bool frontMatter, int frontOffset, int prefaceOffset)
{
    return frontMatter ? ToRoman(page) : QString::number(ArabicPageNumber(doc, page, frontOffset, prefaceOffset));
}

QString PageNumberText(const QString& pattern, const QString& number)
{
    if (pattern.isEmpty())
        return number.left(kLongestPageNumber);
    const qsizetype mark = pattern.indexOf(kNumberMark);
    if (mark < 0)
        return pattern.left(kLongestPageNumber);
    return (pattern.left(mark) + number + pattern.mid(mark + 1)).left(kLongestPageNumber);
}
