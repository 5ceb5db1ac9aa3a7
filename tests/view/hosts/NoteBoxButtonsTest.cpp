// Every page of the Note Attributes box on a tablature, a staff-notation, a German and a continuo
// staff, its buttons clicked with the mouse as a user clicks them: each enabled button changes the
// note (its flags, sign, mark or figures) or arms its tool, the change shows in the edit window's
// drawing and on the printed page, and one Undo takes it back; a disabled button says why.
#include "view/MouseFixture.h"

#include "dialogs/attribute-boxes/CMyPropertySheet.h"
#include "dialogs/base/CommandIds.h"
#include "dialogs/base/DialogControls.h"
#include "dialogs/note-attributes/CNoteAttrPage1.h"
#include "dialogs/note-attributes/CNoteAttrPage10.h"
#include "dialogs/note-attributes/CNoteAttrPage2.h"
#include "dialogs/note-attributes/CNoteAttrPage3.h"
#include "dialogs/note-attributes/CNoteAttrPage4.h"
#include "dialogs/note-attributes/CNoteAttrPage5.h"
#include "dialogs/note-attributes/CNoteAttrPage7.h"
#include "dialogs/note-attributes/CNoteAttrPage8.h"
#include "dialogs/note-attributes/CNoteAttrPage9.h"
#include "dialogs/note-attributes/CNoteAttribDialog.h"
#include "dialogs/note-attributes/NoteAttributeCodes.h"
#include "model/bars/NoteFlags.h"
#include "pages/printing/CMyPrintInfo.h"
#include "pages/printing/RecordingPrintTarget.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"
#include "platform/services/PrinterSettings.h"
#include "render/layout/PrinterInformationContext.h"
#include "render/staff-notation/StaffGlyphs.h"
#include "render/tablature/TabGlyphs.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace {
namespace NF = NoteFlags;
using namespace edit_fixtures;

// What a drawing holds: each text or glyph drawn with where it stands, counted.
using Drawn = std::map<std::pair<QString, std::pair<int, int>>, int>;

Drawn Collect(const std::vector<DrawnText>& texts)
{
    Drawn drawn;
    for (const DrawnText& t : texts)
        ++drawn[{t.text, {t.at.x(), t.at.y()}}];
    return drawn;
}

// The texts of `after` that `before` does not hold.
std::vector<std::pair<QString, QPoint>> Added(const Drawn& before, const Drawn& after)
{
    std::vector<std::pair<QString, QPoint>> added;
    for (const auto& [key, count] : after) {
        const auto old = before.find(key);
        for (int i = old == before.end() ? 0 : old->second; i < count; ++i)
            added.emplace_back(key.first, QPoint(key.second.first, key.second.second));
    }
    return added;
}

// Where the one ornament drawn as `ornament` stands from the first letter drawn as `letter` on its
// line: the ornament's letter when that is the first note of its line.
std::optional<QPoint> OrnamentFromFirstLetter(const Drawn& drawn, const QString& ornament, const QString& letter)
{
    std::vector<QPoint> ornaments;
    std::vector<QPoint> letters;
    for (const auto& [key, count] : drawn) {
        const QPoint at(key.second.first, key.second.second);
        if (key.first == ornament)
            ornaments.push_back(at);
        else if (key.first == letter)
            letters.push_back(at);
    }
    if (ornaments.size() != 1)
        return std::nullopt;
    const QPoint at = ornaments.front();
    std::optional<QPoint> first;
    for (const QPoint& l : letters) {
        if (l.y() == at.y() && (!first || l.x() < first->x()))
            first = l;
    }
    if (!first)
        return std::nullopt;
    return at - *first;
}

struct NoteBoxButtons : MouseFixture {
    static constexpr int kVoice = 0;  // LuteSong: the Cantus over the lute
    static constexpr int kLute = 1;

    CVelmaroView* view = nullptr;
    CNoteAttribDialog* noteBox = nullptr;
    PrinterSettings savedPrinter = ApplicationPrinter();

    ~NoteBoxButtons() override { ApplicationPrinter() = savedPrinter; }

