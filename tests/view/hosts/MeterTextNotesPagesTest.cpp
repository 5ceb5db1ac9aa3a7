#include "MeasureBoxFixture.h"

#include "dialogs/measure-attributes/CBarAttrPage1.h"
#include "dialogs/measure-attributes/CBarAttrPage2.h"
#include "dialogs/measure-attributes/CBarAttrPage3.h"
#include "dialogs/measure-attributes/CBarAttrPage5.h"
#include "model/bars/BarFlags.h"
#include "platform/gui/fonts/MusicFonts.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"
#include "render/DrawnInk.h"
#include "support/ModalRuns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QTest>

namespace {

using namespace edit_fixtures;
using M = CBarAttrPage2;
using T = CBarAttrPage3;
using N5 = CBarAttrPage5;

struct Pages : MeasureBoxFixture {
    void SetUp() override
    {
        OpenWithBox(LuteAndVoice(true));
        // The lute's measure 2 holds a meter of its own.
        Bar(1, 0, 2).SetBarFlags(kMeterThree);
    }
    quint16 MeterOf(int staff, int layer, int measure) { return Bar(staff, layer, measure).TestBarFlags(0xE007); }
    std::vector<quint16> Meters(int measure)
    {
        return {MeterOf(0, 0, measure), MeterOf(0, 1, measure), MeterOf(1, 0, measure)};
    }
};

// A measure's meter is the same on every staff and layer, whichever staff the caret is on: a sign
// replaces the meter that another staff held there.
TEST_F(Pages, AMeterSignGoesToEveryStaffWhicheverStaffTheCaretIsOn)
{
    for (const int staff : {0, 1}) {
        SCOPED_TRACE(staff == 0 ? "the caret on the voice" : "the caret on the lute");
        SetUp();
        ShowTab(Meter);
        Caret(staff, 1, 0);
        Bar(staff, 0, 1).SetBarFlags(0x0080);
        Click(Meter, M::IDC_METER_C);
        EXPECT_EQ(Meters(1), (std::vector<quint16>{1, 1, 1}));
        // The caret staff's layers take the caret layer's other flags.
        EXPECT_EQ(Bar(staff, staff == 0 ? 1 : 0, 1).TestBarFlags(0xFFFF), 0x0081);
        Caret(staff, 2, 0);
        Click(Meter, M::IDC_METER_CIRCLE_DOT);
        EXPECT_EQ(Meters(2), (std::vector<quint16>{0x6000, 0x6000, 0x6000}));
    }
}

TEST_F(Pages, TheNumericMeterIsAskedForWithTheMeasuresOwnNumbersAndGoesToEveryStaff)
{
    ShowTab(Meter);
    // The caret on the lute, as on the "d" of a lute's measure.
    Caret(1, 1, 0);
    prompts->meterAnswer = std::pair(4, 4);
    Click(Meter, M::IDC_METER_NUMERIC);
    EXPECT_EQ(prompts->meterAsked.back(), std::pair(4, 4));
    EXPECT_EQ(Meters(1), (std::vector<quint16>{6, 6, 6}));
    for (const CBar* bar : {&Bar(0, 0, 1), &Bar(0, 1, 1), &Bar(1, 0, 1)})
        EXPECT_EQ(bar->numericMeter, 0x0404);
    Caret(0, 1, 0);
    prompts->meterAnswer = std::pair(3, 2);
    Click(Meter, M::IDC_METER_NUMERIC);
    EXPECT_EQ(prompts->meterAsked.back(), std::pair(4, 4));
    EXPECT_EQ(Bar(1, 0, 1).numericMeter, 0x0302);
    // A measure that only makes room for the meter of another staff is offered that staff's
    // numbers; Cancel changes nothing.
    Bar(0, 0, 1).SetBarFlags(7);
    Bar(0, 1, 1).SetBarFlags(7);
    prompts->meterAnswer = std::nullopt;
    Doc().SetModifiedFlag(false);
    const QByteArray before = Bytes(Section());
    Click(Meter, M::IDC_METER_NUMERIC);
    EXPECT_EQ(prompts->meterAsked.back(), std::pair(3, 2));
    EXPECT_EQ(Bytes(Section()), before);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(Pages, RemovingAMeterClearsItOnEveryStaff)
{
    ShowTab(Meter);
    // The caret on the voice's second layer; the lute's measure 2 has a meter of its own.
    Section().Staff(0).currentLayer = 1;
    Caret(0, 1, 0);
    Click(Meter, M::IDC_METER_C);
    Click(Meter, M::IDC_METER_REMOVE);
    EXPECT_EQ(Meters(1), (std::vector<quint16>{0, 0, 0}));
    Caret(0, 2, 0);
    Click(Meter, M::IDC_METER_REMOVE);
    EXPECT_EQ(Meters(2), (std::vector<quint16>{0, 0, 0}));
    // Nothing to remove: nothing changes.
    Doc().SetModifiedFlag(false);
    Caret(0, 3, 0);
    Click(Meter, M::IDC_METER_REMOVE);
    EXPECT_FALSE(Doc().IsModified());
}

// Remove takes the whole meter away: its sign and its numbers, on every staff.
TEST_F(Pages, RemovingANumericMeterLeavesTheMeasuresAsBeforeIt)
{
    ShowTab(Meter);
    Caret(0, 1, 0);
    const QByteArray before = Bytes(Section());
    prompts->meterAnswer = std::pair(3, 2);
    Click(Meter, M::IDC_METER_NUMERIC);
    ASSERT_NE(Bytes(Section()), before);
    Click(Meter, M::IDC_METER_REMOVE);
    EXPECT_EQ(Bytes(Section()), before);
}

TEST_F(Pages, ANewTextStandsAtTheCaretInTheLastFormat)
{
    Doc().barTextSettings = {-40, 0, 1, qint16(0x0200 | 14), 700, QStringLiteral("Serif")};
    ShowTab(Text);
    Caret(1, 1, 2);
    EXPECT_FALSE(Find(Text, T::IDC_DELETE)->isEnabled());
    Click(Text, T::IDC_NEW);
    EXPECT_TRUE(Bar(1, 0, 1).Texts().empty()) << "nothing is stored before the text is";
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Find<QComboBox>(Text, T::IDC_ALIGNMENT)->currentIndex(), 2);
    auto* wording = Find<QPlainTextEdit>(Text, T::IDC_TEXT);
    QTest::keyClicks(wording, QStringLiteral("A"));
    ASSERT_EQ(Bar(1, 0, 1).Texts().size(), 1);
    const BarText& text = Bar(1, 0, 1).Texts().at(0);
    const CBar& bar = Bar(1, 0, 1);
    const int x = int((bar.GetStartSpace(float(std::abs(view->LinePitch)))
                       + (bar.GetColumnWidth(0) + bar.GetColumnWidth(1)) * float(view->ViewSpacingUnit.Unit))
                      / 10);
    EXPECT_EQ(text.text, QStringLiteral("A"));
    EXPECT_EQ(text.x, x);
    EXPECT_EQ(text.y, -40);
    EXPECT_EQ(text.size, 0x0200 | 14);
    EXPECT_EQ(text.face, QStringLiteral("Serif"));
    EXPECT_TRUE(Doc().IsModified());

    // Without a last format the composer's font stands in.
    Doc().barTextSettings = {};
    Click(Text, T::IDC_NEW);
    EXPECT_EQ(Find<QComboBox>(Text, T::IDC_ALIGNMENT)->currentIndex(), 0);
    QTest::keyClicks(wording, QStringLiteral("B"));
    const BarText& second = Bar(1, 0, 1).Texts().at(1);
    EXPECT_EQ(second.face, Doc().composerFont.faceName);
    EXPECT_EQ(second.size, quint16(Doc().composerFont.size));
}

// A new text left empty leaves no text: not when the caret moves on, not when another is begun.
TEST_F(Pages, ANewTextLeftEmptyLeavesTheMeasureAsItWas)
{
    ShowTab(Text);
    Caret(1, 1, 0);
    const QByteArray before = Bytes(Section());
    Click(Text, T::IDC_NEW);
    Click(Text, T::IDC_NEW);
    EXPECT_TRUE(Find(Text, T::IDC_DELETE)->isEnabled());
    EXPECT_FALSE(Find(Text, T::IDC_PREVIOUS)->isEnabled()) << "the first new text was given up";
    Caret(1, 2, 0);
    Caret(1, 1, 0);
    EXPECT_EQ(Bytes(Section()), before);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_FALSE(Find(Text, T::IDC_DELETE)->isEnabled());
}

// A measure's text that reaches into the next measure is drawn whole when an edit there repaints
// the window from that measure on.
TEST_F(Pages, AMeasureTextIsDrawnWholeWhenTheNextMeasureIsRepainted)
{
    const QString lent = QStringLiteral("Lent – très doux, toujours plus doux et plus lent");
    constexpr quint16 kLeftAligned = 0x0100;
    Bar(1, 0, 0).Texts().push_back({lent, 0, 0, quint16(kLeftAligned | 12), 0, 400, 0, {}});
    view->viewport()->repaint();
    const auto drawn = [&lent](const RecordingDeviceContext& dc) -> std::optional<DrawnText> {
        for (const DrawnText& t : dc.Texts()) {
            if (t.text == lent)
                return t;
        }
        return std::nullopt;
    };
    const std::unique_ptr<RecordingDeviceContext> whole = Record(*view);
    const std::optional<DrawnText> text = drawn(*whole);
    ASSERT_TRUE(text);
    const int width = int(QFontMetricsF(Font(text->font).QtFont()).horizontalAdvance(lent));
    const int left = whole->LPtoDP(text->at).x();
    const int right = whole->LPtoDP(text->at + QPoint(width, 0)).x();

    Caret(1, 1, 0);
    QCoreApplication::processEvents();
    PaintRecorder painted(view->viewport());
    Click(Endings, CBarAttrPage1::IDC_HIDDEN_BAR);
    QCoreApplication::processEvents();
    ASSERT_TRUE(painted.Partly());
    const int repaintedFrom = painted.painted.boundingRect().left();
    ASSERT_LT(left, repaintedFrom);
    ASSERT_GT(right, repaintedFrom) << "the text reaches into the part repainted";
    RecordingDeviceContext dc(DeviceInfo::Of(*view->viewport()));
    view->OnPrepareDC(dc);
    dc.SelectClipRgn(painted.painted);
    view->OnDraw(dc);
    EXPECT_TRUE(drawn(dc));
}

// A text too long to stand centred or right-aligned where its measure puts it starts inside the
// window and the page, clear of the texts before it, and is drawn whole from there.
TEST_F(Pages, ALongCentredOrRightAlignedTextStartsInsideAndClearOfTheTextsBefore)
{
    const QString earlier = QStringLiteral("Allegro");
    QString longText;
    while (longText.size() < 600)
        longText += QStringLiteral("lorem ipsum ");
    constexpr quint16 kCentred = 0x0000;
    constexpr quint16 kRightAligned = 0x0200;
    for (const quint16 alignment : {kCentred, kRightAligned}) {
        SCOPED_TRACE(alignment == kCentred ? "centred" : "right-aligned");
        for (int s = 0; s <= 1; ++s) {
            Bar(s, 0, 0).Texts().clear();
            Bar(s, 0, 2).Texts().clear();
        }
        Bar(1, 0, 0).Texts().push_back({earlier, 0, 0, quint16(0x0100 | 12), 0, 400, 0, {}});
        Bar(1, 0, 2).Texts().push_back({longText, 0, 0, quint16(alignment | 12), 0, 400, 0, {}});
        const auto check = [&](const RecordingDeviceContext& dc, int start) {
            std::optional<QRectF> first;
            std::optional<QRectF> second;
            for (const DrawnText& t : dc.Texts()) {
                if (t.text == earlier)
                    first = TextBox(t);
                if (t.text == longText)
                    second = TextBox(t);
            }
            ASSERT_TRUE(first && second);
            EXPECT_GE(second->left(), start);
            // A measure makes room for its texts, so on the page the long one may open a line of its own.
            const bool sameLine = first->top() < second->bottom() && second->top() < first->bottom();
            if (sameLine) {
                EXPECT_GE(second->left(), first->right()) << "clear of the text before it";
            }
        };
        {
            SCOPED_TRACE("on screen");
            const std::unique_ptr<RecordingDeviceContext> dc = Record(*view);
            check(*dc, dc->DPtoLP(QPoint(0, 0)).x());
        }
        PageLineTable table;
        view->OnPreparePrinting();
        SCOPED_TRACE("in print");
        // The page's drawing starts at the printable area's left edge.
        check(*RecordPage(*view, 1, table), 0);
    }
}

TEST_F(Pages, ATextOfTheDefaultsStandsClearOfItsColumnsNotesAndSigns)
{
    // "Lento" typed at the lute's first column with nothing chosen yet: drawn over the chord and
    // its rhythm sign, not across them.
    Doc().barTextSettings = {};
    ShowTab(Text);
    Caret(1, 0, 0);
    Click(Text, T::IDC_NEW);
    QTest::keyClicks(Find<QPlainTextEdit>(Text, T::IDC_TEXT), QStringLiteral("Lento"));
    ASSERT_EQ(Bar(1, 0, 0).Texts().size(), 1);
    EXPECT_EQ(Bar(1, 0, 0).Texts().at(0).text, QStringLiteral("Lento"));

    const std::vector<DrawnText> texts = Record(*view)->Texts();
    const auto lento = std::find_if(texts.begin(), texts.end(), [](const DrawnText& t) { return t.text == u"Lento"; });
    ASSERT_NE(lento, texts.end());
    const int lentoBottom = TextInk(*lento).bottom;
    // Across the text's width, wherever its alignment puts it.
    const QRectF lentoBox = TextBox(*lento);
    // The lute's signs: under the voice's staff.
    const int voiceBottom = view->CurrentPageLine->StaffBottomY[0];
    int signs = 0;
    for (const DrawnText& t : texts) {
        if (&t == &*lento || !MusicFonts::IsMusicFamily(t.font.faceName) || t.at.x() < lentoBox.left()
            || t.at.x() > lentoBox.right() || t.at.y() > voiceBottom)
            continue;
        EXPECT_GT(lentoBottom, TextInk(t).top) << "over the sign " << int(t.text.front().unicode()) << " at " << t.at.x();
        ++signs;
    }
    EXPECT_GT(signs, 0) << "the column's letter and rhythm sign stand under the text";

    // The first font chosen makes the document's format with this height, so the next text keeps it.
    DocumentFont chosen;
    chosen.faceName = QStringLiteral("Serif");
    chosen.weight = 400;
    prompts->fontAnswer = chosen;
    prompts->fontAnswer->height = -100;
    Click(Text, T::IDC_FONT);
    Caret(1, 2, 0);
    Click(Text, T::IDC_NEW);
    QTest::keyClicks(Find<QPlainTextEdit>(Text, T::IDC_TEXT), QStringLiteral("a tempo"));
    ASSERT_EQ(Bar(1, 0, 2).Texts().size(), 1);
    EXPECT_EQ(Bar(1, 0, 2).Texts().at(0).y, Bar(1, 0, 0).Texts().at(0).y);
}

TEST_F(Pages, AnAttachedTextCarriesItsColumnAndUntickingDropsIt)
{
    ShowTab(Text);
    Caret(1, 1, 3);
    Click(Text, T::IDC_NEW);
    Click(Text, T::IDC_ATTACH);
    auto* wording = Find<QPlainTextEdit>(Text, T::IDC_TEXT);
    wording->setFocus();
    QTest::keyClicks(wording, QStringLiteral("ab"));
    const BarText& text = Bar(1, 0, 1).Texts().at(0);
    EXPECT_EQ(text.text, QString(QChar(1)) + QChar(4) + QStringLiteral("ab"));
    Retype(*Find<QLineEdit>(Text, T::IDC_TEXT_X), QStringLiteral("55"));
    EXPECT_EQ(Bar(1, 0, 1).Texts().at(0).x, 55);
    Click(Text, T::IDC_ATTACH);
    EXPECT_EQ(Bar(1, 0, 1).Texts().at(0).text, QStringLiteral("ab"));
    EXPECT_EQ(Bar(1, 0, 1).Texts().at(0).x, 0);
    EXPECT_EQ(Find<QLineEdit>(Text, T::IDC_TEXT_X)->text(), QStringLiteral("0"));
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(Pages, TextPositionsAreClampedAndShownClamped)
{
    ShowTab(Text);
    Caret(1, 1, 0);
    Click(Text, T::IDC_NEW);
    struct Case {
        int id;
        const char* typed;
        const char* shown;
        int stored;
    };
    const Case cases[] = {
        {T::IDC_TEXT_X, "1500", "1000", 1000},
        {T::IDC_TEXT_X, "-3000", "-1000", -1000},
        {T::IDC_TEXT_Y, "999", "999", 999},
        {T::IDC_TEXT_Y, "-", "-", 999},
        {T::IDC_TEXT_Y, "-1001", "-1000", -1000},
    };
    for (const Case& c : cases) {
        auto* field = Find<QLineEdit>(Text, c.id);
        Retype(*field, QString::fromLatin1(c.typed));
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown)) << c.typed;
        const BarText& text = Bar(1, 0, 1).Texts().at(0);
        EXPECT_EQ(c.id == T::IDC_TEXT_X ? text.x : text.y, c.stored) << c.typed;
    }
    EXPECT_EQ(Doc().barTextSettings.y, -1000);
}

