// The keys as the help's first steps and the keyboard map tell a newcomer of them, pressed as a
// keyboard sends them: notes of a voice, the caret's moves, and the lyrics editor's keys.
#include "KeyboardFixture.h"

#include "dialogs/base/CommandIds.h"
#include "pages/score-texts/CMyEdit.h"

#include <QTest>

namespace {

using namespace edit_fixtures;

// A step of the treble staff's middle, where a note needs no ledger line.
constexpr int kMiddleStep = 6;

struct FirstStepsKeys : KeyboardFixture {
    CBar& Bar(int staff, int measure) { return Doc().GetSection(0).BarAt(staff, 0, measure); }
};

// A digit on a staff-notation staff enters a note on the caret's step and, at the end of the measure,
// moves the caret past it: the notes of a measure follow one another, and note, Right, note puts
// one note in each measure.
TEST_F(FirstStepsKeys, AVoicesNotesFollowEachOtherAndRightGoesToTheNextMeasure)
{
    CVelmaroView* view = Open(LaidOutDocument(MakeSection(u"MT", 3, QStringLiteral("Song"))));
    Caret(view, 0, 0, 0, kMiddleStep);
    Type(view, QStringLiteral("2"));
    EXPECT_EQ(Bar(0, 0).GetColumnCount(), 1);
    EXPECT_EQ(view->EditCaret.Column, 1) << "the caret moves past the new note by itself";
    Press(view, Qt::Key_Right);
    EXPECT_EQ(view->EditCaret.Measure, 1);
    EXPECT_EQ(view->EditCaret.Column, 0);
    Type(view, QStringLiteral("233"));
    EXPECT_EQ(Bar(0, 0).GetColumnCount(), 1);
    EXPECT_EQ(Bar(0, 1).GetColumnCount(), 3);
    EXPECT_EQ(view->EditCaret.Line, kMiddleStep) << "every note on the caret's step";
}

// Right from a measure's last column goes just past it, where a note typed adds a column; pressed
// again, to the next measure. Up and Down keep the caret on its staff, on either kind.
TEST_F(FirstStepsKeys, RightPastTheLastColumnAndUpAndDownWithinTheStaff)
{
    CVelmaroView* view = Open(LaidOutDocument(LuteSong()));
    const int last = Bar(1, 0).GetLastColumn();
    Caret(view, 1, 0, last, 3);
    Press(view, Qt::Key_Right);
    EXPECT_EQ(view->EditCaret.Measure, 0);
    EXPECT_EQ(view->EditCaret.Column, last + 1);
    Press(view, Qt::Key_Right);
    EXPECT_EQ(view->EditCaret.Measure, 1);
    EXPECT_EQ(view->EditCaret.Column, 0);

    for (const int staff : {0, 1}) {
        Caret(view, staff, 1, 0, staff == 0 ? kMiddleStep : 3);
        for (const int key : {Qt::Key_Down, Qt::Key_Up}) {
            for (int press = 0; press < 40; ++press)
                Press(view, key);
            EXPECT_EQ(view->EditCaret.Staff, staff) << "staff " << staff << ", key " << key;
        }
    }
}

// With the lyrics editor open, Ctrl+Right and Ctrl+Left go to the next and the previous syllable;
// Tab is typed into the syllable; Edit Lyrics again closes the editor.
TEST_F(FirstStepsKeys, TheLyricsEditorsKeysGoFromSyllableToSyllable)
{
    CVelmaroView* view = Open(LaidOutDocument(LuteSong()));
    Caret(view, 0, 0, 1, 3);
    ASSERT_TRUE(Run(view, ID_EDIT_LYRICS));
    CMyEdit* editor = view->LyricsEditor.data();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("Come"));

    QTest::keyClick(editor, Qt::Key_Right, Qt::ControlModifier);
    // The editor moves to the next syllable as the window is drawn again.
    QCoreApplication::processEvents();
    EXPECT_EQ(view->EditCaret.Column, 2);
    EXPECT_EQ(view->LyricsEditor->toPlainText(), QStringLiteral("a-"));
    QTest::keyClick(view->LyricsEditor.data(), Qt::Key_Left, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->EditCaret.Column, 1);

    QTest::keyClick(view->LyricsEditor.data(), Qt::Key_Tab);
    EXPECT_EQ(view->EditCaret.Column, 1);
    EXPECT_TRUE(view->LyricsEditor->toPlainText().contains(u'\t')) << qPrintable(view->LyricsEditor->toPlainText());

    ASSERT_TRUE(Run(view, ID_EDIT_LYRICS));
    EXPECT_TRUE(view->LyricsEditor.isNull());
}

} // namespace
