#include "DocumentJson.h"

#include "model/VelmaroDoc.h"

#include <QJsonArray>

namespace {

QJsonObject FontJson(const DocumentFont& font)
{
    return {{"faceName", font.faceName}, {"height", font.height}, {"weight", font.weight},
            {"italic", font.italic},     {"underline", font.underline}, {"strikeOut", font.strikeOut},
            {"charSet", font.charSet},   {"size", font.size}};
}

QJsonArray TextsJson(const CheckedArray<QString>& texts)
{
    QJsonArray array;
    for (const QString& text : texts)
        array.append(text);
    return array;
}

QJsonObject TocJson(const TocSettings& toc)
{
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
    for (int letter : doc.alternativeLetters)
        letters.append(letter);
    const QByteArray lockData(reinterpret_cast<const char*>(doc.lockData.data()), qsizetype(doc.lockData.size()));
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
    for (const auto& item : doc.GetItems()) {
        items.append(QJsonObject{{"itemVersion", item->itemVersion},
                                 {"textTarget", item->textTarget},
                                 {"index", item->index},
                                 {"position", item->position},
                                 {"width", item->width},
                                 {"height", item->height},
                                 {"objectBytes", item->ObjectData().size()},
                                 {"picture", !item->PictureData().isEmpty()}});
    }
    return items;
}

} // namespace

QJsonObject DocumentJson(CVelmaroDoc& doc)
{
    return {{"header", HeaderJson(doc)}, {"items", ItemsJson(doc)}};
}
