/*
 * Checks the page that sets the footnote, the page number and the editorial notes, mainly where
 * one control acts on another. A click that would put footnote and page number on the same side
 * moves the other one away, and the gap above the footnotes can be edited only while something
 * prints at the foot. Open sets the page's members and shows it, and Sides sums up the radio
 * buttons as text. The side members follow a click at once, while the editorial flags are read
 * back through UpdateData(true).
 */
#include "dialogs/PageOptionsTesting.h"

#include "dialogs/page-layout/CPrintOptPage5.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

using P = CPrintOptPage5;

class NotesPageTest : public PageOptionsTest {
protected:
    // A position of -1 is left, 0 is centred and anything else is right. By default the number 1
    // prints at the bottom, there is no footnote and the editorial flag is 0.
    std::unique_ptr<CPrintOptPage5> Open(int footnoteLeft, int position, int firstPage = 1, int onTop = 0,
                                         const QString& footnote = QString(), int editorialLetters = 0)
    {
        auto page = std::make_unique<CPrintOptPage5>(doc, &view);
        page->EditorialLetters = editorialLetters;
        page->FootnoteText = footnote;
        page->NotesFontSize = 8;
        page->FirstPageNumber = firstPage;
        page->PageNumberSize = 12;
        page->PageNumberString = QStringLiteral("-#-");
        page->PageNumberOnTop = onTop;
        page->PageNumberPosition = position;
        page->FootnoteLeft = footnoteLeft;
        page->GapTextToFootnotes = 5;
        page->show();
        return page;
    }

    // The marks of the five radio buttons: footnote l or r, page number l, c or r; '?' for a
    // side with no mark or two.
    static std::string Sides(const CPrintOptPage5& page)
    {
        const auto marked = [&](int id) { return Ctl<QRadioButton>(page, id).isChecked(); };
        std::string sides = "footnote ";
        // The marks are counted rather than read one after another, so that a group with no mark
        // or with two shows up as '?' instead of passing for a valid side.
        const int footnote = int(marked(P::IDC_FOOTNOTE_LEFT)) + int(marked(P::IDC_FOOTNOTE_RIGHT));
        sides += footnote != 1 ? '?' : marked(P::IDC_FOOTNOTE_LEFT) ? 'l' : 'r';
        sides += ", number ";
        const int number = int(marked(P::IDC_PAGE_NUMBER_LEFT)) + int(marked(P::IDC_PAGE_NUMBER_CENTRED)) +
                           int(marked(P::IDC_PAGE_NUMBER_RIGHT));
        sides += number != 1                             ? '?'
                 : marked(P::IDC_PAGE_NUMBER_LEFT)       ? 'l'
                 : marked(P::IDC_PAGE_NUMBER_CENTRED)    ? 'c'
                                                         : 'r';
        return sides;
    }
};

TEST_F(NotesPageTest, TheFootnoteAndThePageNumberKeepOffEachOthersSide)
{
    // The clicked button wins, and the other group moves only if it is on the same side. A page
    // number in the way goes to the centre: {0, -1} with footnote left clicked ends at position 0.
    // A footnote in the way changes sides: {0, 0} with number right clicked ends with FootnoteLeft
    // 1. In {0, 1} with footnote left clicked, the footnote itself leaves the right, so the number
    // stays there.
    const struct {
        int footnoteLeft, position;
        int clicked;
        const char* sides;
        int footnoteLeftAfter, positionAfter;
    } cases[] = {
        {0, -1, P::IDC_FOOTNOTE_LEFT, "footnote l, number c", 1, 0},
        {1, 1, P::IDC_FOOTNOTE_RIGHT, "footnote r, number c", 0, 0},
        {0, 1, P::IDC_FOOTNOTE_LEFT, "footnote l, number r", 1, 1},
        {1, 0, P::IDC_PAGE_NUMBER_LEFT, "footnote r, number l", 0, -1},
        {0, 0, P::IDC_PAGE_NUMBER_RIGHT, "footnote l, number r", 1, 1},
        {0, 0, P::IDC_PAGE_NUMBER_LEFT, "footnote r, number l", 0, -1},
        {1, -1, P::IDC_PAGE_NUMBER_CENTRED, "footnote l, number c", 1, 0},
        {1, 0, P::IDC_FOOTNOTE_LEFT, "footnote l, number c", 1, 0}, // clicking the marked button keeps it
    };
    for (const auto& c : cases) {
        const auto page = Open(c.footnoteLeft, c.position);
        Ctl<QRadioButton>(*page, c.clicked).click();
        EXPECT_EQ(Sides(*page), c.sides) << c.footnoteLeft << c.position << " " << c.clicked;
        // Both members are read without UpdateData, so the click itself has to store them,
        // including the one it moved.
        EXPECT_EQ(page->FootnoteLeft, c.footnoteLeftAfter);
        EXPECT_EQ(page->PageNumberPosition, c.positionAfter);
    }
}

