// The lyrics of the edit window, read from what the drawing hands the device context: every
// syllable is drawn whole, whatever characters it holds and however little of the window a change
// paints again; the lyrics editor by its keys: a syllable's lines (its verses), and the editor
// showing the whole syllable at every zoom.
#include "view/EditWindowTestSupport.h"

#include "dialogs/base/CommandIds.h"
#include "model/bars/NoteFlags.h"
#include "pages/score-texts/CMyEdit.h"
#include "platform/gui/device-context/InkBoxes.h"
#include "platform/gui/device-context/InformationContext.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"
#include "platform/services/CommandTarget.h"
#include "platform/services/Profile.h"
#include "view/UpdateHint.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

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

// ---- The lyrics editor ----

// The syllable's text as the editor lays it out, in the pixels of its viewport.
QRectF LaidOutText(const QTextEdit& editor)
{
    QRectF text;
    const QTextDocument& document = *editor.document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QPointF at = document.documentLayout()->blockBoundingRect(block).topLeft();
        for (int i = 0; i < block.layout()->lineCount(); ++i)
            text |= block.layout()->lineAt(i).naturalTextRect().translated(at);
    }
    return text.translated(-editor.horizontalScrollBar()->value(), -editor.verticalScrollBar()->value());
}

// The editor shows its whole text, unscrolled, in the font of the syllables drawn (`pixels` its
// em in the window's pixels), with room for more than two further characters on its line.
void ExpectWholeSyllable(const CMyEdit& editor, const QString& face, double pixels, const std::string& what)
{
    SCOPED_TRACE(what + ": \"" + editor.toPlainText().toStdString() + "\" in a box of "
                 + std::to_string(editor.width()) + " x " + std::to_string(editor.height()));
    EXPECT_FALSE(editor.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(editor.verticalScrollBar()->isVisible());
    EXPECT_EQ(editor.horizontalScrollBar()->maximum(), 0) << "nothing to scroll";
    EXPECT_EQ(editor.verticalScrollBar()->maximum(), 0) << "nothing to scroll";
    const QRectF text = LaidOutText(editor);
    const QRectF shown = editor.viewport()->rect();
    // An empty line is a rectangle without width, which QRectF::contains takes for none.
    const bool whole = text.left() >= shown.left() && text.right() <= shown.right() && text.top() >= shown.top()
                       && text.bottom() <= shown.bottom();
    EXPECT_TRUE(whole) << "the text (" << text.width() << " x " << text.height() << " at "
                                      << text.x() << ", " << text.y() << ") shows whole";
    const QFontMetricsF metrics(editor.font(), &editor);
    EXPECT_GT(shown.width() - text.width(), 2 * metrics.averageCharWidth()) << "room for the next letters";
    EXPECT_EQ(editor.font().family(), face);
    EXPECT_NEAR(editor.font().pointSizeF() * editor.logicalDpiY() / 72, pixels, 0.5) << "the drawing's size";
}

struct LyricsEditor : EditWindowLyrics {
    CMyEdit* editor = nullptr;

    void OpenEditor(int measure, int column)
    {
        ASSERT_TRUE(view->PlaceCaret(kVoice, measure, column, 0));
        ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_LYRICS));
        QCoreApplication::processEvents();
        editor = view->LyricsEditor.data();
        ASSERT_NE(editor, nullptr);
    }
    void CloseEditor()
    {
        ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_LYRICS));
        QCoreApplication::processEvents();
        ASSERT_TRUE(view->LyricsEditor.isNull());
    }
    // Keys and letters as the keyboard sends them to the editor; the window is drawn after each.
    void Keys(int key, int times = 1, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(editor, Qt::Key(key), modifiers);
        QCoreApplication::processEvents();
    }
    void Letters(const QString& text)
    {
        QTest::keyClicks(editor, text);
        QCoreApplication::processEvents();
    }
    // The zoom a document opens with (its tablature size), then `steps` steps larger or smaller.
    static void OpeningZoom() { Profile::Instance().WriteInt(QStringLiteral("Defaults"), QStringLiteral("EditFontHeight"), 0); }
    void Zoom(int steps)
    {
        for (int i = 0; i < std::abs(steps); ++i)
            ASSERT_TRUE(view->OnCmdMsg(steps > 0 ? ID_VIEW_ENLARGE_EDIT_FONT : ID_VIEW_REDUCE_EDIT_FONT));
        QCoreApplication::processEvents();
    }
    // The y of the top line of the lute's staff, under the voice, as the window draws it.
    int LuteTop()
    {
        EXPECT_TRUE(view->PlaceCaret(kVoice + 1, 0, 0, 0));
        Record(*view);
        return view->CaretStaffY;
    }
    // The lines of the syllable drawn, once the editor over them closes, stand where it stood.
    void ExpectDrawnUnderTheEditor(const QStringList& lines)
    {
        const QRect editorBox = editor->geometry();
        CloseEditor();
        std::unique_ptr<RecordingDeviceContext> dc;
        for (const QString& line : lines) {
            const std::vector<DrawnText> drawn = Drawn(line, dc);
            ASSERT_EQ(drawn.size(), 1u) << line.toStdString();
            const QRectF ink = TextInkBox(drawn[0]);
            const QRect device =
                QRect(dc->LPtoDP(ink.topLeft().toPoint()), dc->LPtoDP(ink.bottomRight().toPoint())).normalized();
            EXPECT_TRUE(editorBox.contains(device)) << line.toStdString() << " drawn under the editor";
        }
    }
    // The texts the window draws, as recorded: on a context prepared as the window's paint prepares
    // it, the page scrolled in page editing mode.
    std::vector<DrawnText> Drawn(const QString& text, std::unique_ptr<RecordingDeviceContext>& dc)
    {
        dc = std::make_unique<RecordingDeviceContext>(DeviceInfo::Of(*view->viewport()));
        view->OnPrepareDC(*dc);
        if (view->PageMode)
            dc->OffsetViewportOrg(0, -view->ScrollY);
        view->OnDraw(*dc);
        std::vector<DrawnText> found;
        for (const DrawnText& t : dc->Texts()) {
            if (t.text == text)
                found.push_back(t);
        }
        return found;
    }
};

