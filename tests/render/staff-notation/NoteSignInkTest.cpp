// The signs of staff notes (the Signs page and the fingerings) on chords high and low on the staff,
// with a syllable above or below and a second layer sounding under them, in every staff style:
// each is drawn, clear of every head, stem, ledger line and syllable, and off the staff lines
// where it is too thin to be seen on one.
#include "render/DrawnInk.h"
#include "render/staff-notation/StaffBarFixture.h"

#include "model/sections/LayerStemModes.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "render/staff-notation/LayerRests.h"
#include "render/staff-notation/StaffGlyphs.h"

#include <memory>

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
        const std::pair<int, std::vector<int>> layers[] = {{0, chord}, {1, {lower}}};
        for (const auto& [layer, steps] : layers) {
            CBar& b = piece->BarAt(kStaff, layer, kBar);
            b.RemoveAll();
            b.AppendBlankColumn();
            BarColumn& column = *b.GetColumn(0);
            column[BarColumn::kRhythmByte] = '3';
            int slot = 0;
            for (const int step : steps)
                column[BarColumn::Staff::NoteByte(slot++)] = Code(step);
            column.SetStaffFlags(0, layer == 0 ? word : 0);
            b.SetColumnSpacing(1.0f, 0);
        }
        piece->BarAt(kStaff, 0, kBar).SetColumnText(0, args.textsAbove ? QStringLiteral("Dé-") : QStringLiteral("Ky-"));
    }

    // Draws both layers' columns as the edit window and the pages do.
    void DrawLayers()
    {
        dc.Clear();
        args.notesReach = StaffRoom::NotesStepReach(*piece, kStaff, kBar, kBar,
                                                    LayerRests::EmSteps(params.tabFontHeight, kPitch));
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

} // namespace