TEST_F(NotesPageTest, TheMarksShownWhenThePageOpens)
{
    // The page is a temporary that lives until the end of the statement, long enough for Sides to
    // read it.
    EXPECT_EQ(Sides(*Open(1, 0)), "footnote l, number c");
    EXPECT_EQ(Sides(*Open(0, -1)), "footnote r, number l");
    // Opening does not settle a clash: a document with both on the right is shown as it is, and
    // only a click separates them.
    EXPECT_EQ(Sides(*Open(0, 1)), "footnote r, number r");
    EXPECT_EQ(Sides(*Open(0, 7)), "footnote r, number r") << "any other position is the right";
}

TEST_F(NotesPageTest, TheGapToTheFootnotesIsEnabledWhileSomethingPrintsAtTheFoot)
{
    // The gap is enabled if there is a footnote, or if the first page number is not 0 and the
    // number is not on top. For {"5", true, "x"} the number is on top and adds nothing, but the
    // footnote alone is enough.
    const struct {
        const char* firstPage;
        bool onTop;
        const char* footnote;
        bool enabled;
    } cases[] = {
        {"0", false, "", false}, // no page numbers, no footnote
        {"1", false, "", true},  // the page number at the bottom
        {"1", true, "", false},  // the page number on top
        {"0", false, "x", true}, {"5", true, "x", true},
    };
    for (const auto& c : cases) {
        // As the page opens.
        const auto opened = Open(1, 0, QString::fromUtf8(c.firstPage).toInt(), c.onTop, QString::fromUtf8(c.footnote));
        EXPECT_EQ(Ctl<QLineEdit>(*opened, P::IDC_GAP_TEXT_TO_FOOTNOTES).isEnabled(), c.enabled)
            << "opened with " << c.firstPage << c.onTop << c.footnote;
        // As the user sets the three controls, in each order of the last change.
        for (int last = 0; last < 3; ++last) {
            // Starts with both a footnote and a number at the bottom, so the gap is enabled at
            // first and the cases that expect it greyed need a real change.
            const auto page = Open(1, 0, 1, 0, QStringLiteral("x"));
            QCheckBox& onTop = Ctl<QCheckBox>(*page, P::IDC_PAGE_NUMBER_ON_TOP);
            // A click toggles the box, so it is made only when the box differs from the case.
            const auto setOnTop = [&] {
                if (onTop.isChecked() != c.onTop)
                    onTop.click();
            };
            const auto setFirst = [&] { Retype(Ctl<QLineEdit>(*page, P::IDC_FIRST_PAGE_NUMBER), QString::fromUtf8(c.firstPage)); };
            const auto setFootnote = [&] { Retype(Ctl<QLineEdit>(*page, P::IDC_FOOTNOTE_TEXT), QString::fromUtf8(c.footnote)); };
            const std::function<void()> steps[] = {setOnTop, setFirst, setFootnote};
            // Runs the three steps in turn so that the one numbered last comes at the end: last =
            // 0 gives 1, 2, 0 and last = 1 gives 2, 0, 1. A control that forgot to update the gap
            // is thus caught when it changes last.
            for (int step = 1; step <= 3; ++step)
                steps[(last + step) % 3]();
            EXPECT_EQ(Ctl<QLineEdit>(*page, P::IDC_GAP_TEXT_TO_FOOTNOTES).isEnabled(), c.enabled)
                << c.firstPage << c.onTop << c.footnote << " last " << last;
        }
    }
}