// Enter (Shift+Enter too) in the lyrics editor starts the syllable's next line: the column stores
// the lines with CR LF between them, and the window draws the second line under the first, as far
// below it as a line of the font, with the room it needs under the staff; the editor shows both.
TEST_F(LyricsEditor, EnterStartsTheNextVerseOfTheSyllable)
{
    for (const int zoom : {0, 8}) {
        for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
            SCOPED_TRACE("zoom steps " + std::to_string(zoom) + (modifiers ? ", Shift+Enter" : ", Enter"));
            OpeningZoom();
            OpenSong(FirstSyllableFirst);
            Zoom(zoom);
            std::unique_ptr<RecordingDeviceContext> dc;
            const std::vector<DrawnText> before = Drawn(QStringLiteral("Come"), dc);
            ASSERT_EQ(before.size(), 1u);
            const double pixels = -before[0].font.height * std::abs(dc->LogicalToDevice().m22());
            const int luteTop = LuteTop();

            OpenEditor(0, 0);
            Keys(Qt::Key_End);
            Keys(Qt::Key_Return, 1, modifiers);
            Letters(QStringLiteral("Sing"));
            EXPECT_EQ(VoiceBar(0).GetColumnText(0), QStringLiteral("Come\r\nSing"));
            ExpectWholeSyllable(*editor, before[0].font.faceName, pixels, "two lines typed");
            ExpectDrawnUnderTheEditor({QStringLiteral("Come"), QStringLiteral("Sing")});

            const std::vector<DrawnText> come = Drawn(QStringLiteral("Come"), dc);
            const std::vector<DrawnText> sing = Drawn(QStringLiteral("Sing"), dc);
            ASSERT_EQ(come.size(), 1u);
            ASSERT_EQ(sing.size(), 1u) << "the second line drawn on its own";
            EXPECT_EQ(come[0].at.y(), before[0].at.y()) << "the first line stays";
            EXPECT_EQ(sing[0].at.x(), come[0].at.x());
            const int lineHeight = Font(come[0].font).Extent(u" ").cy;
            EXPECT_EQ(come[0].at.y() - sing[0].at.y(), lineHeight) << "a line lower (y grows upwards)";
            EXPECT_LT(LuteTop(), luteTop) << "the staff below moves down for the verse";
            EXPECT_GT(TextInkBox(sing[0]).top(), LuteTop()) << "above the lute's staff";

            // The printed page draws the verse under the first line too.
            ASSERT_GE(view->PageLayout().Repaginate(), 1);
            PageLineTable table;
            std::vector<DrawnText> printed;
            for (const DrawnText& t : RecordPage(*view, 1, table)->Texts()) {
                if (t.text == QStringLiteral("Come") || t.text == QStringLiteral("Sing"))
                    printed.push_back(t);
            }
            ASSERT_EQ(printed.size(), 2u);
            EXPECT_EQ(printed[1].text, QStringLiteral("Sing"));
            EXPECT_EQ(printed[1].at.x(), printed[0].at.x());
            EXPECT_EQ(printed[0].at.y() - printed[1].at.y(), Font(printed[0].font).Extent(u" ").cy);
        }
    }
}