    void OpenWithBox(std::unique_ptr<CPiece> piece)
    {
        frames.clear();
        dialogs->boxes.offered = true;
        dialogs->boxes.realNoteBox = true;
        view = OpenPainted(LaidOutDocument(std::move(piece)));
        ASSERT_TRUE(Run(view, ID_VIEW_NOTE_ATTRIBUTES));
        noteBox = dynamic_cast<CNoteAttribDialog*>(view->NoteBox);
        ASSERT_NE(noteBox, nullptr);
        QCoreApplication::processEvents();
        // Printing lays the measures out for the page, which the window then shows too: once
        // before the checks, so that each compares like with like.
        Print();
        Screen();
    }
    CPiece& Section() { return *view->CurrentSection; }
    CBar& Bar(int staff, int measure) { return Section().BarAt(staff, 0, measure); }
    QByteArray Bytes() { return ::Bytes(Section()); }

    // The caret put on a place, and the box told, as a caret move tells it.
    void Caret(int staff, int measure, int column, int line)
    {
        PutCaret(view, staff, measure, column);
        view->EditCaret.Line = line;
        noteBox->UpdatePages();
    }
    void ShowPage(QWidget& page)
    {
        QTabWidget& tabs = *noteBox->Sheet().Pages();
        const int index = tabs.indexOf(&page);
        ASSERT_GE(index, 0) << "the page is on a tab";
        QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(index).center());
        ASSERT_EQ(tabs.currentIndex(), index);
    }
    static QAbstractButton* ButtonOf(QWidget& page, int control)
    {
        return FindControl<QAbstractButton>(page, control);
    }
    static void ClickButton(QWidget& page, int control)
    {
        QAbstractButton* button = ButtonOf(page, control);
        ASSERT_NE(button, nullptr) << control;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The edit window's drawing and the first printed page.
    Drawn Screen()
    {
        RecordingDeviceContext dc(DeviceInfo::Of(*view->viewport()));
        view->OnPrepareDC(dc);
        view->OnDraw(dc);
        return Collect(dc.Texts());
    }
    Drawn Print()
    {
        RecordingPrintTarget target(view->PrinterContext().Device());
        CMyPrintInfo job(PrinterForDocument(*view->Document));
        view->OnPreparePrinting(job);
        job.maxPage = view->PageCount;
        job.fromPage = job.toPage = 1;
        EXPECT_EQ(view->PrintPages(job, target), PrintResult::Printed);
        return target.pages.empty() ? Drawn() : Collect(target.pages.front()->Texts());
    }
    // One Undo takes the change back, in the note and on the screen.
    void ExpectUndone(const std::function<quint32()>& field, quint32 before, const Drawn& screen)
    {
        ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
        EXPECT_EQ(field(), before) << "one undo step";
        EXPECT_EQ(Screen().size(), screen.size());
    }
};

bool HoldsText(const std::vector<std::pair<QString, QPoint>>& added, const QString& text)
{
    return std::any_of(added.begin(), added.end(), [&](const auto& a) { return a.first == text; });
}

// ---- Tablature ----

TEST_F(NoteBoxButtons, EveryOrnamentButtonStoresAndDrawsItsOrnamentOnTheLetter)
{
    OpenWithBox(LuteSong());
    constexpr int kLetterLine = 2;  // "2a.c.a.": a letter on the first course
    CBar& bar = Bar(kLute, 0);
    Caret(kLute, 0, 0, kLetterLine);
    ShowPage(noteBox->Ornaments());
    for (const NoteAttribButton& entry : kOrnamentButtons) {
        if (entry.code == NoteAttributeCode::Remove)
            continue;
        SCOPED_TRACE(entry.tooltip);
        Caret(kLute, 0, 0, kLetterLine);
        QAbstractButton* button = ButtonOf(noteBox->Ornaments(), entry.control);
        const bool dottedDigit = entry.code >= 0x5C00;
        EXPECT_EQ(button->isEnabled(), !dottedDigit);
        if (dottedDigit) {
            EXPECT_TRUE(button->toolTip().contains(QStringLiteral("Italian"))) << button->toolTip().toStdString();
            continue;
        }
        const auto field = [&] { return bar.GetNoteFlags(0, kLetterLine) & (NF::OrnamentMask | NF::OrnamentVariant); };
        const quint32 before = field();
        const Drawn print = Print();
        const Drawn screen = Screen();

        ClickButton(noteBox->Ornaments(), entry.control);

        const quint32 flags = bar.GetNoteFlags(0, kLetterLine);
        EXPECT_EQ(flags & (NF::OrnamentMask | NF::OrnamentVariant), quint32(entry.code));
        const TabGlyphs::Ornament ornament = TabGlyphs::OrnamentOf(flags);
        const QString glyph(QChar(flags & NF::OrnamentVariant ? ornament.sideGlyph : ornament.glyph));
        EXPECT_TRUE(HoldsText(Added(print, Print()), glyph)) << "on the page";
        EXPECT_TRUE(HoldsText(Added(screen, Screen()), glyph)) << "on the screen";
        ExpectUndone(field, before, screen);
    }
}

