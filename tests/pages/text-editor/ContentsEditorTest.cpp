// The table of contents' editor: its nine settings with their labels, generating switched off and
// on again (the header emptied and brought back, the settings reset and disabled), the place at
// the end that rules out the blank page after it, the two leading lines that exclude each other,
// Enter and Esc, and an entry size it cannot read, which keeps it open and stores nothing.
#include "pages/TextEditorFixture.h"

#include "dialogs/base/ContextHelp.h"
#include "dialogs/base/DialogControls.h"
#include "pages/text-editor/CToc.h"
#include "platform/strings/RtfPlainText.h"
#include "platform/strings/StringIds.h"
#include "platform/strings/StringTable.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace {

// The controls that the generate box greys and frees together, in the order EnabledSettings
// answers them: the size box with its label and seven check boxes. The generate box itself is left
// out, since it stays usable to switch generating on again. A control added here changes the count
// that the generating test expects back.
constexpr int kSettings[] = {CToc::kSizeId, CToc::kTwoColumnsId, CToc::kSubtitleId, CToc::kAtEndId,
                             CToc::kNumberedId, CToc::kBlankPageId, CToc::kDottedId, CToc::kSolidId,
                             CToc::kSizeLabelId};

struct Contents : TextEditorFixture {
    // The entry size 11 and the text size 14 differ, so a test can tell the stored size from the
    // one shown while generating is off. Subtitle and dotted lines start on, so that a box wrongly
    // left or cleared shows.
    Contents()
    {
        doc->toc.generate = 1;
        doc->toc.entrySize = 11;
        doc->toc.includeSubtitle = 1;
        doc->toc.dottedLeaders = 1;
        doc->contentsHeader = QStringLiteral("{\\rtf1 Contents of the book\\par}");
        doc->lyricsFont.size = 14;
    }
    // Needs the document set up beforehand, since the editor shows what it finds at opening.
    // Answers null where Create fails, so tests assert on it before using the accessors below. A
    // test that opens twice closes the first editor before, as the fixture keeps one pointer.
    CToc* OpenContents()
    {
        auto* opened = new CToc(*host, QStringLiteral("Lute book - Table of Contents"));
        editor = opened->Create() ? opened : nullptr;
        return editor;
    }
    // Dereferences what is found, so it needs an open editor and the id of a check box; Size and
    // Control below ask the same of their controls.
    QCheckBox& Box(int id) const { return *FindControl<QCheckBox>(*editor, id); }
    QLineEdit& Size() const { return *FindControl<QLineEdit>(*editor, CToc::kSizeId); }
    QWidget& Control(int id) const { return *FindControl<QWidget>(*editor, id); }
    // Which of the settings' controls are enabled.
    std::vector<int> EnabledSettings() const
    {
        std::vector<int> enabled;
        for (const int id : kSettings) {
            // Qt also answers false for a control whose parent is disabled, so this tells what the
            // user can reach and not just the control's own flag.
            if (Control(id).isEnabled())
                enabled.push_back(id);
        }
        return enabled;
    }

    // A plain pointer that does not turn null by itself when the widget is deleted, which is why
    // the tests on closing hold a QPointer beside it.
    CToc* editor = nullptr;
};

