// The document's texts end their lines with CR LF; the windows that edit them break lines with LF,
// or with the paragraph and line separators of a rich text. The two forms of one text.
#pragma once

#include <QString>

namespace TextLines {
// The line break of a stored text.
inline const QString kStoredBreak = QStringLiteral("\r\n");

// An edited text as the document stores it: every line break (LF, a lone CR, CR LF, the paragraph
// and line separators) becomes CR LF.
QString Stored(const QString& edited);
// A stored text as a window edits it: every line break (CR LF, a lone CR or LF) becomes LF.
QString Edited(const QString& stored);
} // namespace TextLines
