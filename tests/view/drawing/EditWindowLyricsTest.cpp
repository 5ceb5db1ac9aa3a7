// The lyrics of the edit window, read from what the drawing hands the device context: every
// syllable is drawn whole, whatever characters it holds and however little of the window a change
// paints again.
#include "view/EditWindowTestSupport.h"

#include "dialogs/base/CommandIds.h"
#include "model/bars/NoteFlags.h"
#include "platform/gui/device-context/InkBoxes.h"
#include "platform/gui/device-context/InformationContext.h"
#include "platform/services/CommandTarget.h"
#include "view/UpdateHint.h"

#include <QTest>
#include <QTextEdit>

#include <functional>
#include <optional>
#include <string>

namespace {
using namespace edit_fixtures;

constexpr int kVoice = 0;

// The texts drawn, each with the clip region in force when it was drawn.
class ClippedTexts final : public InformationContext {
public:
    struct Text {
        DrawnText text;
        std::optional<QRegion> clip;
    };

    explicit ClippedTexts(const DeviceInfo& device) : InformationContext(device) { m_tracing = true; }

    std::vector<Text> texts;

protected:
    void Trace(DcOp op, std::span<const int> args, QStringView text) override
    {
        if (op == DcOp::TextOut && args.size() >= 2 && !text.isEmpty())
            texts.push_back({{text.toString(), QPoint(args[0], args[1]), CurrentFont().Description(), GetTextColor(),
                              GetTextAlign()},
                             GetClipRgn()});
    }
};

// A syllable as the window shows it: its text and the device pixels of its ink.
struct Shown {
    QString text;
    QRect ink;
    std::optional<QRegion> clip;
};

struct EditWindowLyrics : EditWindowFixture {
    CVelmaroView* view = nullptr;

    void OpenSong(const std::function<void(CPiece&)>& change = {})
    {
        auto song = LuteSong();
        if (change)
            change(*song);
        std::vector<std::unique_ptr<CPiece>> sections;
        sections.push_back(std::move(song));
        view = Open(LaidOutDocument(std::move(sections)));
        QApplication::setActiveWindow(view);
    }
    CBar& VoiceBar(int measure) { return Doc().GetSection(0).BarAt(kVoice, 0, measure); }