TEST_F(Pages, DeletingTheOnlyTextLeavesNewAlone)
{
    Bar(1, 0, 1).Texts().push_back({QStringLiteral("Fine"), 10, 20, 12, 0, 400, 0, {}});
    ShowTab(Text);
    Caret(1, 1, 0);
    Click(Text, T::IDC_DELETE);
    EXPECT_TRUE(Bar(1, 0, 1).Texts().empty());
    for (const int id : {int(T::IDC_DELETE), int(T::IDC_NEXT), int(T::IDC_PREVIOUS), int(T::IDC_FONT)})
        EXPECT_FALSE(Find(Text, id)->isEnabled()) << id;
    EXPECT_FALSE(Find<QWidget>(Text, T::IDC_TEXT)->isEnabled());
    EXPECT_TRUE(Find(Text, T::IDC_NEW)->isEnabled());
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(Pages, TheFontRoundTripKeepsTheSizeWordsHighBits)
{
    // Bits 12 to 15 belong to others; the alignment to the page; the points to the font.
    Bar(1, 0, 1).Texts().push_back({QStringLiteral("Fine"), 0, 0, quint16(0xA000 | 0x0100 | 12), 0, 400, 0,
                                    QStringLiteral("Serif")});
    ShowTab(Text);
    Caret(1, 1, 0);
    DocumentFont chosen;
    chosen.faceName = QStringLiteral("Sans");
    chosen.weight = 700;
    chosen.italic = 1;
    chosen.underline = 1;
    prompts->fontAnswer = chosen;
    prompts->fontAnswer->height = -200; // 24 points at 600 dpi
    Click(Text, T::IDC_FONT);
    ASSERT_EQ(prompts->fontAsked.size(), 1u);
    EXPECT_EQ(prompts->fontResolution, 600);
    EXPECT_EQ(prompts->fontAsked[0].height, -100); // 12 points, the high bits left out
    EXPECT_EQ(prompts->fontAsked[0].faceName, QStringLiteral("Serif"));
    const BarText& text = Bar(1, 0, 1).Texts().at(0);
    EXPECT_EQ(text.size, 0xA000 | 0x0100 | 24);
    EXPECT_EQ(text.face, QStringLiteral("Sans"));
    EXPECT_EQ(text.weight, 700);
    EXPECT_EQ(text.style, 0x0201);
    EXPECT_EQ(Doc().barTextSettings.faceName, QStringLiteral("Sans"));
    EXPECT_EQ(Doc().barTextSettings.sizeAndAlignment, qint16(0xA000 | 0x0100 | 24));
    // The next new text in another measure takes that font.
    Caret(1, 2, 0);
    Click(Text, T::IDC_NEW);
    QTest::keyClicks(Find<QPlainTextEdit>(Text, T::IDC_TEXT), QStringLiteral("D"));
    EXPECT_EQ(Bar(1, 0, 2).Texts().at(0).face, QStringLiteral("Sans"));
}

TEST_F(Pages, FootnotesMoveWithinTheirLimitsAndTheirWordingRedrawsNothing)
{
    ShowTab(Notes);
    Caret(1, 1, 2);
    EXPECT_FALSE(Find(Notes, N5::IDC_DELETE)->isEnabled());
    Click(Notes, N5::IDC_NEW);
    const CBar& bar = Bar(1, 0, 1);
    ASSERT_EQ(bar.Footnotes().size(), 1);
    EXPECT_EQ(bar.Footnotes().at(0).x,
              int((bar.GetColumnWidth(0) + bar.GetColumnWidth(1)) * float(view->ViewSpacingUnit.Unit) / 10));
    auto* x = Find<QLineEdit>(Notes, N5::IDC_FOOTNOTE_X);
    Retype(*x, QStringLiteral("3000"));
    EXPECT_EQ(x->text(), QStringLiteral("2500"));
    EXPECT_EQ(bar.Footnotes().at(0).x, 2500);
    auto* y = Find<QLineEdit>(Notes, N5::IDC_FOOTNOTE_Y);
    Retype(*y, QStringLiteral("2500"));
    EXPECT_EQ(y->text(), QStringLiteral("1000"));
    EXPECT_EQ(bar.Footnotes().at(0).y, 1000);

    Doc().SetModifiedFlag(false);
    QCoreApplication::processEvents();
    PaintRecorder painted(view->viewport());
    auto* wording = Find<QPlainTextEdit>(Notes, N5::IDC_FOOTNOTE);
    QTest::keyClicks(wording, QStringLiteral("Sic"));
    QCoreApplication::processEvents();
    EXPECT_EQ(bar.Footnotes().at(0).text, QStringLiteral("Sic"));
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(painted.Nothing());

    Click(Notes, N5::IDC_DELETE);
    EXPECT_TRUE(bar.Footnotes().empty());
    EXPECT_FALSE(Find<QWidget>(Notes, N5::IDC_FOOTNOTE)->isEnabled());
    EXPECT_TRUE(Find(Notes, N5::IDC_NEW)->isEnabled());
}

// New three times, each with its text: every mark shows at once in the edit window (where the
// measure's meter stands, before its columns), clear of the marks already in the measure.
TEST_F(Pages, NewFootnotesShowAtOnceClearOfTheMarksBefore)
{
    for (const int s : {0, 1}) {
        for (int l = 0; l <= Section().Staff(s).lastLayer; ++l)
            Bar(s, l, 0).SetBarFlags(kMeterC);
    }
    view->viewport()->repaint();
    ShowTab(Notes);
    Caret(1, 0, 0);
    auto* wording = Find<QPlainTextEdit>(Notes, N5::IDC_FOOTNOTE);
    const QStringList notes = {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
    std::vector<DrawnText> marks;
    for (int n = 1; n <= int(notes.size()); ++n) {
        QCoreApplication::processEvents();
        PaintRecorder painted(view->viewport());
        Click(Notes, N5::IDC_NEW);
        QTest::keyClicks(wording, notes[n - 1]);
        QCoreApplication::processEvents();
        const std::unique_ptr<RecordingDeviceContext> dc = Record(*view);
        const std::vector<DrawnText> texts = dc->Texts();
        const auto mark = std::find_if(texts.begin(), texts.end(),
                                       [n](const DrawnText& t) { return t.text == QStringLiteral("%1)").arg(n); });
        ASSERT_NE(mark, texts.end()) << "mark " << n;
        EXPECT_TRUE(painted.painted.contains(dc->LPtoDP(mark->at))) << "mark " << n << " painted at once";
        marks.push_back(*mark);
    }
    ASSERT_EQ(Bar(1, 0, 0).Footnotes().size(), 3);
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(Bar(1, 0, 0).Footnotes().at(n).text, notes[n]);
    for (size_t a = 0; a < marks.size(); ++a) {
        for (size_t b = a + 1; b < marks.size(); ++b) {
            const DrawnText& left = marks[a].at.x() <= marks[b].at.x() ? marks[a] : marks[b];
            const DrawnText& right = &left == &marks[a] ? marks[b] : marks[a];
            const double width = QFontMetricsF(Font(left.font).QtFont()).horizontalAdvance(left.text);
            EXPECT_GE(right.at.x() - left.at.x(), width) << left.text.toStdString() << " and " << right.text.toStdString();
        }
    }
}

// A new mark stands clear of the glyphs of its measure, on screen and in print: the letters (an f
// on the top course), the rhythm signs, the first ending's number and the marks made before it.
TEST_F(Pages, NewFootnoteMarksStandClearOfTheGlyphsOfTheirMeasure)
{
    auto piece = FrenchLuteSolo(4);
    const int last = piece->GetLastBarIndex();
    SetTab(piece->BarAt(0, 0, last), {"2f.a...", "3.d.c..", "3a.....", "2f.....", "3..a.d."});
    piece->BarAt(0, 0, last).SetBarFlags(BarFlags::FirstEnding);
    OpenWithBox(LaidOutDocument(std::move(piece)));
    ShowTab(Notes);
    Caret(0, last, 0);
    constexpr int kMarks = 3;
    for (int n = 0; n < kMarks; ++n)
        Click(Notes, N5::IDC_NEW);
    ASSERT_EQ(Bar(0, 0, last).Footnotes().size(), kMarks);

    // The marks are the texts "1)" to "3)"; every other glyph is the music's.
    const auto check = [&](const RecordingDeviceContext& dc) {
        std::vector<DrawnText> marks;
        std::vector<DrawnText> music;
        for (const DrawnText& t : dc.Texts())
            (t.text.size() == 2 && t.text.back() == u')' ? marks : music).push_back(t);
        ASSERT_EQ(marks.size(), size_t(kMarks));
        for (size_t a = 0; a < marks.size(); ++a) {
            const QRectF mark = TextBox(marks[a]);
            for (const DrawnText& t : music)
                EXPECT_FALSE(mark.intersects(TextBox(t))) << marks[a].text.toStdString() << " over " << t.text.toStdString();
            for (size_t b = a + 1; b < marks.size(); ++b)
                EXPECT_FALSE(mark.intersects(TextBox(marks[b])))
                    << marks[a].text.toStdString() << " over " << marks[b].text.toStdString();
        }
    };
    {
        SCOPED_TRACE("on screen");
        check(*Record(*view));
    }
    PageLineTable table;
    view->OnPreparePrinting();
    SCOPED_TRACE("in print");
    check(*RecordPage(*view, 1, table));
}

TEST_F(Pages, ShowingFootnotesMarksNothing)
{
    Bar(1, 0, 1).Footnotes().push_back({QStringLiteral("a"), 1, 2});
    Bar(1, 0, 1).Footnotes().push_back({QStringLiteral("b"), 3, 4});
    ShowTab(Notes);
    Caret(1, 1, 0);
    EXPECT_EQ(Find<QPlainTextEdit>(Notes, N5::IDC_FOOTNOTE)->toPlainText(), QStringLiteral("a"));
    EXPECT_TRUE(Find(Notes, N5::IDC_NEXT)->isEnabled());
    EXPECT_FALSE(Find(Notes, N5::IDC_PREVIOUS)->isEnabled());
    Click(Notes, N5::IDC_NEXT);
    EXPECT_EQ(Find<QLineEdit>(Notes, N5::IDC_FOOTNOTE_X)->text(), QStringLiteral("3"));
    EXPECT_FALSE(Doc().IsModified());
}

} // namespace
