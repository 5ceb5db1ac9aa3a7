// Rests of one layer beside the notes of another layer of the same staff: drawn clear of the notes
// that sound meanwhile, above them in the upper layer and below them in the lower one, by whole
// staff pitches; rests that nothing sounds against stay where they are stored.
#include "render/DrawnInk.h"
#include "render/staff-notation/StaffBarFixture.h"

#include "model/sections/LayerStemModes.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "render/staff-notation/LayerRests.h"
#include "render/staff-notation/StaffGlyphs.h"

#include <QFontMetricsF>

#include <array>
#include <limits>
#include <memory>

namespace {
namespace SG = StaffGlyphs;
using NoteFlags::Rest;

constexpr int kStaff = 1;
constexpr int kBar = 0;

// A column of a layer: its rhythm sign and its notes' steps (a rest's stored step first).
struct Column {
    char sign;
    std::vector<int> steps;
    bool rest = false;
};

// What one column drew: its texts, blocks and lines.
struct Drawn {
    std::vector<QRectF> boxes;
    std::vector<DrawnText> texts;
};

class LayerRestTest : public StaffBarFixture {
protected:
    LayerRestTest() : piece(std::make_unique<CPiece>(QStringLiteral("Title"), QString(), QString()))
    {
        piece->AppendBar();
        piece->AddStaff(StaffAttributes::StaffNotation);
        piece->AddLayer();
        // As the MIDI import sets them: stems up in the upper layer, down in the lower, while the
        // other layer has notes.
        piece->SetLayerStemMode(kStaff, 0, LayerStemModes::FixedUp, 1);
        piece->SetLayerStemMode(kStaff, 1, LayerStemModes::FixedDown, 1);
    }

    CBar& LayerBar(int layer) { return piece->BarAt(kStaff, layer, kBar); }
    double EmSteps() const { return LayerRests::EmSteps(params.tabFontHeight, kPitch); }
    // The drawing's style is the section's.
    void SetSectionStyle(int style)
    {
        SetStyle(style);
        piece->mensStyle = style;
    }

    // Fills a layer's bar; every column one unit wide, whatever its value, so that columns of the
    // same index stand at the same x.
    void Fill(int layer, const std::vector<Column>& columns)
    {
        std::vector<LayerColumn> filled;
        for (const Column& c : columns)
            filled.push_back({c.sign, c.steps, c.rest ? Rest : 0});
        FillLayerBar(LayerBar(layer), filled, 1.0f);
    }

    // Draws one column of a layer as the drawings of the edit window and the page do.
    Drawn Draw(int layer, int column)
    {
        CBar& b = LayerBar(layer);
        b.SetCurrentColumn(column);
        args.stemMode = LayerStemModes::InBar(*piece, kStaff, layer, kBar);
        args.restRoom = LayerRests::RoomOf(*piece, kStaff, layer, kBar, column, kClef, EmSteps());
        dc.Clear();
        StaffDrawState state;
        const int x = kLeft + column * int(kUnit);
        b.DrawStaffColumn(dc, params, args, state, x, kTop);
        Drawn drawn;
        drawn.texts = dc.Texts();
        for (const DrawnText& t : drawn.texts)
            drawn.boxes.push_back(TextBox(t));
        for (const DcCall& call : dc.CallsOf(DcOp::Rectangle)) {
            const QPointF corner(call.args[0], call.args[1]);
            drawn.boxes.push_back(QRectF(corner, QPointF(call.args[2], call.args[3])).normalized());
        }
        for (const DrawnLine& line : dc.Lines())
            drawn.boxes.push_back(LineBox(line));
        return drawn;
    }

