// The text editor's format commands: what each sets, its update rule, a second use, and the
// result kept through closing and reopening; the size and font boxes; the format bar following the
// selection.
#include "pages/TextEditorFixture.h"

#include "dialogs/controls/CMyToolBarMenuButton.h"
#include "dialogs/page-layout/FontChooser.h"
#include "pages/text-editor/TextCommandIds.h"
#include "pages/text-editor/TextEditorStrings.h"
#include "platform/services/ColorRef.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/desktop/ColourPalette.h"
#include "support/ModalRuns.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

using RichTextFormats::NumberingKind;
using RichTextFormats::NumberingStyle;
using RichTextFormats::Underline;

// Plain text "one two three\nfour": "two" is 4 to 7, the paragraph break is at 13, "four" is 14 to
// 18. The positions in the tests below count on this layout. \fs28 is in half points, so the text
// is 14 points, or 280 twips, the size the tests expect wherever nothing was applied.
const QString kText =
    QStringLiteral("{\\rtf1{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}}\\f0\\fs28 one two three\\par"
                   " four\\par}");
// "two" in the first paragraph.
constexpr int kFrom = 4;
// The end is exclusive: positions 4, 5 and 6 hold "two", and 7 is the space after it.
constexpr int kTo = 7;

// Shared steps for the editor tests. A test fills doc->coverText, calls OpenText, selects, sends a
// command and reads the outcome twice: from the text through Selected and from the command's own
// state through Update. Close comes last, and the text it stores is what Reopen reads.
struct Commands : TextEditorFixture {
    CText* OpenText()
    {
        // Opens whatever doc->coverText holds at this moment, so the text must be assigned before
        // the call. The result goes into the member as well, because the other helpers work on it.
        editor = Open(TextTargetCoverPage, doc->coverText);
        return editor;
    }
    // Reads the format at the live text cursor, so the answer depends on the last Select. It needs
    // an open editor.
    SelectionFormat Selected() const { return ReadSelectionFormat(editor->RichEdit().textCursor()); }
    // Asks the editor for a command's state as a menu or toolbar would. The editor must recognise
    // the id, otherwise the expectation fails with the id printed. Checked() is optional, so
    // callers use value_or(false) to count "no tick given" as unticked.
    CommandUpdate Update(int id)
    {
        CommandUpdate update(id);
        EXPECT_TRUE(editor->OnUpdateCmdUI(update)) << id;
        return update;
    }
    // Picks a colour of the format bar's palette of a colour command by its name.
    static void PickColour(CFormatBar& bar, int command, const char* name)
    {
        // Swatches are found by their tooltip, so the names in the tests must match the palette's
        // tooltips exactly. The first match is clicked and ends the search; with no match a
        // failure is recorded and the calling test carries on.
        for (QToolButton* swatch : bar.Palette(command)->Swatches()) {
            if (swatch->toolTip() == QLatin1StringView(name)) {
                swatch->click();
                return;
            }
        }
        ADD_FAILURE() << "no colour " << name;
    }
    // Closes the editor and opens the stored text again with "two" selected.
    void Reopen()
    {
        // Closing has to come first, since it writes the edited text back to doc->coverText, which
        // OpenText then reads. The selection is made anew afterwards because Selected reads the
        // cursor of the new editor.
        Close(editor);
        ASSERT_NE(OpenText(), nullptr);
        Select(editor, kFrom, kTo);
    }

    // Null until the first OpenText and replaced by each later one. A reference taken from an
    // editor, such as its format bar, belongs to that editor and must be fetched again after
    // Reopen.
    CText* editor = nullptr;
};

// One row of the toggle test: the label for failure messages, the command to send, and a predicate
// telling whether a format carries the style.
struct ToggleCase {
    const char* name;
    int command;
    std::function<bool(const SelectionFormat&)> set;
};