    // The syllables drawn on the voice's staff, painting `region` of the window (the whole window
    // when empty).
    std::vector<Shown> Syllables(const QRegion& region = QRegion())
    {
        ClippedTexts dc(DeviceInfo::Of(*view->viewport()));
        view->OnPrepareDC(dc);
        if (!region.isEmpty())
            dc.SelectClipRgn(region);
        view->OnDraw(dc);
        QStringList lyrics;
        for (int m = 0; m <= Doc().GetSection(0).GetLastBarIndex(); ++m) {
            for (const QString& text : VoiceBar(m).ColumnTexts())
                lyrics << text;
        }
        std::vector<Shown> shown;
        for (const ClippedTexts::Text& t : dc.texts) {
            if (!lyrics.contains(t.text.text))
                continue;
            const QRectF ink = TextInkBox(t.text);
            const QRect device =
                QRect(dc.LPtoDP(ink.topLeft().toPoint()), dc.LPtoDP(ink.bottomRight().toPoint())).normalized();
            shown.push_back({t.text.text, device, t.clip});
        }
        return shown;
    }
};

// What a partial paint leaves on the screen: every syllable of the whole window's drawing that
// meets the painted part is drawn again there, at its place, and not cut by the drawing's own clip.
QStringList CutSyllables(const std::vector<Shown>& whole, const std::vector<Shown>& painted, const QRegion& region)
{
    QStringList faults;
    for (const Shown& syllable : whole) {
        const QRegion renewed = region.intersected(syllable.ink);
        if (renewed.isEmpty())
            continue;
        const auto again = std::find_if(painted.begin(), painted.end(), [&](const Shown& s) {
            return s.text == syllable.text && s.ink == syllable.ink;
        });
        if (again == painted.end())
            faults << QStringLiteral("\"%1\" is not drawn again").arg(syllable.text);
        else if (again->clip && !renewed.subtracted(*again->clip).isEmpty())
            faults << QStringLiteral("\"%1\" is cut by the clip").arg(syllable.text);
    }
    return faults;
}

// A song whose first syllable opens its staff's first measure, at the measure's first column.
void FirstSyllableFirst(CPiece& song)
{
    SetStaff(song.BarAt(kVoice, 0, 0), kTreble, {N('2', 6, 0, "Come"), N('3', 5, 0, "a-"), N('3', 4)});
}

// Typing into the lyrics editor as a user does, and the changes of one measure or one line that
// paint part of the window again: each leaves every syllable whole.
TEST_F(EditWindowLyrics, APartialPaintLeavesEverySyllableWhole)
{
    struct Case {
        const char* what;
        int measure;
        int column;
        std::function<void(EditWindowLyrics&)> change;
    };
    const auto openEditor = [](EditWindowLyrics& t) {
        ASSERT_TRUE(t.view->OnCmdMsg(ID_EDIT_LYRICS));
        QCoreApplication::processEvents();
        ASSERT_FALSE(t.view->LyricsEditor.isNull());
    };
    const Case cases[] = {
        {"typing the next syllable after Ctrl+Right", 0, 0,
         [&](EditWindowLyrics& t) {
             openEditor(t);
             QTest::keyClick(t.view->LyricsEditor.data(), Qt::Key_Right, Qt::ControlModifier);
             QCoreApplication::processEvents();
             ASSERT_EQ(t.view->EditCaret.Column, 1);
             t.view->LyricsEditor->moveCursor(QTextCursor::End);
             QTest::keyClicks(t.view->LyricsEditor.data(), QStringLiteral("gain"));
         }},
        {"typing the syllable after the first", 0, 1,
         [&](EditWindowLyrics& t) {
             openEditor(t);
             t.view->LyricsEditor->moveCursor(QTextCursor::End);
             QTest::keyClicks(t.view->LyricsEditor.data(), QStringLiteral("gain"));
         }},
        {"a sign on the first syllable's note", 0, 0,
         [](EditWindowLyrics& t) {
             t.VoiceBar(0).SetNoteFlags(0, 0, t.VoiceBar(0).GetNoteFlags(0, 0) | NoteFlags::Flat);
             t.view->UpdateAllViews(nullptr, UpdateHint::CaretLine, t.view);
         }},
        {"a change of the second measure", 1, 0,
         [](EditWindowLyrics& t) { t.view->UpdateAllViews(nullptr, UpdateHint::CaretMeasure, t.view); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenSong(FirstSyllableFirst);
        ASSERT_TRUE(view->PlaceCaret(kVoice, c.measure, c.column, 0));
        view->viewport()->repaint();
        QCoreApplication::processEvents();
        PaintRecorder paints(view->viewport());
        c.change(*this);
        QCoreApplication::processEvents();
        ASSERT_TRUE(paints.Partly()) << "only part of the window is painted";
        const std::vector<Shown> whole = Syllables();
        const std::vector<Shown> painted = Syllables(paints.painted);
        const QStringList faults = CutSyllables(whole, painted, paints.painted);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("; ")).toStdString();
    }
}

// A syllable shows as the page shows it, whatever characters it holds, also where it opens the
// staff's first measure.
TEST_F(EditWindowLyrics, EverySyllableShowsItsInk)
{
    for (const int column : {0, 1}) {
        for (const QString& text : {QStringLiteral("Co\tme"), QStringLiteral("\tCome"), QStringLiteral("Co\u0007me"),
                                    QStringLiteral("\u00C9t\u00E9")}) {
            SCOPED_TRACE(text.toStdString() + " at column " + std::to_string(column));
            OpenSong([&](CPiece& song) {
                FirstSyllableFirst(song);
                song.BarAt(kVoice, 0, 0).SetColumnText(column, text);
            });
            const std::vector<Shown> shown = Syllables();
            const auto drawn = std::find_if(shown.begin(), shown.end(), [&](const Shown& s) { return s.text == text; });
            ASSERT_NE(drawn, shown.end()) << "the syllable is drawn";
            EXPECT_FALSE(drawn->ink.isEmpty());
            EXPECT_TRUE(!drawn->clip || drawn->clip->contains(drawn->ink)) << "whole inside the window";
        }
    }
}

} // namespace