TEST_F(Contents, TheNineSettingsWithTheirLabels)
{
    ASSERT_NE(OpenContents(), nullptr);
    // The ampersands belong to the text compared: they mark the letter used with Alt, so a changed
    // shortcut fails here too.
    const struct {
        int id;
        const char* label;
    } boxes[] = {
        {CToc::kTwoColumnsId, "Print in &two columns"},
        {CToc::kGenerateId, "&Generate Table of Contents"},
        {CToc::kSubtitleId, "Include section &subtitle"},
        {CToc::kAtEndId, "Table of Contents at &end"},
        {CToc::kNumberedId, "&Numbered entries"},
        {CToc::kBlankPageId, "Add a &blank page after TOC"},
        {CToc::kDottedId, "&Dotted leading lines"},
        {CToc::kSolidId, "S&olid leading lines"},
    };
    for (const auto& box : boxes)
        EXPECT_EQ(Box(box.id).text(), QLatin1StringView(box.label)) << box.id;
    EXPECT_EQ(FindControl<QLabel>(*editor, CToc::kSizeLabelId)->text(), QStringLiteral("Table entry font size (pt)"));
    EXPECT_EQ(FindControl<QLabel>(*editor, CToc::kHeaderLabelId)->text(),
              QStringLiteral("Header of the Table of Contents"));
    EXPECT_EQ(Size().text(), QStringLiteral("11"));
    EXPECT_TRUE(Box(CToc::kGenerateId).isChecked());
    EXPECT_TRUE(Box(CToc::kSubtitleId).isChecked());
    EXPECT_TRUE(Box(CToc::kDottedId).isChecked());
    EXPECT_FALSE(Box(CToc::kSolidId).isChecked());
    EXPECT_EQ(editor->RichEdit().toPlainText(), QStringLiteral("Contents of the book"));
    EXPECT_EQ(editor->windowModality(), Qt::NonModal);
    for (const int id : {CToc::kGenerateId, CToc::kSizeId, CToc::kBlankPageId, CToc::kDottedId, CToc::kSolidId,
                         CToc::kNumberedId, CToc::kTwoColumnsId, CToc::kSubtitleId, CToc::kAtEndId})
        EXPECT_FALSE(ContextHelp::Text(id).isEmpty()) << id;

    Box(CToc::kNumberedId).click();
    Size().setText(QStringLiteral("16"));
    Close(editor);
    EXPECT_EQ(doc->toc.entrySize, 16);
    EXPECT_EQ(doc->toc.numberedEntries, 1) << "the settings reach the document on closing";
    EXPECT_EQ(doc->toc.includeSubtitle, 1);
}

TEST_F(Contents, GeneratingOffEmptiesTheHeaderAndOnBringsItBack)
{
    // Position 3 is the first \"t\" of \"Contents\", whose place the picture takes: the editor
    // shows the object character there, and the plain text read at the end has a space, \"Con
    // ents\". The item is made before opening, so the header shown already holds it.
    CVelmaroCntrItem* picture = PictureItem(TextTargetContentsHeader, -1, 3);
    ASSERT_NE(OpenContents(), nullptr);
    const QString shown = editor->RichEdit().toPlainText();
    ASSERT_EQ(shown, QString::fromUtf16(u"Con\uFFFCents of the book"));
    Box(CToc::kGenerateId).click();
    EXPECT_TRUE(editor->RichEdit().toPlainText().isEmpty());
    EXPECT_FALSE(editor->RichEdit().isEnabled());
    EXPECT_TRUE(EnabledSettings().empty());
    EXPECT_EQ(Size().text(), QStringLiteral("14")) << "the document's text size";
    EXPECT_FALSE(Box(CToc::kSubtitleId).isChecked());
    EXPECT_FALSE(Box(CToc::kDottedId).isChecked());
    EXPECT_EQ(doc->toc.generate, 1) << "nothing is stored before closing";

    Box(CToc::kGenerateId).click();
    EXPECT_EQ(editor->RichEdit().toPlainText(), shown) << "the header back, with its picture";
    EXPECT_TRUE(editor->RichEdit().isEnabled());
    // All nine are enabled only because the table does not stand at the end; with that box
    // checked, the blank page box would stay greyed.
    EXPECT_EQ(EnabledSettings().size(), std::size(kSettings));
    EXPECT_EQ(Size().text(), QStringLiteral("11")) << "the stored settings back";
    EXPECT_TRUE(Box(CToc::kSubtitleId).isChecked());
    Close(editor);
    EXPECT_EQ(RtfToPlainText(doc->contentsHeader), QStringLiteral("Con ents of the book"));
    // The same object is found under its id, so emptying the header and bringing it back did not
    // replace the document's item.
    EXPECT_EQ(doc->LookupItem(picture->Id()), picture);
}

