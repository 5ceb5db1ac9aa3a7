// The preface and postscript editor: chapters shown one at a time with their titles and pictures,
// "<" and ">" keeping what was written, a new chapter after the one shown with the later chapters'
// pictures moving along, a deleted chapter taking its pictures with it, closing storing the chapter
// shown, and the buttons enabled as the chapters allow.
#include "pages/TextEditorFixture.h"

#include "dialogs/base/ContextHelp.h"
#include "dialogs/base/DialogControls.h"
#include "dialogs/page-layout/FontChooser.h"
#include "pages/text-editor/CPreface.h"
#include "platform/strings/RtfPlainText.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Runs the chapter editor on the fixture's document. A test fills the chapter arrays, opens the
// editor, works its real buttons and fields, and then compares what is shown with what the
// document stores. Button, Title, Shown and Enabled read through the editor pointer, so they need
// a successful OpenChapters first. After Close the tests look only at the document and the host.
struct Chapters : TextEditorFixture {
    // Opens the editor of a kind's chapters.
    CPreface* OpenChapters(int kind = TextTargetPrefaceChapter)
    {
        // Any kind other than the preface selects the postscript arrays. Texts and titles must
        // come from the same pair, since the editor refuses arrays of unequal length.
        auto& texts = kind == TextTargetPrefaceChapter ? doc->prefaceChapters : doc->postscriptChapters;
        auto& titles = kind == TextTargetPrefaceChapter ? doc->prefaceTitles : doc->postscriptTitles;
        auto* opened = new CPreface(*host, QStringLiteral("Lute book - Preface"), kind, texts, titles);
        // When Create fails the result is null, which is why the tests assert on it before
        // touching any control.
        editor = opened->Create() ? opened : nullptr;
        return editor;
    }
    // Chapters of the preface with these texts, each titled "T" and its text.
    void MakeChapters(const QStringList& texts)
    {
        // Both arrays are emptied and refilled together so that they stay equally long. The text
        // "one" gets the title "Tone".
        doc->prefaceChapters.clear();
        doc->prefaceTitles.clear();
        for (const QString& text : texts) {
            doc->prefaceChapters.push_back(text);
            doc->prefaceTitles.push_back(QStringLiteral("T") + text);
        }
    }
    QPushButton* Button(int id) const { return FindControl<QPushButton>(*editor, id); }
    QLineEdit& Title() const { return *FindControl<QLineEdit>(*editor, CPreface::kTitleId); }
    QString Shown() const { return editor->RichEdit().toPlainText(); }
    // Which of "<", ">" and "&Delete" are enabled.
    std::string Enabled() const
    {
        // The signs come in a fixed order, so a middle chapter gives "<>D", the first of several
        // ">D", and a lone chapter an empty string.
        return std::string(Button(CPreface::kPreviousId)->isEnabled() ? "<" : "") +
               (Button(CPreface::kNextId)->isEnabled() ? ">" : "") +
               (Button(CPreface::kDeleteId)->isEnabled() ? "D" : "");
    }
    QStringList StoredTexts() const
    {
        QStringList texts;
        // A stored chapter may be plain text as set up here or rich text as the editor wrote it.
        // Reducing both to plain text lets a test compare the words alone.
        for (const QString& text : doc->prefaceChapters)
            texts.append(HeadingPlainText(text));
        return texts;
    }

    CPreface* editor = nullptr;
};

TEST_F(Chapters, OneChapterOpensWithOnlyNewChapterEnabled)
{
    MakeChapters({QStringLiteral("Only")});
    ASSERT_NE(OpenChapters(), nullptr);
    // With one chapter there is nowhere to go, and it cannot be deleted either, since an editor
    // without chapters is not allowed.
    EXPECT_EQ(Enabled(), "");
    EXPECT_TRUE(Button(CPreface::kNewChapterId)->isEnabled());
    EXPECT_EQ(Title().text(), QStringLiteral("TOnly"));
    EXPECT_EQ(Shown(), QStringLiteral("Only"));
    EXPECT_EQ(Button(CPreface::kNewChapterId)->text(), QStringLiteral("&New Chapter"));
    EXPECT_EQ(Button(CPreface::kDeleteId)->text(), QStringLiteral("&Delete"));
    EXPECT_EQ(editor->windowModality(), Qt::NonModal);
    for (const int id : {CPreface::kNewChapterId, CPreface::kDeleteId, CPreface::kPreviousId, CPreface::kNextId})
        EXPECT_FALSE(ContextHelp::Text(id).isEmpty()) << id;
    Close(editor);
}

