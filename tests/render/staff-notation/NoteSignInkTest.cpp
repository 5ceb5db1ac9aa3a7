// The signs of staff notes (the Signs page and the fingerings) on chords high and low on the staff,
// with a syllable above or below and a second layer sounding under them, in every staff style:
// each is drawn, clear of every head, stem, ledger line and syllable, and off the staff lines
// where it is too thin to be seen on one.
#include "render/DrawnInk.h"
#include "render/staff-notation/StaffBarFixture.h"

#include "model/sections/LayerStemModes.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "render/staff-notation/HeldSigns.h"
#include "render/staff-notation/LayerRests.h"
#include "render/staff-notation/StaffGlyphs.h"

#include <memory>
#include <set>
#include <tuple>

namespace {
namespace SG = StaffGlyphs;

constexpr int kStaff = 1;
constexpr int kBar = 0;
constexpr quint32 kOtherSide = SG::Bits::OrnamentOnStemSide;

// The signs of the Signs page: every sign number from the trill to the tremolo but the unused 8.
std::vector<int> SignNumbers()
{
    std::vector<int> signs;
    for (int sign = 2; sign <= 23; ++sign) {
        if (sign != 8)
            signs.push_back(sign);
    }
    return signs;
}

class NoteSignInkTest : public StaffBarFixture {
protected:
    NoteSignInkTest() : piece(std::make_unique<CPiece>(QStringLiteral("Title"), QString(), QString()))
    {
        piece->AddStaff(StaffAttributes::StaffNotation);
        piece->AddLayer();
        // Two voices, as the import writes them: stems up above, down below.
        piece->SetLayerStemMode(kStaff, 0, LayerStemModes::FixedUp, 1);
        piece->SetLayerStemMode(kStaff, 1, LayerStemModes::FixedDown, 1);
        args.lyricDistance = -40;
    }

    // One column in each layer: the chord with its sign and syllable above, a note below it.
    void Fill(const std::vector<int>& chord, quint32 word, int lower)
    {
        FillLayerBar(piece->BarAt(kStaff, 0, kBar), {{'3', chord, word}}, 1.0f);
        FillLayerBar(piece->BarAt(kStaff, 1, kBar), {{'3', {lower}, 0}}, 1.0f);
        piece->BarAt(kStaff, 0, kBar).SetColumnText(0, args.textsAbove ? QStringLiteral("Dé-") : QStringLiteral("Ky-"));
    }

    // Draws both layers' columns as the edit window and the pages do.
    void DrawLayers()
    {
        dc.Clear();
        args.notesReach = StaffRoom::NotesStepReach(*piece, kStaff, kBar, kBar,
                                                    LayerRests::EmSteps(params.tabFontHeight, kPitch),
                                                    StaffRoom::StepsPerWidth(kUnit, kPitch));
        for (int layer = 0; layer <= 1; ++layer) {
            CBar& b = piece->BarAt(kStaff, layer, kBar);
            b.SetCurrentColumn(0);
            args.stemMode = LayerStemModes::InBar(*piece, kStaff, layer, kBar);
            args.drawMarks = layer == 0;
            StaffDrawState state;
            b.DrawStaffColumn(dc, params, args, state, kLeft, kTop);
        }
    }

