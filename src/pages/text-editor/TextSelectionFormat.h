// The formats of a text editor's selection as its commands and its format bar see them (the rich
// edit's CHARFORMAT2 and PARAFORMAT2 of a selection), and the format bar's state that follows from
// them.
#pragma once

#include "pages/text-editor/FormatBarState.h"
#include "platform/gui/rich-text/RichTextFormats.h"

#include <QColor>
#include <QList>
#include <QTextBlock>
#include <QTextCharFormat>

#include <vector>

class QTextCursor;
class QTextDocument;

// The rich edit's line spacing rules that the commands set.
enum class LineSpacingRule { Single = 0, OneAndHalf = 1, Double = 2 };

struct SelectionFormat {
    // Character properties: a property holds only when every character of the selection has it
    // (an empty selection: the format typed at the caret). The face is empty and the height 0
    // when the characters differ; differing colours count as automatic.
    RichTextFormats::FontFace face;
    int heightTwips = 0;
    bool bold = false;
    bool italic = false;
    RichTextFormats::Underline underline = RichTextFormats::Underline::None;
    QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignNormal;
    int textColour = kAutomaticColour;
    int backColour = kAutomaticColour;
    // Paragraph properties: those of the selection's first paragraph.
    Qt::Alignment alignment = Qt::AlignLeft;
    LineSpacingRule lineSpacing = LineSpacingRule::Single;
    RichTextFormats::Numbering numbering;

    bool operator==(const SelectionFormat&) const = default;
};

SelectionFormat ReadSelectionFormat(const QTextCursor& selection);

// The paragraphs that the selection touches.
std::vector<QTextBlock> SelectedBlocks(const QTextCursor& selection);

// The colours the characters of a text are written in or on, each once, at most `most` of them.
QList<QColor> TextColours(const QTextDocument& document, int most);

// The format bar's state for a selection: the boxes and colour buttons show its values, each menu
// button the command of its style.
FormatBarState FormatBarStateOf(const SelectionFormat& format);

// The commands of the styles.
int UnderlineCommand(RichTextFormats::Underline kind);
int AlignmentCommand(Qt::Alignment alignment);
int LineSpacingCommand(LineSpacingRule rule);
int ListCommand(RichTextFormats::NumberingKind kind);
int PunctuationCommand(RichTextFormats::NumberingStyle style);

// The rich edit's line spacing rule of a paragraph format, and the format of a rule.
LineSpacingRule LineSpacingOf(const QTextBlockFormat& format);
void SetLineSpacing(QTextBlockFormat& format, LineSpacingRule rule);

// A colour of a character format as the colour buttons hold it: a ColorRef, or kAutomaticColour
// for a format without the colour.
int ForegroundColour(const QTextCharFormat& format);
int BackgroundColour(const QTextCharFormat& format);
