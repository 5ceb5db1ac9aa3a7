// The text editors' format bar: its buttons in their order, the menu buttons that show and apply
// the selection's style, the colour buttons with their palette, the font box's fallback, and the
// buttons following the editor when the program goes idle.
#include "pages/TextEditorFixture.h"

#include "dialogs/controls/CMyToolBarMenuButton.h"
#include "dialogs/page-layout/FontChooser.h"
#include "pages/text-editor/FormatBarColours.h"
#include "platform/services/ColorRef.h"
#include "platform/gui/desktop/ColourPalette.h"

#include <QColorDialog>
#include <QComboBox>
#include <QEventLoop>
#include <QFontComboBox>
#include <QFontMetrics>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

struct FormatBar : TextEditorFixture {
    // The text goes into the document first, because the editor is opened on the document's own
    // field. Answers null if opening fails, so tests assert on it.
    CText* OpenText(const QString& text)
    {
        doc->coverText = text;
        editor = Open(TextTargetCoverPage, doc->coverText);
        return editor;
    }
    // Read afresh from the editor's cursor at each call, so tests compare what the text really has
    // with what the bar shows.
    SelectionFormat Selected() const { return ReadSelectionFormat(editor->RichEdit().textCursor()); }
    // The button of a command in a menu button's drop-down.
    QToolButton* DropDownButton(int placeholder, int command) const
    {
        // Matches by the action the button shares with the bar, so the order inside the drop-down
        // does not matter. A command that the drop-down lacks gives null.
        for (QToolButton* button : editor->FormatBar().MenuButton(placeholder)->menu()->findChildren<QToolButton*>()) {
            if (button->defaultAction() == editor->FormatBar().Action(command))
                return button;
        }
        return nullptr;
    }

    CText* editor = nullptr;
};

TEST_F(FormatBar, TheButtonsStandInTheBarsOrder)
{
    ASSERT_NE(OpenText(QString()), nullptr);
    const CFormatBar& bar = editor->FormatBar();
    std::vector<int> ids;
    for (QAction* action : bar.actions()) {
        const QWidget* widget = bar.widgetForAction(action);
        // A command's own action, or the box or button put in the bar.
        const QString name = action->objectName().isEmpty() && widget ? widget->objectName() : action->objectName();
        // Object names hold the command numbers as text, so \"32780\" becomes 32780, and 0 stands
        // for a separator in the list compared below.
        ids.push_back(action->isSeparator() ? 0 : name.toInt());
    }
    EXPECT_EQ(ids, (std::vector<int>{165, 166, 32780, 0, 32799, 32905, 32907, 33033, 32906, 33043, 0, 32908, 33038,
                                     32777, 33026, 0, 32829}));
    // Widths are counted in the bar's own font, so the check holds on any desktop: at an average
    // of 7 pixels the font box is 224 wide and the size box 66.
    const int average = QFontMetrics(bar.font()).averageCharWidth();
    EXPECT_EQ(bar.FontBox()->width(), 32 * average);
    EXPECT_EQ(bar.SizeBox()->width(), 8 * average + 10);
    EXPECT_EQ(bar.Action(ID_TEXT_BOLD)->toolTip(), QStringLiteral("Bold"));
    EXPECT_EQ(bar.Action(ID_TEXT_BOLD)->statusTip(), QStringLiteral("Set the current selection to bold"));
    Close(editor);
}