    std::unique_ptr<CPiece> piece;
};

struct Chord {
    const char* name;
    std::vector<int> steps;
    int lower;  // the other layer's note
};
const Chord kChords[] = {
    {"in the staff", {3, 5}, 8},
    {"over the staff, on ledger lines", {-4, -2}, 3},
    {"under the staff, on ledger lines", {9, 12}, 14},
    {"a wide chord", {1, 4, 7}, 9},
    {"a wide chord stored lowest note first", {7, 4, 1}, 9},
};

// Which texts are the sign: the glyphs of the sign, or a fingering's glyph or letter.
struct Sign {
    QString text;
    bool crossesStem;  // the tremolo's strokes cross the stem
};

TEST_F(NoteSignInkTest, EverySignStandsClearOfNotesLyricsAndTheOtherLayer)
{
    struct Mark {
        quint32 word;
        Sign sign;
    };
    std::vector<Mark> marks;
    for (const int sign : SignNumbers()) {
        for (const quint32 side : {0u, kOtherSide}) {
            // The tremolo's strokes follow the stem, which stands up in the upper layer.
            const SG::Ornament ornament = SG::OrnamentOf(sign, true);
            marks.push_back({quint32(sign) << SG::Bits::SignShift | side,
                             {QString::fromLatin1(ornament.glyphs.data(), qsizetype(ornament.glyphs.size())),
                              ornament.place == SG::OrnamentPlace::AtTopNote}});
        }
    }
    for (int finger = 1; finger <= 6; ++finger)
        marks.push_back({quint32(finger) << SG::Bits::LeftFingeringShift, {QString(QChar(SG::LeftHandFingering(finger))), true}});
    for (int finger = 1; finger <= 4; ++finger)
        marks.push_back({quint32(finger) << SG::Bits::RightFingerShift, {QString(QChar::fromLatin1(SG::RightHandFinger(finger))), true}});

    for (const int style : {1, 2, 3}) {
        SetStyle(style);
        for (const bool above : {false, true}) {
            args.textsAbove = above;
            for (const Chord& chord : kChords) {
                for (const Mark& mark : marks) {
                    SCOPED_TRACE(testing::Message() << "style " << style << ", syllable " << (above ? "above" : "below")
                                                    << ", chord " << chord.name << ", sign " << mark.sign.text.toStdString()
                                                    << " (" << std::hex << mark.word << ")");
                    Fill(chord.steps, mark.word, chord.lower);
                    DrawLayers();
                    std::vector<QRectF> signs;
                    std::vector<std::pair<QRectF, QString>> others;
                    const int stem = SG::Head(style, SG::RhythmIndex('3'), true).stem;
                    for (const DrawnText& t : dc.Texts()) {
                        if (t.text == mark.sign.text)
                            signs.push_back(TextBox(t));
                        else if (!mark.sign.crossesStem || t.text != QString(QChar(char16_t(stem))))
                            others.emplace_back(TextBox(t), t.text);
                    }
                    for (const DrawnLine& line : dc.Lines())
                        others.emplace_back(LineBox(line), QStringLiteral("a line"));
                    ASSERT_EQ(signs.size(), 1u);
                    const QRectF& sign = signs.front();
                    EXPECT_GT(sign.width() * sign.height(), 0.0) << "the sign has ink";
                    for (const auto& [box, text] : others)
                        EXPECT_FALSE(Touch(sign, box)) << "touches " << text.toStdString();
                    // A sign thinner than a space between the lines is lost on a staff line.
                    if (sign.height() < -kPitch / 2) {
                        for (int line = 0; line < 5; ++line) {
                            const int y = kTop + line * kPitch;
                            EXPECT_FALSE(Touch(sign, LineBox({{kLeft - 400, y}, {kLeft + 400, y}, Pen::Simple(PenStyle::Solid, 8, kBlack)})))
                                << "lies on staff line " << line + 1;
                        }
                    }
                }
            }
        }
    }
}

class FingeringPlaceTest : public StaffBarFixture {
protected:
    // The ink of the fingering marks drawn, and of everything else.
    struct Split {
        std::vector<std::pair<QRectF, QString>> marks;
        std::vector<QRectF> others;
    };
    Split Drawn(const std::set<QString>& marks) const
    {
        Split split;
        for (const DrawnText& t : dc.Texts()) {
            if (marks.count(t.text))
                split.marks.emplace_back(TextBox(t), t.text);
            else
                split.others.push_back(TextBox(t));
        }
        for (const DrawnLine& line : dc.Lines())
            split.others.push_back(LineBox(line));
        return split;
    }
};

TEST_F(FingeringPlaceTest, EveryFingeringShowsBesideItsChordWhereverItIsStoredAndApartFromTheOthers)
{
    // A mark dropped onto its chord's heads or stem would be lost in the ink (the small 0 of the
    // left hand over a third, as stored by a drag); marks of both hands on one note, and on notes a
    // second apart, stand side by side.
    struct Case {
        const char* name;
        std::vector<int> steps;
        std::vector<quint32> flags;   // per slot
        std::vector<QPoint> left;     // stored offsets of the left hand's mark, per slot
        std::vector<QPoint> right;    // and of the right hand's
    };
    std::set<QString> texts;
    for (int value = 1; value <= 6; ++value)
        texts.insert(QString(QChar(SG::LeftHandFingering(value))));
    for (int value = 1; value <= 4; ++value)
        texts.insert(QString(QChar::fromLatin1(SG::RightHandFinger(value))));
    const auto left = [](int value) { return quint32(value) << SG::Bits::LeftFingeringShift; };
    const auto right = [](int value) { return quint32(value) << SG::Bits::RightFingerShift; };
    for (const int style : {1, 2, 3}) {
        SetStyle(style);
        for (int value = 1; value <= 6; ++value) {
            const Case cases[] = {
                {"a third, the marks dropped on it", {3, 5}, {left(value), right(1)}, {{3, -2}, {}}, {{}, {-4, 6}}},
                {"both hands on one note", {4}, {left(value) | right(2)}, {{}}, {{}}},
                {"a second, a mark on each note", {4, 5}, {left(value), left(value) | right(3)}, {{}, {}}, {{}, {}}},
                {"a dotted chord over the staff", {-3, -1}, {left(value) | NoteFlags::Dot, right(4)}, {{1, 1}, {}},
                 {{}, {}}},
            };
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << "style " << style << ", value " << value << ", " << c.name);
                bar.RemoveAll();
                std::vector<quint32> flags = c.flags;
                const quint32 rhythm = flags[0] & NoteFlags::Dot;
                const int column = Add('3', {}, rhythm, flags);
                BarColumn& notes = *bar.GetColumn(column);
                for (size_t slot = 0; slot < c.steps.size(); ++slot)
                    notes[BarColumn::Staff::NoteByte(int(slot))] = Code(c.steps[slot]);
                bar.SetCurrentColumn(column);
                for (size_t slot = 0; slot < c.steps.size(); ++slot) {
                    bar.SetFingeringPos(int(slot), c.left[slot].x(), c.left[slot].y(), 0);
                    bar.SetSecondFingeringPos(int(slot), c.right[slot].x(), c.right[slot].y());
                }
                dc.Clear();
                DrawBar();
                const Split drawn = Drawn(texts);
                int expected = 0;
                for (const quint32 f : c.flags) {
                    for (const quint32 hand : {NoteFlags::FirstFingeringMask, NoteFlags::SecondFingeringMask})
                        expected += (f & hand) ? 1 : 0;
                }
                ASSERT_EQ(int(drawn.marks.size()), expected);
                for (size_t a = 0; a < drawn.marks.size(); ++a) {
                    const auto& [mark, text] = drawn.marks[a];
                    EXPECT_GT(mark.width() * mark.height(), 0.0) << text.toStdString() << " has ink";
                    for (const QRectF& other : drawn.others)
                        EXPECT_FALSE(Touch(mark, other)) << text.toStdString() << " on the chord";
                    for (size_t b = a + 1; b < drawn.marks.size(); ++b)
                        EXPECT_FALSE(Touch(mark, drawn.marks[b].first))
                            << text.toStdString() << " on " << drawn.marks[b].second.toStdString();
                }
            }
        }
    }
}