// Sends each command three times: on, off, and on again so that the style is present when the text
// is stored. The state before the first use is checked too, so a predicate that is true from the
// start can't pass.
TEST_F(Commands, EachToggleSetsItsStyleTakesItOffAgainAndSurvivesReopening)
{
    // Builds a predicate for one underline kind. The kind is captured by value because the
    // returned lambda outlives this call.
    const auto underline = [](Underline kind) {
        return [kind](const SelectionFormat& f) { return f.underline == kind; };
    };
    // The list rows also pin the start number: letters are expected to start at 0, while numbers
    // and both kinds of Roman numerals start at 1.
    const ToggleCase cases[] = {
        {"bold", ID_TEXT_BOLD, [](const SelectionFormat& f) { return f.bold; }},
        {"italic", ID_TEXT_ITALIC, [](const SelectionFormat& f) { return f.italic; }},
        {"single", ID_TEXT_UNDERLINE_SINGLE, underline(Underline::Single)},
        {"dotted", ID_TEXT_UNDERLINE_DOTTED, underline(Underline::Dotted)},
        {"dash", ID_TEXT_UNDERLINE_DASH, underline(Underline::Dash)},
        {"dash-dot", ID_TEXT_UNDERLINE_DASH_DOT, underline(Underline::DashDot)},
        {"dash-dot-dot", ID_TEXT_UNDERLINE_DASH_DOT_DOT, underline(Underline::DashDotDot)},
        {"wave", ID_TEXT_UNDERLINE_WAVE, underline(Underline::Wave)},
        {"thick", ID_TEXT_UNDERLINE_THICK, underline(Underline::Thick)},
        {"superscript", ID_TEXT_SUPERSCRIPT,
         [](const SelectionFormat& f) { return f.vertical == QTextCharFormat::AlignSuperScript; }},
        {"subscript", ID_TEXT_SUBSCRIPT,
         [](const SelectionFormat& f) { return f.vertical == QTextCharFormat::AlignSubScript; }},
        {"bullets", ID_TEXT_LIST_BULLET,
         [](const SelectionFormat& f) { return f.numbering.kind == NumberingKind::Bullet; }},
        {"numbers", ID_TEXT_LIST_NUMBERS,
         [](const SelectionFormat& f) { return f.numbering.kind == NumberingKind::Arabic && f.numbering.start == 1; }},
        {"letters", ID_TEXT_LIST_LOWER_LETTERS,
         [](const SelectionFormat& f) {
             // Letters carry start 0, unlike the numerals below with start 1; a change to one must
             // not be copied to the other.
             return f.numbering.kind == NumberingKind::LowerLetter && f.numbering.start == 0;
         }},
        {"capitals", ID_TEXT_LIST_UPPER_LETTERS,
         [](const SelectionFormat& f) {
             return f.numbering.kind == NumberingKind::UpperLetter && f.numbering.start == 0;
         }},
        {"numerals", ID_TEXT_LIST_LOWER_ROMAN,
         [](const SelectionFormat& f) {
             return f.numbering.kind == NumberingKind::LowerRoman && f.numbering.start == 1;
         }},
        {"capital numerals", ID_TEXT_LIST_UPPER_ROMAN,
         [](const SelectionFormat& f) {
             return f.numbering.kind == NumberingKind::UpperRoman && f.numbering.start == 1;
         }},
    };
    for (const ToggleCase& c : cases) {
        // Assigned again for every row, since closing the editor in the previous round stored the
        // formatted text here.
        doc->coverText = kText;
        ASSERT_NE(OpenText(), nullptr);
        Select(editor, kFrom, kTo);
        // Both the text and the command state must be off beforehand; otherwise the checks after
        // the command would prove nothing.
        EXPECT_FALSE(c.set(Selected())) << c.name;
        EXPECT_FALSE(Update(c.command).Checked().value_or(false)) << c.name;
        editor->OnCmdMsg(c.command);
        EXPECT_TRUE(c.set(Selected())) << c.name;
        EXPECT_TRUE(Update(c.command).Checked().value_or(false)) << c.name;
        // The action is read without running the event loop in this test, so the bar has to be
        // updated within the command itself and not at some later idle moment.
        EXPECT_TRUE(editor->FormatBar().Action(c.command)->isChecked()) << c.name << ": the bar follows at once";
        editor->OnCmdMsg(c.command);
        EXPECT_FALSE(c.set(Selected())) << c.name << " twice";
        // The second use left the style off, so it is put on once more to have something to find
        // after reopening.
        editor->OnCmdMsg(c.command);
        Reopen();
        EXPECT_TRUE(c.set(Selected())) << c.name << " after reopening";
        Select(editor, 0, 3);
        // "one" lies in the same paragraph as "two". A list belongs to the whole paragraph and
        // shows there too, so the list commands are left out. The test relies on the list ids
        // forming one run from bullet to upper Roman with no character toggle's id in between.
        if (c.command < ID_TEXT_LIST_BULLET || c.command > ID_TEXT_LIST_UPPER_ROMAN) {
            EXPECT_FALSE(c.set(Selected())) << c.name << ": only the selection";
        }
        Close(editor);
    }
}

// Underlines, vertical positions and list kinds are each one value and not a set of flags, so the
// later command of a pair must win without the earlier one being taken off first.
TEST_F(Commands, AnotherStyleReplacesTheStyleBefore)
{
    doc->coverText = kText;
    ASSERT_NE(OpenText(), nullptr);
    Select(editor, kFrom, kTo);
    editor->OnCmdMsg(ID_TEXT_UNDERLINE_DOTTED);
    editor->OnCmdMsg(ID_TEXT_UNDERLINE_DASH);
    EXPECT_EQ(Selected().underline, Underline::Dash);
    editor->OnCmdMsg(ID_TEXT_SUPERSCRIPT);
    editor->OnCmdMsg(ID_TEXT_SUBSCRIPT);
    EXPECT_EQ(Selected().vertical, QTextCharFormat::AlignSubScript) << "super- and subscript exclude each other";
    // The command state has to agree with the text: once subscript is applied, superscript must no
    // longer be ticked.
    EXPECT_FALSE(Update(ID_TEXT_SUPERSCRIPT).Checked().value_or(false));
    editor->OnCmdMsg(ID_TEXT_LIST_LOWER_LETTERS);
    editor->OnCmdMsg(ID_TEXT_LIST_UPPER_ROMAN);
    EXPECT_EQ(Selected().numbering.kind, NumberingKind::UpperRoman);
    // Lower letters start at 0 and Roman numerals at 1, so this also shows that the start number
    // is set anew and not carried over from the letters.
    EXPECT_EQ(Selected().numbering.start, 1);
    Close(editor);
}

