// Clicks on the letters of a tablature staff as a user makes them, with the mouse on the window at
// the glyphs the edit window draws: anywhere on a letter's glyph, at its top, its middle and its
// bottom, the caret lands on the letter's line, in every tablature format and at a small and a
// large zoom; an ornament button then stores its ornament on that letter. Beside a letter the
// lines' levels alone still choose, so that an empty course next to it can take the caret.
#include "view/MouseFixture.h"

#include "dialogs/attribute-boxes/CMyPropertySheet.h"
#include "dialogs/base/CommandIds.h"
#include "dialogs/base/DialogControls.h"
#include "dialogs/note-attributes/CNoteAttrPage1.h"
#include "dialogs/note-attributes/CNoteAttribDialog.h"
#include "model/bars/NoteFlags.h"
#include "platform/services/Profile.h"
#include "render/DrawnInk.h"
#include "view/input/CaretHitTest.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <map>

namespace {
using namespace edit_fixtures;

constexpr int kAsterisk = 339;       // Ornaments page: needs a letter on the caret's line
constexpr quint32 kAsteriskCode = 0x4000;

// Two bars of one tablature staff: a letter of each fret from 0 to 9 alone in its column, on the
// courses in turn; then each of them under an open course, so that the letter's top reaches
// towards a line that holds a letter too.
std::unique_ptr<CPiece> Letters(int format)
{
    auto piece = MakeSection(u"T", 2, QStringLiteral("Letters"));
    piece->tabFormat = format;
    QStringList alone;
    QStringList underOpen;
    for (int fret = 0; fret <= 9; ++fret) {
        const int course = fret % 6;
        QString column = QStringLiteral("-......");
        column[course + 1] = QChar(u'a' + fret);
        alone << column;
        const int lower = 1 + fret % 5;
        QString pair = QStringLiteral("-......");
        pair[lower] = u'a';
        pair[lower + 1] = QChar(u'a' + fret);
        underOpen << pair;
    }
    SetTab(piece->BarAt(0, 0, 0), alone);
    SetTab(piece->BarAt(0, 0, 1), underOpen);
    return piece;
}

// A note as the window shows it: its place and the box of its glyph (logical units, y upwards).
struct ShownLetter {
    int measure;
    int column;
    int line;
    QRectF box;
};

struct LetterClicks : MouseFixture {
    CVelmaroView* view = nullptr;
    CNoteAttribDialog* noteBox = nullptr;

    struct Window {
        const char* name;
        int zoom;
        bool pages;
    };
    static constexpr Window kWindows[] = {{"12 points", 12, false}, {"30 points", 30, false}, {"the printed page", 12, true}};

    // A window on the letters of a format at an edit zoom, or on the printed page.
    void OpenAt(int format, int zoom, bool pages)
    {
        frames.clear();
        Profile::Instance().WriteInt(QStringLiteral("Defaults"), QStringLiteral("EditFontHeight"), zoom);
        dialogs->boxes.offered = true;
        dialogs->boxes.realNoteBox = true;
        view = OpenPainted(LaidOutDocument(Letters(format)), 1600, 600);
        if (pages) {
            view->TogglePageMode();
            Paint(view);
        }
        ASSERT_TRUE(Run(view, ID_VIEW_NOTE_ATTRIBUTES));
        noteBox = dynamic_cast<CNoteAttribDialog*>(view->NoteBox);
        ASSERT_NE(noteBox, nullptr);
        QTabWidget& tabs = *noteBox->Sheet().Pages();
        const int ornaments = tabs.indexOf(&noteBox->Ornaments());
        QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(ornaments).center());
        QCoreApplication::processEvents();
    }

    // The screen lines of a column that hold a note, top to bottom.
    std::vector<int> NoteLines(int measure, int column)
    {
        CBar& bar = view->CurrentSection->BarAt(0, 0, measure);
        bar.SetCurrentColumn(column);
        std::vector<int> lines;
        for (int line = TabFormat::kRhythmLine + 1; line <= TabFormat::kLastLine; ++line) {
            quint8 character = 0;
            quint32 flags = 0;
            if (bar.ReadTabNote(line, character, flags, view->CurrentSection->tabFormat)
                && character != BarColumn::kBlank)
                lines.push_back(line);
        }
        return lines;
    }