using Spec = StaffBarFixture::LayerColumn;

constexpr quint32 Sign(int number) { return quint32(number) << SG::Bits::SignShift; }

class NeighbourSignsTest : public NoteSignInkTest {
protected:
    // Columns half a spacing unit apart, as at the narrowest note spacing.
    void FillLayer(int layer, const std::vector<Spec>& columns)
    {
        FillLayerBar(piece->BarAt(kStaff, layer, kBar), columns, kNarrow);
    }

    // Draws the measure's layers in the given order as the edit window and the pages do, the
    // signs held to the measure's end; the sign texts drawn, by their glyphs.
    std::vector<DrawnText> DrawMeasure(const std::vector<int>& order, const std::set<QString>& signs)
    {
        dc.Clear();
        HeldSigns held;
        params.heldSigns = &held;
        args.notesReach =
            StaffRoom::NotesStepReach(*piece, kStaff, kBar, kBar, LayerRests::EmSteps(params.tabFontHeight, kPitch),
                                      StaffRoom::StepsPerWidth(kUnit, kPitch));
        for (const int layer : order) {
            CBar& b = piece->BarAt(kStaff, layer, kBar);
            args.stemMode = LayerStemModes::InBar(*piece, kStaff, layer, kBar);
            args.drawMarks = layer == 0;
            held.Begin(kBar, layer);
            StaffDrawState state;
            for (int c = 0; c <= b.GetLastColumn(); ++c) {
                b.SetCurrentColumn(c);
                b.DrawStaffColumn(dc, params, args, state, kLeft + int(c * kNarrow * kUnit), kTop);
            }
        }
        held.DrawMeasure(dc);
        params.heldSigns = nullptr;
        std::vector<DrawnText> drawn;
        for (const DrawnText& t : dc.Texts()) {
            if (signs.count(t.text) || t.text == kSyllable)
                drawn.push_back(t);
        }
        return drawn;
    }