TEST_F(Contents, ClosingWithGeneratingOffStoresAnEmptyHeader)
{
    // The id is kept and not the pointer, because closing removes the item and the lookup at the
    // end must not rest on a deleted object.
    const quint64 picture = PictureItem(TextTargetContentsHeader, -1, 3)->Id();
    doc->lyricsFont.size = 0;
    ASSERT_NE(OpenContents(), nullptr);
    Box(CToc::kGenerateId).click();
    EXPECT_EQ(Size().text(), QStringLiteral("12")) << "12 points for a text size of 0";
    Close(editor);
    EXPECT_TRUE(doc->contentsHeader.isEmpty());
    EXPECT_EQ(doc->toc.generate, 0);
    EXPECT_EQ(doc->toc.entrySize, 12);
    EXPECT_EQ(doc->toc.includeSubtitle, 0);
    EXPECT_EQ(doc->LookupItem(picture), nullptr) << "the empty header holds no picture";
}

TEST_F(Contents, OpenedWithoutGeneratingTheHeaderShowsEmptyAndComesBack)
{
    doc->toc.generate = 0;
    ASSERT_NE(OpenContents(), nullptr);
    EXPECT_TRUE(editor->RichEdit().toPlainText().isEmpty());
    EXPECT_FALSE(editor->RichEdit().isEnabled());
    EXPECT_TRUE(EnabledSettings().empty());
    // Opening empties the view alone. The document still holds the header, and that is what the
    // click below brings back.
    EXPECT_EQ(doc->contentsHeader, QStringLiteral("{\\rtf1 Contents of the book\\par}")) << "kept until closing";
    Box(CToc::kGenerateId).click();
    EXPECT_EQ(editor->RichEdit().toPlainText(), QStringLiteral("Contents of the book"));
    Close(editor);
    EXPECT_EQ(doc->toc.generate, 1);
}

TEST_F(Contents, AtTheEndThereIsNoBlankPageAfterTheTable)
{
    doc->toc.blankPageAfter = 1;
    ASSERT_NE(OpenContents(), nullptr);
    EXPECT_TRUE(Box(CToc::kBlankPageId).isChecked());
    Box(CToc::kAtEndId).click();
    EXPECT_FALSE(Box(CToc::kBlankPageId).isChecked());
    EXPECT_FALSE(Box(CToc::kBlankPageId).isEnabled());
    Box(CToc::kAtEndId).click();
    EXPECT_TRUE(Box(CToc::kBlankPageId).isEnabled());
    Close(editor);
    // The first click on the end box cleared the blank page box, and the second freed it without
    // bringing the stored 1 back into the document, so closing stores 0.
    EXPECT_EQ(doc->toc.blankPageAfter, 0);

    // Opened on a table at the end, the box shows no blank page greyed; closed untouched, the
    // editor stores nothing, as the user changed nothing.
    doc->toc.atEnd = 1;
    doc->toc.blankPageAfter = 1;
    // Cleared after the first round, so that IsModified below answers for the second closing
    // alone.
    doc->SetModifiedFlag(false);
    const TocSettings stored = doc->toc;
    ASSERT_NE(OpenContents(), nullptr);
    EXPECT_FALSE(Box(CToc::kBlankPageId).isChecked()) << "also at opening";
    EXPECT_FALSE(Box(CToc::kBlankPageId).isEnabled());
    Close(editor);
    EXPECT_EQ(doc->toc, stored);
    EXPECT_FALSE(doc->IsModified());

    // Taken from the end, the box shows the setting stored.
    ASSERT_NE(OpenContents(), nullptr);
    // Here the stored 1 was hidden at opening and not cleared by a click, so leaving the end shows
    // it again, unlike in the first round.
    Box(CToc::kAtEndId).click();
    EXPECT_TRUE(Box(CToc::kBlankPageId).isEnabled());
    EXPECT_TRUE(Box(CToc::kBlankPageId).isChecked());
    Close(editor);
    EXPECT_EQ(doc->toc.atEnd, 0);
    EXPECT_EQ(doc->toc.blankPageAfter, 1);
}

