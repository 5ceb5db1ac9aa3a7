// A fingering mark taken by its ink with the mouse, through the window's own mouse events: a click
// with a fingering armed changes the mark where it stands; a drag past the system's drag distance,
// armed or not, moves it as far as the pointer went, as one undo step; a plain click with nothing
// armed stores nothing.
#include "view/MouseFixture.h"

#include "dialogs/base/CommandIds.h"
#include "model/bars/NoteFlags.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace edit_fixtures;
namespace NF = NoteFlags;

namespace {

// The note given a fingering: a letter of the lute's first chord (tablature's left-hand mark), or
// the voice's first note (staff notation's left-hand number or right-hand letter).
enum class Mark { TabLeftHand, StaffLeftHand, StaffRightHand };

struct MarkCodes {
    quint32 first;   // put on the note by a click on it
    quint32 second;  // armed when the mark is taken
    quint32 field;
};

MarkCodes CodesOf(Mark mark)
{
    switch (mark) {
    case Mark::TabLeftHand: return {0x40, 0x80, NF::LeftHandFingering};
    case Mark::StaffLeftHand: return {0x2000000, 0x4000000, NF::FirstFingeringMask};
    case Mark::StaffRightHand: return {0x8000000, 0x18000000, NF::SecondFingeringMask};
    }
    return {};
}

struct FingeringMark : MouseFixture {
    static constexpr int kTab = 0;
    static constexpr int kVoice = 1;

    CVelmaroView* view = nullptr;
    Mark mark = Mark::TabLeftHand;
    // The lute's line clicked on, which holds a letter.
    int tabLine = 0;

    CBar& NoteBar() { return Doc().GetSection(0).BarAt(mark == Mark::TabLeftHand ? kTab : kVoice, 0, 0); }

    // The note's flag word and its step (staff notation).
    std::pair<quint32, int> Note()
    {
        CBar& bar = NoteBar();
        bar.SetCurrentColumn(0);
        quint8 character = 0;
        quint32 flags = 0;
        if (mark == Mark::TabLeftHand) {
            bar.ReadTabNote(tabLine, character, flags, TabFormat::French);
            return {flags, tabLine};
        }
        const int step = bar.GetStaffNote(0, character, flags, kTreble);
        return {flags, step};
    }
    void PutNote(quint32 flags)
    {
        CBar& bar = NoteBar();
        bar.SetCurrentColumn(0);
        const int line = Note().second;
        ASSERT_TRUE(bar.PutNote(line, -1, flags, mark == Mark::TabLeftHand ? TabFormat::French : kTreble));
    }
    // The fingering field of the note and the place of its mark.
    std::pair<quint32, QPoint> Stored()
    {
        CBar& bar = NoteBar();
        bar.SetCurrentColumn(0);
        int dx = 0;
        int dy = 0;
        if (mark == Mark::TabLeftHand)
            bar.GetFingeringPos(tabLine, dx, dy, TabFormat::French);
        else if (mark == Mark::StaffRightHand)
            bar.GetSecondFingeringPos(0, dx, dy);
        else
            bar.GetFingeringPos(0, dx, dy, 0);
        return {Note().first & CodesOf(mark).field, QPoint(dx, dy)};
    }

    std::vector<DrawnText> Drawing()
    {
        RecordingDeviceContext dc(DeviceInfo::Of(*view->viewport()));
        view->OnPrepareDC(dc);
        if (view->PageMode)
            dc.OffsetViewportOrg(0, -view->ScrollY);
        view->OnDraw(dc);
        return dc.Texts();
    }
    // The one text the window draws that it would not draw without the note's fingering: the
    // mark, its ink a quarter of its font's height above where it stands (pixels).
    QPoint MarkInk()
    {
        const std::vector<DrawnText> fingered = Drawing();
        const quint32 flags = Note().first;
        PutNote(flags & ~CodesOf(mark).field);
        const std::vector<DrawnText> unfingered = Drawing();
        PutNote(flags);
        Paint(view);
        std::vector<DrawnText> extra;
        for (const DrawnText& text : fingered) {
            const bool old = std::any_of(unfingered.begin(), unfingered.end(), [&](const DrawnText& before) {
                return before.text == text.text && before.at == text.at;
            });
            if (!old)
                extra.push_back(text);
        }
        EXPECT_EQ(extra.size(), 1u);
        if (extra.empty())
            return {};
        return WindowDC(view)->LPtoDP(extra.front().at + QPoint(0, std::abs(extra.front().font.height) / 4));
    }