    std::unique_ptr<CPiece> piece;
};

// The lowest and highest y of the boxes (y grows upwards).
std::pair<double, double> Extent(const std::vector<QRectF>& boxes)
{
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (const QRectF& box : boxes) {
        if (box.isEmpty())
            continue;
        low = std::min(low, box.top());
        high = std::max(high, box.bottom());
    }
    return {low, high};
}

TEST_F(LayerRestTest, ARestGivesWayToTheChordOfTheOtherLayerByWholePitches)
{
    struct Case {
        int restLayer;
        char sign;
        int storedStep;
        std::vector<int> chord;
        int style;
    };
    // Rests stored where the import and the typing put them (the middle line; a breve's block
    // always stands from the second line to the third), against chords over the whole staff.
    const Case cases[] = {
        {0, '0', 4, {2, 4, 6}, 2}, {0, '1', 4, {3, 5, 7}, 2}, {0, '2', 4, {1, 4, 6}, 2},
        {0, '3', 4, {2, 5, 8}, 2}, {0, '4', 4, {0, 4}, 2},     {1, '0', 4, {2, 4, 6}, 2},
        {1, '1', 4, {1, 3, 5}, 2}, {1, '2', 4, {2, 4, 6}, 2}, {1, '3', 4, {0, 3, 7}, 2},
        {1, '4', 4, {4, 8}, 2},    {0, '1', 4, {2, 4, 6}, 3}, {1, '2', 2, {2, 4, 6}, 3},
        {0, '3', 6, {3, 6}, 3},    {1, '3', 2, {3, 6}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rest of layer " << c.restLayer << ", sign " << c.sign << ", style "
                                        << c.style);
        SetStyle(c.style);
        const int noteLayer = 1 - c.restLayer;
        Fill(c.restLayer, {{c.sign, {c.storedStep}, true}});
        Fill(noteLayer, {{c.sign, c.chord}});
        const Drawn notes = Draw(noteLayer, 0);
        const Drawn rest = Draw(c.restLayer, 0);
        ASSERT_FALSE(rest.boxes.empty());
        const auto [notesLow, notesHigh] = Extent(notes.boxes);
        const auto [restLow, restHigh] = Extent(rest.boxes);
        // Upper layer above every head and stem of the chord, lower layer below.
        if (c.restLayer == 0)
            EXPECT_GT(restLow, notesHigh);
        else
            EXPECT_LT(restHigh, notesLow);
        for (const QRectF& r : rest.boxes) {
            for (const QRectF& n : notes.boxes)
                EXPECT_FALSE(Touch(r, n));
        }
        // Moved by whole pitches: a whole or half rest keeps to a line, and draws its own line there.
        if (c.sign == '0') {
            const int moved = int(rest.boxes.front().bottom()) - (kTop + kPitch);
            EXPECT_NE(moved, 0);
            EXPECT_EQ(moved % kPitch, 0);
        } else {
            ASSERT_EQ(rest.texts.size(), 1u);
            const int moved = rest.texts[0].at.y() - StepY(c.storedStep);
            EXPECT_NE(moved, 0);
            EXPECT_EQ(moved % kPitch, 0);
            EXPECT_EQ(rest.texts[0].text, QString(QChar(SG::Rest(c.style, SG::RhythmIndex(quint8(c.sign))))));
            const std::vector<DrawnLine> lines = dc.Lines();
            if (c.sign <= '2') {
                ASSERT_EQ(lines.size(), 1u);
                EXPECT_EQ(lines[0].from.y(), rest.texts[0].at.y());
            }
        }
    }
}

TEST_F(LayerRestTest, RestsThatNothingSoundsAgainstStayWhereTheyAreStored)
{
    const auto restAt = [&](int layer, int column) {
        const Drawn drawn = Draw(layer, column);
        EXPECT_EQ(drawn.texts.size(), 1u);
        return drawn.texts.empty() ? 0 : drawn.texts[0].at.y();
    };
    // Rests of both layers at once, each beside a later note of the other layer; a rest stored
    // clear of the notes above them.
    Fill(0, {{'3', {4}, true}, {'3', {3}}, {'3', {-3}, true}});
    Fill(1, {{'3', {6}, true}, {'3', {7}}, {'3', {6}}});
    EXPECT_EQ(restAt(0, 0), StepY(4));
    EXPECT_EQ(restAt(1, 0), StepY(6));
    EXPECT_EQ(restAt(0, 2), StepY(-3));
    EXPECT_FALSE(LayerRests::RoomOf(*piece, kStaff, 0, kBar, 1, kClef, EmSteps())) << "a note has no room";

    // A layer of placeholders (a new layer, or the import's empty layer) sounds nothing.
    Fill(0, {{'2', {4}, true}, {'2', {4}, true}});
    CBar& placeholders = LayerBar(1);
    Fill(1, {{'1', {4}}});
    placeholders.GetColumn(0)->SetStaffFlags(0, NoteFlags::Placeholder);
    EXPECT_EQ(restAt(0, 0), StepY(4));

    // A staff of one layer.
    piece->SelectStaff(kStaff);
    piece->SelectLayer(1);
    ASSERT_TRUE(piece->DeleteLayer());
    Fill(0, {{'2', {4}, true}, {'2', {4}}});
    EXPECT_EQ(restAt(0, 0), StepY(4));
}

TEST_F(LayerRestTest, ALongRestClearsEveryNoteSoundingWhileItLasts)
{
    // A semibreve rest in the lower layer against two minims, the second of them low: the rest goes
    // under both. A held semibreve of the upper layer moves the later minim rest of the lower one.
    Fill(1, {{'1', {4}, true}});
    Fill(0, {{'2', {3}}, {'2', {7}}});
    const auto room = LayerRests::RoomOf(*piece, kStaff, 1, kBar, 0, kClef, EmSteps());
    ASSERT_TRUE(room);
    EXPECT_FALSE(room->above);
    EXPECT_GE(room->reach, 7.0);

    Fill(0, {{'1', {2, 5}}});
    Fill(1, {{'2', {7}}, {'2', {4}, true}});
    const auto held = LayerRests::RoomOf(*piece, kStaff, 1, kBar, 1, kClef, EmSteps());
    ASSERT_TRUE(held);
    EXPECT_FALSE(held->above);
    EXPECT_GE(held->reach, 5.0);
}

TEST_F(LayerRestTest, AWholeBarRestClearsTheStemsOfEveryColumnOfTheBar)
{
    // Drawn in the middle of the bar, the lower layer's whole-bar rest lies under the later minim's
    // stem that hangs from the top line, not only under the first minim's, which stands up.
    for (int layer = 0; layer <= 1; ++layer)
        piece->SetLayerStemMode(kStaff, layer, LayerStemModes::Free, 0);
    SetSectionStyle(3);
    Fill(1, {{'1', {4}, true}});
    Fill(0, {{'2', {5}}, {'2', {0}}});
    const auto room = LayerRests::RoomOf(*piece, kStaff, 1, kBar, 0, kClef, EmSteps());
    ASSERT_TRUE(room);
    EXPECT_FALSE(room->above);
    EXPECT_GE(room->reach, 7.0) << "under the stem down from the top line";
}

TEST_F(LayerRestTest, AMarkRisesWithItsRestAndStaysOverTheStaffWhenItSinks)
{
    // A fermata over a rest of the upper layer moved over a high chord, also over a whole-bar rest
    // (style 3, the bar's only column); a rest of the lower layer leaves its mark where it was.
    struct Case {
        int style;
        int restLayer;
        bool wholeBar;
    };
    for (const Case c : {Case{2, 0, false}, Case{3, 0, true}, Case{2, 1, false}}) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << ", rest of layer " << c.restLayer);
        SetStyle(c.style);
        const int noteLayer = 1 - c.restLayer;
        Fill(c.restLayer, {{'2', {4}, true}});
        Fill(noteLayer, {{'2', c.restLayer == 0 ? std::vector<int>{0, 2} : std::vector<int>{6, 8}}});
        LayerBar(c.restLayer).GetColumn(0)->SetStaffFlags(0, Rest | NoteFlags::Fermata);
        args.wholeBarRest = c.wholeBar;
        args.wholeBarRestX = kLeft;
        const Drawn notes = Draw(noteLayer, 0);
        const Drawn rest = Draw(c.restLayer, 0);
        const QString mark(QChar(SG::ColumnMark(Rest | NoteFlags::Fermata, c.style, c.wholeBar)));
        std::vector<QRectF> markBoxes;
        std::vector<QRectF> restBoxes;
        int markY = 0;
        for (size_t i = 0; i < rest.texts.size(); ++i) {
            const bool isMark = rest.texts[i].text == mark;
            (isMark ? markBoxes : restBoxes).push_back(rest.boxes[i]);
            if (isMark)
                markY = rest.texts[i].at.y();
        }
        ASSERT_EQ(markBoxes.size(), 1u);
        ASSERT_FALSE(restBoxes.empty());
        const auto [restLow, restHigh] = Extent(restBoxes);
        const auto [notesLow, notesHigh] = Extent(notes.boxes);
        if (c.restLayer == 0) {
            EXPECT_GT(restLow, notesHigh) << "the rest rises over the notes";
            EXPECT_GT(markBoxes[0].top(), restHigh) << "the mark stands over its rest";
        } else {
            EXPECT_LT(restHigh, notesLow) << "the rest sinks under the notes";
            EXPECT_EQ(markY, StepY(-1)) << "its mark stays over the staff";
        }
    }
    args.wholeBarRest = false;
}

