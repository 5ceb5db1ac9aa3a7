// The plain text of the document's rich texts (headings, texts, annotations), for the places
// that show or write them as one string: status panes, tooltips, MIDI track names.
#pragma once

#include <QString>
#include <QStringView>

// A heading as it reads: a rich text (one that begins with "{\rtf1") without its formatting, any
// other text as it stands.
QString HeadingPlainText(const QString& heading);

// The characters of an RTF text without its control words, groups and hidden destinations (font
// and colour tables, pictures, objects, field instructions...). Paragraph and line breaks become
// "\n", tabs "\t"; breaks at the end are dropped. Escaped bytes are read as code page 1252.
QString RtfToPlainText(QStringView rtf);