// A course without a letter takes no ornament that needs one: those buttons are disabled and say
// why; the remove button and the low ornaments stay.
TEST_F(NoteBoxButtons, OnACourseWithoutALetterTheOrnamentsThatNeedOneAreDisabled)
{
    OpenWithBox(LuteSong());
    Caret(kLute, 0, 0, 3);
    for (const NoteAttribButton& entry : kOrnamentButtons) {
        QAbstractButton* button = ButtonOf(noteBox->Ornaments(), entry.control);
        const bool needsLetter = (quint32(entry.code) & NF::OrnamentHigh) != 0;
        EXPECT_EQ(button->isEnabled(), !needsLetter) << entry.tooltip;
        if (needsLetter) {
            EXPECT_TRUE(button->toolTip().contains(u'\n')) << entry.tooltip;
        }
    }
    EXPECT_FALSE(ButtonOf(noteBox->Ornaments(), NoteAttribControl::OrnamentSide)->isEnabled());
    Caret(kLute, 0, 0, TabFormat::kRhythmLine);
    EXPECT_FALSE(ButtonOf(noteBox->Ornaments(), 229)->isEnabled()) << "nor the rhythm line";
}

// The side button moves the ornament to the other side of its letter, on the screen and on the
// page, as one undo step.
TEST_F(NoteBoxButtons, TheSideButtonMovesTheOrnamentToTheOtherSideOfTheLetter)
{
    constexpr int kPlus = 229;
    constexpr int kLetterLine = 2;
    OpenWithBox(LuteSong());
    Caret(kLute, 0, 0, kLetterLine);
    QAbstractButton* side = ButtonOf(noteBox->Ornaments(), NoteAttribControl::OrnamentSide);
    EXPECT_FALSE(side->isEnabled()) << "no ornament to move yet";
    ClickButton(noteBox->Ornaments(), kPlus);
    ASSERT_TRUE(side->isEnabled());
    const auto field = [&] { return Bar(kLute, 0).GetNoteFlags(0, kLetterLine) & (NF::OrnamentMask | NF::OrnamentVariant); };
    const Drawn print = Print();
    const Drawn screen = Screen();

    ClickButton(noteBox->Ornaments(), NoteAttribControl::OrnamentSide);
    EXPECT_EQ(field(), 0xA00u);
    const Drawn printed = Print();
    // The measure makes room for the ornament where it now stands, so the letter may move too.
    for (const auto& [before, after] : {std::pair{screen, Screen()}, std::pair{print, printed}}) {
        const std::optional<QPoint> was = OrnamentFromFirstLetter(before, QStringLiteral("6"), QStringLiteral("a"));
        const std::optional<QPoint> is = OrnamentFromFirstLetter(after, QStringLiteral("6"), QStringLiteral("a"));
        ASSERT_TRUE(was && is);
        EXPECT_NE(was->x(), 0);
        EXPECT_EQ(is->x(), -was->x()) << "as far from the letter on its other side";
        EXPECT_EQ(is->y(), was->y());
    }
    ExpectUndone(field, 0x800u, screen);
}