// Whether any box of one drawing touches a box of another.
bool AnyTouch(const std::vector<QRectF>& a, const std::vector<QRectF>& b)
{
    for (const QRectF& r : a) {
        for (const QRectF& n : b) {
            if (Touch(r, n))
                return true;
        }
    }
    return false;
}

TEST_F(LayerRestTest, ARestClearsTheStemOfAChordThatPointsAtIt)
{
    // Layers of free stems, as the import leaves them: a low chord of the lower layer has its stem up
    // through the staff, over which the upper layer's rest goes; a high chord of the upper layer has
    // its stem down, under which the lower layer's rest goes.
    for (int layer = 0; layer <= 1; ++layer)
        piece->SetLayerStemMode(kStaff, layer, LayerStemModes::Free, 0);
    for (const int style : {1, 2, 3}) {
        for (const char sign : {'1', '2', '3', '4'}) {
            for (const int restLayer : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "style " << style << ", sign " << sign << ", rest of layer "
                                                << restLayer);
                SetSectionStyle(style);
                const std::vector<int> chord = restLayer == 0 ? std::vector<int>{3, 8} : std::vector<int>{0, 5};
                Fill(restLayer, {{sign, {4}, true}, {sign, {4}}});
                Fill(1 - restLayer, {{sign, chord}, {sign, {4}}});
                const Drawn notes = Draw(1 - restLayer, 0);
                const Drawn rest = Draw(restLayer, 0);
                EXPECT_FALSE(AnyTouch(rest.boxes, notes.boxes));
            }
        }
    }
}