TEST_F(NotesPageTest, AFirstPageNumberBeingTypedLeavesTheEnablingAlone)
{
    const auto page = Open(1, 0, 1);
    QLineEdit& gap = Ctl<QLineEdit>(*page, P::IDC_GAP_TEXT_TO_FOOTNOTES);
    ASSERT_TRUE(gap.isEnabled());
    // An empty field is a number half typed. It does not count as 0, which without a footnote
    // would grey the gap, and it gives no message.
    Retype(Ctl<QLineEdit>(*page, P::IDC_FIRST_PAGE_NUMBER), QString());
    EXPECT_TRUE(gap.isEnabled());
    EXPECT_TRUE(Said().isEmpty());
}

TEST_F(NotesPageTest, ALockedDocumentGreysTheFootnoteOnly)
{
    // Set before the page is opened; the check after unlocking opens another page instead of
    // expecting the first one to follow.
    doc.locked = 1;
    const auto page = Open(1, 0);
    EXPECT_FALSE(Ctl<QLineEdit>(*page, P::IDC_FOOTNOTE_TEXT).isEnabled());
    for (const int id : {P::IDC_NOTES_FONT_SIZE, P::IDC_FOOTNOTE_FIRST_PAGE_ONLY, P::IDC_FOOTNOTE_LEFT, P::IDC_FOOTNOTE_RIGHT,
                         P::IDC_PAGE_NUMBER_STRING, P::IDC_FIRST_PAGE_NUMBER, P::IDC_PAGE_NUMBER_SIZE,
                         P::IDC_PAGE_NUMBER_ON_TOP, P::IDC_EDITORIAL_LETTERS, P::IDC_EDITORIAL_AT_END})
        EXPECT_TRUE(Ctl<QWidget>(*page, id).isEnabled()) << id;
    doc.locked = 0;
    EXPECT_TRUE(Ctl<QLineEdit>(*Open(1, 0), P::IDC_FOOTNOTE_TEXT).isEnabled());
}

// Every control marks the page modified, which enables Apply, whether or not the view shows pages.
TEST_F(NotesPageTest, EveryControlMarksThePageModified)
{
    // From the radio buttons the list takes only ones that Open(1, 0) leaves unmarked, so that
    // each click changes something.
    for (const int id : {P::IDC_FOOTNOTE_TEXT, P::IDC_NOTES_FONT_SIZE, P::IDC_FOOTNOTE_FIRST_PAGE_ONLY,
                         P::IDC_FOOTNOTE_RIGHT, P::IDC_PAGE_NUMBER_STRING, P::IDC_FIRST_PAGE_NUMBER,
                         P::IDC_PAGE_NUMBER_SIZE, P::IDC_PAGE_NUMBER_LEFT, P::IDC_PAGE_NUMBER_ON_TOP,
                         P::IDC_EDITORIAL_LETTERS, P::IDC_EDITORIAL_AT_END, P::IDC_GAP_TEXT_TO_FOOTNOTES}) {
        const auto page = Open(1, 0);
        QWidget& control = Ctl<QWidget>(*page, id);
        // QAbstractButton covers tick boxes and radio buttons alike, and what is left are edit
        // fields. The 9 typed there differs from all the values Open fills in.
        if (auto* button = qobject_cast<QAbstractButton*>(&control))
            button->click();
        else
            Retype(static_cast<QLineEdit&>(control), QStringLiteral("9"));
        EXPECT_TRUE(page->IsModified()) << id;
    }
}

// The editorial-note flags mean letters and notes at the end when they are not 0, as the pages
// print them: a box shows that, and taken back unchanged it keeps the value.
TEST_F(NotesPageTest, EditorialBoxesShowAnyValueButZeroTickedAndKeepIt)
{
    // 2 is neither of the values a tick box would store by itself, so getting it back proves that
    // the stored value was kept and not rewritten as 1.
    const auto page = Open(1, 0, 1, 0, QString(), 2);
    EXPECT_TRUE(Ctl<QCheckBox>(*page, P::IDC_EDITORIAL_LETTERS).isChecked());
    ASSERT_TRUE(page->UpdateData(true));
    EXPECT_EQ(page->EditorialLetters, 2);
    // Clearing the box is a real change, so this time the 2 is given up for 0.
    Ctl<QCheckBox>(*page, P::IDC_EDITORIAL_LETTERS).click();
    ASSERT_TRUE(page->UpdateData(true));
    EXPECT_EQ(page->EditorialLetters, 0);
}

} // namespace
