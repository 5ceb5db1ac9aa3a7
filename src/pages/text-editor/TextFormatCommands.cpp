// The text editor's format commands: character styles, colours, font and size of the selection,
// alignment, line spacing, lists and their punctuation for the paragraphs it touches, and the
// one-step undo. Each command is followed at once by the format bar.
#include "pages/text-editor/CText.h"

#include "dialogs/page-layout/FontChooser.h"
#include "model/document/DocumentFont.h"
#include "pages/text-editor/TextCommandTables.h"
#include "pages/text-editor/TextEditorStrings.h"
#include "pages/text-editor/TextSelectionFormat.h"
#include "platform/services/ColorRef.h"
#include "platform/services/MessageService.h"
#include "platform/services/ReportedCall.h"
#include "platform/strings/StringTable.h"
#include "render/layout/PageUnits.h"

#include <QLocale>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace {

using namespace TextCommandTables;
using RichTextFormats::NumberingKind;
using RichTextFormats::NumberingStyle;
using RichTextFormats::Underline;

using RichTextFormats::kTwipsPerInch;
using RichTextFormats::kTwipsPerPoint;
// The sizes a character may have, twips: 1 to 1638 points.
constexpr int kMinSizeTwips = kTwipsPerPoint;
// Taking 1638 points at 20 twips each, the top is 32760 twips.
constexpr int kMaxSizeTwips = PageUnits::kLargestFontPoints * kTwipsPerPoint;
// One place fewer than the bytes kept for a face name; OnFontName cuts a longer family name to
// this length.
constexpr int kMaxFaceCharacters = DocumentFont::kFaceNameBytes - 1;
// A list's paragraphs stand at least this far in (twips), so that their numbers show.
constexpr int kListIndentTwips = 360;

// Bullets are a list kind without a number, so they count as not numbered: ApplyPunctuation leaves
// them alone, and ApplyList takes no punctuation over from them.
bool IsNumbered(NumberingKind kind) { return kind != NumberingKind::None && kind != NumberingKind::Bullet; }

// Changes the character format of every character of the selection, or the format typed at the
// caret when nothing is selected; one step of undo.
void ModifyCharacters(QTextEdit& edit, const std::function<void(QTextCharFormat&)>& change)
{
    // A copy of the editor's cursor, only read here. The changes go through a second cursor, so
    // the user's selection stays as it is.
    QTextCursor cursor = edit.textCursor();
    if (!cursor.hasSelection()) {
        // Nothing is selected, so no existing character changes; the format is kept for what is
        // typed next.
        QTextCharFormat format = edit.currentCharFormat();
        change(format);
        edit.setCurrentCharFormat(format);
        return;
    }
    struct Run {
        int start;
        int end;
        QTextCharFormat format;
    };
    // The runs are gathered before the first change, because setting a format can split or join
    // fragments under the iterator. The positions stay right afterwards, since a format change
    // moves no characters.
    std::vector<Run> runs;
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    const QTextDocument& document = *edit.document();
    for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // A fragment may reach beyond the selection at both ends, so it is clipped. With 5 to
            // 12 selected and fragments 0 to 8 and 8 to 20, the runs are 5 to 8 and 8 to 12.
            const int from = std::max(fragment.position(), start);
            const int to = std::min(fragment.position() + fragment.length(), end);
            if (from < to)
                runs.push_back({from, to, fragment.charFormat()});
        }
    }
    QTextCursor run(edit.document());
    run.beginEditBlock();
    for (Run& r : runs) {
        // Each run starts from its own format and is given back whole, so a selection of mixed
        // fonts keeps them when only the weight changes. One format for the whole selection would
        // level all its other properties.
        change(r.format);
        run.setPosition(r.start);
        run.setPosition(r.end, QTextCursor::KeepAnchor);
        run.setCharFormat(r.format);
    }
    run.endEditBlock();
}