    // Every note of the window with the glyph the drawing gives it: the tablature font's texts
    // from left to right are the columns', each column's from top to bottom its notes'.
    std::vector<ShownLetter> ShownLetters()
    {
        std::map<int, std::vector<DrawnText>> byX;
        for (const DrawnText& t : Record(*view)->Texts()) {
            if (t.font.faceName == view->EditFont.faceName && !TextBox(t).isEmpty())
                byX[t.at.x()].push_back(t);
        }
        std::vector<ShownLetter> letters;
        auto drawn = byX.begin();
        for (int measure = 0; measure < 2; ++measure) {
            const CBar& bar = view->CurrentSection->BarAt(0, 0, measure);
            for (int column = 0; column <= bar.GetLastColumn(); ++column, ++drawn) {
                if (drawn == byX.end()) {
                    ADD_FAILURE() << "column " << column << " of bar " << measure << " is not drawn";
                    return letters;
                }
                std::vector<DrawnText>& texts = drawn->second;
                std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a.at.y() > b.at.y(); });
                const std::vector<int> lines = NoteLines(measure, column);
                EXPECT_EQ(texts.size(), lines.size()) << "bar " << measure << ", column " << column;
                for (size_t i = 0; i < std::min(texts.size(), lines.size()); ++i)
                    letters.push_back({measure, column, lines[i], TextBox(texts[i])});
            }
        }
        return letters;
    }

    // The pixel nearest a logical point, moved into the letter's box as far as it takes to lie in
    // no other box: where a tall letter reaches into the glyph box of the letter over it, the
    // point belongs to neither alone.
    QPoint PixelOn(const ShownLetter& letter, const std::vector<ShownLetter>& letters, QPointF logical)
    {
        const auto dc = WindowDC(view);
        const auto onItAlone = [&](QPoint pixel) {
            const QPoint at = dc->DPtoLP(pixel);
            return letter.box.contains(at) && std::none_of(letters.begin(), letters.end(), [&](const ShownLetter& other) {
                       return &other != &letter && other.box.contains(at);
                   });
        };
        QPoint pixel = dc->LPtoDP(logical.toPoint());
        const int inward = logical.y() > letter.box.center().y() ? 1 : -1;
        for (int step = 0; step < letter.box.height() && !onItAlone(pixel); ++step)
            pixel.ry() += inward;
        EXPECT_TRUE(onItAlone(pixel));
        return pixel;
    }

    void ClickAt(QPoint pixel)
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, pixel);
        QCoreApplication::processEvents();
    }

    quint32 OrnamentOf(const ShownLetter& letter)
    {
        CBar& bar = view->CurrentSection->BarAt(0, 0, letter.measure);
        bar.SetCurrentColumn(letter.column);
        quint8 character = 0;
        quint32 flags = 0;
        bar.ReadTabNote(letter.line, character, flags, view->CurrentSection->tabFormat);
        return flags & NoteFlags::OrnamentMask;
    }
};

// A click anywhere on a letter's glyph puts the caret on the letter's line, in its column; on a
// format that draws ornaments, the Asterisk, which needs a letter, then goes onto that letter.
TEST_F(LetterClicks, AClickOnALetterPutsTheCaretOnItsLine)
{
    struct Case {
        const char* name;
        int format;
    };
    const Case formats[] = {
        {"French", TabFormat::French},     {"Italian", TabFormat::Italian},
        {"Spanish", TabFormat::Spanish},   {"Neapolitan", TabFormat::Neapolitan},
        {"German", TabFormat::German},
    };
    for (const Case& c : formats) {
        for (const Window& w : kWindows) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << w.name);
            OpenAt(c.format, w.zoom, w.pages);
            const std::vector<ShownLetter> letters = ShownLetters();
            ASSERT_FALSE(letters.empty());
            for (const ShownLetter& letter : letters) {
                SCOPED_TRACE(testing::Message() << "bar " << letter.measure << ", column " << letter.column
                                                << ", line " << letter.line);
                const double x = letter.box.center().x();
                const std::pair<const char*, double> heights[] = {
                    {"its bottom", letter.box.top()}, {"its middle", letter.box.center().y()}, {"its top", letter.box.bottom()}};
                for (const auto& [where, y] : heights) {
                    ClickAt(PixelOn(letter, letters, {x, y}));
                    EXPECT_EQ(view->EditCaret.Measure, letter.measure) << where;
                    EXPECT_EQ(view->EditCaret.Column, letter.column) << where;
                    EXPECT_EQ(view->EditCaret.Line, letter.line) << where;
                }
                if (TabFormat::IsGerman(c.format))
                    continue;
                QTest::mouseClick(FindControl<QAbstractButton>(noteBox->Ornaments(), kAsterisk), Qt::LeftButton);
                EXPECT_EQ(OrnamentOf(letter), kAsteriskCode);
            }
        }
    }
}

// Right of a letter alone in its column, level with its top and its bottom, where the letter's
// ink reaches into the level of an empty course, the click lands on the line the levels give.
TEST_F(LetterClicks, BesideALetterTheLevelsChooseTheLine)
{
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        OpenAt(TabFormat::French, w.zoom, w.pages);
        const std::vector<ShownLetter> letters = ShownLetters();
        ASSERT_FALSE(letters.empty());
        int reaching = 0;
        for (const ShownLetter& letter : letters) {
            if (letter.measure != 0)
                continue;
            SCOPED_TRACE(testing::Message() << "column " << letter.column << ", line " << letter.line);
            for (const double y : {letter.box.top(), letter.box.bottom()}) {
                const auto dc = WindowDC(view);
                const QPoint pixel = dc->LPtoDP(QPointF(letter.box.right(), y).toPoint()) + QPoint(2, 0);
                ClickAt(pixel);
                const CaretHitTest::LinePlace levels = CaretHitTest::TablatureLine(
                    WindowDC(view)->DPtoLP(pixel).y(), view->CaretStaffY, std::abs(view->LinePitch), false);
                EXPECT_EQ(view->EditCaret.Column, letter.column);
                EXPECT_EQ(view->EditCaret.Line, levels.line);
                reaching += levels.line != letter.line;
            }
        }
        EXPECT_GT(reaching, 0) << "no letter reaches into another line's level";
    }
}
} // namespace
