// The entries of the dialogs that list the document's sections: "%d. %s", the section's number
// counted from 1 and the plain text of its title.
#pragma once

#include <QString>
#include <QStringList>

class CVelmaroDoc;

namespace SectionEntries {

// Characters of a title that an entry shows at most.
constexpr int kMaxTitleLength = 255;

// The entry of section `index` (from 0) with that title (rich or plain text): the title's plain
// text cut to kMaxTitleLength characters, each line break (CR LF or a lone LF) shown as two spaces.
QString Entry(int index, const QString& title);
// One entry per section, in document order.
QStringList Of(const CVelmaroDoc& doc);
// The section (from 0) an entry names by the number before its first "."; -1 when there is none.
int SectionOf(const QString& entry);

} // namespace SectionEntries