// Changes the paragraph format of every paragraph that the selection touches; one step of undo.
void ModifyParagraphs(QTextEdit& edit, const std::function<void(QTextBlockFormat&)>& change)
{
    QTextCursor cursor(edit.document());
    cursor.beginEditBlock();
    // The list of paragraphs is complete before the first change, and block formats do not move
    // text, so each block's position still holds. The caret's paragraph is changed when nothing is
    // selected.
    for (const QTextBlock& block : SelectedBlocks(edit.textCursor())) {
        QTextBlockFormat format = block.blockFormat();
        change(format);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
    cursor.endEditBlock();
}

// Automatic is stored as the absence of the property, which is how ForegroundColour and
// BackgroundColour recognise it when the format is read back.
void SetColour(QTextCharFormat& format, QTextFormat::Property property, int colour)
{
    if (colour == kAutomaticColour) {
        format.clearProperty(property);
        return;
    }
    const auto c = ColorRef(colour);
    format.setProperty(property, QBrush(QColor(RedOf(c), GreenOf(c), BlueOf(c))));
}

// The number of a size box's text, or none.
std::optional<double> ParsePoints(const QString& text)
{
    bool ok = false;
    // The plain form with a decimal point is tried first, then the user's locale. Under a German
    // locale "10,5" fails here and is read as 10.5 below, while "1.500" already succeeds here as
    // 1.5.
    double points = text.toDouble(&ok);
    if (!ok)
        points = QLocale().toDouble(text, &ok);
    // The conversion also accepts words such as "inf" and "nan"; they are refused here, before the
    // range check and the rounding.
    return ok && std::isfinite(points) ? std::optional<double>(points) : std::nullopt;
}

// The size a size box's text asks for, twips; none, after a message, when the text is no number
// or no size from 1 to 1638 points.
std::optional<int> CheckedSizeTwips(const QString& text)
{
    const std::optional<double> points = ParsePoints(text);
    if (!points) {
        ShowMessage(IDS_NOT_A_NUMBER, MessageButtons::Ok, MessageIcon::Information);
        return std::nullopt;
    }
    // The range is tested before rounding: 0.99 points is 19.8 twips and is refused, although it
    // would round to the permitted 20. The test also keeps the later conversion to int from
    // overflowing.
    const double asked = *points * kTwipsPerPoint;
    if (asked < kMinSizeTwips || asked > kMaxSizeTwips) {
        ShowMessage(IDS_SIZE_OUT_OF_RANGE, MessageButtons::Ok, MessageIcon::Warning);
        return std::nullopt;
    }
    // Sizes are held to whole twips, so 10.33 points, or 206.6 twips, becomes 207.
    return int(std::lround(asked));
}

} // namespace

