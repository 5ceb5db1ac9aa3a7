/*
 * Drives the options of a single section through COptsPage1, for the greater part as a page
 * standing on its own. A typical test fills in the fixture's document, has Page() build a page
 * that loads a section from it, types or clicks in the controls and calls UpdateData(true), which
 * checks the fields and moves them into Values() to be read. The document has to be ready before
 * Page() is called, as the page takes its state from it while loading. The last two tests run the
 * whole sheet, being about Cancel and OK.
 */
#include "SectionOptionsTesting.h"

#include "dialogs/controls/HeadingEdit.h"
#include "dialogs/section-options/COptsPage1.h"
#include "dialogs/section-options/SectionDefaults.h"
#include "model/document/ProfileSections.h"
#include "platform/strings/RtfPlainText.h"
#include "platform/gui/rich-text/RichTextFormats.h"
#include "platform/gui/rich-text/RtfDocument.h"

#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTest>

#include <string>

namespace {

class SectionPage : public SectionOptionsTest {
protected:
    // The page as the sheet shows it for section i.
    std::unique_ptr<COptsPage1> Page(int i)
    {
        auto page = std::make_unique<COptsPage1>(&doc);
        page->LoadSection(i);
        // A widget that is not shown cannot take the focus, which the tests that type need.
        page->show();
        return page;
    }

