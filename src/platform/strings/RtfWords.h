// The RTF control words that the document texts use, as the rich edit control wrote them: one
// table read and written by name, with what each word is to a reader.
#pragma once

#include <QChar>
#include <QLatin1StringView>
#include <QStringView>

enum class RtfWord : quint8 {
    Unknown,
    // Header
    Rtf, Ansi, AnsiCodePage, DefaultFont, ViewKind, UnicodeSkip, Unicode, Binary,
    // Destinations the program reads
    FontTable, ColorTable, Picture, Object, Numbering, NumberingBefore, NumberingAfter,
    // Destinations no reader shows
    Stylesheet, Info, Header, HeaderLeft, HeaderRight, HeaderFirst, Footer, FooterLeft, FooterRight,
    FooterFirst, Footnote, FieldInstruction, ListTable, ListOverrideTable, RevisionTable, Generator,
    ThemeData, DataStore, LatentStyles, ColorSchemeMapping, XmlNamespaceTable, NumberingText,
    NonShapePicture, Shape,
    // Words that stand for one character
    Paragraph, Section, Page, Row, Line, Tab, Cell, EmDash, EnDash, Bullet, LeftQuote, RightQuote,
    LeftDoubleQuote, RightDoubleQuote, EmSpace, EnSpace, QuarterEmSpace,
    // Font table
    Font, FamilyNil, FamilyRoman, FamilySwiss, FamilyModern, FamilyScript, FamilyDecorative, Charset,
    Pitch,
    // Colour table
    Red, Green, Blue,
    // Character formatting
    Plain, FontSize, Bold, Italic, Strike, Underline, UnderlineNone, UnderlineWords,
    UnderlineDouble, UnderlineDotted, UnderlineDash, UnderlineDashDot, UnderlineDashDotDot,
    UnderlineWave, UnderlineThick, Superscript, Subscript, NoSuperSub, ForeColor, BackColor,
    Highlight,
    // Paragraph formatting
    ParagraphDefault, AlignLeft, AlignRight, AlignCenter, AlignJustify, LeftIndent, RightIndent,
    FirstLineIndent, SpaceBefore, SpaceAfter, LineSpacing, LineMultiple, TabStop, TabRight,
    TabCenter, TabDecimal,
    // Paragraph numbering
    NumberingBody, NumberingBullet, NumberingContinue, NumberingLevel, NumberingDecimal,
    NumberingLowerLetter, NumberingUpperLetter, NumberingLowerRoman, NumberingUpperRoman,
    NumberingStart, NumberingIndent, NumberingFont,
    // Objects and pictures
    ObjectWidth, ObjectHeight, ObjectScaleX, ObjectScaleY, PictureWidth, PictureHeight,
    PictureGoalWidth, PictureGoalHeight, PictureScaleX, PictureScaleY,
};

namespace RtfWords {

// The word of a control word's name; Unknown for names outside the table.
RtfWord Lookup(QStringView name);
// The name as it is written.
QLatin1StringView Name(RtfWord word);
// A destination whose group no reader shows (document information, headers, field instructions,
// the rendered text of a paragraph number...).
bool IsHiddenDestination(RtfWord word);
// The character a word stands for (QChar::ParagraphSeparator for the paragraph ends,
// QChar::LineSeparator for a line break); a null character for other words.
QChar Character(RtfWord word);

} // namespace RtfWords