TEST_F(Chapters, GoingToAnotherChapterAndBackKeepsTextsTitlesAndPictures)
{
    MakeChapters({QStringLiteral("first"), QStringLiteral("second")});
    CVelmaroCntrItem* picture = PictureItem(TextTargetPrefaceChapter, 1, 2);
    ASSERT_NE(OpenChapters(), nullptr);
    EXPECT_EQ(Enabled(), ">D");
    QTextCursor cursor(editor->RichEdit().document());
    // A cursor made on the document starts at position 0, so it is moved to the end for the
    // addition to follow "first".
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral(" edited"));
    Title().setText(QString());
    Button(CPreface::kNextId)->click();
    EXPECT_EQ(editor->ChapterShown(), 1);
    EXPECT_EQ(Enabled(), "<D");
    // The picture at position 2 takes the place of the character there instead of pushing it
    // aside: "second" shows as "se", the object character and "ond", still six characters long.
    EXPECT_EQ(Shown(), QString::fromUtf16(u"se\uFFFCond")) << "the chapter's picture in its place";
    EXPECT_EQ(Title().text(), QStringLiteral("Tsecond"));
    EXPECT_EQ(StoredTexts().at(0), QStringLiteral("first edited")) << "stored on leaving it";
    EXPECT_EQ(doc->prefaceTitles[0], QString()) << "an empty title stays empty";

    Button(CPreface::kPreviousId)->click();
    EXPECT_EQ(Shown(), QStringLiteral("first edited"));
    // The second visit shows whether leaving the chapter kept its picture: it must appear again as
    // the same item, with its index and position unchanged.
    Button(CPreface::kNextId)->click();
    EXPECT_EQ(Shown(), QString::fromUtf16(u"se\uFFFCond"));
    EXPECT_EQ(doc->LookupItem(picture->Id()), picture);
    EXPECT_EQ(picture->index, 1);
    EXPECT_EQ(picture->position, 2);
    Close(editor);
}

TEST_F(Chapters, ANewChapterFollowsTheOneShownAndTheLaterPicturesMoveOn)
{
    MakeChapters({QStringLiteral("zero"), QStringLiteral("one"), QStringLiteral("two")});
    CVelmaroCntrItem* atZero = PictureItem(TextTargetPrefaceChapter, 0, 1);
    CVelmaroCntrItem* atOne = PictureItem(TextTargetPrefaceChapter, 1, 1);
    CVelmaroCntrItem* atTwo = PictureItem(TextTargetPrefaceChapter, 2, 1);
    // This has the same index as the preface's third picture, so only the text target tells them
    // apart when the indexes are moved.
    CVelmaroCntrItem* postscript = PictureItem(TextTargetPostscriptChapter, 2, 1);
    ASSERT_NE(OpenChapters(), nullptr);
    // Chapter 1 must be on show first, because the new chapter goes directly after the one shown:
    // it becomes chapter 2 and the old chapter 2 becomes 3.
    Button(CPreface::kNextId)->click();
    Button(CPreface::kNewChapterId)->click();
    EXPECT_EQ(editor->ChapterShown(), 2);
    EXPECT_EQ(editor->ChapterCount(), 4);
    EXPECT_EQ(Shown(), QString());
    EXPECT_EQ(Title().text(), QString());
    EXPECT_EQ(Enabled(), "<>D");
    // The chapters left as they were keep their stored texts.
    EXPECT_EQ(StoredTexts(),
              (QStringList{QStringLiteral("zero"), QStringLiteral("one"), QString(), QStringLiteral("two")}));
    // Titles have to move along with their texts, or the old third chapter would appear under the
    // new one's empty title.
    EXPECT_EQ(doc->prefaceTitles[3], QStringLiteral("Ttwo"));
    EXPECT_EQ(atZero->index, 0);
    EXPECT_EQ(atOne->index, 1);
    EXPECT_EQ(atTwo->index, 3) << "the old third chapter's picture stays with it";
    EXPECT_EQ(postscript->index, 2) << "the postscript's pictures are not the preface's";
    Button(CPreface::kNextId)->click();
    EXPECT_EQ(Shown(), QString::fromUtf16(u"t\uFFFCo"));
    EXPECT_EQ(Enabled(), "<D");
    Close(editor);
}