TEST_F(Contents, DottedAndSolidLeadingLinesExcludeEachOther)
{
    ASSERT_NE(OpenContents(), nullptr);
    ASSERT_TRUE(Box(CToc::kDottedId).isChecked());
    Box(CToc::kSolidId).click();
    EXPECT_TRUE(Box(CToc::kSolidId).isChecked());
    EXPECT_FALSE(Box(CToc::kDottedId).isChecked());
    Box(CToc::kDottedId).click();
    EXPECT_FALSE(Box(CToc::kSolidId).isChecked());
    // A click on the checked box clears it without checking the other, so the pair does not act as
    // radio buttons, which would keep one chosen.
    Box(CToc::kDottedId).click();
    EXPECT_FALSE(Box(CToc::kDottedId).isChecked()) << "neither is allowed";
    EXPECT_FALSE(Box(CToc::kSolidId).isChecked());
    Close(editor);
}

TEST_F(Contents, EnterInTheSizeBoxDoesNotCloseAndEscDoes)
{
    ASSERT_NE(OpenContents(), nullptr);
    QPointer<CToc> alive(editor);
    QTest::keyClick(&Size(), Qt::Key_Return);
    QTest::keyClick(&Box(CToc::kNumberedId), Qt::Key_Enter);
    // Deletes whatever closing has left to be deleted later. Without this a wrongly closed editor
    // would still look alive in the check below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(host->closed, 0);
    ASSERT_FALSE(alive.isNull());
    QTest::keyClick(&Size(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(host->closed, 1);
    EXPECT_TRUE(alive.isNull());
}

TEST_F(Contents, ASizeItCannotReadKeepsItOpenAndStoresNothing)
{
    // 7 and 23 lie just outside the range of 8 to 22 and get the message with the limits; \"x\" is
    // no number and gets the other one.
    const struct {
        const char* typed;
        QString message;
    } cases[] = {
        {"7", QStringLiteral("Enter an integer between 8 and 22.")},
        {"23", QStringLiteral("Enter an integer between 8 and 22.")},
        {"x", QStringLiteral("Enter an integer.")},
    };
    for (const auto& c : cases) {
        // Serves twice: to prove that the refused closing stored nothing, and to put the settings
        // back at the end, so each case starts from the same ones.
        const TocSettings before = doc->toc;
        ASSERT_NE(OpenContents(), nullptr);
        Box(CToc::kSubtitleId).click();
        Size().setText(QString::fromLatin1(c.typed));
        Box(CToc::kNumberedId).click();
        messages->messages.clear();
        // Closes the widget directly, since this closing is meant to be refused. The deferred
        // deletions run next, so an editor on its way out would not pass as open.
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(messages->messages.size(), 1u) << c.typed;
        EXPECT_EQ(messages->messages[0].text, c.message) << c.typed;
        EXPECT_EQ(host->closed, 0) << c.typed << ": still open";
        EXPECT_TRUE(editor->isVisible());
        // Asks the window for its focus child, which Qt answers even while the window is not the
        // active one.
        EXPECT_EQ(editor->focusWidget(), &Size()) << c.typed << ": the size box to correct";
        EXPECT_EQ(doc->toc, before) << c.typed << ": nothing stored";

        Size().setText(QStringLiteral("9"));
        Close(editor);
        EXPECT_EQ(host->closed, 1);
        // Set back because the next case expects a count of 0 after its refused closing.
        host->closed = 0;
        EXPECT_EQ(doc->toc.entrySize, 9);
        EXPECT_EQ(doc->toc.includeSubtitle, 0) << "the boxes read all the same";
        EXPECT_EQ(doc->toc.numberedEntries, 1);
        doc->toc = before;
    }
    EXPECT_EQ(LoadString(IDP_PARSE_INT), QStringLiteral("Enter an integer."));
}

TEST_F(Contents, TheViewGoingClosesItWithTheSizeItHad)
{
    ASSERT_NE(OpenContents(), nullptr);
    Size().setText(QStringLiteral("x"));
    Box(CToc::kTwoColumnsId).click();
    messages->messages.clear();
    QPointer<CToc> alive(editor);
    // Unlike close(), this cannot be refused: with \"x\" in the size box it shows no message,
    // keeps the stored 11 and still stores the two columns box.
    editor->CloseNow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    EXPECT_TRUE(messages->messages.empty());
    EXPECT_EQ(doc->toc.entrySize, 11) << "the size it could not read is not stored";
    EXPECT_EQ(doc->toc.twoColumns, 1);
}

} // namespace