    // A cursor's charFormat() is that of the character before it, so position 1 gives the first
    // letter and position 3 the third. The cursor made here is separate from the box's own, whose
    // place and selection stay as they are.
    static QTextCharFormat FormatAt(const HeadingEdit& box, int position)
    {
        QTextCursor cursor(box.document());
        cursor.setPosition(position);
        return cursor.charFormat();
    }
};

// The box is open only for a section that is not the first and has no blank pages right before it,
// whether they are its own or follow the previous section. For section 0 it stays greyed with or
// without contents or a preface.
TEST_F(SectionPage, StartOnNewPageIsOfferedWhereTheSectionDoesNotStartAPageAnyway)
{
    const struct {
        const char* what;
        int section;
        bool tocAtFront;
        bool tocAtEnd;
        bool preface;
        int blankBefore;
        int previousBlankAfter;
        bool enabled;
    } cases[] = {
        {"the first section after nothing", 0, false, false, false, 0, 0, false},
        {"the first section after a table of contents", 0, true, false, false, 0, 0, false},
        {"the first section, contents at the end", 0, false, true, false, 0, 0, false},
        {"the first section after a preface", 0, false, false, true, 0, 0, false},
        {"a later section", 1, false, false, false, 0, 0, true},
        {"after a section with blank pages after it", 1, false, false, false, 0, 2, false},
        {"with blank pages before it", 1, false, false, false, 1, 0, false},
    };
    for (const auto& c : cases) {
        doc.toc.generate = c.tocAtFront || c.tocAtEnd;
        doc.toc.atEnd = c.tocAtEnd;
        doc.prefaceChapters[0] = c.preface ? QStringLiteral("Preface") : QString();
        doc.GetSection(c.section).blankPagesBefore = c.blankBefore;
        doc.GetSection(0).blankPagesAfter = c.previousBlankAfter;
        const auto page = Page(c.section);
        EXPECT_EQ(Ctl<QCheckBox>(*page, COptsPage1::IDC_START_ON_NEW_PAGE).isEnabled(), c.enabled) << c.what;
        // The next row may look at another section, and the count above is written only to the
        // row's own one, so it is taken back here. The other settings are written afresh by each
        // row.
        doc.GetSection(c.section).blankPagesBefore = 0;
    }

    // A section moved into first place shows its tick greyed and keeps it.
    doc.GetSection(0).startOnNewPage = 1;
    const auto first = Page(0);
    const QCheckBox& kept = Ctl<QCheckBox>(*first, COptsPage1::IDC_START_ON_NEW_PAGE);
    EXPECT_FALSE(kept.isEnabled());
    EXPECT_TRUE(kept.isChecked());
    ASSERT_TRUE(first->UpdateData(true));
    EXPECT_EQ(first->Values().startOnNewPage, 1);
}

// While the user types, the count of blank pages alone decides: section 0 loads with the box
// greyed, 2 keeps it so, 0 opens it and 1 greys it again. Being the first section counts only when
// the page is loaded.
TEST_F(SectionPage, TypedBlankPagesBeforeDecideStartOnNewPageAtOnce)
{
    const auto page = Page(0);
    QCheckBox& start = Ctl<QCheckBox>(*page, COptsPage1::IDC_START_ON_NEW_PAGE);
    ASSERT_FALSE(start.isEnabled());
    QLineEdit& before = Ctl<QLineEdit>(*page, COptsPage1::IDC_BLANK_PAGES_BEFORE);
    Retype(before, QStringLiteral("2"));
    EXPECT_FALSE(start.isEnabled());
    Retype(before, QStringLiteral("0"));
    EXPECT_TRUE(start.isEnabled()) << "even where the section would start a page anyway";

    // Ticked by the user, then greyed by blank pages typed before it: it keeps what it shows.
    const bool ticked = !start.isChecked();
    start.click();
    Retype(before, QStringLiteral("1"));
    EXPECT_FALSE(start.isEnabled());
    EXPECT_EQ(start.isChecked(), ticked);
    ASSERT_TRUE(page->UpdateData(true));
    EXPECT_EQ(page->Values().startOnNewPage, ticked ? 1 : 0);
}

// A number is never changed into another one as it is typed: a negative count stays negative and
// letters stay too, each refused with its message.
TEST_F(SectionPage, ANumberOfBlankPagesStaysAsTypedAndWhatIsNoCountIsRefused)
{
    const auto page = Page(1);
    for (const int id : {COptsPage1::IDC_BLANK_PAGES_BEFORE, COptsPage1::IDC_BLANK_PAGES_AFTER}) {
        QLineEdit& field = Ctl<QLineEdit>(*page, id);
        // -5 is an integer out of range and gets the message with the limits; x2 is no integer and
        // gets the plainer one.
        const std::pair<const char*, const char*> cases[] = {{"-5", "Enter an integer between 0 and 7."},
                                                             {"x2", "Enter an integer."}};
        for (const auto& [typed, message] : cases) {
            Retype(field, QString::fromLatin1(typed));
            EXPECT_EQ(field.text(), QString::fromLatin1(typed)) << id;
            EXPECT_FALSE(page->UpdateData(true)) << id;
            // The list holds one message on each pass, so Said() has to hand over only what came
            // up since it was last asked.
            EXPECT_EQ(Said(), QStringList{QString::fromLatin1(message)}) << id;
        }
        // A valid number is left behind, or this field would still be refused while the other one
        // is tried and at the last UpdateData().
        Retype(field, QStringLiteral("2"));
    }
    EXPECT_TRUE(page->UpdateData(true));
}

TEST_F(SectionPage, APlainHeadingShowsInItsLineFontAndIsStoredAsRtfOnceEdited)
{
    doc.titleFont.weight = 700;
    doc.titleFont.italic = 1;
    doc.subtitleFont.underline = 1;
    doc.GetSection(0).subtitle = QStringLiteral("per liuto");
    const auto page = Page(0);
    const HeadingEdit& title = *page->HeadingBox(COptsPage1::kTitle);
    EXPECT_EQ(title.toPlainText(), QStringLiteral("Fantasia"));
    const QTextCharFormat shown = FormatAt(title, 1);
    EXPECT_EQ(shown.fontWeight(), 700);
    EXPECT_TRUE(shown.fontItalic());
    EXPECT_FALSE(shown.fontUnderline());
    EXPECT_EQ(shown.fontFamilies().toStringList().value(0), doc.titleFont.faceName) << "in the line's font";
    EXPECT_DOUBLE_EQ(shown.fontPointSize(), doc.titleFont.size);
    EXPECT_TRUE(FormatAt(*page->HeadingBox(COptsPage1::kSubtitle), 1).fontUnderline());

    ASSERT_TRUE(page->UpdateData(true));
    EXPECT_EQ(page->Values().title, QStringLiteral("Fantasia")) << "untouched, it stays as it was";

    HeadingEdit& box = *page->HeadingBox(COptsPage1::kTitle);
    box.moveCursor(QTextCursor::End);
    // The edit is what turns the plain text into RTF. Until now the weight of 700 and the italics
    // came from the line font, so the stored text has to carry them itself.
    QTest::keyClicks(&box, QStringLiteral(" I"));
    ASSERT_TRUE(page->UpdateData(true));
    const QString stored = page->Values().title;
    EXPECT_TRUE(stored.startsWith(QStringLiteral("{\\rtf1"))) << stored.toStdString();
    EXPECT_EQ(HeadingPlainText(stored), QStringLiteral("Fantasia I"));
    EXPECT_TRUE(stored.contains(QStringLiteral("\\b")) && stored.contains(QStringLiteral("\\i")));
    EXPECT_EQ(page->Values().subtitle, QStringLiteral("per liuto"));
    EXPECT_EQ(page->Values().composer, QString()) << "an empty box stores an empty text";
}

// OK stores nothing new: an RTF heading nobody touched keeps its own text, byte for byte.
TEST_F(SectionPage, AnUntouchedRtfHeadingKeepsItsText)
{
    const QString title = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs26 Fantasia}");
    doc.GetSection(0).title = title;
    const auto page = Page(0);
    ASSERT_TRUE(page->UpdateData(true));
    EXPECT_EQ(page->Values().title, title);
}