// Ties each command to its action and, where it has a state to show, to an update handler. The
// update handlers share SelectionFormats(), so a round of updates reads the text at most once as
// long as the selection's cache stands.
void CText::RegisterFormatCommands()
{
    const auto selection = [this]() -> const SelectionFormat& { return SelectionFormats(); };

    OnCommand(ID_TEXT_BOLD, [this] { ToggleBold(); });
    OnUpdate(ID_TEXT_BOLD, [selection](CommandUpdate& u) { u.SetCheck(selection().bold); });
    OnCommand(ID_TEXT_ITALIC, [this] { ToggleItalic(); });
    OnUpdate(ID_TEXT_ITALIC, [selection](CommandUpdate& u) { u.SetCheck(selection().italic); });
    for (const UnderlineEntry& entry : kUnderlines) {
        // The kind is copied into the handler, so each handler keeps the value of its own table
        // entry after the loop has moved on.
        OnCommand(entry.command, [this, kind = entry.kind] { ApplyUnderline(kind); });
        OnUpdate(entry.command,
                 [selection, kind = entry.kind](CommandUpdate& u) { u.SetCheck(selection().underline == kind); });
    }
    OnCommand(ID_TEXT_SUPERSCRIPT, [this] { ApplyVertical(QTextCharFormat::AlignSuperScript); });
    OnUpdate(ID_TEXT_SUPERSCRIPT,
             [selection](CommandUpdate& u) { u.SetCheck(selection().vertical == QTextCharFormat::AlignSuperScript); });
    OnCommand(ID_TEXT_SUBSCRIPT, [this] { ApplyVertical(QTextCharFormat::AlignSubScript); });
    OnUpdate(ID_TEXT_SUBSCRIPT,
             [selection](CommandUpdate& u) { u.SetCheck(selection().vertical == QTextCharFormat::AlignSubScript); });
    OnCommand(ID_TEXT_COLOR, [this] { ApplyColour(ID_TEXT_COLOR); });
    OnCommand(ID_TEXT_BACK_COLOR, [this] { ApplyColour(ID_TEXT_BACK_COLOR); });
    OnCommand(ID_TEXT_FONT, [this] { OnFontName(); });
    OnCommand(ID_TEXT_SIZE, [this] { OnFontSize(); });

    for (const AlignmentEntry& entry : kAlignments) {
        OnCommand(entry.command, [this, alignment = entry.alignment] { ApplyAlignment(alignment); });
        OnUpdate(entry.command, [selection, command = entry.command](CommandUpdate& u) {
            // Compared as commands, not as flags, so that an alignment with none of the other
            // known flags checks the left button.
            u.SetCheck(AlignmentCommand(selection().alignment) == command);
        });
    }
    for (const LineSpacingEntry& entry : kLineSpacings) {
        OnCommand(entry.command, [this, command = entry.command] { ApplyLineSpacing(command); });
        OnUpdate(entry.command,
                 [selection, rule = entry.rule](CommandUpdate& u) { u.SetCheck(selection().lineSpacing == rule); });
    }
    for (const ListEntry& entry : kLists) {
        OnCommand(entry.command, [this, kind = entry.kind] { ApplyList(kind); });
        OnUpdate(entry.command,
                 [selection, kind = entry.kind](CommandUpdate& u) { u.SetCheck(selection().numbering.kind == kind); });
    }
    for (const PunctuationEntry& entry : kPunctuations) {
        OnCommand(entry.command, [this, style = entry.style] { ApplyPunctuation(style); });
        OnUpdate(entry.command, [selection, style = entry.style](CommandUpdate& u) {
            const RichTextFormats::Numbering numbering = selection().numbering;
            const bool numbered = IsNumbered(numbering.kind);
            // Punctuation needs a number to stand beside. For bullets and plain paragraphs the
            // command is disabled, matching the early return in ApplyPunctuation.
            u.Enable(numbered);
            u.SetCheck(numbered && numbering.style == style);
        });
    }
    OnCommand(ID_TEXT_UNDO, [this] { OnUndo(); });
    OnUpdate(ID_TEXT_UNDO, [this](CommandUpdate& u) { u.Enable(m_richEdit->document()->isUndoAvailable()); });
}

void CText::RunKeyCommand(int command)
{
    RunReported([&] { OnCmdMsg(command); });
}

// Filled on first use and kept until OnSelChange drops it, so a change of format must be followed
// by OnSelChange or RefreshBar. The reference must not be kept beyond that. The toggling commands
// read the text directly and do not depend on this cache.
const SelectionFormat& CText::SelectionFormats() const
{
    if (!m_selectionFormats)
        m_selectionFormats = ReadSelectionFormat(m_richEdit->textCursor());
    return *m_selectionFormats;
}

void CText::OnSelChange()
{
    // Dropped before the check of the format bar, so the cache cannot go stale while there is no
    // bar. Past that check the ruler is used as well, so it has to exist whenever the bar does.
    m_selectionFormats.reset();
    if (!m_formatBar)
        return;
    m_formatBar->ShowSelection(FormatBarStateOf(SelectionFormats()));
    m_ruler->UpdateFromSelection();
}

// Changing a format need not move the selection, so the commands call this themselves. The cache
// is dropped first; otherwise the command states would be worked out from the old formats. The
// format bar must exist.
void CText::RefreshBar()
{
    OnSelChange();
    m_formatBar->UpdateCommandStates();
}

// ---- Characters ----

void CText::ToggleBold()
{
    // A selection reads as bold only when all of it is, so a mixed one becomes bold at the first
    // call and normal at the second. Weights from DemiBold up count as bold and go back to Normal.
    const bool bold = !ReadSelectionFormat(m_richEdit->textCursor()).bold;
    ModifyCharacters(*m_richEdit, [bold](QTextCharFormat& f) { f.setFontWeight(bold ? QFont::Bold : QFont::Normal); });
    RefreshBar();
}