// The side button is offered wherever the side flag changes the drawing, the signs over and under
// a letter too (they go beside it, on the side the flag names, where they have to move clear), and
// turns the flag as one step.
TEST_F(NoteBoxButtons, TheSideButtonIsOfferedWhereTheFlagChangesTheDrawing)
{
    constexpr int kLetterLine = 2;  // "2a.c.a.": a letter on the first course
    struct Case {
        int control;
        bool offered;
    };
    const Case cases[] = {{237, true}, {248, true}, {229, true}, {224, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        OpenWithBox(LuteSong());
        Caret(kLute, 0, 0, kLetterLine);
        ShowPage(noteBox->Ornaments());
        ClickButton(noteBox->Ornaments(), c.control);
        QAbstractButton* side = ButtonOf(noteBox->Ornaments(), NoteAttribControl::OrnamentSide);
        ASSERT_EQ(side->isEnabled(), c.offered);
        if (!c.offered)
            continue;
        const auto field = [&] { return Bar(kLute, 0).GetNoteFlags(0, kLetterLine) & NF::OrnamentVariant; };
        const Drawn screen = Screen();
        ClickButton(noteBox->Ornaments(), NoteAttribControl::OrnamentSide);
        EXPECT_EQ(field(), NF::OrnamentVariant);
        ExpectUndone(field, 0, screen);
    }
}

// German tablature draws no ornaments: the page's buttons are disabled and say so.
TEST_F(NoteBoxButtons, GermanTablatureOffersNoOrnaments)
{
    OpenWithBox(GermanTablature());
    Caret(0, 0, 0, 2);
    ShowPage(noteBox->Ornaments());
    for (const NoteAttribButton& entry : kOrnamentButtons) {
        QAbstractButton* button = ButtonOf(noteBox->Ornaments(), entry.control);
        EXPECT_FALSE(button->isEnabled()) << entry.tooltip;
        EXPECT_TRUE(button->toolTip().contains(QStringLiteral("German"))) << button->toolTip().toStdString();
    }
}

// The marks on a tablature, a German and a staff-notation staff.
TEST_F(NoteBoxButtons, EveryMarkButtonStoresAndDrawsItsMark)
{
    struct Staff {
        const char* what;
        std::function<std::unique_ptr<CPiece>()> piece;
        int staff;
    };
    const Staff staves[] = {
        {"tablature", LuteSong, kLute}, {"German", GermanTablature, 0}, {"staff notation", LuteSong, kVoice}};
    for (const Staff& s : staves) {
        SCOPED_TRACE(s.what);
        OpenWithBox(s.piece());
        Caret(s.staff, 1, 0, 0);
        ShowPage(noteBox->Marks());
        for (const NoteAttribButton& entry : kMarkButtons) {
            if (entry.code == NoteAttributeCode::Remove)
                continue;
            const auto field = [&] { return Bar(s.staff, 1).GetNoteFlags(0, 0) & RhythmMark::Mask; };
            const Drawn print = Print();
            const Drawn screen = Screen();
            ClickButton(noteBox->Marks(), entry.control);
            EXPECT_EQ(field(), quint32(entry.code));
            EXPECT_FALSE(Added(print, Print()).empty()) << entry.tooltip;
            EXPECT_FALSE(Added(screen, Screen()).empty()) << entry.tooltip;
            ExpectUndone(field, 0, screen);
        }
    }
}

// The Fingering pages' buttons arm their code for the next click on a note, one at a time.
TEST_F(NoteBoxButtons, EveryFingeringButtonArmsItsCode)
{
    OpenWithBox(LuteSong());
    const auto check = [&](QWidget& page, const auto& buttons) {
        ShowPage(page);
        for (const NoteAttribButton& entry : buttons) {
            ClickButton(page, entry.control);
            EXPECT_EQ(noteBox->ArmedNoteCode(), quint32(entry.code)) << entry.tooltip;
            ClickButton(page, entry.control);
            EXPECT_EQ(noteBox->ArmedNoteCode(), 0u) << "a second click puts it down";
        }
    };
    Caret(kLute, 0, 0, 2);
    check(noteBox->TabFingering(), kTabFingeringButtons);
    Caret(kVoice, 1, 0, 4);
    check(noteBox->StaffFingering(), kStaffFingeringButtons);
}

// The slur pages arm their span kinds.
TEST_F(NoteBoxButtons, EverySpanButtonArmsItsKind)
{
    // The song's slur stands on the voice: the tools that pick spans have nothing to pick on the lute.
    OpenWithBox(LuteSong());
    const auto check = [&](QWidget& page, const auto& buttons) {
        ShowPage(page);
        const bool spans = view->EditCaret.Staff == kVoice;
        for (const NoteAttribButton& entry : buttons) {
            if (ArmedSpan::IsTool(entry.code) && !spans) {
                EXPECT_FALSE(ButtonOf(page, entry.control)->isEnabled()) << entry.tooltip;
                EXPECT_TRUE(ButtonOf(page, entry.control)->toolTip().contains(u'\n')) << entry.tooltip;
                continue;
            }
            ClickButton(page, entry.control);
            EXPECT_EQ(noteBox->ArmedSpanKind(), entry.code) << entry.tooltip;
            ClickButton(page, entry.control);
            EXPECT_EQ(noteBox->ArmedSpanKind(), 0) << entry.tooltip;
        }
    };
    Caret(kLute, 0, 0, 2);
    check(noteBox->Slurs(), kSlurButtons);
    Caret(kVoice, 1, 0, 4);
    check(noteBox->SlursForks(), kSlurForkButtons);
    check(noteBox->Guitar(), kGuitarButtons);
}

// The tools that pick spans come on with the first span the staff gets: a slur drawn with the
// mouse while the slur button stays pressed.
TEST_F(NoteBoxButtons, TheSpanToolsComeOnWithTheFirstSpanDrawn)
{
    OpenWithBox(LuteSong());
    Caret(kLute, 0, 0, 2);
    CNoteAttrPage4& page = noteBox->Slurs();
    ShowPage(page);
    // "Remove a span" and "Move the end".
    const int tools[] = {NoteAttribControl::RemoveSpan, NoteAttribControl::EndPoint};
    for (const int tool : tools)
        ASSERT_FALSE(ButtonOf(page, tool)->isEnabled()) << tool << ": the lute has no span yet";
    ClickButton(page, NoteAttribControl::ArcAbove);
    ASSERT_EQ(noteBox->ArmedSpanKind(), SpanKind::Slur);

    // A slur along the rhythm line from the first column to the third.
    const int y = StaffTop(view, kLute) + std::abs(view->TabLinePitch);
    const QPoint from(ColumnX(view, kLute, 0, 0), y);
    const QPoint to(ColumnX(view, kLute, 0, 2), y);
    Press(view, from);
    view->OnTimer(CVelmaroView::TIMER_PRESS_HOLD);
    Move(view, (from + to) / 2);
    Move(view, to);
    Release(view, to);
    ASSERT_EQ(Bar(kLute, 0).GetSpanCount(), 1);
    for (const int tool : tools)
        EXPECT_TRUE(ButtonOf(page, tool)->isEnabled()) << tool << ": at once, the slur button still pressed";
    EXPECT_EQ(noteBox->ArmedSpanKind(), SpanKind::Slur);

    // Undo takes the span back, and the tools go off again.
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    ASSERT_EQ(Bar(kLute, 0).GetSpanCount(), 0);
    for (const int tool : tools)
        EXPECT_FALSE(ButtonOf(page, tool)->isEnabled()) << tool;
}

// ---- Staff notation ----

TEST_F(NoteBoxButtons, EverySignButtonStoresAndDrawsItsSignOverTheChord)
{
    OpenWithBox(LuteSong());
    // "gain," on the second line; the caret a step off the head, where a click beside it puts it.
    constexpr int kMeasure = 1;
    CBar& bar = Bar(kVoice, kMeasure);
    for (const NoteAttribButton& entry : kSignButtons) {
        if (entry.code == NoteAttributeCode::Remove)
            continue;
        SCOPED_TRACE(entry.tooltip);
        Caret(kVoice, kMeasure, 0, 5);
        const auto field = [&] { return NF::Sign(bar.GetNoteFlags(0, 0)); };
        const Drawn print = Print();
        const Drawn screen = Screen();

        ClickButton(noteBox->Signs(), entry.control);

        const quint32 flags = bar.GetNoteFlags(0, 0);
        EXPECT_EQ(NF::Sign(flags), quint32(entry.code));
        EXPECT_EQ(noteBox->Signs().Armed(), nullptr);
        const int sign = StaffGlyphs::SignNumber(flags);
        const auto drawnSign = [&](const std::vector<std::pair<QString, QPoint>>& added) {
            for (const bool up : {true, false}) {
                if (HoldsText(added, QString::fromLatin1(StaffGlyphs::OrnamentOf(sign, up).glyphs)))
                    return true;
            }
            return false;
        };
        EXPECT_TRUE(drawnSign(Added(print, Print()))) << "on the page";
        EXPECT_TRUE(drawnSign(Added(screen, Screen()))) << "on the screen";
        ExpectUndone(field, 0, screen);
    }
}

// The side button turns the accent over to the other side of the note, one undo step.
TEST_F(NoteBoxButtons, TheSignSideButtonTurnsTheSignOver)
{
    constexpr int kAccent = 388;
    OpenWithBox(LuteSong());
    Caret(kVoice, 1, 0, 4);
    ClickButton(noteBox->Signs(), kAccent);
    const auto field = [&] { return Bar(kVoice, 1).GetNoteFlags(0, 0) & NoteAttributeCode::SignOtherSide; };
    const Drawn screen = Screen();
    ClickButton(noteBox->Signs(), NoteAttribControl::SignSide);
    EXPECT_NE(field(), 0u);
    // The staff makes room for the sign on its new side, so the music around it may move too.
    const auto moved = Added(screen, Screen());
    EXPECT_TRUE(HoldsText(moved, QString::fromLatin1(StaffGlyphs::OrnamentOf(StaffGlyphs::SignNumber(0x30000), true).glyphs)));
    ExpectUndone(field, 0, screen);
}

// A sign with no note at the caret is armed: it goes on the note the user clicks next.
TEST_F(NoteBoxButtons, ASignArmedOnARestGoesOnTheNoteClickedNext)
{
    constexpr int kTrill = 384;
    OpenWithBox(LuteSong());
    Caret(kVoice, 0, 0, 4);  // the rest that opens the song
    const QByteArray bytes = Bytes();
    ClickButton(noteBox->Signs(), kTrill);
    EXPECT_EQ(Bytes(), bytes) << "a rest takes no sign";
    ASSERT_NE(noteBox->Signs().Armed(), nullptr);
    EXPECT_TRUE(ButtonOf(noteBox->Signs(), kTrill)->isChecked());
    EXPECT_FALSE(noteBox->Signs().findChild<QLabel*>()->isHidden()) << "the page says what to do";
    const Drawn screen = Screen();

    // "Come" on the next column, clicked on its head.
    CBar& bar = Bar(kVoice, 0);
    bar.SetCurrentColumn(1);
    quint8 rhythm = 0;
    quint32 flags = 0;
    const int step = bar.GetStaffNote(0, rhythm, flags, view->ClefInForce(0));
    Click(view, QPoint(ColumnX(view, kVoice, 0, 1), StaffTop(view, kVoice) + step * view->StaffLinePitch / 2));
    EXPECT_EQ(view->EditCaret.Column, 1);
    EXPECT_EQ(NF::Sign(bar.GetNoteFlags(1, 0)), 0x10000u);
    EXPECT_EQ(noteBox->Signs().Armed(), nullptr);
    EXPECT_FALSE(ButtonOf(noteBox->Signs(), kTrill)->isChecked());
    EXPECT_TRUE(HoldsText(Added(screen, Screen()), QString::fromLatin1(StaffGlyphs::OrnamentOf(2, true).glyphs)));
    ExpectUndone([&] { return NF::Sign(bar.GetNoteFlags(1, 0)); }, 0, screen);
}

// ---- Continuo ----

TEST_F(NoteBoxButtons, EveryFigureButtonStoresAndDrawsItsFigureOnANewLine)
{
    constexpr int kContinuo = 1;
    auto piece = ItalianWithContinuo();
    for (int m = 0; m < 4; ++m) {
        CBar& bar = piece->BarAt(kContinuo, 0, m);
        bar.SetSecondRhythm(true);
        for (int c = 0; c <= bar.GetLastColumn(); ++c)
            (*bar.GetColumn(c))[BarColumn::Staff::kSecondRhythmByte] = (*bar.GetColumn(c))[BarColumn::kRhythmByte];
    }
    OpenWithBox(std::move(piece));
    Caret(kContinuo, 0, 0, 4);
    CNoteAttrPage10& page = noteBox->Continuo();
    ShowPage(page);
    QPlainTextEdit& edit = page.FiguresEdit();
    for (const NoteAttribButton& entry : kFigureButtons) {
        SCOPED_TRACE(entry.tooltip);
        // A figure on the first line, and the edit caret on a new line under it.
        Bar(kContinuo, 0).SetColumnText(0, QStringLiteral("6\r\n"));
        noteBox->RefreshContinuoPage();
        ASSERT_EQ(edit.toPlainText(), QStringLiteral("6\n"));
        edit.moveCursor(QTextCursor::End);
        const Drawn screen = Screen();
        ClickButton(page, entry.control);
        const QString figure = QString::fromLatin1(entry.picture.glyphs.data(), qsizetype(entry.picture.glyphs.size()));
        EXPECT_EQ(Bar(kContinuo, 0).GetColumnText(0), QStringLiteral("6\r\n") + figure);
        EXPECT_TRUE(page.Message().isHidden());
        // The new line of figures, in the figure font's own codes for the signs.
        const auto added = Added(screen, Screen());
        ASSERT_EQ(added.size(), 1u) << "the new line drawn under the bass";
        EXPECT_EQ(added[0].first.trimmed().size(), 1);
        ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
        EXPECT_EQ(Bar(kContinuo, 0).GetColumnText(0), QStringLiteral("6\r\n"));
    }
}

} // namespace