TEST_F(Chapters, DeletingTheLastChapterShowsTheOneBefore)
{
    MakeChapters({QStringLiteral("zero"), QStringLiteral("one"), QStringLiteral("two")});
    CVelmaroCntrItem* atTwo = PictureItem(TextTargetPrefaceChapter, 2, 1);
    // The id is taken before the deletion because the item's pointer must not be used once the
    // item is gone. Looking up the id then shows that it was removed.
    const quint64 gone = atTwo->Id();
    ASSERT_NE(OpenChapters(), nullptr);
    // Two steps lead to chapter 2, the last. No chapter follows it, so after the deletion the
    // index shown has to drop to 1.
    Button(CPreface::kNextId)->click();
    Button(CPreface::kNextId)->click();
    Button(CPreface::kDeleteId)->click();
    EXPECT_EQ(editor->ChapterShown(), 1);
    EXPECT_EQ(Shown(), QStringLiteral("one"));
    EXPECT_EQ(Enabled(), "<D");
    EXPECT_EQ(doc->LookupItem(gone), nullptr) << "the chapter's picture went with it";
    EXPECT_EQ(doc->prefaceChapters.size(), 2);
    EXPECT_EQ(doc->prefaceTitles.size(), 2);
    Close(editor);
}

TEST_F(Chapters, DeletingChapterZeroOfTwoShowsTheOtherAsChapterZero)
{
    MakeChapters({QStringLiteral("zero"), QStringLiteral("one")});
    const quint64 gone = PictureItem(TextTargetPrefaceChapter, 0, 1)->Id();
    CVelmaroCntrItem* atOne = PictureItem(TextTargetPrefaceChapter, 1, 1);
    ASSERT_NE(OpenChapters(), nullptr);
    Button(CPreface::kDeleteId)->click();
    EXPECT_EQ(editor->ChapterShown(), 0);
    EXPECT_EQ(Shown(), QString::fromUtf16(u"o\uFFFCe")) << "the former chapter 1 with its picture";
    EXPECT_EQ(Title().text(), QStringLiteral("Tone"));
    EXPECT_EQ(Enabled(), "");
    EXPECT_EQ(doc->LookupItem(gone), nullptr);
    // The remaining picture's index falls from 1 to 0 with its chapter. Otherwise it would point
    // past the only chapter left.
    EXPECT_EQ(atOne->index, 0);
    Close(editor);
    // The picture covered the "n" on screen, yet the stored text still has the whole word.
    EXPECT_EQ(StoredTexts(), QStringList{QStringLiteral("one")});
    EXPECT_EQ(doc->prefaceTitles[0], QStringLiteral("Tone"));
}

TEST_F(Chapters, ClosingStoresTheChapterShownWithItsTitle)
{
    MakeChapters({QStringLiteral("zero"), QStringLiteral("one")});
    ASSERT_NE(OpenChapters(), nullptr);
    Button(CPreface::kNextId)->click();
    QTextCursor cursor(editor->RichEdit().document());
    // The cursor is still at position 0, so "The " comes before "one".
    cursor.insertText(QStringLiteral("The "));
    Title().setText(QStringLiteral("Dedication"));
    Close(editor);
    EXPECT_EQ(StoredTexts(), (QStringList{QStringLiteral("zero"), QStringLiteral("The one")}));
    EXPECT_EQ(doc->prefaceTitles[1], QStringLiteral("Dedication"));
    EXPECT_TRUE(doc->IsModified());
    // The host must be told of the closing exactly once.
    EXPECT_EQ(host->closed, 1);
}

TEST_F(Chapters, APictureOfAnotherTextIsNeverPulledIntoAChapter)
{
    MakeChapters({QStringLiteral("zero"), QStringLiteral("one")});
    doc->coverText = QStringLiteral("cover");
    CVelmaroCntrItem* cover = PictureItem(TextTargetCoverPage, -1, 1);
    // Index 0 is also the first chapter's index, so matching by index alone would take this
    // section picture for a chapter's. Its position 40 lies beyond the four characters of "zero".
    CVelmaroCntrItem* section = PictureItem(TextTargetSectionEnd, 0, 40);
    CVelmaroCntrItem* untied = PictureItem(0, -1, 0);
    ASSERT_NE(OpenChapters(), nullptr);
    // Changes chapter 0 so that leaving it stores a new text. That storing is what ties the item
    // without a text to chapter 0.
    editor->RichEdit().insertPlainText(QStringLiteral("The "));
    Button(CPreface::kNextId)->click();
    EXPECT_EQ(untied->textTarget, TextTargetPrefaceChapter) << "an item without a text joins the chapter stored";
    EXPECT_EQ(untied->index, 0);
    // Adding a chapter renumbers chapter pictures, which must leave the cover's -1 and the
    // section's 0 as they are.
    Button(CPreface::kNewChapterId)->click();
    Close(editor);
    EXPECT_EQ(cover->textTarget, TextTargetCoverPage);
    EXPECT_EQ(cover->index, -1);
    EXPECT_EQ(section->textTarget, TextTargetSectionEnd);
    EXPECT_EQ(section->index, 0);
    EXPECT_NE(doc->LookupItem(cover->Id()), nullptr);
    EXPECT_NE(doc->LookupItem(section->Id()), nullptr);
}