void CText::ToggleItalic()
{
    // As with bold, a partly italic selection becomes italic throughout before a second call
    // clears it.
    const bool italic = !ReadSelectionFormat(m_richEdit->textCursor()).italic;
    ModifyCharacters(*m_richEdit, [italic](QTextCharFormat& f) { f.setFontItalic(italic); });
    RefreshBar();
}

void CText::ApplyUnderline(Underline kind)
{
    // The same style again takes the underline off; another style replaces it.
    const Underline next = ReadSelectionFormat(m_richEdit->textCursor()).underline == kind ? Underline::None : kind;
    ModifyCharacters(*m_richEdit, [next](QTextCharFormat& f) { RichTextFormats::SetUnderline(f, next); });
    RefreshBar();
}

void CText::ApplyVertical(QTextCharFormat::VerticalAlignment vertical)
{
    // Superscript and subscript are values of one property, so one replaces the other. Superscript
    // on subscript text gives superscript, and the same command again gives normal text.
    const QTextCharFormat::VerticalAlignment next =
        ReadSelectionFormat(m_richEdit->textCursor()).vertical == vertical ? QTextCharFormat::AlignNormal : vertical;
    ModifyCharacters(*m_richEdit, [next](QTextCharFormat& f) { f.setVerticalAlignment(next); });
    RefreshBar();
}

void CText::ApplyColour(int command)
{
    // The colour comes from the bar's button for this command, and may be kAutomaticColour, in
    // which case SetColour removes the colour.
    const int colour = m_formatBar->ButtonColour(command);
    const QTextFormat::Property property =
        command == ID_TEXT_BACK_COLOR ? QTextFormat::BackgroundBrush : QTextFormat::ForegroundBrush;
    ModifyCharacters(*m_richEdit, [&](QTextCharFormat& f) { SetColour(f, property, colour); });
    RefreshBar();
}

void CText::OnFontName()
{
    const QString text = m_formatBar->FontText().trimmed();
    // Held in a local variable because the iterator found below points into it.
    const QStringList offered = FontChooser::Families();
    const auto found = std::find_if(offered.begin(), offered.end(), [&](const QString& family) {
        // Case is ignored in the comparison, but the face is built from the offered name: typing
        // "arial" applies "Arial" if that is how the family is listed.
        return family.compare(text, Qt::CaseInsensitive) == 0;
    });
    // A name that is no offered font changes nothing after a message; the box shows the
    // selection's font again, as it does for an empty box.
    if (!text.isEmpty() && found == offered.end())
        ShowMessage(LoadString(IDS_FONT_NOT_INSTALLED).arg(text), MessageButtons::Ok, MessageIcon::Information);
    if (!text.isEmpty() && found != offered.end()) {
        // The size box is checked for the new face as the size command checks it; the selection
        // keeps its sizes.
        if (const QString size = m_formatBar->SizeText().trimmed(); !size.isEmpty())
            CheckedSizeTwips(size);
        const RichTextFormats::FontFace face{found->left(kMaxFaceCharacters), RichTextFormats::kAnsiCharset, 0};
        ModifyCharacters(*m_richEdit, [&](QTextCharFormat& f) { RichTextFormats::SetFontFace(f, face); });
    }
    RefreshBar();
    // The command comes from a box of the bar, so the focus goes back to the text for further
    // typing.
    m_richEdit->setFocus();
}

void CText::OnFontSize()
{
    const QString text = m_formatBar->SizeText().trimmed();
    // An empty box, or a size refused, changes nothing: the box shows the selection's size again.
    const std::optional<int> twips = text.isEmpty() ? std::nullopt : CheckedSizeTwips(text);
    if (twips) {
        // Back from whole twips to points: 210 twips are set as 10.5, which HeightTwips later
        // reads as 210 again.
        const double size = double(*twips) / kTwipsPerPoint;
        ModifyCharacters(*m_richEdit, [size](QTextCharFormat& f) { f.setFontPointSize(size); });
    }
    RefreshBar();
    m_richEdit->setFocus();
}

// ---- Paragraphs ----

void CText::ApplyAlignment(Qt::Alignment alignment)
{
    // Alignment does not toggle; choosing the current one again leaves the paragraphs as they are.
    ModifyParagraphs(*m_richEdit, [alignment](QTextBlockFormat& f) { f.setAlignment(alignment); });
    RefreshBar();
}