TEST_F(FormatBar, AMenuButtonShowsTheSelectionsStyleAndItsFaceAppliesIt)
{
    ASSERT_NE(OpenText(QStringLiteral("{\\rtf1 plain \\uldash dashed\\ulnone  more\\par}")), nullptr);
    CMyToolBarMenuButton& underline = *editor->FormatBar().MenuButton(CFormatBar::kUnderlineButton);
    Select(editor, 6, 12);
    EXPECT_EQ(underline.CommandId(), ID_TEXT_UNDERLINE_DASH);
    EXPECT_TRUE(underline.isChecked()) << "the style shown is the selection's";
    underline.click();
    EXPECT_EQ(Selected().underline, RichTextFormats::Underline::None) << "the same style again takes it off";
    EXPECT_EQ(underline.CommandId(), ID_TEXT_UNDERLINE_SINGLE);
    EXPECT_FALSE(underline.isChecked());

    QToolButton* wave = DropDownButton(CFormatBar::kUnderlineButton, ID_TEXT_UNDERLINE_WAVE);
    ASSERT_NE(wave, nullptr);
    wave->click();
    EXPECT_EQ(Selected().underline, RichTextFormats::Underline::Wave);
    EXPECT_EQ(underline.CommandId(), ID_TEXT_UNDERLINE_WAVE);
    // \"plain\" has no underline, so the face goes back to the single one; the wave picked last is
    // not remembered for other text.
    Select(editor, 0, 5);
    EXPECT_EQ(underline.CommandId(), ID_TEXT_UNDERLINE_SINGLE) << "the face follows the selection";
    underline.click();
    EXPECT_EQ(Selected().underline, RichTextFormats::Underline::Single);

    // A style that does not apply to the selection disables its button.
    CMyToolBarMenuButton& punctuation = *editor->FormatBar().MenuButton(CFormatBar::kPunctuationButton);
    EXPECT_FALSE(punctuation.isEnabled()) << "a paragraph without numbers";
    // Numbering the paragraph gives the punctuation styles something to apply to. No event loop
    // runs before the next check, so the button must follow the command itself and not wait for
    // idle time.
    DropDownButton(CFormatBar::kListButton, ID_TEXT_LIST_NUMBERS)->click();
    EXPECT_TRUE(punctuation.isEnabled());
    Close(editor);
}

TEST_F(FormatBar, AColourButtonAnswersAutomaticOrItsColour)
{
    ASSERT_NE(OpenText(QStringLiteral("{\\rtf1 one two\\par}")), nullptr);
    CFormatBar& bar = editor->FormatBar();
    ColourPalette& palette = *bar.Palette(ID_TEXT_COLOR);
    // Asserted, since the next lines read entry 35. Name and colour are taken at the same index,
    // which ties the two lists together.
    ASSERT_EQ(palette.Swatches().size(), 40);
    EXPECT_EQ(palette.Swatches()[35]->toolTip(), QStringLiteral("Light Green ")) << "named as in the table";
    EXPECT_EQ(palette.Colours()[35], QColor(0xCC, 0xFF, 0xCC));
    ASSERT_NE(palette.AutomaticButton(), nullptr);
    EXPECT_EQ(palette.AutomaticButton()->text(), QStringLiteral("Automatic"));
    ASSERT_NE(palette.OtherButton(), nullptr);
    EXPECT_EQ(palette.OtherButton()->text(), QStringLiteral("More Colors..."));
    EXPECT_EQ(bar.ColourButton(ID_TEXT_COLOR)->text(), QStringLiteral("Text Color..."));
    EXPECT_EQ(bar.ColourButton(ID_TEXT_BACK_COLOR)->text(), QStringLiteral("Background Color..."));

    Select(editor, 0, 3);
    palette.Swatches()[35]->click();
    EXPECT_EQ(bar.ButtonColour(ID_TEXT_COLOR), int(Rgb(0xCC, 0xFF, 0xCC)));
    EXPECT_EQ(Selected().textColour, int(Rgb(0xCC, 0xFF, 0xCC))) << "a pick applies at once";
    // Collects the colours the text uses at this moment, so it comes after the pick: \"one\" alone
    // is coloured, which makes one swatch.
    palette.RefreshDocumentColours();
    ASSERT_EQ(palette.DocumentSwatches().size(), 1) << "the document's colours";
    palette.AutomaticButton()->click();
    EXPECT_EQ(bar.ButtonColour(ID_TEXT_COLOR), kAutomaticColour);
    EXPECT_EQ(Selected().textColour, kAutomaticColour);

    // More Colors: the colour dialog's choice is applied as a pick of the palette is.
    Select(editor, 4, 7);
    // The click returns while the colour dialog is still open, so the test can fetch the dialog,
    // set its colour and accept it as a user would.
    bar.Palette(ID_TEXT_BACK_COLOR)->OtherButton()->click();
    QColorDialog* dialog = bar.Palette(ID_TEXT_BACK_COLOR)->ColourDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->setCurrentColor(QColor(1, 2, 3));
    dialog->accept();
    EXPECT_EQ(bar.ButtonColour(ID_TEXT_BACK_COLOR), int(Rgb(1, 2, 3)));
    EXPECT_EQ(Selected().backColour, int(Rgb(1, 2, 3)));
    // Clicking the face again leaves the colour on, unlike the underline button, whose second
    // click takes the style off.
    bar.ColourButton(ID_TEXT_BACK_COLOR)->click();
    EXPECT_EQ(Selected().backColour, int(Rgb(1, 2, 3))) << "the face applies the colour it shows";
    Close(editor);
}