    const QString kSyllable = QStringLiteral("la");

    static constexpr float kNarrow = 0.5f;
};

TEST_F(NeighbourSignsTest, SignsOfNeighbouringColumnsStandApartAndUnderTheSyllablesWhateverOrderTheLayersAreDrawnIn)
{
    using NoteFlags::BeamEnd;
    using NoteFlags::BeamInner;
    using NoteFlags::BeamStart;
    struct Case {
        const char* name;
        std::vector<Spec> upper;
        std::vector<Spec> lower;
    };
    const Case cases[] = {
        {"mp and mf on beamed quavers",
         {{'4', {3}, BeamStart | Sign(15)}, {'4', {4}, BeamEnd | Sign(16)}},
         {{'3', {8}, 0}}},
        {"fff before a stopped note",
         {{'3', {4}, Sign(19)}, {'3', {2}, Sign(20)}},
         {{'2', {8}, 0}}},
        {"sfz, sffz and a trill on semiquavers",
         {{'5', {5}, BeamStart | Sign(21)}, {'5', {4}, BeamInner | Sign(22)}, {'5', {3}, BeamInner | Sign(2)},
          {'5', {2}, BeamEnd | Sign(21)}},
         {{'3', {9}, 0}}},
        {"dynamics of both voices at once, a fermata over the next column",
         {{'3', {2}, Sign(18)}, {'3', {3}, NoteFlags::Fermata}},
         {{'3', {7}, Sign(14)}, {'3', {8}, Sign(17)}}},
        {"accents and tenuto under the notes of the lower voice",
         {{'3', {1}, 0}},
         {{'4', {7}, BeamStart | Sign(6)}, {'4', {8}, BeamEnd | Sign(10)}}},
    };
    std::set<QString> signs;
    for (const int number : SignNumbers()) {
        const std::string_view glyphs = SG::OrnamentOf(number, true).glyphs;
        signs.insert(QString::fromLatin1(glyphs.data(), qsizetype(glyphs.size())));
    }
    for (const int style : {1, 2, 3}) {
        SetStyle(style);
        piece->mensStyle = style;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "style " << style << ", " << c.name);
            FillLayer(0, c.upper);
            FillLayer(1, c.lower);
            // Syllables over the staff, which stand over the signs wherever they go.
            args.textsAbove = true;
            for (int column = 0; column < int(c.upper.size()); ++column)
                piece->BarAt(kStaff, 0, kBar).SetColumnText(column, kSyllable);
            std::set<QString> drawnSigns = signs;
            drawnSigns.insert(QString(QChar(SG::ColumnMark(NoteFlags::Fermata, style, false))));
            const std::vector<DrawnText> forwards = DrawMeasure({0, 1}, drawnSigns);
            const std::vector<DrawnText> backwards = DrawMeasure({1, 0}, drawnSigns);
            ASSERT_GE(forwards.size(), 2u + c.upper.size());
            for (size_t a = 0; a < forwards.size(); ++a) {
                for (size_t b = a + 1; b < forwards.size(); ++b) {
                    if (forwards[a].text == kSyllable && forwards[b].text == kSyllable)
                        continue;
                    EXPECT_FALSE(Touch(TextBox(forwards[a]), TextBox(forwards[b])))
                        << forwards[a].text.toStdString() << " on " << forwards[b].text.toStdString();
                }
            }
            // The current layer is drawn last, in front: the signs stand where they stand.
            std::multiset<std::tuple<QString, int, int>> there;
            std::multiset<std::tuple<QString, int, int>> back;
            for (const DrawnText& t : forwards)
                there.insert({t.text, t.at.x(), t.at.y()});
            for (const DrawnText& t : backwards)
                back.insert({t.text, t.at.x(), t.at.y()});
            EXPECT_EQ(there, back);
        }
    }
}

} // namespace