void CText::ApplyLineSpacing(int command)
{
    // The table turns the command into its rule. A command that is not in the table changes no
    // paragraph.
    for (const LineSpacingEntry& entry : kLineSpacings) {
        if (entry.command == command)
            ModifyParagraphs(*m_richEdit, [rule = entry.rule](QTextBlockFormat& f) { SetLineSpacing(f, rule); });
    }
    RefreshBar();
}

void CText::ApplyList(NumberingKind kind)
{
    QTextCursor cursor = m_richEdit->textCursor();
    // The first paragraph decides for the whole selection. If it already has this kind, every
    // selected paragraph leaves its list, whichever list that is; otherwise all of them join a new
    // one.
    const RichTextFormats::Numbering current = ReadSelectionFormat(cursor).numbering;
    const std::vector<QTextBlock> blocks = SelectedBlocks(cursor);
    QTextCursor edit(m_richEdit->document());
    // The margins and the list are changed in one edit block, so a single undo takes back both.
    edit.beginEditBlock();
    if (current.kind == kind) {
        // The same list kind again ends the list.
        for (const QTextBlock& block : blocks) {
            if (QTextList* list = block.textList())
                list->remove(block);
        }
    } else {
        int start = 1;
        for (const ListEntry& entry : kLists) {
            if (entry.kind == kind)
                start = entry.start;
        }
        // Going from one numbered kind to another keeps the punctuation; a list begun from plain
        // text or bullets gets a right parenthesis.
        const NumberingStyle style = IsNumbered(current.kind) ? current.style : NumberingStyle::RightParenthesis;
        // Twips are turned into pixels of the editor: 360 twips are a quarter of an inch, so 24
        // pixels at 96 dots per inch.
        const qreal indent = kListIndentTwips * m_richEdit->logicalDpiX() / qreal(kTwipsPerInch);
        for (const QTextBlock& block : blocks) {
            QTextBlockFormat format = block.blockFormat();
            // Only paragraphs that stand less far in are moved; a deeper indent is kept.
            if (format.leftMargin() < indent) {
                format.setLeftMargin(indent);
                RichTextFormats::SetTabStops(format, RichTextFormats::TabStops(format),
                                             RichTextFormats::TextResolution(*m_richEdit->document()));
                edit.setPosition(block.position());
                edit.setBlockFormat(format);
            }
        }
        edit.setPosition(blocks.front().position());
        // Reaching the start of the last paragraph is enough, since a list takes in each paragraph
        // the cursor touches. There is at least one block, because SelectedBlocks includes the one
        // holding the selection's start.
        edit.setPosition(blocks.back().position(), QTextCursor::KeepAnchor);
        edit.createList(RichTextFormats::ListFormat(RichTextFormats::MakeNumbering(kind, style, start)));
    }
    edit.endEditBlock();
    RefreshBar();
}

void CText::ApplyPunctuation(NumberingStyle style)
{
    QTextCursor cursor = m_richEdit->textCursor();
    const RichTextFormats::Numbering current = ReadSelectionFormat(cursor).numbering;
    // Returns before anything is changed, so the bar needs no refresh.
    if (!IsNumbered(current.kind))
        return;
    const std::vector<QTextBlock> blocks = SelectedBlocks(cursor);
    QTextCursor edit(m_richEdit->document());
    edit.beginEditBlock();
    edit.setPosition(blocks.front().position());
    edit.setPosition(blocks.back().position(), QTextCursor::KeepAnchor);
    // A new list is made with the first paragraph's kind and start number, and only the style
    // differs. Paragraphs of the old list outside the selection stay in it with their old
    // punctuation.
    edit.createList(RichTextFormats::ListFormat(RichTextFormats::MakeNumbering(current.kind, style, current.start)));
    edit.endEditBlock();
    RefreshBar();
}

// ---- Undo ----

void CText::OnUndo()
{
    // One step back, and no further: the undo history is emptied.
    m_richEdit->undo();
    // The redo entries go as well, so the step taken back cannot be repeated, and ID_TEXT_UNDO
    // stays disabled until the next edit.
    m_richEdit->document()->clearUndoRedoStacks();
    RefreshBar();
}
