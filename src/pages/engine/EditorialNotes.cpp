#include "pages/engine/EditorialNotes.h"

#include "model/document/VelmaroDoc.h"
#include "render/layout/LyricsFont.h"
#include "render/layout/PageUnits.h"

#include <QRegularExpression>

namespace {
constexpr double kNoteLineSpacing = 1.23;
// The mark a note's first line begins with sets the indent of its further lines.
constexpr QStringView kNoteMarkWidth = u"1) ";
// Of a note, only this much is printed.
constexpr qsizetype kLongestNote = 1023;
} // namespace

EditorialNoteStyle EditorialNoteStyle::Of(const CVelmaroDoc& doc)
{
    const int size = PageUnits::PointsToUnits(PageUnits::BoundedPoints(doc.notesFontSize));
    EditorialNoteStyle style;
    style.font = Font(FontDescription(doc.composerFont, -size));
    style.lineHeight = int(kNoteLineSpacing * size);
    style.indent = style.font.Extent(kNoteMarkWidth).cx;
    return style;
}

QStringList EditorialNoteLines(const QString& note)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return note.left(kLongestNote).split(lineBreak);
}