// These commands choose one value out of several and are not toggles, so there is no second use
// here. Each is applied to a selection that spans both paragraphs.
TEST_F(Commands, ParagraphCommandsSetAlignmentAndLineSpacing)
{
    struct Case {
        int command;
        std::function<bool(const SelectionFormat&)> set;
    };
    const Case cases[] = {
        {ID_TEXT_ALIGN_CENTER, [](const SelectionFormat& f) { return f.alignment == Qt::AlignHCenter; }},
        {ID_TEXT_ALIGN_RIGHT, [](const SelectionFormat& f) { return f.alignment == Qt::AlignRight; }},
        {ID_TEXT_ALIGN_JUSTIFY, [](const SelectionFormat& f) { return f.alignment == Qt::AlignJustify; }},
        {ID_TEXT_ALIGN_LEFT, [](const SelectionFormat& f) { return f.alignment == Qt::AlignLeft; }},
        {ID_TEXT_LINE_ONE_AND_HALF,
         [](const SelectionFormat& f) { return f.lineSpacing == LineSpacingRule::OneAndHalf; }},
        {ID_TEXT_LINE_DOUBLE, [](const SelectionFormat& f) { return f.lineSpacing == LineSpacingRule::Double; }},
        {ID_TEXT_LINE_SINGLE, [](const SelectionFormat& f) { return f.lineSpacing == LineSpacingRule::Single; }},
    };
    for (const Case& c : cases) {
        doc->coverText = kText;
        ASSERT_NE(OpenText(), nullptr);
        // From "two" into the middle of "four": 16 lies past the paragraph break at 13, so both
        // paragraphs are touched though neither is fully selected.
        Select(editor, kFrom, 16);
        editor->OnCmdMsg(c.command);
        EXPECT_TRUE(c.set(Selected())) << c.command;
        EXPECT_TRUE(Update(c.command).Checked().value_or(false)) << c.command;
        // A bare caret inside "four" reads the second paragraph alone, so a command that changed
        // just the first paragraph fails here.
        Select(editor, 15, 15);
        EXPECT_TRUE(c.set(Selected())) << c.command << ": every paragraph the selection touches";
        // Reopen selects "two", so the stored result is checked on the first paragraph.
        Reopen();
        EXPECT_TRUE(c.set(Selected())) << c.command << " after reopening";
        Close(editor);
    }
}

