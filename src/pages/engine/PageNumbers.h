// The numbers the pages print: lower-case roman numerals on the front matter (cover, table of
// contents, preface), arabic numbers from the document's first page number on the body; the one
// function that both the page furniture and the table of contents number pages with.
#pragma once

#include <QString>

class CVelmaroDoc;

// Lower-case roman numerals; empty for 0 and below. Thousands repeat "m" without bound.
QString ToRoman(int n);

// A table of contents is printed in front (atEnd false) or after the postscript: the document
// numbers its pages and asks for the table there.
bool ContentsGenerated(const CVelmaroDoc& doc, bool atEnd);

// The arabic number a page of the body prints: the document's first page number on the first page
// after the front matter. The offsets are the page engine's (negative), counting the front matter
// and the preface pages; the blank page after a front table of contents counts only where there
// is one. Wide enough for any first page number a file may hold.
qint64 ArabicPageNumber(const CVelmaroDoc& doc, int page, int frontOffset, int prefaceOffset);

// The number as printed: roman for a front-matter page (its page number in the document), arabic
// otherwise.
QString PrintedPageNumber(const CVelmaroDoc& doc, int page, bool frontMatter, int frontOffset, int prefaceOffset);

// The text of a page number by the document's pattern: the first '#' replaced by the number, a
// pattern without '#' as it stands, an empty pattern the number alone; at most 255 characters.
QString PageNumberText(const QString& pattern, const QString& number);