TEST_F(LayerRestTest, ARestClearsTheAccidentalsOfTheOtherLayer)
{
    // A flat reaches far above its note, a natural as far below: a rest of the upper layer over a
    // chord's flat, of the lower layer under its natural, in every style.
    const auto withAccidental = [&](int layer, int column, int slot, quint32 accidental) {
        BarColumn& c = *LayerBar(layer).GetColumn(column);
        c.SetStaffFlags(slot, c.StaffFlags(slot) | accidental);
    };
    for (const int style : {1, 2, 3}) {
        for (const int restLayer : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "style " << style << ", rest of layer " << restLayer);
            SetSectionStyle(style);
            Fill(restLayer, {{'3', {4}, true}, {'3', {4}}});
            Fill(1 - restLayer, {{'3', restLayer == 0 ? std::vector<int>{4, 6} : std::vector<int>{2, 4}}, {'3', {4}}});
            withAccidental(1 - restLayer, 0, restLayer == 0 ? 0 : 1, restLayer == 0 ? NoteFlags::Flat : NoteFlags::ExplicitAccidental);
            const auto [notesLow, notesHigh] = Extent(Draw(1 - restLayer, 0).boxes);
            const auto [restLow, restHigh] = Extent(Draw(restLayer, 0).boxes);
            if (restLayer == 0)
                EXPECT_GT(restLow, notesHigh);
            else
                EXPECT_LT(restHigh, notesLow);
        }
    }
    // The natural a plain note shows after a flat on its note earlier in the bar counts as the
    // flat does.
    SetSectionStyle(3);
    Fill(0, {{'3', {0}}, {'3', {4}, true}});
    Fill(1, {{'3', {3}}, {'3', {3}}});
    const auto unaltered = LayerRests::RoomOf(*piece, kStaff, 0, kBar, 1, kClef, EmSteps());
    withAccidental(1, 0, 0, NoteFlags::Flat);
    const auto natural = LayerRests::RoomOf(*piece, kStaff, 0, kBar, 1, kClef, EmSteps());
    ASSERT_TRUE(natural && unaltered);
    EXPECT_TRUE(natural->above);
    EXPECT_LT(natural->reach, unaltered->reach - 1) << "over the natural, not only over the head";
}

