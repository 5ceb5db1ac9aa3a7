// Which text command sets which style. In each table the first entry stands for the text that has
// none of the styles (no underline shows the single one, no list the bullets): the format bar's
// menu buttons show it then.
#pragma once

#include "pages/text-editor/TextCommandIds.h"
#include "pages/text-editor/TextSelectionFormat.h"
#include "platform/gui/rich-text/RichTextFormats.h"

#include <Qt>

namespace TextCommandTables {

struct UnderlineEntry {
    int command;
    RichTextFormats::Underline kind;
};
inline constexpr UnderlineEntry kUnderlines[] = {
    {ID_TEXT_UNDERLINE_SINGLE, RichTextFormats::Underline::Single},
    {ID_TEXT_UNDERLINE_DOTTED, RichTextFormats::Underline::Dotted},
    {ID_TEXT_UNDERLINE_DASH, RichTextFormats::Underline::Dash},
    {ID_TEXT_UNDERLINE_DASH_DOT, RichTextFormats::Underline::DashDot},
    {ID_TEXT_UNDERLINE_DASH_DOT_DOT, RichTextFormats::Underline::DashDotDot},
    {ID_TEXT_UNDERLINE_WAVE, RichTextFormats::Underline::Wave},
    {ID_TEXT_UNDERLINE_THICK, RichTextFormats::Underline::Thick},
};

struct AlignmentEntry {
    int command;
    Qt::AlignmentFlag alignment;
};
inline constexpr AlignmentEntry kAlignments[] = {
    {ID_TEXT_ALIGN_LEFT, Qt::AlignLeft},
    {ID_TEXT_ALIGN_CENTER, Qt::AlignHCenter},
    {ID_TEXT_ALIGN_RIGHT, Qt::AlignRight},
    {ID_TEXT_ALIGN_JUSTIFY, Qt::AlignJustify},
};

struct LineSpacingEntry {
    int command;
    LineSpacingRule rule;
};
inline constexpr LineSpacingEntry kLineSpacings[] = {
    {ID_TEXT_LINE_SINGLE, LineSpacingRule::Single},
    {ID_TEXT_LINE_ONE_AND_HALF, LineSpacingRule::OneAndHalf},
    {ID_TEXT_LINE_DOUBLE, LineSpacingRule::Double},
};

// Letter lists count from 0, the others from 1.
struct ListEntry {
    int command;
    RichTextFormats::NumberingKind kind;
    int start;
};
inline constexpr ListEntry kLists[] = {
    {ID_TEXT_LIST_BULLET, RichTextFormats::NumberingKind::Bullet, 1},
    {ID_TEXT_LIST_NUMBERS, RichTextFormats::NumberingKind::Arabic, 1},
    {ID_TEXT_LIST_LOWER_LETTERS, RichTextFormats::NumberingKind::LowerLetter, 0},
    {ID_TEXT_LIST_UPPER_LETTERS, RichTextFormats::NumberingKind::UpperLetter, 0},
    {ID_TEXT_LIST_LOWER_ROMAN, RichTextFormats::NumberingKind::LowerRoman, 1},
    {ID_TEXT_LIST_UPPER_ROMAN, RichTextFormats::NumberingKind::UpperRoman, 1},
};

struct PunctuationEntry {
    int command;
    RichTextFormats::NumberingStyle style;
};
inline constexpr PunctuationEntry kPunctuations[] = {
    {ID_TEXT_PUNCTUATION_PARENTHESIS, RichTextFormats::NumberingStyle::RightParenthesis},
    {ID_TEXT_PUNCTUATION_ENCLOSED, RichTextFormats::NumberingStyle::Parentheses},
    {ID_TEXT_PUNCTUATION_PERIOD, RichTextFormats::NumberingStyle::Period},
    {ID_TEXT_PUNCTUATION_PLAIN, RichTextFormats::NumberingStyle::Plain},
    {ID_TEXT_PUNCTUATION_NONE, RichTextFormats::NumberingStyle::NoNumber},
};

// The rich edit's own keys, each with Ctrl and no other modifier.
struct KeyEntry {
    Qt::Key key;
    int command;
};
inline constexpr KeyEntry kKeys[] = {
    {Qt::Key_B, ID_TEXT_BOLD},           {Qt::Key_I, ID_TEXT_ITALIC},
    {Qt::Key_U, ID_TEXT_UNDERLINE_SINGLE}, {Qt::Key_L, ID_TEXT_ALIGN_LEFT},
    {Qt::Key_E, ID_TEXT_ALIGN_CENTER},   {Qt::Key_R, ID_TEXT_ALIGN_RIGHT},
    {Qt::Key_J, ID_TEXT_ALIGN_JUSTIFY},  {Qt::Key_1, ID_TEXT_LINE_SINGLE},
    {Qt::Key_5, ID_TEXT_LINE_ONE_AND_HALF}, {Qt::Key_2, ID_TEXT_LINE_DOUBLE},
};

// The command of the entry whose field holds the value; the first entry's when none does.
template <typename Entry, std::size_t N, typename Field, typename Value>
int CommandFor(const Entry (&table)[N], Field Entry::*field, Value value)
{
    for (const Entry& entry : table) {
        if (entry.*field == value)
            return entry.command;
    }
    return table[0].command;
}

} // namespace TextCommandTables
