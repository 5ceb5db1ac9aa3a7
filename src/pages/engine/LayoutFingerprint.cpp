/*
 * Reduces each group of inputs of the page layout to one 64-bit value by feeding them in a fixed
 * order through a running state. Every addition depends on the state left by the one before, so
 * the same values in another order give another result. The hashes are kept apart so that
 * PageEngine can compare bars, system breaks, options and document settings separately. A value
 * the layout reads but no hash takes in can change without Repaginate noticing it here, so a new
 * setting belongs in the matching list.
 */
#include "pages/engine/LayoutFingerprint.h"

#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"

#include <QHash>

namespace {
// The finalising mix of a 64-bit hash (splitmix64).
quint64 Mix(quint64 x)
{
    // Each step can be undone (a shift-xor or a multiplication by an odd constant), so two
    // different inputs never give the same output.
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}
} // namespace

void Fingerprint::Add(quint64 value) { m_value = Mix(m_value ^ value); }

void Fingerprint::Add(QStringView text)
{
    // The length goes in first, so an empty text still changes the state and "ab", "c" is fed
    // differently from "a", "bc". qHash may give other values under another Qt version, so a
    // fingerprint is for comparing in memory, not for storing.
    Add(quint64(text.size()));
    m_value = qHash(text, size_t(m_value));
}

void Fingerprint::Add(const DocumentFont& font)
{
    // A braced list in a range-for must have a single element type, hence the casts; a field of
    // another type added here needs one too.
    for (const qint32 value : {font.height, font.weight, qint32(font.italic), qint32(font.underline),
                               qint32(font.strikeOut), qint32(font.charSet), font.size})
        Add(quint64(quint32(value)));
    Add(font.faceName);
}

void Fingerprint::AddBytes(const void* data, size_t size) { m_value = qHashBits(data, size, size_t(m_value)); }

quint64 SectionContentHash(const CPiece& section)
{
    Fingerprint f;
    f.Add(quint64(section.GetStaffCount()));
    f.Add(quint64(section.GetLastBarIndex() + 1));
    // sizeof covers the factors only while they are stored inside the object; a heap-backed
    // container would get the wrong number of bytes hashed.
    f.AddBytes(section.scalingFactors.data(), sizeof(section.scalingFactors));
    for (const int value : {section.tabFormat, section.mensStyle, section.tabStyle, section.rhythmicRelation})
        f.Add(quint64(value));
    for (int s = 0; s < section.GetStaffCount(); ++s) {
        const PieceStaff& staff = section.Staff(s);
        // The type starts at bit 8, so type 2 with lastLayer 1 gives 0x201 in the low half; the
        // two stay apart while lastLayer is under 256.
        f.Add(quint64(staff.attributes) << 32 | quint64(staff.type) << 8 | quint64(staff.lastLayer));
        for (int l = 0; l <= staff.lastLayer; ++l) {
            for (const auto& bar : section.Layer(s, l)) {
                // The column count goes in before the columns, so a column that moves into the
                // next bar changes the hash.
                f.Add(quint64(bar->GetLayout()) << 48 | quint64(bar->TestBarFlags(0xFFFF)) << 32
                      | quint64(quint32(bar->GetColumnCount())));
                // The cast to quint32 keeps a negative value in its own half: a clef of -1 fills
                // the low 32 bits and leaves the key above it intact.
                f.Add(quint64(quint32(bar->key)) << 32 | quint32(bar->clef));
                f.Add(quint64(quint32(bar->numericMeter)));
                for (int k = 0; k <= bar->GetLastColumn(); ++k) {
                    f.AddBytes(bar->GetColumn(k)->bytes.data(), BarColumn::kSize);
                    f.Add(quint64(quint32(bar->GetFineOffsetSteps(k))));
                }
                f.Add(quint64(quint32(bar->GetFineOffsetSteps(-1))));
                for (const QString& text : bar->ColumnTexts())
                    f.Add(text);
                for (int i = 0; i < bar->GetSpanCount(); ++i) {
                    const BarSpan& span = bar->SpanAt(i);
                    f.Add(quint64(span.position) << 32 | span.shape);
                    f.Add(span.kind);
                }
            }
        }
    }
    return f.Value();
}