TEST_F(FormatBar, TheFontBoxShowsTheTextFontOrFallsBack)
{
    const QStringList offered = FontChooser::Families();
    ASSERT_FALSE(offered.isEmpty());
    // Set before opening, because the editor takes its default format from the document's text
    // font. The last family offered is one this machine surely has, whatever fonts are installed.
    doc->lyricsFont.SetFaceName(offered.back());
    ASSERT_NE(OpenText(QString()), nullptr);
    EXPECT_EQ(editor->FormatBar().FontText().toLower(), offered.back().toLower());
    Close(editor);

    doc->lyricsFont.SetFaceName(QStringLiteral("No Such Face"));
    ASSERT_NE(OpenText(QString()), nullptr);
    const QString fallback = RichTextFormats::FontFaceOf(editor->DefaultFormat()).family;
    EXPECT_NE(fallback, QStringLiteral("No Such Face"));
    // The preferred fallback face may not be installed where the tests run. Then it is only
    // checked that the missing name is not used and that the box agrees with the editor's default
    // format.
    if (FontChooser::Shows(CText::kFallbackFace)) {
        EXPECT_EQ(fallback, CText::kFallbackFace);
    }
    EXPECT_EQ(editor->FormatBar().FontText().toLower(), fallback.toLower());
    Close(editor);
}

TEST_F(FormatBar, TheButtonsFollowTheEditorWhenTheProgramIsIdle)
{
    ASSERT_NE(OpenText(QStringLiteral("{\\rtf1 one two\\par}")), nullptr);
    CFormatBar& bar = editor->FormatBar();
    EXPECT_FALSE(bar.Action(ID_TEXT_UNDO)->isEnabled()) << "nothing to undo after opening";
    // Text and bold are put in through cursors and not through the bar's commands, so the bar has
    // to find out by itself.
    QTextCursor cursor(editor->RichEdit().document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral(" three"));
    editor->RichEdit().selectAll();
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    editor->RichEdit().textCursor().mergeCharFormat(bold);
    QEventLoop idle;
    // Twenty milliseconds of a running event loop let the program go idle, which is when the
    // buttons are brought up to date; reading them before that could find the old state.
    QTimer::singleShot(20, &idle, &QEventLoop::quit);
    idle.exec();
    EXPECT_TRUE(bar.Action(ID_TEXT_UNDO)->isEnabled());
    EXPECT_TRUE(bar.Action(ID_TEXT_BOLD)->isChecked());
    Close(editor);
}

TEST_F(FormatBar, ThePasteDropDownHoldsPasteSpecialAndInsertObject)
{
    ASSERT_NE(OpenText(QString()), nullptr);
    const QMenu* menu = editor->FormatBar().PasteButton()->menu();
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts.append(action->text());
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Paste Special..."), QStringLiteral("Insert Object...")}));
    // An answer without an object is queued for the command. That the queue is empty afterwards
    // shows the menu entry reached the dialog, though nothing is inserted.
    dialogs->insertObject.push_back(std::nullopt);
    menu->actions().at(1)->trigger();
    EXPECT_TRUE(dialogs->insertObject.empty()) << "Insert Object asked for its object";
    Close(editor);
}

} // namespace