TEST_F(Chapters, EmptyOrUnequalChapterArraysAreRefused)
{
    // The first call below passes equal but empty arrays, the second filled but unequal ones, so
    // each breaks one rule. Only the number of entries matters, and an empty string is a valid
    // chapter.
    CheckedArray<QString> none;
    CheckedArray<QString> one{QString()};
    CheckedArray<QString> two{QString(), QString()};
    EXPECT_THROW(CPreface(*host, QString(), TextTargetPrefaceChapter, none, none), InvalidArgumentException);
    EXPECT_THROW(CPreface(*host, QString(), TextTargetPrefaceChapter, one, two), InvalidArgumentException);
}

TEST_F(Chapters, ThePostscriptKeepsToItsOwnChapters)
{
    doc->postscriptChapters = {QStringLiteral("after")};
    doc->postscriptTitles = {QStringLiteral("Envoi")};
    ASSERT_NE(OpenChapters(TextTargetPostscriptChapter), nullptr);
    EXPECT_EQ(Shown(), QStringLiteral("after"));
    Button(CPreface::kNewChapterId)->click();
    QTextCursor(editor->RichEdit().document()).insertText(QStringLiteral("more"));
    Close(editor);
    EXPECT_EQ(doc->postscriptChapters.size(), 2);
    // The editor stores the new chapter as rich text, so it is converted before the comparison.
    EXPECT_EQ(RtfToPlainText(doc->postscriptChapters[1]), QStringLiteral("more"));
    // This test never fills the preface, so the one chapter counted is the one the fixture's
    // document starts with.
    EXPECT_EQ(doc->prefaceChapters.size(), 1) << "the preface untouched";
}

} // namespace

namespace {

// A new text takes the document's text font: its face where the system shows it (here a face of
// the same measures stands in for it), "Times New Roman" where it does not, and its size.
TEST_F(Chapters, ANewTextTakesTheDocumentsTextFont)
{
    // Both are preconditions: unless one face is shown and the other is not, the two cases below
    // would not test different paths.
    ASSERT_TRUE(FontChooser::Shows(QStringLiteral("Arial"))) << "the installed fonts stand in for Arial";
    ASSERT_FALSE(FontChooser::Shows(QStringLiteral("No Such Face")));
    struct Case {
        const char* name;
        const char* face;
        int points;
        const char* expected;
    };
    const Case cases[] = {
        {"shown", "Arial", 11, "Arial"},
        {"not shown", "No Such Face", 14, "Times New Roman"},
    };
    // Types into the text shown and reads the face and size the typed characters took.
    const auto typed = [](CText& text) {
        // Key events go through the editor as typing does, so the character takes the format the
        // editor has ready for new text. The cursor then selects just that character by moving one
        // step left with its anchor kept.
        QTest::keyClicks(&text.RichEdit(), QStringLiteral("x"));
        QTextCursor cursor = text.RichEdit().textCursor();
        cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor);
        const SelectionFormat format = ReadSelectionFormat(cursor);
        return format.face.family.toStdString() + " " + std::to_string(format.heightTwips);
    };
    for (const Case& c : cases) {
        // The font is set before any editor opens, so that each new text below starts from it.
        doc->lyricsFont.SetFaceName(QString::fromLatin1(c.face));
        doc->lyricsFont.size = c.points;
        // A point is 20 twips, so 11 points give "Arial 220" and 14 points give "Times New Roman
        // 280".
        const std::string expected = std::string(c.expected) + " " + std::to_string(c.points * 20);

        // The existing chapter has its own font, Courier New at 10 points (\fs20 counts half
        // points). A new chapter that took its format from the one shown before would fail the
        // comparison.
        MakeChapters({QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Courier New;}}\\f0\\fs20 old\\par}")});
        ASSERT_NE(OpenChapters(), nullptr);
        Button(CPreface::kNewChapterId)->click();
        EXPECT_EQ(typed(*editor), expected) << c.name << ": a new chapter";
        Close(editor);

        for (const int kind : {TextTargetCoverPage, TextTargetSectionBeginning}) {
            // Each kind starts from an empty string, so the editor has no earlier format to take
            // up, and the string stays alive until the editor has been closed.
            QString text;
            CText* single = Open(kind, text);
            ASSERT_NE(single, nullptr);
            EXPECT_EQ(typed(*single), expected) << c.name << ": a new text of kind " << kind;
            // The format bar must name the face really in use, so for a face that is not shown it
            // reads "Times New Roman".
            EXPECT_EQ(single->FormatBar().FontText(), QString::fromLatin1(c.expected)) << c.name;
            Close(single);
        }
    }
}

} // namespace