TEST_F(LayerRestTest, RestsOfSeveralSilentLayersNeverShareAPlace)
{
    // Four voices, three of them resting under (or over) a chord of the first: every rest value in
    // every layer, with free stems as the import leaves them and with the voices' stems fixed.
    piece->SelectStaff(kStaff);
    ASSERT_TRUE(piece->AddLayer());
    ASSERT_TRUE(piece->AddLayer());
    const std::vector<std::array<char, 3>> rests = {
        {'1', '2', '3'}, {'2', '1', '4'}, {'3', '3', '3'}, {'0', '2', '5'}, {'4', '6', '1'},
        {'5', '7', '2'}, {'6', '0', '7'}, {'7', '5', '0'}, {'2', '2', '6'}, {'/', '4', '2'},
    };
    const std::vector<std::array<int, 4>> modeSets = {
        {LayerStemModes::Free, LayerStemModes::Free, LayerStemModes::Free, LayerStemModes::Free},
        {LayerStemModes::FixedUp, LayerStemModes::FixedDown, LayerStemModes::FixedDown, LayerStemModes::FixedDown},
    };
    for (const std::array<int, 4>& modes : modeSets) {
        for (int layer = 0; layer < 4; ++layer)
            piece->SetLayerStemMode(kStaff, layer, modes[size_t(layer)], 0);
        for (const int style : {1, 2, 3}) {
            SetSectionStyle(style);
            for (const std::array<char, 3>& signs : rests) {
                SCOPED_TRACE(testing::Message() << "style " << style << ", modes " << modes[0] << modes[1] << ", rests "
                                                << signs[0] << signs[1] << signs[2]);
                Fill(0, {{'2', {3, 5}}, {'2', {4}}});
                for (int layer = 1; layer < 4; ++layer) {
                    const char sign = signs[size_t(layer - 1)];
                    Fill(layer, {{sign, {4}, true}, {sign, {4}, true}});
                }
                std::vector<std::vector<QRectF>> drawn;
                for (int layer = 0; layer < 4; ++layer)
                    drawn.push_back(Draw(layer, 0).boxes);
                for (int a = 0; a < 4; ++a) {
                    for (int b = a + 1; b < 4; ++b)
                        EXPECT_FALSE(AnyTouch(drawn[size_t(a)], drawn[size_t(b)])) << "layers " << a << " and " << b;
                }
            }
        }
    }
}

TEST_F(LayerRestTest, TheRestsInkInEmsIsTheStaffFontsInk)
{
    // The room of a staff knows a moved rest's reach without the font: its tables must hold what the
    // font draws, in both sets of rests and accidentals.
    constexpr int kEm = 1000;
    constexpr double kTolerance = 0.01;
    const Font font(params.MusicFontDescription(params.staffFontFace, -kEm));
    const QFontMetricsF metrics(font.QtFont());
    for (const int style : {2, 3}) {
        for (int index = SG::RhythmIndex(SG::kWholeSign); index < SG::kRhythmIndices; ++index) {
            SCOPED_TRACE(testing::Message() << "style " << style << ", rhythm index " << index);
            const QRectF ink = metrics.tightBoundingRect(font.Characters(QString(QChar(SG::Rest(style, index)))));
            const SG::BaselineInk table = SG::RestInkOf(style, index);
            EXPECT_NEAR(table.above, -ink.top() / kEm, kTolerance);
            EXPECT_NEAR(table.below, ink.bottom() / kEm, kTolerance);
        }
        // And the most that any accidental reaches above and below.
        double above = 0;
        double below = 0;
        for (const auto accidental : {SG::Accidental::Flat, SG::Accidental::Sharp, SG::Accidental::Natural,
                                      SG::Accidental::DoubleSharp}) {
            const QRectF ink =
                metrics.tightBoundingRect(font.Characters(QString(QChar(SG::AccidentalGlyph(style, accidental)))));
            above = std::max(above, -ink.top() / kEm);
            below = std::max(below, ink.bottom() / kEm);
        }
        EXPECT_NEAR(SG::AccidentalsInkOf(style).above, above, kTolerance) << "style " << style;
        EXPECT_NEAR(SG::AccidentalsInkOf(style).below, below, kTolerance) << "style " << style;
    }
}

} // namespace
