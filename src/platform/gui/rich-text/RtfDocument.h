// Stands in for the rich edit control's RTF streams (EM_STREAMIN and EM_STREAMOUT with SF_RTF):
// the document texts' RTF read into a QTextDocument and a QTextDocument written as RTF.
#pragma once

#include <QString>
#include <QStringView>

class QTextDocument;

namespace RtfDocument {

// Replaces the document's content with an RTF text: fonts with their character sets (a symbol
// font's bytes become music-font codes through GlyphMapping), sizes, bold, italic, the underline
// kinds, strike-out, super- and subscript, text and background colours; paragraphs with their
// alignment, indents, spacing, line spacing, tab stops and \pn numbering (consecutive paragraphs
// of one numbering form one list); line breaks and tabs. \object and \pict groups become object
// characters (TextObjects::kKeptGroupObject) at their place, kept as they stand. Other control
// words are read past. Lengths take the document's resolution (RichTextFormats::TextResolution):
// give the document its paint device first. Any text is read safely (see RtfReader).
void Read(QStringView rtf, QTextDocument& document);

// The document as the stored texts have it: "{\rtf1\ansi\ansicpg1252", the font table (with
// character sets, pitch and family), the colour table when colours are used, "\uc1", then the
// paragraphs with the formats Read reads; characters outside code page 1252 as "\uN?". Kept groups
// are written back unchanged; any other object is written as the placeholder character (a
// blank) that the document's embedded items take their position from.
QString Write(const QTextDocument& document);
// As Write, with a blank in place of every object, kept groups too (SF_RTFNOOBJS).
QString WriteWithoutObjects(const QTextDocument& document);

} // namespace RtfDocument