// An RTF heading shows as it is stored, in its face and size with its effects; a letter typed at
// its end by the keys goes on in the format there, and stored back the heading keeps every
// format the user did not change.
TEST_F(SectionPage, AnRtfHeadingShowsAsStoredAndKeepsItsFormatsWhenEdited)
{
    // RTF counts font sizes in half points, so \fs48 is 24 pt, and \cf1 is the first colour after
    // the empty default entry, here red. Of the two spaces after \cf0 the first only closes the
    // control word, so the second run starts with one space.
    doc.GetSection(0).title =
        QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0\\froman Times New Roman;}}{\\colortbl;\\red255\\green0\\blue0;}"
                       "\\qc\\f0\\fs48\\b\\cf1 Fantasia\\b0\\cf0  prima\\par}");
    const auto page = Page(0);
    HeadingEdit& title = *page->HeadingBox(COptsPage1::kTitle);
    EXPECT_EQ(title.toPlainText(), QStringLiteral("Fantasia prima"));
    // Writes the text out run by run, a fragment being a stretch in one format: a change of format
    // starts a new entry, and a letter in the same format joins the one before. to_string gives
    // 24.000000, cut to 24.0.
    const auto describe = [](const QTextDocument& text) {
        std::string out;
        for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                out += "'" + it.fragment().text().toStdString() + "' "
                       + f.fontFamilies().toStringList().value(0).toStdString() + " "
                       + std::to_string(f.fontPointSize()).substr(0, 4) + (f.fontWeight() >= QFont::Bold ? " bold" : "")
                       + (f.foreground().color() == Qt::red ? " red" : "") + "; ";
            }
        }
        return out;
    };
    const std::string stored = "'Fantasia' Times New Roman 24.0 bold red; ' prima' Times New Roman 24.0; ";
    EXPECT_EQ(describe(*title.document()), stored);
    EXPECT_EQ(title.document()->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    title.setFocus();
    QTest::keyClick(&title, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&title, QStringLiteral("Z"));
    ASSERT_TRUE(page->UpdateData(true));
    // The stored RTF is read back into a fresh document and compared by its formats, not by its
    // wording. The Z has no entry of its own, as it took the format of the letter before it.
    QTextDocument edited;
    RtfDocument::Read(page->Values().title, edited);
    EXPECT_EQ(describe(edited), "'Fantasia' Times New Roman 24.0 bold red; ' primaZ' Times New Roman 24.0; ");
}