quint64 SectionBreaksHash(const CPiece& section)
{
    Fingerprint f;
    for (int s = 0; s < section.GetStaffCount(); ++s) {
        for (int l = 0; l <= section.Staff(s).lastLayer; ++l) {
            // Every bar adds its value, whatever it is, so position counts: 0, 1, 0 and 0, 0, 1
            // are fed differently.
            for (const auto& bar : section.Layer(s, l))
                f.Add(quint64(quint32(bar->systemBreak)));
        }
    }
    return f.Value();
}

quint64 SectionOptionsHash(const CPiece& section)
{
    Fingerprint f;
    // Pointers, because a braced list of QString would copy each text.
    for (const QString* text : {&section.title, &section.subtitle, &section.composer, &section.textAtBeginning,
                                &section.textAtEnd})
        f.Add(*text);
    for (const int value :
         {section.directSign, section.justifyLastBar, section.justifiedBars, section.hideFirstPageNumber,
          section.barsPerSystem, section.printThisSection, section.startOnNewPage, section.breakAfterBeginningText,
          section.firstSystemIndent, section.blankPagesBefore, section.blankPagesAfter, section.minimumSpacing,
          section.leftOutOfContents})
        f.Add(quint64(quint32(value)));
    for (int s = 0; s < section.GetStaffCount(); ++s) {
        const PieceStaff& staff = section.Staff(s);
        f.Add(quint64(staff.visible) << 40 | quint64(staff.linesOption) << 32 | staff.gap);
    }
    return f.Value();
}

quint64 DocumentLayoutHash(const CVelmaroDoc& doc)
{
    Fingerprint f;
    f.Add(quint64(doc.GetLastSectionIndex() + 1));
    for (const int value :
         {doc.footnoteFirstPageOnly, doc.footnoteLeft, doc.editorialLetters, doc.editorialNotesAtEnd,
          doc.pageNumberOnTop, doc.equalSpacing, doc.pageNumberPosition, doc.pageNumberSize, doc.notesFontSize,
          doc.systemsPerPage, doc.pageBlankPercent, doc.topMargin, doc.bottomMargin, doc.rightMargin, doc.leftMargin,
          doc.gapTextToFootnotes, doc.noteSpacing, doc.gapBetweenSystems, doc.gapStaffToLyrics, doc.gapTitleToStaff,
          doc.firstPageNumber, doc.titleAlignment, doc.mirroredMargins, doc.breakStavesAtLastBar, doc.systemsAligned,
          doc.orientation, doc.blankPageAfterCover, int(doc.paperSize), int(doc.paperWidth), int(doc.paperLength),
          int(doc.gapTitleToSubtitle), doc.notationFontSize, doc.notationBold})
        f.Add(quint64(quint32(value)));
    for (const DocumentFont* font : {&doc.titleFont, &doc.subtitleFont, &doc.composerFont, &doc.tablatureFont,
                                     &doc.lyricsFont, &doc.barFont, &doc.staffFont})
        f.Add(*font);
    for (const QString* text : {&doc.pageNumberString, &doc.footnoteText, &doc.coverText, &doc.contentsHeader})
        f.Add(*text);
    for (const CheckedArray<QString>* texts :
         {&doc.prefaceChapters, &doc.prefaceTitles, &doc.postscriptChapters, &doc.postscriptTitles}) {
        // The size comes before the texts, so a last entry moved to the front of the next array
        // changes the hash although the texts follow in the same order.
        f.Add(quint64(texts->size()));
        for (const QString& text : *texts)
            f.Add(text);
    }
    // The objects in the texts take room in them.
    for (const auto& item : doc.Items()) {
        f.Add(quint64(item->textTarget) << 32 | quint32(item->index));
        f.Add(quint64(quint32(item->position)) << 32 | quint32(item->width));
        f.Add(quint64(quint32(item->height)));
    }
    const TocSettings& toc = doc.toc;
    for (const int value : {toc.entrySize, toc.twoColumns, toc.atEnd, toc.generate, toc.includeSubtitle,
                            toc.numberedEntries, toc.blankPageAfter, toc.dottedLeaders, toc.solidLeaders})
        f.Add(quint64(quint32(value)));
    return f.Value();
}