    // The window on a lute over a voice; the note gets its first fingering by a click on it with
    // that fingering armed, as the user gives it one.
    void OpenFingered(Mark which, bool pageMode = false)
    {
        mark = which;
        std::vector<std::unique_ptr<CPiece>> pieces;
        pieces.push_back(TabOverVoice());
        view = OpenPainted(LaidOutDocument(std::move(pieces)));
        // A window opens in the mode the last one left.
        if (view->PageMode) {
            view->TogglePageMode();
            Paint(view);
        }
        CBar& bar = NoteBar();
        bar.SetCurrentColumn(0);
        quint8 sign = 0;
        quint32 flags = 0;
        const int step = bar.GetStaffNote(0, sign, flags, kTreble);
        const QPoint note = which == Mark::TabLeftHand
                                ? QPoint(ColumnX(view, kTab, 0, 0), StaffTop(view, kTab))
                                : QPoint(ColumnX(view, kVoice, 0, 0),
                                         StaffTop(view, kVoice) - step * std::abs(view->StaffLinePitch) / 2);
        if (which == Mark::TabLeftHand) {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, Pixel(view, note));
            tabLine = view->EditCaret.Line;
            ASSERT_TRUE(bar.PutNote(tabLine, 'c', 0, TabFormat::French));
            Paint(view);
        }
        Box(view).noteCode = CodesOf(which).first;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, Pixel(view, note));
        Box(view).noteCode = 0;
        if (pageMode)
            view->TogglePageMode();
        Paint(view);
        ASSERT_EQ(Stored().first, CodesOf(which).first);
    }

    // The mark taken at its ink and let go so many pixels away, through the window's own events.
    QPoint Drag(QPoint by)
    {
        const QPoint ink = MarkInk();
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, ink);
        if (!by.isNull())
            QTest::mouseMove(view->viewport(), ink + by);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, ink + by);
        Paint(view);
        return ink;
    }
};

TEST_F(FingeringMark, AClickChangesTheMarkInPlaceAndADragMovesIt)
{
    const int distance = QGuiApplication::styleHints()->startDragDistance();
    const QPoint drag(distance + 3, 0);
    struct Case {
        const char* what;
        bool armed;
        QPoint by;
    };
    const Case cases[] = {
        {"a click with another fingering armed", true, QPoint()},
        {"a drag with another fingering armed", true, drag},
        {"a drag with nothing armed", false, drag},
        {"a drag down and left, nothing armed", false, QPoint(-2, distance + 1)},
        {"a click with nothing armed", false, QPoint()},
    };
    for (const Mark which : {Mark::TabLeftHand, Mark::StaffLeftHand, Mark::StaffRightHand}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", mark " << int(which));
            OpenFingered(which);
            const auto before = Stored();
            const int snapshots = SnapshotCount(view);
            Box(view).noteCode = c.armed ? CodesOf(which).second : 0;
            const QPoint ink = Drag(c.by);

            EXPECT_EQ(Stored().first, c.armed ? CodesOf(which).second : CodesOf(which).first);
            EXPECT_EQ(view->EditCaret.Measure, 0);
            EXPECT_EQ(view->EditCaret.Column, 0);
            const bool changed = c.armed || !c.by.isNull();
            EXPECT_EQ(SnapshotCount(view), snapshots + (changed ? 1 : 0));
            const QPoint moved = MarkInk() - ink;
            EXPECT_LE(std::abs(moved.x() - c.by.x()), 1) << moved.x() << "," << moved.y();
            EXPECT_LE(std::abs(moved.y() - c.by.y()), 1) << moved.x() << "," << moved.y();
            if (c.by.isNull()) {
                EXPECT_EQ(Stored().second, before.second) << "the mark keeps its place";
            }
            if (changed) {
                ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
                EXPECT_EQ(Stored(), before) << "one undo step puts it back";
            }
        }
    }
}

TEST_F(FingeringMark, AMarkStoredOnItsNoteShowsBesideItAndMovesFromThere)
{
    const QPoint by(QGuiApplication::styleHints()->startDragDistance() + 3, 2);
    for (const Mark which : {Mark::StaffLeftHand, Mark::StaffRightHand}) {
        SCOPED_TRACE(int(which));
        OpenFingered(which);
        // Stored over the note's head, where its ink would be lost.
        CBar& bar = NoteBar();
        bar.SetCurrentColumn(0);
        constexpr int kOnTheHead = 5;
        if (which == Mark::StaffRightHand)
            bar.SetSecondFingeringPos(0, 0, kOnTheHead);
        else
            bar.SetFingeringPos(0, 0, kOnTheHead, 0);
        Paint(view);
        const int noteX = Pixel(view, QPoint(ColumnX(view, kVoice, 0, 0), StaffTop(view, kVoice))).x();
        const QPoint shown = MarkInk();
        EXPECT_GT(shown.x(), noteX + 2) << "beside the head";
        const QPoint ink = Drag(by);
        EXPECT_EQ(ink, shown);
        const QPoint moved = MarkInk() - ink;
        EXPECT_LE(std::abs(moved.x() - by.x()), 1) << moved.x() << "," << moved.y();
        EXPECT_LE(std::abs(moved.y() - by.y()), 1) << moved.x() << "," << moved.y();
    }
}

// Page editing mode takes the marks where the page shows them. The drag leads away from the note:
// a mark let go on its chord's heads shows beside them.
TEST_F(FingeringMark, APageShowsItsMarksToTheMouse)
{
    const QPoint by(-QGuiApplication::styleHints()->startDragDistance() - 3, 0);
    for (const Mark which : {Mark::TabLeftHand, Mark::StaffLeftHand}) {
        SCOPED_TRACE(int(which));
        OpenFingered(which, true);
        ASSERT_TRUE(view->PageMode);
        const QPoint before = Stored().second;
        const QPoint ink = Drag(by);
        EXPECT_NE(Stored().second, before);
        const QPoint moved = MarkInk() - ink;
        EXPECT_LE(std::abs(moved.x() - by.x()), 1) << moved.x() << "," << moved.y();
        EXPECT_LE(std::abs(moved.y()), 1) << moved.x() << "," << moved.y();
    }
}

} // namespace