// A heading without a font table shows in its line's face, as it is printed; an empty line takes
// the line's font for what is typed into it.
TEST_F(SectionPage, AHeadingWithoutAFaceAndAnEmptyLineTakeTheLineFont)
{
    doc.titleFont.SetFaceName(QStringLiteral("DejaVu Serif"));
    doc.composerFont.SetFaceName(QStringLiteral("DejaVu Sans Mono"));
    doc.composerFont.size = 11;
    doc.composerFont.italic = 1;
    // There is no font table, hence no face, but \fs36 gives a size of 18 pt: the line font fills
    // in only what the heading leaves open.
    doc.GetSection(0).title = QStringLiteral("{\\rtf1\\fs36 Fantasia\\par}");
    doc.GetSection(0).composer = QString();
    const auto page = Page(0);
    const QTextCharFormat title = FormatAt(*page->HeadingBox(COptsPage1::kTitle), 1);
    EXPECT_EQ(title.fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Serif"));
    EXPECT_DOUBLE_EQ(title.fontPointSize(), 18.0) << "its own size";

    HeadingEdit& composer = *page->HeadingBox(COptsPage1::kComposer);
    composer.setFocus();
    QTest::keyClicks(&composer, QStringLiteral("Anonymous"));
    const QTextCharFormat typed = FormatAt(composer, 3);
    EXPECT_EQ(typed.fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_DOUBLE_EQ(typed.fontPointSize(), 11.0);
    EXPECT_TRUE(typed.fontItalic());
}

// What is pasted keeps its formats, as the user brought them; the rich edit's own keys work on it.
TEST_F(SectionPage, PastedTextKeepsItsFormats)
{
    const auto page = Page(0);
    HeadingEdit& composer = *page->HeadingBox(COptsPage1::kComposer);
    composer.setFocus();
    composer.insertHtml(QStringLiteral("<span style=\"font-family:'DejaVu Serif'; font-size:30pt; "
                                       "font-weight:700; color:#0000ff\">Anonymous</span>"));
    const QTextCharFormat pasted = FormatAt(composer, 3);
    EXPECT_EQ(pasted.fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Serif"));
    EXPECT_DOUBLE_EQ(pasted.fontPointSize(), 30.0);
    EXPECT_EQ(pasted.fontWeight(), QFont::Bold);
    EXPECT_EQ(pasted.foreground().color(), QColor(0, 0, 255));

    QTest::keyClick(&composer, Qt::Key_A, Qt::ControlModifier); // the whole line
    QTest::keyClick(&composer, Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(FormatAt(composer, 3).fontItalic()) << "the rich edit's own keys";
}

// Emptied, a heading that was RTF must be stored as an empty string, not as an RTF frame around no
// text.
TEST_F(SectionPage, AnEmptiedBoxStoresAnEmptyText)
{
    doc.GetSection(0).subtitle = QStringLiteral("{\\rtf1\\ansi per liuto}");
    const auto page = Page(0);
    page->HeadingBox(COptsPage1::kSubtitle)->clear();
    ASSERT_TRUE(page->UpdateData(true));
    EXPECT_EQ(page->Values().subtitle, QString());
}

// Both a first page number other than 0 and a generated table are needed, so either one missing
// greys the box. Its tick stays and shows the stored value.
TEST_F(SectionPage, LeavingOutOfTheContentsNeedsPageNumbersAndAGeneratedTable)
{
    const struct {
        int firstPageNumber;
        int generate;
        bool enabled;
    } cases[] = {{0, 1, false}, {1, 0, false}, {1, 1, true}};
    doc.GetSection(0).leftOutOfContents = 1;
    for (const auto& c : cases) {
        doc.firstPageNumber = c.firstPageNumber;
        doc.toc.generate = c.generate;
        const auto page = Page(0);
        QCheckBox& leaveOut = Ctl<QCheckBox>(*page, COptsPage1::IDC_LEAVE_OUT_OF_CONTENTS);
        EXPECT_EQ(leaveOut.isEnabled(), c.enabled) << c.firstPageNumber << c.generate;
        EXPECT_TRUE(leaveOut.isChecked());
    }
    // A page without a document has to stand being shown; no section is loaded, and the box is
    // greyed.
    const auto unbound = std::make_unique<COptsPage1>(nullptr);
    unbound->show();
    EXPECT_FALSE(Ctl<QCheckBox>(*unbound, COptsPage1::IDC_LEAVE_OUT_OF_CONTENTS).isEnabled());
}

// Two things with different timing: typing writes kMeasureHeading into the live section at once,
// in the subtitle's entry only, while the text stays on the page until it is applied. Cancel
// therefore drops the text but does not put the old height of 0 back.
TEST_F(SectionPage, AHeadingEditMarksTheHeadingForMeasuringAtOnceAndCancelKeepsTheMark)
{
    CPiece& section = doc.GetSection(1);
    section.headingHeights = {0, 0, 0};
    view.section = 1;
    const auto sheet = Sheet();
    RunSheet(*sheet, [&](CDialogOpts& s) {
        HeadingEdit& subtitle = *s.SectionPage()->HeadingBox(COptsPage1::kSubtitle);
        subtitle.setFocus();
        QTest::keyClicks(&subtitle, QStringLiteral("a 3"));
        EXPECT_EQ(section.headingHeights[1], CPiece::kMeasureHeading);
        EXPECT_TRUE(s.ApplyNowButton()->isEnabled());
        s.CancelButton()->click();
    });
    EXPECT_EQ(section.headingHeights, (std::array<int, 3>{0, CPiece::kMeasureHeading, 0}));
    EXPECT_EQ(section.subtitle, QString()) << "the text itself waits for Apply";
}

// The radio buttons stand for numbers: the sheet starts at 1, and Right makes it 2. OK leaves that
// number in the options and in the profile as well.
TEST_F(SectionPage, TheTitleAlignmentIsKeptForNewDocumentsAtOk)
{
    const auto sheet = Sheet();
    EXPECT_EQ(sheet->Options().section.titleAlignment, 1);
    RunSheet(*sheet, [&](CDialogOpts& s) {
        QRadioButton& right = Ctl<QRadioButton>(*s.SectionPage(), COptsPage1::IDC_ALIGN_RIGHT);
        right.click();
        EXPECT_TRUE(right.isChecked());
        EXPECT_FALSE(Ctl<QRadioButton>(*s.SectionPage(), COptsPage1::IDC_ALIGN_CENTRE).isChecked());
        s.OkButton()->click();
    });
    EXPECT_EQ(sheet->Options().section.titleAlignment, 2);
    // -1 is handed in as the fallback and matches neither alignment number used here, so a value
    // that was not written cannot pass.
    EXPECT_EQ(Profile::Instance().GetInt(ProfileSection::kDefaults, SectionDefaults::kTitleCentered, -1), 2);
}

} // namespace
