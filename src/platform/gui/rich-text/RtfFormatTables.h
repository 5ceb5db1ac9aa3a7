// What the RTF reader and writer of the document texts share: the formats as RTF states them,
// which word stands for which underline kind, numbering kind, alignment, tab stop and font family,
// and the bounds of RTF's numbers.
#pragma once

#include "platform/strings/RtfWords.h"
#include "platform/gui/rich-text/RichTextFormats.h"

#include <QTextFormat>
#include <QTextOption>

#include <vector>

namespace RtfFormatTables {

struct UnderlineWord {
    RtfWord word;
    RichTextFormats::Underline kind;
};
inline constexpr UnderlineWord kUnderlineWords[] = {
    {RtfWord::UnderlineNone, RichTextFormats::Underline::None},
    {RtfWord::Underline, RichTextFormats::Underline::Single},
    {RtfWord::UnderlineWords, RichTextFormats::Underline::Words},
    {RtfWord::UnderlineDouble, RichTextFormats::Underline::Double},
    {RtfWord::UnderlineDotted, RichTextFormats::Underline::Dotted},
    {RtfWord::UnderlineDash, RichTextFormats::Underline::Dash},
    {RtfWord::UnderlineDashDot, RichTextFormats::Underline::DashDot},
    {RtfWord::UnderlineDashDotDot, RichTextFormats::Underline::DashDotDot},
    {RtfWord::UnderlineWave, RichTextFormats::Underline::Wave},
    {RtfWord::UnderlineThick, RichTextFormats::Underline::Thick},
};

struct NumberingWord {
    RtfWord word;
    RichTextFormats::NumberingKind kind;
};
inline constexpr NumberingWord kNumberingWords[] = {
    {RtfWord::NumberingDecimal, RichTextFormats::NumberingKind::Arabic},
    {RtfWord::NumberingLowerLetter, RichTextFormats::NumberingKind::LowerLetter},
    {RtfWord::NumberingUpperLetter, RichTextFormats::NumberingKind::UpperLetter},
    {RtfWord::NumberingLowerRoman, RichTextFormats::NumberingKind::LowerRoman},
    {RtfWord::NumberingUpperRoman, RichTextFormats::NumberingKind::UpperRoman},
};

struct AlignmentWord {
    RtfWord word;
    Qt::Alignment alignment;
};
// Left alignment is the default and is not written.
inline constexpr AlignmentWord kAlignmentWords[] = {
    {RtfWord::AlignLeft, Qt::AlignLeft},
    {RtfWord::AlignRight, Qt::AlignRight},
    {RtfWord::AlignCenter, Qt::AlignHCenter},
    {RtfWord::AlignJustify, Qt::AlignJustify},
};

struct TabWord {
    RtfWord word;
    QTextOption::TabType type;
};
// A tab stop without one of these words before its position is a left tab.
inline constexpr TabWord kTabWords[] = {
    {RtfWord::TabRight, QTextOption::RightTab},
    {RtfWord::TabCenter, QTextOption::CenterTab},
    {RtfWord::TabDecimal, QTextOption::DelimiterTab},
};
inline constexpr char16_t kDecimalTabDelimiter = u'.';

struct FamilyWord {
    RtfWord word;
    // The family in the high nibble of a LOGFONT's pitch and family.
    int family;
};
inline constexpr FamilyWord kFamilyWords[] = {
    {RtfWord::FamilyNil, 0x00},    {RtfWord::FamilyRoman, 0x10},  {RtfWord::FamilySwiss, 0x20},
    {RtfWord::FamilyModern, 0x30}, {RtfWord::FamilyScript, 0x40}, {RtfWord::FamilyDecorative, 0x50},
};
inline constexpr int kFamilyMask = 0xF0;
inline constexpr int kPitchMask = 0x03;

// RTF's units and the bounds within which the reader takes the numbers of a text.
inline constexpr int kDefaultHalfPoints = 24;
inline constexpr int kMinHalfPoints = 2;
inline constexpr int kMaxHalfPoints = 3276;
inline constexpr int kMaxTwips = RichTextFormats::kMaxTwips;
inline constexpr int kMaxTabStops = 32;
inline constexpr int kMaxColorComponent = 255;
inline constexpr int kMaxNumberingStart = 32767;
// \sl of one line under \slmult1.
inline constexpr int kLineMultipleUnit = 240;
inline constexpr int kPercent = 100;
// A picture's \picw and \pich without goal sizes count pixels at 96 dots per inch.
inline constexpr int kTwipsPerPicturePixel = 15;

// A character format in RTF's terms.
struct CharacterFormat {
    // The number in the font table.
    int font = 0;
    int halfPoints = kDefaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool strike = false;
    RichTextFormats::Underline underline = RichTextFormats::Underline::None;
    QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignNormal;
    // Indexes in the colour table; 0 is the automatic colour.
    int foreground = 0;
    int background = 0;
    bool operator==(const CharacterFormat&) const = default;
};

struct TabStop {
    int twips = 0;
    QTextOption::TabType type = QTextOption::LeftTab;
    bool operator==(const TabStop&) const = default;
};

// A paragraph format in RTF's terms, lengths in twips.
struct ParagraphFormat {
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstLineIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    // \sl: under lineMultiple in 240ths of a line, else at least (> 0) or exactly (< 0) so high.
    int lineSpacing = 0;
    bool lineMultiple = false;
    std::vector<TabStop> tabs;
    RichTextFormats::Numbering numbering;
    bool operator==(const ParagraphFormat&) const = default;
};

} // namespace RtfFormatTables
