/*
 * Turns an open document into one JSON tree with three branches: header, items and sections. The
 * tree is built by nested calls: a section collects its staves, a staff its layers, a layer its
 * bars, and a bar its columns, texts, footnotes and spans. The helpers share no state and return
 * finished values, so each can be changed alone. Arrays keep the document's order, while
 * QJsonObject sorts its members by key, so the order of the pairs written here doesn't show in the
 * output. Raw bytes and some packed words become hex strings.
 */
#include "DocumentJson.h"

#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"

#include <QJsonArray>

namespace {

QJsonObject FontJson(const DocumentFont& font)
{
    return {{"faceName", font.faceName}, {"height", font.height}, {"weight", font.weight},
            {"italic", font.italic},     {"underline", font.underline}, {"strikeOut", font.strikeOut},
            {"charSet", font.charSet},   {"size", font.size}};
}

// Keeps empty entries too, so a text's place in the JSON is its index in the document's array.
QJsonArray TextsJson(const CheckedArray<QString>& texts)
{
    QJsonArray array;
    for (const QString& text : texts)
        array.append(text);
    return array;
}

QJsonObject TocJson(const TocSettings& toc)
{
    // The reserved flags are written beside the named ones, so a difference in them shows when two
    // outputs are compared.
    return {{"entrySize", toc.entrySize},
            {"reservedFlag0", toc.reservedFlag0},
            {"twoColumns", toc.twoColumns},
            {"atEnd", toc.atEnd},
            {"generate", toc.generate},
            {"reservedFlag3", toc.reservedFlag3},
            {"includeSubtitle", toc.includeSubtitle},
            {"numberedEntries", toc.numberedEntries},
            {"blankPageAfter", toc.blankPageAfter},
            {"dottedLeaders", toc.dottedLeaders},
            {"solidLeaders", toc.solidLeaders}};
}

QJsonObject HeaderJson(const CVelmaroDoc& doc)
{
    QJsonArray letters;
    // The letters go out as JSON numbers, not as characters.
    for (int letter : doc.alternativeLetters)
        letters.append(letter);
    // The length is passed explicitly so that zero bytes inside the data don't end it. Each byte
    // gives two hex digits: the bytes 0A FF become "0aff".
    const QByteArray lockData(reinterpret_cast<const char*>(doc.lockData.data()), qsizetype(doc.lockData.size()));
    // The tablature colour is padded to at least six hex digits, so the value 255 prints as
    // "0000ff". The seven fonts share one layout through FontJson, and a field added there appears
    // in all of them.
    return {
        {"version", doc.version},
        {"lastSectionIndex", doc.GetLastSectionIndex()},
        {"locked", doc.locked},
        {"lockWord", doc.lockWord},
        {"lockData", QString::fromLatin1(lockData.toHex())},
        {"breakStavesAtLastBar", doc.breakStavesAtLastBar},
        {"systemsAligned", doc.systemsAligned},
        {"alternativeLetters", letters},
        {"fonts",
         QJsonObject{{"title", FontJson(doc.titleFont)},
                     {"subtitle", FontJson(doc.subtitleFont)},
                     {"composer", FontJson(doc.composerFont)},
                     {"lyrics", FontJson(doc.lyricsFont)},
                     {"bar", FontJson(doc.barFont)},
                     {"tablature", FontJson(doc.tablatureFont)},
                     {"staff", FontJson(doc.staffFont)}}},
        {"gapTitleToSubtitle", doc.gapTitleToSubtitle},
        {"notationFontSize", doc.notationFontSize},
        {"notationBold", doc.notationBold},
        {"margins", QJsonObject{{"top", doc.topMargin}, {"bottom", doc.bottomMargin},
                                {"right", doc.rightMargin}, {"left", doc.leftMargin}}},
        {"gapBetweenSystems", doc.gapBetweenSystems},
        {"gapStaffToLyrics", doc.gapStaffToLyrics},
        {"gapTitleToStaff", doc.gapTitleToStaff},
        {"gapTextToFootnotes", doc.gapTextToFootnotes},
        {"noteSpacing", doc.noteSpacing},
        {"firstPageNumber", doc.firstPageNumber},
        {"footnoteFirstPageOnly", doc.footnoteFirstPageOnly},
        {"mirroredMargins", doc.mirroredMargins},
        {"titleAlignment", doc.titleAlignment},
        {"editorialLetters", doc.editorialLetters},
        {"footnoteLeft", doc.footnoteLeft},
        {"editorialNotesAtEnd", doc.editorialNotesAtEnd},
        {"orientation", doc.orientation},
        {"equalSpacing", doc.equalSpacing},
        {"tablatureColor", QStringLiteral("%1").arg(doc.tablatureColor, 6, 16, QLatin1Char('0'))},
        {"paper", QJsonObject{{"size", doc.paperSize}, {"width", doc.paperWidth}, {"length", doc.paperLength}}},
        {"pageNumberPosition", doc.pageNumberPosition},
        {"pageNumberSize", doc.pageNumberSize},
        {"notesFontSize", doc.notesFontSize},
        {"systemsPerPage", doc.systemsPerPage},
        {"pageBlankPercent", doc.pageBlankPercent},
        {"pageNumberOnTop", doc.pageNumberOnTop},
        {"pageNumberString", doc.pageNumberString},
        {"footnoteText", doc.footnoteText},
        {"coverText", doc.coverText},
        {"prefaceChapters", TextsJson(doc.prefaceChapters)},
        {"prefaceTitles", TextsJson(doc.prefaceTitles)},
        {"postscriptChapters", TextsJson(doc.postscriptChapters)},
        {"postscriptTitles", TextsJson(doc.postscriptTitles)},
        {"contentsHeader", doc.contentsHeader},
        {"toc", TocJson(doc.toc)},
        {"blankPageAfterCover", doc.blankPageAfterCover},
    };
}

QJsonArray ItemsJson(CVelmaroDoc& doc)
{
    QJsonArray items;
    // Each pointer is dereferenced without a test, so the list must hold no null items.
    for (const auto& item : doc.GetItems()) {
        // The embedded object is represented by its size and the picture by whether there is one;
        // their contents are not printed. An item without a source reports the link of a
        // default-constructed PictureSource, which keeps the "link" key present in every item.
        items.append(QJsonObject{{"itemVersion", item->itemVersion},
                                 {"textTarget", item->textTarget},
                                 {"index", item->index},
                                 {"position", item->position},
                                 {"width", item->width},
                                 {"height", item->height},
                                 {"objectBytes", item->ObjectData().size()},
                                 {"picture", !item->PictureData().isEmpty()},
                                 {"aspect", item->DrawAspect()},
                                 {"link", item->Source().value_or(PictureSource()).link}});
    }
    return items;
}

// Eight digits hold any 32-bit value, so the strings have equal length and their digits line up:
// 31 gives "0000001f".
QString Hex(quint32 value) { return QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')); }

QJsonObject BarJson(const CBar& bar)
{
    QJsonArray columns;
    QJsonArray widths;
    // The last column is an index, not a count, hence the inclusive bound: 3 gives four columns,
    // and -1 would give two empty arrays. Columns and widths are filled in the same pass, so entry
    // c of one belongs to entry c of the other.
    for (int c = 0; c <= bar.GetLastColumn(); ++c) {
        // The pointer is dereferenced unchecked; this relies on GetColumn having a column for
        // every index up to the last.
        const BarColumn& column = *bar.GetColumn(c);
        // A column prints as one string of twice kSize hex digits, its bytes in stored order.
        columns.append(QString::fromLatin1(
            QByteArray(reinterpret_cast<const char*>(column.bytes.data()), BarColumn::kSize).toHex()));
        widths.append(bar.GetColumnWidth(c));
    }
    QJsonArray fineOffsets;
    // Fine offsets start one place before the first column, so this array is one longer than
    // "columns" and shifted against it: the offset of column c is at index c + 1. With a last
    // column of 3 there are five entries, and index 0 holds the one for -1.
    for (int c = -1; c <= bar.GetLastColumn(); ++c)
        fineOffsets.append(bar.GetFineOffset(c));
    QJsonArray texts;
    for (const BarText& text : bar.Texts()) {
        texts.append(QJsonObject{{"text", text.text}, {"x", text.x}, {"y", text.y}, {"size", text.size},
                                 {"charSet", text.charSet}, {"weight", text.weight}, {"style", text.style},
                                 {"face", text.face}});
    }
    QJsonArray footnotes;
    for (const BarFootnote& footnote : bar.Footnotes())
        footnotes.append(QJsonObject{{"text", footnote.text}, {"x", footnote.x}, {"y", footnote.y}});
    QJsonArray spans;
    // Spans are counted, so this bound is exclusive, unlike those of the column loops above.
    for (int i = 0; i < bar.GetSpanCount(); ++i) {
        const BarSpan& span = bar.SpanAt(i);
        // Position and shape are printed as hex words, the kind as a plain number.
        spans.append(QJsonObject{{"position", Hex(span.position)}, {"kind", span.kind}, {"shape", Hex(span.shape)}});
    }
    // The mask 0xFFFF has all sixteen low bits set, so no single flag is singled out. The column
    // texts are taken over as the bar returns them and are not matched here against the number of
    // columns.
    return {{"flags", bar.TestBarFlags(0xFFFF)},
            {"layout", bar.GetLayout()},
            {"tempo", bar.tempo},
            {"beatCode", bar.beatCode},
            {"key", bar.key},
            {"clef", bar.clef},
            {"numericMeter", bar.numericMeter},
            {"systemBreak", bar.systemBreak},
            {"barNumberOffset", bar.GetBarNumberOffset()},
            {"startSpace", bar.GetStartSpace(1.0f)},
            {"widths", widths},
            {"fineOffsets", fineOffsets},
            {"columns", columns},
            {"columnTexts", QJsonArray::fromStringList(bar.ColumnTexts())},
            {"texts", texts},
            {"footnotes", footnotes},
            {"spans", spans}};
}

// Gives one [pitch, octave] pair per course, always kCourses of them, so a course's index in the
// JSON is its index in the tuning. It serves both the staves and the section's staff notation
// tuning.
QJsonArray TuningJson(const StaffTuning& tuning)
{
    QJsonArray courses;
    for (int i = 0; i < StaffTuning::kCourses; ++i)
        courses.append(QJsonArray{tuning.pitch[size_t(i)], tuning.octave[size_t(i)]});
    return courses;
}

QJsonObject StaffJson(const CPiece& section, int s)
{
    const PieceStaff& staff = section.Staff(s);
    QJsonArray layers;
    // The last layer is an index too: a value of 1 gives two layers. A layer without bars still
    // adds an empty array, so the later layers keep their numbers.
    for (int l = 0; l <= staff.lastLayer; ++l) {
        QJsonArray bars;
        for (const auto& bar : section.Layer(s, l))
            bars.append(BarJson(*bar));
        layers.append(bars);
    }
    // The cast on the gap names the QJsonValue constructor to use; integer types other than int
    // and qint64 may be ambiguous between its overloads.
    return {{"kind", section.GetStaffKind(s)},
            {"attributes", Hex(staff.attributes)},
            {"type", staff.type},
            {"name", staff.name},
            {"linesOption", staff.linesOption},
            {"gap", qint64(staff.gap)},
            {"stemModes", staff.stemModes},
            {"transposition", staff.transposition},
            {"pan", staff.pan},
            {"tuning", TuningJson(staff.tuning)},
            {"layers", layers}};
}

QJsonObject SectionJson(CPiece& section)
{
    QJsonArray staves;
    // This is a count, so the bound is exclusive and the last staff passed on is the count less
    // one.
    for (int s = 0; s < section.GetStaffCount(); ++s)
        staves.append(StaffJson(section, s));
    QJsonArray groups;
    for (quint32 group : section.staffGroups)
        groups.append(Hex(group));
    QJsonArray factors;
    // A float is widened to double on its way into JSON, so a factor may show more digits than
    // were entered: 0.1f prints as 0.10000000149011612. Tests that compare factors should allow
    // for that.
    for (float factor : section.scalingFactors)
        factors.append(factor);
    // Texts and identification stay at the top level and the settings are grouped under "options".
    // The "lastBar" value is an index, not the number of bars.
    return {{"formatVersion", section.formatVersion},
            {"title", section.title},
            {"subtitle", section.subtitle},
            {"composer", section.composer},
            {"textAtBeginning", section.textAtBeginning},
            {"textAtEnd", section.textAtEnd},
            {"annotations", section.annotations},
            {"lastBar", section.GetLastBarIndex()},
            {"staffGroups", groups},
            {"staffNotationTuning", TuningJson(section.StaffNotationTuning())},
            {"options",
             QJsonObject{{"tabFormat", section.tabFormat},
                         {"directSign", section.directSign},
                         {"lettersOnSpaces", section.lettersOnSpaces},
                         {"tabStyle", section.tabStyle},
                         {"mensStyle", section.mensStyle},
                         {"customStemStyle", section.customStemStyle},
                         {"fermataOverRhythm", section.fermataOverRhythm},
                         {"tempoMarkings", section.tempoMarkings},
                         {"justifyLastBar", section.justifyLastBar},
                         {"justifiedBars", section.justifiedBars},
                         {"leftOutOfContents", section.leftOutOfContents},
                         {"hideFirstPageNumber", section.hideFirstPageNumber},
                         {"barNumberingOffset", section.barNumberingOffset},
                         {"barNumberingBase", section.barNumberingBase},
                         {"firstBarMarked", section.firstBarMarked},
                         {"barsPerSystem", section.barsPerSystem},
                         {"layoutValid", section.layoutValid},
                         {"numberEveryStaff", section.numberEveryStaff},
                         {"numberEveryGroup", section.numberEveryGroup},
                         {"numberInBox", section.numberInBox},
                         {"startOnNewPage", section.startOnNewPage},
                         {"breakAfterBeginningText", section.breakAfterBeginningText},
                         {"brokenBarLines", section.brokenBarLines},
                         {"slurThickness", section.slurThickness},
                         {"firstSystemIndent", section.firstSystemIndent},
                         {"endingsLineHeight", section.endingsLineHeight},
                         {"minimumSpacing", section.minimumSpacing},
                         {"scalingFactors", factors},
                         {"rhythmicRelation", section.rhythmicRelation},
                         {"blankPagesBefore", section.blankPagesBefore},
                         {"blankPagesAfter", section.blankPagesAfter}}},
            {"staves", staves}};
}

} // namespace

QJsonObject DocumentJson(CVelmaroDoc& doc)
{
    QJsonArray sections;
    // The bound is inclusive, so the array has one entry more than the header's
    // "lastSectionIndex": an index of 2 means three sections, and -1 would leave the array empty.
    for (int i = 0; i <= doc.GetLastSectionIndex(); ++i)
        sections.append(SectionJson(doc.GetSection(i)));
    return {{"header", HeaderJson(doc)}, {"items", ItemsJson(doc)}, {"sections", sections}};
}