// A syllable of two lines shows both in the editor; typed into, it keeps the line not typed in.
// Home and End go to the start and the end of the caret's line, Down to the next line.
TEST_F(LyricsEditor, TypingIntoASyllableKeepsItsOtherLine)
{
    OpenSong([](CPiece& song) {
        FirstSyllableFirst(song);
        song.BarAt(kVoice, 0, 0).SetColumnText(0, QStringLiteral("Come\r\nSing"));
    });
    OpenEditor(0, 0);
    EXPECT_EQ(editor->document()->blockCount(), 2);
    Keys(Qt::Key_End);
    EXPECT_EQ(editor->textCursor().position(), 4) << "the end of the first line";
    Letters(QStringLiteral("s"));
    EXPECT_EQ(VoiceBar(0).GetColumnText(0), QStringLiteral("Comes\r\nSing"));
    Keys(Qt::Key_Down);
    Keys(Qt::Key_End);
    Letters(QStringLiteral("!"));
    EXPECT_EQ(VoiceBar(0).GetColumnText(0), QStringLiteral("Comes\r\nSing!"));
    Keys(Qt::Key_Home);
    Letters(QStringLiteral("O "));
    EXPECT_EQ(VoiceBar(0).GetColumnText(0), QStringLiteral("Comes\r\nO Sing!"));
    Keys(Qt::Key_Up);
    Keys(Qt::Key_Home);
    Keys(Qt::Key_Delete);
    EXPECT_EQ(VoiceBar(0).GetColumnText(0), QStringLiteral("omes\r\nO Sing!"));
    Keys(Qt::Key_End);
    Keys(Qt::Key_Delete);
    EXPECT_EQ(VoiceBar(0).GetColumnText(0), QStringLiteral("omesO Sing!")) << "the lines joined by the user";
}

// The editor on the Cantus of a book, at the zoom the document opens with, smaller and larger, and
// on the page:
// it shows the whole syllable in the font the window draws the syllables in, with room for a few
// more letters, an empty syllable too, and grows with what is typed, also with a second line, over
// the syllable's lines (the Cantus has its texts above the staff).
TEST_F(LyricsEditor, ShowsTheWholeSyllableAtEveryZoom)
{
    constexpr int kCantus = 1;
    const struct {
        int zoom;
        bool page;
    } cases[] = {{0, false}, {-4, false}, {8, false}, {0, true}};
    for (const auto& [zoom, page] : cases) {
        auto doc = std::make_unique<CVelmaroDoc>();
        ASSERT_TRUE(doc->OnOpenDocument(QStringLiteral(VELMARO_TEST_DATA "/rich-book.qv3")));
        OpeningZoom();
        view = Open(std::move(doc));
        QApplication::setActiveWindow(view);
        Zoom(zoom);
        if (page) {
            view->TogglePageMode();
            ASSERT_TRUE(view->PageMode);
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(Doc().GetSection(0).BarAt(kCantus, 0, 0).GetColumnText(0), QStringLiteral("D\u00E9-"));
        std::unique_ptr<RecordingDeviceContext> dc;
        const std::vector<DrawnText> drawn = Drawn(QStringLiteral("D\u00E9-"), dc);
        ASSERT_EQ(drawn.size(), 1u);
        const double pixels = -drawn[0].font.height * std::abs(dc->LogicalToDevice().m22());
        const QString face = drawn[0].font.faceName;
        for (const int column : {0, 2}) {
            const std::string what = (page ? std::string("the page") : "zoom steps " + std::to_string(zoom)) + ", column "
                                     + std::to_string(column);
            ASSERT_TRUE(view->PlaceCaret(kCantus, 0, column, 0));
            ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_LYRICS));
            QCoreApplication::processEvents();
            editor = view->LyricsEditor.data();
            ASSERT_NE(editor, nullptr);
            ExpectWholeSyllable(*editor, face, pixels, what + ", opened");
            Keys(Qt::Key_End);
            Letters(QStringLiteral("Benedictus"));
            ExpectWholeSyllable(*editor, face, pixels, what + ", typed");
            Keys(Qt::Key_Return);
            const QString second = QStringLiteral("qui venit %1").arg(column);
            Letters(second);
            ExpectWholeSyllable(*editor, face, pixels, what + ", a second line");
            ExpectDrawnUnderTheEditor({editor->document()->firstBlock().text(), second});
        }
    }
}

} // namespace