// All keys run in one open editor, so the formats pile up from row to row. The checks after the
// loop build on what the rows leave behind.
TEST_F(Commands, TheRichEditsOwnCtrlKeysRunTheCommandsAndTheBarFollows)
{
    struct Case {
        Qt::Key key;
        int command;
        std::function<bool(const SelectionFormat&)> set;
    };
    const Case cases[] = {
        {Qt::Key_B, ID_TEXT_BOLD, [](const SelectionFormat& f) { return f.bold; }},
        {Qt::Key_I, ID_TEXT_ITALIC, [](const SelectionFormat& f) { return f.italic; }},
        {Qt::Key_U, ID_TEXT_UNDERLINE_SINGLE, [](const SelectionFormat& f) { return f.underline == Underline::Single; }},
        {Qt::Key_E, ID_TEXT_ALIGN_CENTER, [](const SelectionFormat& f) { return f.alignment == Qt::AlignHCenter; }},
        {Qt::Key_R, ID_TEXT_ALIGN_RIGHT, [](const SelectionFormat& f) { return f.alignment == Qt::AlignRight; }},
        {Qt::Key_J, ID_TEXT_ALIGN_JUSTIFY, [](const SelectionFormat& f) { return f.alignment == Qt::AlignJustify; }},
        {Qt::Key_5, ID_TEXT_LINE_ONE_AND_HALF,
         [](const SelectionFormat& f) { return f.lineSpacing == LineSpacingRule::OneAndHalf; }},
        {Qt::Key_2, ID_TEXT_LINE_DOUBLE,
         [](const SelectionFormat& f) { return f.lineSpacing == LineSpacingRule::Double; }},
    };
    doc->coverText = kText;
    ASSERT_NE(OpenText(), nullptr);
    for (const Case& c : cases) {
        Select(editor, kFrom, kTo);
        // The key goes to the text control itself and not to the editor window, as it does when
        // the user is typing.
        QTest::keyClick(&editor->RichEdit(), c.key, Qt::ControlModifier);
        EXPECT_TRUE(c.set(Selected())) << c.key;
        // "two" is selected, so a key that was taken as input would replace the word. Comparing
        // the whole text catches that.
        EXPECT_EQ(editor->RichEdit().toPlainText(), QStringLiteral("one two three\nfour")) << "no character typed";
        EXPECT_TRUE(editor->FormatBar().Action(c.command)->isChecked()) << c.key << ": the bar follows at once";
    }
    // Bold is still on from the first row, as no later row touches it, so this press is the second
    // one.
    QTest::keyClick(&editor->RichEdit(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_FALSE(Selected().bold) << "a second Ctrl+B takes bold off";
    // The loop ended with justified text and double spacing, so the keys for left and single
    // spacing have something to change here.
    QTest::keyClick(&editor->RichEdit(), Qt::Key_L, Qt::ControlModifier);
    QTest::keyClick(&editor->RichEdit(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(Selected().alignment, Qt::AlignLeft);
    EXPECT_EQ(Selected().lineSpacing, LineSpacingRule::Single);
    Close(editor);
}

// Goes through three states of the same paragraph: plain, bulleted and numbered. Punctuation must
// be unavailable in the first two and act as a choice of one in the third.
TEST_F(Commands, PunctuationIsForNumberedListsOnly)
{
    // The order matters: the styles array further down is matched to this one by index.
    const int punctuation[] = {ID_TEXT_PUNCTUATION_PARENTHESIS, ID_TEXT_PUNCTUATION_ENCLOSED,
                               ID_TEXT_PUNCTUATION_PERIOD, ID_TEXT_PUNCTUATION_PLAIN, ID_TEXT_PUNCTUATION_NONE};
    doc->coverText = kText;
    ASSERT_NE(OpenText(), nullptr);
    Select(editor, kFrom, kTo);
    for (const int command : punctuation) {
        const CommandUpdate update = Update(command);
        EXPECT_FALSE(update.IsEnabled()) << command << " on a plain paragraph";
        EXPECT_FALSE(update.Checked().value_or(false)) << command << ": unticked when disabled";
    }
    editor->OnCmdMsg(ID_TEXT_LIST_BULLET);
    for (const int command : punctuation)
        EXPECT_FALSE(Update(command).IsEnabled()) << command << " on a bullet list";
    // Sent although the command is disabled: OnCmdMsg is called directly here, so the handler
    // itself must leave a bullet list alone.
    editor->OnCmdMsg(ID_TEXT_PUNCTUATION_ENCLOSED);
    EXPECT_EQ(Selected().numbering.kind, NumberingKind::Bullet) << "nothing happens to a bullet list";

    // Turns the bullets into numbers. The next check shows that a new numbered list begins with
    // the right parenthesis ticked.
    editor->OnCmdMsg(ID_TEXT_LIST_NUMBERS);
    EXPECT_TRUE(Update(ID_TEXT_PUNCTUATION_PARENTHESIS).Checked().value_or(false));
    const NumberingStyle styles[] = {NumberingStyle::RightParenthesis, NumberingStyle::Parentheses,
                                     NumberingStyle::Period, NumberingStyle::Plain, NumberingStyle::NoNumber};
    // Every style is applied in turn and then all five commands are asked for their tick, so
    // exactly the one just used may be ticked.
    for (size_t i = 0; i < std::size(punctuation); ++i) {
        editor->OnCmdMsg(punctuation[i]);
        EXPECT_EQ(Selected().numbering.style, styles[i]) << punctuation[i];
        EXPECT_EQ(Selected().numbering.kind, NumberingKind::Arabic) << "the list stays";
        for (size_t j = 0; j < std::size(punctuation); ++j)
            EXPECT_EQ(Update(punctuation[j]).Checked().value_or(false), i == j) << punctuation[j];
    }
    // The loop ended with the style without a number. Another one is chosen, different also from
    // the one a new list begins with, so that finding it after reopening shows it was stored.
    editor->OnCmdMsg(ID_TEXT_PUNCTUATION_ENCLOSED);
    Reopen();
    EXPECT_EQ(Selected().numbering.style, NumberingStyle::Parentheses);
    EXPECT_EQ(Selected().numbering.kind, NumberingKind::Arabic);
    Close(editor);
}

// Uses the palettes' own buttons instead of sending command ids, so the way from a swatch to the
// text is covered as well.
TEST_F(Commands, ColoursComeFromTheButtonsAndAutomaticTakesTheColourOff)
{
    doc->coverText = kText;
    ASSERT_NE(OpenText(), nullptr);
    Select(editor, kFrom, kTo);
    // The text has no colour of its own, so the button starts at the automatic colour.
    EXPECT_EQ(editor->FormatBar().ButtonColour(ID_TEXT_COLOR), kAutomaticColour);
    PickColour(editor->FormatBar(), ID_TEXT_COLOR, "Blue");
    PickColour(editor->FormatBar(), ID_TEXT_BACK_COLOR, "Yellow");
    EXPECT_EQ(Selected().textColour, int(Rgb(0, 0, 255)));
    EXPECT_EQ(Selected().backColour, int(Rgb(255, 255, 0)));
    // Moving to uncoloured text and back shows that the button follows the selection and does not
    // simply remember the last colour picked.
    Select(editor, 0, 3);
    EXPECT_EQ(editor->FormatBar().ButtonColour(ID_TEXT_COLOR), kAutomaticColour);
    Select(editor, kFrom, kTo);
    EXPECT_EQ(editor->FormatBar().ButtonColour(ID_TEXT_COLOR), int(Rgb(0, 0, 255)))
        << "the button shows the selection's colour";
    Reopen();
    EXPECT_EQ(Selected().textColour, int(Rgb(0, 0, 255)));
    EXPECT_EQ(Selected().backColour, int(Rgb(255, 255, 0)));
    // Automatic is pressed in the text colour's palette alone, so the yellow background has to
    // stay.
    editor->FormatBar().Palette(ID_TEXT_COLOR)->AutomaticButton()->click();
    EXPECT_EQ(Selected().textColour, kAutomaticColour);
    EXPECT_EQ(Selected().backColour, int(Rgb(255, 255, 0)));
    Close(editor);
}

// How a typed text leaves a box: Enter, the keypad's Enter, or a click elsewhere.
enum class Leave { Return, KeypadEnter, Focus };

// Types into a format bar box as the user does: its text is replaced key by key, and the text is
// confirmed.
void TypeInto(QComboBox& box, QWidget& elsewhere, const QString& typed, Leave leave)
{
    // Replaces the text in the box's line edit but does not confirm it; the switch below does
    // that.
    Retype(*box.lineEdit(), typed);
    // Return and the keypad's Enter are different key codes in Qt, so a box may handle one and
    // miss the other. Focus moves the focus directly, with the mouse given as the reason. That
    // works only in an active window, so callers activate the editor first.
    switch (leave) {
    case Leave::Return: QTest::keyClick(&box, Qt::Key_Return); break;
    case Leave::KeypadEnter: QTest::keyClick(&box, Qt::Key_Enter, Qt::KeypadModifier); break;
    case Leave::Focus: elsewhere.setFocus(Qt::MouseFocusReason); break;
    }
}

// Each row types one text into the size box and checks five things: the size of the selection, the
// text in the box, the focus, the messages, and that the neighbouring word is unchanged. Sizes are
// compared in twips, 20 to the point, so 7.5 points are 150.
TEST_F(Commands, TheSizeBoxTakesOneTo1638PointsAndARefusedSizeChangesNothing)
{
    // A message of 0 means that none may appear. twips is the size expected at the end, which for
    // a refused text is the size from before: 280 from the opened text, or that of the before
    // field.
    struct Case {
        const char* typed;
        Leave leave;
        int message;
        int twips;
        // A size applied before, by Enter.
        const char* before = nullptr;
    };
    // The refused rows with "7.5" before them end at 150 and not 280. They show that the box
    // returns to the selection's current size and not to the one the text was opened with. At the
    // upper limit 1638 points give 32760 twips.
    const Case cases[] = {
        {"12", Leave::Return, 0, 240},  // a size of the list
        {"13", Leave::Return, 0, 260},  // a size the list does not have
        {"13", Leave::KeypadEnter, 0, 260},
        {"13", Leave::Focus, 0, 260},
        {"7.5", Leave::Return, 0, 150},
        {"1638", Leave::Return, 0, 32760},
        {"0.5", Leave::Return, IDS_SIZE_OUT_OF_RANGE, 280},
        {"2000", Leave::Return, IDS_SIZE_OUT_OF_RANGE, 280},
        {"2000", Leave::Focus, IDS_SIZE_OUT_OF_RANGE, 280},
        {"2000", Leave::Return, IDS_SIZE_OUT_OF_RANGE, 150, "7.5"},
        {"abc", Leave::Return, IDS_NOT_A_NUMBER, 280},
        {"abc", Leave::Focus, IDS_NOT_A_NUMBER, 150, "7.5"},
        {"", Leave::Return, 0, 280},  // an empty box changes nothing
    };
    for (const Case& c : cases) {
        // Label for failure messages, such as "7.5 2000 leaving by 0", where the last number is
        // the Leave value.
        const std::string name = std::string(c.before ? c.before : "") + " " + c.typed + " leaving by "
                                 + std::to_string(int(c.leave));
        doc->coverText = kText;
        ASSERT_NE(OpenText(), nullptr);
        // Qt gives keyboard focus only within the active window. Without the wait the Focus rows
        // and the hasFocus check would depend on timing.
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
        Select(editor, kFrom, kTo);
        ASSERT_EQ(Selected().heightTwips, 280);
        if (c.before)
            TypeInto(*editor->FormatBar().SizeBox(), editor->RichEdit(), QString::fromLatin1(c.before), Leave::Return);
        // Cleared after the earlier size was applied, so that only messages from the text under
        // test are counted.
        messages->messages.clear();
        TypeInto(*editor->FormatBar().SizeBox(), editor->RichEdit(), QString::fromLatin1(c.typed), c.leave);
        EXPECT_EQ(Selected().heightTwips, c.twips) << name;
        // Dividing by 20.0 and not 20 keeps half points: 150 gives "7.5", and 280 gives "14".
        EXPECT_EQ(editor->FormatBar().SizeText(), QString::number(c.twips / 20.0))
            << name << ": the box shows the selection's size";
        EXPECT_TRUE(editor->RichEdit().hasFocus()) << name << ": the text takes the focus back";
        if (c.message) {
            // Exactly one message. Enter hands the focus back to the text, so the box is confirmed
            // and also loses the focus; handling both would report the same error twice.
            ASSERT_EQ(messages->messages.size(), 1u) << name;
            EXPECT_EQ(messages->messages[0].text, LoadString(c.message));
        } else {
            EXPECT_TRUE(messages->messages.empty()) << name;
        }
        Select(editor, 0, 3);
        EXPECT_EQ(Selected().heightTwips, 280) << name << ": only the selection";
        Close(editor);
    }
    // The comparisons above load the same string on both sides, so the wording itself is pinned
    // here.
    EXPECT_EQ(LoadString(IDS_NOT_A_NUMBER), QStringLiteral("This is not a valid number."));
    EXPECT_EQ(LoadString(IDS_SIZE_OUT_OF_RANGE), QStringLiteral("The number must be between 1 and 1638."));
}

// First the refused entries, which must leave the face alone, then two accepted ones: one
// confirmed by leaving the box and one by Return. The faces come from FontChooser::Families, so
// the test does not depend on particular fonts being installed.
TEST_F(Commands, TheFontBoxTakesAnOfferedFaceAndNothingElse)
{
    doc->coverText = kText;
    ASSERT_NE(OpenText(), nullptr);
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    CFormatBar& bar = editor->FormatBar();
    Select(editor, kFrom, kTo);
    const RichTextFormats::FontFace before = Selected().face;
    const QStringList offered = FontChooser::Families();
    ASSERT_FALSE(offered.isEmpty());
    // Picks a face that differs from the current one, so that applying it is a visible change: the
    // first offered, or the last if the first is already in use.
    const QString other = offered.front() != before.family ? offered.front() : offered.back();

    struct Case {
        QString typed;
        QString message;
    };
    // An unknown name is refused with a message that contains it, while an empty box is ignored
    // without one.
    const Case refused[] = {
        {QStringLiteral("No Such Font"), LoadString(IDS_FONT_NOT_INSTALLED).arg(QStringLiteral("No Such Font"))},
        {QString(), QString()},
    };
    for (const Case& c : refused) {
        messages->messages.clear();
        TypeInto(*bar.FontBox(), editor->RichEdit(), c.typed, Leave::Return);
        EXPECT_EQ(Selected().face, before) << c.typed.toStdString();
        EXPECT_EQ(bar.FontText(), before.family) << "the box shows the selection's face again";
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages->messages.empty());
        } else {
            ASSERT_EQ(messages->messages.size(), 1u);
            EXPECT_EQ(messages->messages[0].text, c.message);
        }
    }
    messages->messages.clear();

    // The size box is checked for the new face as the size command checks it; the sizes stay.
    bar.SizeBox()->setEditText(QStringLiteral("abc"));
    // The size box holds "abc" that nobody confirmed. Applying the face brings up the size error,
    // yet the face still goes in and the size stays at 280.
    TypeInto(*bar.FontBox(), editor->RichEdit(), other, Leave::Focus);
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(messages->messages[0].text, LoadString(IDS_NOT_A_NUMBER));
    EXPECT_EQ(Selected().face.family, other);
    EXPECT_EQ(Selected().heightTwips, 280);
    Reopen();
    EXPECT_EQ(Selected().face.family, other);
    messages->messages.clear();

    // Reopen made a new editor window, which has to be activated again. The reference bar belongs
    // to the closed editor, so the bar is fetched afresh below.
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    // Again a face other than the current one. With "A" first and "Z" last and neither in use at
    // the start, other is "A" and this is "Z"; had "A" been in use, it would be the other way
    // round.
    const QString third = offered.back() != other ? offered.back() : offered.front();
    // Typed in lower case; the text must receive the name as it is spelled in the offered list.
    TypeInto(*editor->FormatBar().FontBox(), editor->RichEdit(), third.toLower(), Leave::Return);
    EXPECT_EQ(Selected().face.family, third) << "looked up without regard to case";
    EXPECT_EQ(Selected().heightTwips, 280) << "the size stays";
    EXPECT_TRUE(messages->messages.empty());
    EXPECT_TRUE(editor->RichEdit().hasFocus());
    Close(editor);
}

// The character format chosen at the caret goes over Enter into the new paragraph, as the user
// sets it: a style switched on by its button, "H2" typed, the style switched off again and Enter
// pressed at once, then "para" typed. "para" is in the format chosen last, in the editor and in the
// stored text.
TEST_F(Commands, TheFormatChosenAtTheCaretGoesOverEnter)
{
    // Clicks the real toolbar widget with the mouse instead of sending the command, so any effect
    // of the click on the focus or the caret is part of the test. The bar is looked up on each
    // call because every row opens a new editor.
    const auto click = [this](int command) {
        CFormatBar& bar = editor->FormatBar();
        QTest::mouseClick(bar.widgetForAction(bar.Action(command)), Qt::LeftButton);
    };
    // A menu button's face (left of its arrow) applies the style it shows.
    const auto clickFace = [this](int placeholder) {
        // For text without underline the button shows single underline, and for normal text
        // superscript, so the first click puts that style on and the second takes it off.
        QWidget* button = editor->FormatBar().MenuButton(placeholder);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(4, button->height() / 2));
    };
    const auto typeSize = [this](const char* points) {
        TypeInto(*editor->FormatBar().SizeBox(), editor->RichEdit(), QString::fromLatin1(points), Leave::Return);
    };
    const QStringList offered = FontChooser::Families();
    // The font row switches from the first family to the last, so at least two are needed.
    ASSERT_GE(offered.size(), 2);
    const auto typeFace = [this](const QString& face) {
        TypeInto(*editor->FormatBar().FontBox(), editor->RichEdit(), face, Leave::Return);
    };
    // on and off run at the caret before and after "H2" is typed. chosen must hold for "H2" and
    // fail for "para".
    struct Case {
        const char* name;
        std::function<void()> on;
        std::function<void()> off;
        std::function<bool(const SelectionFormat&)> chosen;
    };
    // Size and font have nothing to switch off, so off picks another value: 20 points (400 twips)
    // go back to 14, and the first family gives way to the last.
    const Case cases[] = {
        {"bold", [&] { click(ID_TEXT_BOLD); }, [&] { click(ID_TEXT_BOLD); },
         [](const SelectionFormat& f) { return f.bold; }},
        {"italic", [&] { click(ID_TEXT_ITALIC); }, [&] { click(ID_TEXT_ITALIC); },
         [](const SelectionFormat& f) { return f.italic; }},
        {"underline", [&] { clickFace(CFormatBar::kUnderlineButton); }, [&] { clickFace(CFormatBar::kUnderlineButton); },
         [](const SelectionFormat& f) { return f.underline == Underline::Single; }},
        {"superscript", [&] { clickFace(CFormatBar::kSuperSubButton); },
         [&] { clickFace(CFormatBar::kSuperSubButton); },
         [](const SelectionFormat& f) { return f.vertical == QTextCharFormat::AlignSuperScript; }},
        {"colour", [&] { PickColour(editor->FormatBar(), ID_TEXT_COLOR, "Red"); },
         [&] { QTest::mouseClick(editor->FormatBar().Palette(ID_TEXT_COLOR)->AutomaticButton(), Qt::LeftButton); },
         [](const SelectionFormat& f) { return f.textColour == int(Rgb(255, 0, 0)); }},
        {"size", [&] { typeSize("20"); }, [&] { typeSize("14"); },
         [](const SelectionFormat& f) { return f.heightTwips == 400; }},
        {"font", [&] { typeFace(offered.front()); }, [&] { typeFace(offered.back()); },
         [&](const SelectionFormat& f) { return f.face.family == offered.front(); }},
    };
    for (const Case& c : cases) {
        doc->coverText = kText;
        ASSERT_NE(OpenText(), nullptr);
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
        RichEditControl& edit = editor->RichEdit();
        // The caret goes to 18, behind "four". Return then opens an empty paragraph at 19, and
        // with no selection the commands affect only what is typed next.
        edit.moveCursor(QTextCursor::End);
        QTest::keyClick(&edit, Qt::Key_Return);
        c.on();
        QTest::keyClicks(&edit, QStringLiteral("H2"));
        // No character is typed between this and Return, so the last choice exists only at the
        // caret. A new paragraph that took its format from the "2" before it would bring the old
        // style back.
        c.off();
        QTest::keyClick(&edit, Qt::Key_Return);
        QTest::keyClicks(&edit, QStringLiteral("para"));
        // An assertion and not an expectation, because the fixed positions below hold only for
        // this text: "H2" is 19 to 21 and "para" 22 to 26.
        ASSERT_EQ(edit.toPlainText(), QStringLiteral("one two three\nfour\nH2\npara")) << c.name;
        Select(editor, 19, 21);
        EXPECT_TRUE(c.chosen(Selected())) << c.name << ": the heading";
        Select(editor, 22, 26);
        EXPECT_FALSE(c.chosen(Selected())) << c.name << ": the paragraph after Enter";
        Close(editor);
        // Reads the stored text into a separate document, so the result does not depend on the
        // editor that wrote it.
        QTextDocument stored;
        RtfDocument::Read(doc->coverText, stored);
        QTextCursor para(&stored);
        para.setPosition(22);
        para.setPosition(26, QTextCursor::KeepAnchor);
        // Confirms that the positions still fit in the stored text before the format there is
        // judged.
        ASSERT_EQ(para.selectedText(), QStringLiteral("para")) << c.name;
        EXPECT_FALSE(c.chosen(ReadSelectionFormat(para))) << c.name << ": stored";
    }
}

// Two changes are made and one is undone. The command must then be disabled although bold, the
// earlier change, is still in place.
TEST_F(Commands, UndoGoesOneStepBackAndNoFurther)
{
    doc->coverText = kText;
    ASSERT_NE(OpenText(), nullptr);
    // Loading the text must not count as a change that can be undone.
    EXPECT_FALSE(Update(ID_TEXT_UNDO).IsEnabled()) << "nothing to undo after opening";
    Select(editor, kFrom, kTo);
    editor->OnCmdMsg(ID_TEXT_BOLD);
    editor->OnCmdMsg(ID_TEXT_ITALIC);
    EXPECT_TRUE(Update(ID_TEXT_UNDO).IsEnabled());
    editor->OnCmdMsg(ID_TEXT_UNDO);
    // Selected again so that the checks read "two" wherever undo leaves the cursor.
    Select(editor, kFrom, kTo);
    EXPECT_FALSE(Selected().italic);
    EXPECT_TRUE(Selected().bold) << "one step only";
    EXPECT_FALSE(Update(ID_TEXT_UNDO).IsEnabled()) << "until the next change";
    Close(editor);
}

// Needs no editor or window: FormatBarStateOf turns a SelectionFormat into the state of the bar,
// and each row checks one field of it.
TEST(FormatBarState, TheMenuButtonsShowTheSelectionsStyles)
{
    // set changes one property of a default format, and button is a member pointer to the state
    // field in which command is expected.
    struct Case {
        const char* name;
        std::function<void(SelectionFormat&)> set;
        int FormatBarState::*button;
        int command;
    };
    // A style without a button entry of its own falls back to a default: no underline and double
    // underline both show single, normal position shows superscript, and no list shows bullets.
    // The punctuation rows change only the style and leave the list kind at its default.
    const Case cases[] = {
        {"single", [](SelectionFormat& f) { f.underline = Underline::Single; }, &FormatBarState::underlineCommand,
         ID_TEXT_UNDERLINE_SINGLE},
        {"none", [](SelectionFormat& f) { f.underline = Underline::None; }, &FormatBarState::underlineCommand,
         ID_TEXT_UNDERLINE_SINGLE},
        {"double", [](SelectionFormat& f) { f.underline = Underline::Double; }, &FormatBarState::underlineCommand,
         ID_TEXT_UNDERLINE_SINGLE},
        {"dotted", [](SelectionFormat& f) { f.underline = Underline::Dotted; }, &FormatBarState::underlineCommand,
         ID_TEXT_UNDERLINE_DOTTED},
        {"dash", [](SelectionFormat& f) { f.underline = Underline::Dash; }, &FormatBarState::underlineCommand,
         ID_TEXT_UNDERLINE_DASH},
        {"dash-dot", [](SelectionFormat& f) { f.underline = Underline::DashDot; }, &FormatBarState::underlineCommand,
         ID_TEXT_UNDERLINE_DASH_DOT},
        {"dash-dot-dot", [](SelectionFormat& f) { f.underline = Underline::DashDotDot; },
         &FormatBarState::underlineCommand, ID_TEXT_UNDERLINE_DASH_DOT_DOT},
        {"wave", [](SelectionFormat& f) { f.underline = Underline::Wave; }, &FormatBarState::underlineCommand,
         ID_TEXT_UNDERLINE_WAVE},
        {"thick", [](SelectionFormat& f) { f.underline = Underline::Thick; }, &FormatBarState::underlineCommand,
         ID_TEXT_UNDERLINE_THICK},
        {"normal", [](SelectionFormat& f) { f.vertical = QTextCharFormat::AlignNormal; },
         &FormatBarState::superSubCommand, ID_TEXT_SUPERSCRIPT},
        {"superscript", [](SelectionFormat& f) { f.vertical = QTextCharFormat::AlignSuperScript; },
         &FormatBarState::superSubCommand, ID_TEXT_SUPERSCRIPT},
        {"subscript", [](SelectionFormat& f) { f.vertical = QTextCharFormat::AlignSubScript; },
         &FormatBarState::superSubCommand, ID_TEXT_SUBSCRIPT},
        {"left", [](SelectionFormat& f) { f.alignment = Qt::AlignLeft; }, &FormatBarState::alignmentCommand,
         ID_TEXT_ALIGN_LEFT},
        {"right", [](SelectionFormat& f) { f.alignment = Qt::AlignRight; }, &FormatBarState::alignmentCommand,
         ID_TEXT_ALIGN_RIGHT},
        {"centre", [](SelectionFormat& f) { f.alignment = Qt::AlignHCenter; }, &FormatBarState::alignmentCommand,
         ID_TEXT_ALIGN_CENTER},
        {"justify", [](SelectionFormat& f) { f.alignment = Qt::AlignJustify; }, &FormatBarState::alignmentCommand,
         ID_TEXT_ALIGN_JUSTIFY},
        {"single spacing", [](SelectionFormat& f) { f.lineSpacing = LineSpacingRule::Single; },
         &FormatBarState::lineSpacingCommand, ID_TEXT_LINE_SINGLE},
        {"1.5 spacing", [](SelectionFormat& f) { f.lineSpacing = LineSpacingRule::OneAndHalf; },
         &FormatBarState::lineSpacingCommand, ID_TEXT_LINE_ONE_AND_HALF},
        {"double spacing", [](SelectionFormat& f) { f.lineSpacing = LineSpacingRule::Double; },
         &FormatBarState::lineSpacingCommand, ID_TEXT_LINE_DOUBLE},
        {"no list", [](SelectionFormat& f) { f.numbering.kind = NumberingKind::None; }, &FormatBarState::listCommand,
         ID_TEXT_LIST_BULLET},
        {"bullets", [](SelectionFormat& f) { f.numbering.kind = NumberingKind::Bullet; }, &FormatBarState::listCommand,
         ID_TEXT_LIST_BULLET},
        {"numbers", [](SelectionFormat& f) { f.numbering.kind = NumberingKind::Arabic; }, &FormatBarState::listCommand,
         ID_TEXT_LIST_NUMBERS},
        {"letters", [](SelectionFormat& f) { f.numbering.kind = NumberingKind::LowerLetter; },
         &FormatBarState::listCommand, ID_TEXT_LIST_LOWER_LETTERS},
        {"capitals", [](SelectionFormat& f) { f.numbering.kind = NumberingKind::UpperLetter; },
         &FormatBarState::listCommand, ID_TEXT_LIST_UPPER_LETTERS},
        {"numerals", [](SelectionFormat& f) { f.numbering.kind = NumberingKind::LowerRoman; },
         &FormatBarState::listCommand, ID_TEXT_LIST_LOWER_ROMAN},
        {"capital numerals", [](SelectionFormat& f) { f.numbering.kind = NumberingKind::UpperRoman; },
         &FormatBarState::listCommand, ID_TEXT_LIST_UPPER_ROMAN},
        {"parenthesis", [](SelectionFormat& f) { f.numbering.style = NumberingStyle::RightParenthesis; },
         &FormatBarState::punctuationCommand, ID_TEXT_PUNCTUATION_PARENTHESIS},
        {"enclosed", [](SelectionFormat& f) { f.numbering.style = NumberingStyle::Parentheses; },
         &FormatBarState::punctuationCommand, ID_TEXT_PUNCTUATION_ENCLOSED},
        {"period", [](SelectionFormat& f) { f.numbering.style = NumberingStyle::Period; },
         &FormatBarState::punctuationCommand, ID_TEXT_PUNCTUATION_PERIOD},
        {"plain", [](SelectionFormat& f) { f.numbering.style = NumberingStyle::Plain; },
         &FormatBarState::punctuationCommand, ID_TEXT_PUNCTUATION_PLAIN},
        {"no number", [](SelectionFormat& f) { f.numbering.style = NumberingStyle::NoNumber; },
         &FormatBarState::punctuationCommand, ID_TEXT_PUNCTUATION_NONE},
    };
    for (const Case& c : cases) {
        // A new format for each row, so nothing set by an earlier row can influence the result.
        SelectionFormat format;
        c.set(format);
        EXPECT_EQ(FormatBarStateOf(format).*c.button, c.command) << c.name;
    }

    // Face, size and text colour go into the state unchanged. The background is left unset and
    // must come out as automatic.
    SelectionFormat coloured;
    coloured.face = {QStringLiteral("Arial"), 0, 0x22};
    coloured.heightTwips = 300;
    coloured.textColour = int(Rgb(1, 2, 3));
    const FormatBarState state = FormatBarStateOf(coloured);
    EXPECT_EQ(state.face, coloured.face);
    EXPECT_EQ(state.heightTwips, 300);
    EXPECT_EQ(state.textColour, int(Rgb(1, 2, 3)));
    EXPECT_EQ(state.backColour, kAutomaticColour);
}

// The text is "plain dashed": 0 to 6 has no underline or colour, 6 to 12 is dashed and green. \cf1
// picks green because the empty first entry of the colour table is number 0, and \fs20 is 10
// points.
TEST_F(Commands, TheBarFollowsTheSelection)
{
    doc->coverText =
        QStringLiteral("{\\rtf1{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}{\\colortbl ;\\red0\\green128\\blue0;}"
                       "\\f0\\fs20 plain \\uldash\\cf1 dashed\\par}");
    ASSERT_NE(OpenText(), nullptr);
    const CFormatBar& bar = editor->FormatBar();
    // The reference is taken once and read after each selection, so the same button has to change
    // the command it shows.
    const CMyToolBarMenuButton& underline = *bar.MenuButton(CFormatBar::kUnderlineButton);
    EXPECT_EQ(underline.CommandId(), ID_TEXT_UNDERLINE_SINGLE) << "at opening the caret is at the start";
    Select(editor, 6, 12);
    EXPECT_EQ(underline.CommandId(), ID_TEXT_UNDERLINE_DASH);
    EXPECT_EQ(bar.ButtonColour(ID_TEXT_COLOR), int(Rgb(0, 128, 0)));
    // Compared in lower case, so the spelling of the family name does not matter.
    EXPECT_EQ(bar.FontText().toLower(), QStringLiteral("arial"));
    EXPECT_EQ(bar.SizeText(), QStringLiteral("10"));
    // Covers both parts. With no common underline or colour, the buttons fall back to what they
    // show for unformatted text and not to the value of either part.
    Select(editor, 0, 12);
    EXPECT_EQ(underline.CommandId(), ID_TEXT_UNDERLINE_SINGLE) << "a mixed selection";
    EXPECT_EQ(bar.ButtonColour(ID_TEXT_COLOR), kAutomaticColour);
    Close(editor);
}

} // namespace
