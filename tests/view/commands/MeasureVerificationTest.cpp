/*
 * Runs the measure length check on a small duo whose measures fit or miss the meter, then compares
 * the messages, the buttons offered, the result and the place of the caret. LuteAndVoices builds a
 * piece in which nothing is wrong, and the tests alter it before OpenSection lays it out and opens
 * a window on it. Most of the checking goes through the view's VerifyMeasureLengths; two plain
 * tests call MeasureLengthCheck without a window. Messages and dialogs are scripted, so an answer
 * has to be queued before the check that asks for it. Lengths are in ticks, 384 to a quarter note,
 * which makes a 3/4 measure 1152.
 */
#include "view/EditingFixture.h"

#include "dialogs/base/CommandIds.h"
#include "model/bars/BarSpan.h"
#include "view/commands/MeasureLengthCheck.h"

#include <optional>

namespace {

using namespace edit_fixtures;
using Buttons = MessageButtons;

constexpr int kLute = 0;
constexpr int kVoices = 1;
constexpr int kMeasures = 4;
// Added to the one-based measure number in messages: the measure with index 2 is reported as 2 + 1
// + 2 = 5.
constexpr int kNumberingOffset = 2;
// One string per column: the first character is the rhythm sign, with 3 for a quarter, 4 for an
// eighth, 2 for a half and a dash for no sign. Three quarters make 3 * 384 = 1152 ticks and fill
// the measure exactly, so one more column is enough to make it too long.
const QStringList kThreeQuarters = {"3a.....", "3b.....", "3c....."};
const std::vector<Note> kThreeNotes = {N('3', 4), N('3', 3), N('3', 2)};

// A lute in 3/4 over a staff of two voices, three quarter notes a measure on each, the measures
// numbered from 3.
std::unique_ptr<CPiece> LuteAndVoices()
{
    auto piece = MakeSection(u"TM", kMeasures, QStringLiteral("Duo"));
    piece->SelectStaff(kVoices);
    // The layer goes to the selected staff, so the voices have to be selected first. Without it
    // the loop below would address a layer that is not there.
    piece->AddLayer();
    piece->barNumberingOffset = kNumberingOffset;
    for (int m = 0; m < kMeasures; ++m) {
        SetTab(piece->BarAt(kLute, 0, m), kThreeQuarters);
        for (int layer = 0; layer < 2; ++layer)
            SetStaff(piece->BarAt(kVoices, layer, m), kTreble, kThreeNotes);
    }
    // The sign stands in measure 0 alone, on both staves; the later measures take their length
    // from it. Tests that need another meter, or none, overwrite these flags.
    SetMeter(*piece, 0, kMeterThree);
    return piece;
}

struct Verification : EditingFixture {
    CVelmaroView* view = nullptr;

    // Takes ownership of the piece and may be called several times in one test. Windows of the
    // previous call are dropped before the new document is opened, and messages are cleared last,
    // so Said reports only what came after opening. The view pointer is replaced each time, so a
    // copy kept from an earlier call is of no use.
    void OpenSection(std::unique_ptr<CPiece> piece)
    {
        frames.clear();
        std::vector<std::unique_ptr<CPiece>> sections;
        sections.push_back(std::move(piece));
        view = Open(LaidOutDocument(std::move(sections)));
        messages->messages.clear();
    }
    CPiece& Section() { return Doc().GetSection(0); }
    // Measures are zero-based and both ends belong to the selection, so Select(3, 3) is one
    // measure. All staves are included, because the check is expected to find faults in the lowest
    // staff too.
    void Select(int first, int last)
    {
        view->MeasureSelection.FirstMeasure = first;
        view->MeasureSelection.LastMeasure = last;
        view->MeasureSelection.FirstStaff = 0;
        view->MeasureSelection.LastStaff = Section().GetLastStaffIndex();
    }
    QStringList Said()
    {
        QStringList texts;
        for (const auto& message : messages->messages)
            texts.append(message.text);
        return texts;
    }
};

// The numeric meter keeps the count in the high byte and the note value in the low byte: 0x0304
// gives 3 * 1536 / 4 = 1152 and 0x0708 gives 7 * 1536 / 8 = 1344. A low byte of 0 has no length
// and must not be divided by. The result is then empty, as it is for no sign at all, which lets a
// caller tell "no meter here" from a length.
TEST(MeasureLengthCheckMeters, LengthsOfTheMeterSigns)
{
    struct Case {
        quint16 sign;
        int numericMeter;
        std::optional<int> ticks;
    };
    const Case cases[] = {
        {0, 0, std::nullopt},     {1, 0, 1536},        {2, 0, 1536},         {3, 0, 1152},
        {4, 0, 2304},             {5, 0, 2304},        {6, 0x0304, 1152},    {6, 0x0708, 1344},
        {6, 0x0300, std::nullopt}, {7, 0, std::nullopt}, {0x2000, 0, 4608},  {0xA000, 0, 4608},
        {0x4000, 0, 9216},        {0xC000, 0, 9216},   {0x6000, 0, 6912},    {0x8000, 0, 13824},
        {0x2001, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        // A fresh bar for each case, so that neither the sign nor the numeric meter of the case
        // before can carry over.
        CBar bar(BarLayout::Tablature);
        bar.SetBarFlags(c.sign);
        bar.numericMeter = c.numericMeter;
        EXPECT_EQ(MeasureLengthCheck::MeterLength(bar), c.ticks) << "sign " << c.sign << ", meter " << c.numericMeter;
    }
}

TEST_F(Verification, MismatchesAskAndAnswer)
{
    struct Case {
        const char* what;
        // Applied to a correct piece before it is opened, so the fault it makes is the only one
        // the check can find.
        std::function<void(CPiece&)> spoil;
        int first, last;       // the selection; -1 none
        int fromEnter;
        std::vector<MessageAnswer> answers;
        QStringList said;
        std::vector<Buttons> buttons;
        // 1 when a mismatch was found and the check was not stopped; 0 when the user stopped it
        // and also when nothing was wrong. The messages are needed to tell the two zeros apart.
        int result;
        int caretMeasure, caretStaff, caretLayer;
    };
    // Four quarters give 1536 ticks against 1152, too long. The measure with index 2 is neither
    // the first nor the last, so the check has to reach it and can still go on after it.
    const auto longLute = [](CPiece& p) { SetTab(p.BarAt(kLute, 0, 2), kThreeQuarters + QStringList{"3d....."}); };
    // Two quarters give 768 ticks against 1152, too short, and only in the second layer; the first
    // layer of the same measure stays correct.
    const auto shortSecondVoice = [](CPiece& p) { SetStaff(p.BarAt(kVoices, 1, 1), kTreble, {N('3', 4), N('3', 3)}); };
    // The voices carry their own meter C and fill it with 1536 ticks, so they agree with their own
    // sign. What fails is the comparison with the first staff, still at 1152, and the message
    // speaks of a mismatch instead of the meter. Both layers are changed, hence two findings.
    const auto voicesInC = [](CPiece& p) {
        for (int layer = 0; layer < 2; ++layer) {
            CBar& bar = p.BarAt(kVoices, layer, 3);
            SetStaff(bar, kTreble, {N('3', 4), N('3', 3), N('3', 2), N('3', 3)});
            bar.SetBarFlags(kMeterC);
        }
    };
    const QString meterLong = QStringLiteral(
        "Measure length doesn't match meter at:   \n  measure 5\n  staff 1\n\nMeasure is too long\nStop the check?");
    const QString meterLongOne = QStringLiteral("Measure length doesn't match meter at:\n  staff 1\n\nMeasure is too long");
    // A range asks Yes or No, and Yes stops. A single measure leaves out the measure number: from
    // the menu it offers OK alone, from Enter it offers OK to stop and Cancel to go on. A clean
    // run is confirmed from the menu but silent from Enter, where a message would interrupt
    // typing.
    const Case cases[] = {
        {"a range from the menu: Yes stops", longLute, -1, -1, 0, {MessageAnswer::Yes}, {meterLong}, {Buttons::YesNo},
         0, 2, kLute, 0},
        {"No goes on to the end", longLute, -1, -1, 0, {MessageAnswer::No}, {meterLong}, {Buttons::YesNo}, 1, 2, kLute,
         0},
        {"one measure from the menu only tells", longLute, 2, 2, 0, {}, {meterLongOne}, {Buttons::Ok}, 1, 2, kLute, 0},
        {"one measure from Enter: OK stops", longLute, 2, 2, 1, {MessageAnswer::Ok}, {meterLongOne},
         {Buttons::OkCancel}, 0, 2, kLute, 0},
        {"Cancel goes on", longLute, 2, 2, 1, {MessageAnswer::Cancel}, {meterLongOne}, {Buttons::OkCancel}, 1, 2,
         kLute, 0},
        {"a staff of layers names the layer", shortSecondVoice, 0, 3, 0, {MessageAnswer::Yes},
         {QStringLiteral("Measure length doesn't match meter at:   \n  measure 4\n  staff 2\n  layer 2\n\nMeasure is "
                         "too short\nStop the check?")},
         {Buttons::YesNo}, 0, 1, kVoices, 1},
        {"a staff in a meter of its own differs from the first", voicesInC, -1, -1, 0,
         {MessageAnswer::No, MessageAnswer::No},
         {QStringLiteral("Measure length mismatch at:\n  measure 6\n  staff 2\n  layer 1\n\nMeasure is too long\nStop "
                         "the check?"),
          QStringLiteral("Measure length mismatch at:\n  measure 6\n  staff 2\n  layer 2\n\nMeasure is too long\nStop "
                         "the check?")},
         {Buttons::YesNo, Buttons::YesNo}, 1, 3, kVoices, 0},
        {"nothing wrong, from the menu", [](CPiece&) {}, -1, -1, 0, {}, {QStringLiteral("No problems found!")},
         {Buttons::Ok}, 0, 0, kLute, 0},
        {"nothing wrong, from Enter", [](CPiece&) {}, 3, 3, 1, {}, {}, {}, 0, 0, kLute, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto piece = LuteAndVoices();
        c.spoil(*piece);
        OpenSection(std::move(piece));
        if (c.first >= 0)
            Select(c.first, c.last);
        for (const MessageAnswer answer : c.answers)
            messages->QueueAnswer(answer);
        // Taken after the piece was spoiled and opened but before the check runs, so a difference
        // later on can come only from the check.
        const QByteArray bytes = Bytes(Doc());

        EXPECT_EQ(view->VerifyMeasureLengths(c.fromEnter), c.result);

        EXPECT_EQ(Said(), c.said);
        std::vector<Buttons> buttons;
        for (const auto& message : messages->messages)
            buttons.push_back(message.buttons);
        EXPECT_EQ(buttons, c.buttons);
        EXPECT_EQ(view->EditCaret.Measure, c.caretMeasure);
        EXPECT_EQ(view->EditCaret.Staff, c.caretStaff);
        EXPECT_EQ(view->EditCaret.Column, 0);
        // The layer is not part of EditCaret; each staff remembers its own current layer. The
        // check has to set both, and CurrentBar with them, or editing would go on in another bar
        // than the caret shows.
        EXPECT_EQ(Section().Staff(c.caretStaff).currentLayer, c.caretLayer);
        EXPECT_EQ(view->CurrentBar, &Section().BarAt(c.caretStaff, c.caretLayer, c.caretMeasure));
        EXPECT_EQ(Bytes(Doc()), bytes) << "the check changes no music";
        // The piece has a meter in measure 0, so the dialog that asks for one must stay shut.
        EXPECT_TRUE(dialogs->verificationMeter.asked.empty());
    }
}

// Each change keeps the measure at 1152 ticks only if the rule named in the case is applied;
// counting the note values plainly would give another sum and a message. The expected outcome is
// therefore the same for all of them.
TEST_F(Verification, WhatCountsAndWhatDoesNot)
{
    struct Case {
        const char* what;
        std::function<void(CPiece&)> change;
    };
    const Case cases[] = {
        {"chords without a rhythm sign repeat the one before",
         [](CPiece& p) { SetTab(p.BarAt(kLute, 0, 1), {"3a.....", "-b.....", "-c....."}); }},
        {"a tablature triplet of eighths lasts a quarter",
         [](CPiece& p) {
             // Three eighths are 3 * 192 = 576 ticks, two thirds of that are 384, and the half
             // note adds 768: 1152. Without the span the measure would come to 1344.
             CBar& bar = p.BarAt(kLute, 0, 1);
             SetTab(bar, {"4a.....", "4b.....", "4c.....", "2d....."});
             bar.AddSpan(0, 2, 2, 0, SpanKind::Tuplet, 1, 0, 0, 0, 0);
         }},
        {"and a staff-notation one",
         [](CPiece& p) {
             CBar& bar = p.BarAt(kVoices, 0, 1);
             SetStaff(bar, kTreble, {N('4', 4), N('4', 3), N('4', 2), N('2', 3)});
             bar.AddSpan(0, 4, 2, 0, SpanKind::TupletOtherSide, 1, 0, 0, 0, 0);
         }},
        {"a tablature triplet mark lasts two thirds",
         [](CPiece& p) {
             // The same sum reached by a flag on each chord instead of a span: 192 * 2 / 3 = 128,
             // three times 128 is 384, plus 768 for the half.
             SetTab(p.BarAt(kLute, 0, 1), {"4a.....", "4b.....", "4c.....", "2d....."});
             for (int column = 0; column < 3; ++column)
                 p.BarAt(kLute, 0, 1).SetNoteFlags(column, 0, NoteFlags::Triplet);
         }},
        {"dots and double dots",
         [](CPiece& p) {
             // A double dot makes 384 + 192 + 96 = 672, and with a sixteenth of 96 and a quarter
             // of 384 the measure is full. In the other layer the dotted quarter gives 576, plus
             // 192 and 384, again 1152.
             SetStaff(p.BarAt(kVoices, 0, 1), kTreble, {N('3', 4, NoteFlags::DoubleDot), N('5', 3), N('3', 2)});
             SetStaff(p.BarAt(kVoices, 1, 1), kTreble, {N('3', 4, NoteFlags::Dot), N('4', 3), N('3', 2)});
         }},
        {"a grace note takes no time",
         [](CPiece& p) {
             SetStaff(p.BarAt(kVoices, 0, 1), kTreble, {N('5', 5, NoteFlags::GraceSign), N('3', 4), N('3', 3), N('3', 2)});
         }},
        {"a layer the layout filled is not checked",
         [](CPiece& p) { SetStaff(p.BarAt(kVoices, 1, 1), kTreble, {N('1', 4, NoteFlags::Placeholder)}); }},
        {"a numeric meter over 0 leaves the meter in force", [](CPiece& p) {
             // A note value of 0 has no length, so the 1152 ticks in force before must go on. The
             // sign is put on all staves and layers, so that no bar of the measure can supply a
             // usable meter instead.
             for (int s = 0; s < 2; ++s) {
                 for (int l = 0; l <= p.Staff(s).lastLayer; ++l) {
                     CBar& bar = p.BarAt(s, l, 2);
                     bar.SetBarFlags(BarFlags::NumericMeter);
                     bar.numericMeter = 0x0300;
                 }
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto piece = LuteAndVoices();
        c.change(*piece);
        OpenSection(std::move(piece));
        EXPECT_EQ(view->VerifyMeasureLengths(0), 0);
        EXPECT_EQ(Said(), QStringList{QStringLiteral("No problems found!")});
    }
}

// Rhythm values outside the known range must add nothing, neither from staff notation nor from
// tablature. Each altered measure already has its three quarters, so any length given to the
// fourth entry would make it too long and raise the count of findings.
TEST(MeasureLengthCheckBytes, ARhythmByteOutOfRangeCountsNothing)
{
    auto piece = LuteAndVoices();
    SetStaff(piece->BarAt(kVoices, 0, 1), kTreble, {N('3', 4), N('3', 3), N('3', 2), N('8', 2)});
    SetTab(piece->BarAt(kLute, 0, 2), kThreeQuarters + QStringList{"3d....."});
    // Written straight into the column, over the valid sign that SetTab stored there. As a quarter
    // this column would bring the measure to 1536 ticks.
    piece->BarAt(kLute, 0, 2).GetColumn(3)->bytes[BarColumn::kRhythmByte] = 20;
    MeasureLengthCheck check(*piece, 0, kMeasures - 1);
    int findings = 0;
    EXPECT_EQ(check.Run(1152, [&](const MeasureLengthCheck::Finding&) { return ++findings, false; }),
              MeasureLengthCheck::End::Completed);
    EXPECT_EQ(findings, 0);
}

// With rhythmicRelation at 1, three half signs in the lute have to fit the measure that three
// quarter signs fill at the default relation. The voices keep their quarters and the meter stays
// 3/4, so only the reading of the tablature signs differs.
TEST_F(Verification, TheRhythmicRelationLengthensTablatureValues)
{
    auto piece = LuteAndVoices();
    piece->rhythmicRelation = 1;
    for (int m = 0; m < kMeasures; ++m)
        SetTab(piece->BarAt(kLute, 0, m), {"2a.....", "2b.....", "2c....."});
    OpenSection(std::move(piece));
    EXPECT_EQ(view->VerifyMeasureLengths(0), 0);
    EXPECT_EQ(Said(), QStringList{QStringLiteral("No problems found!")});
}

TEST_F(Verification, AFirstChordWithoutRhythmStopsTheCheck)
{
    auto piece = LuteAndVoices();
    SetTab(piece->BarAt(kLute, 0, 0), {"-a.....", "3b.....", "3c.....", "3d....."});
    OpenSection(std::move(piece));
    // The caret starts away from the faulty chord in staff, measure and column, so the
    // expectations below hold only if the check really moved it.
    PutCaret(view, kVoices, 2, 1);
    EXPECT_EQ(view->VerifyMeasureLengths(0), 0);
    EXPECT_EQ(Said(), QStringList{QStringLiteral(
                          "No rhythmic symbols for the first\nchord of tablature staff #1\nFix as soon as possible")});
    EXPECT_EQ(view->EditCaret.Measure, 0);
    EXPECT_EQ(view->EditCaret.Column, 0);
    EXPECT_EQ(view->EditCaret.Staff, kLute);
    EXPECT_EQ(view->CurrentPageLine->FirstMeasure, 0);

    auto empty = LuteAndVoices();
    SetTab(empty->BarAt(kLute, 0, 0), {"-......"});
    OpenSection(std::move(empty));
    EXPECT_EQ(view->VerifyMeasureLengths(0), 0);
    EXPECT_EQ(Said().size(), 1) << "a first measure without chords has no first chord either";
}

TEST_F(Verification, TheMeterToStartWith)
{
    // A selection after a change to C takes C from the nearest measure before it.
    auto changed = LuteAndVoices();
    // Four quarters in the lute and two halves in each voice are both 1536 ticks, right in C but
    // too long in 3/4. The selected measure 3 has no sign of its own, so the check passes only if
    // it looks back to measure 2 and does not go on to the 3/4 of measure 0.
    SetMeter(*changed, 2, kMeterC);
    for (int m = 2; m < kMeasures; ++m)
        SetTab(changed->BarAt(kLute, 0, m), kThreeQuarters + QStringList{"3d....."});
    for (int m = 2; m < kMeasures; ++m)
        for (int layer = 0; layer < 2; ++layer)
            SetStaff(changed->BarAt(kVoices, layer, m), kTreble, {N('2', 4), N('2', 3)});
    OpenSection(std::move(changed));
    Select(3, 3);
    EXPECT_EQ(view->VerifyMeasureLengths(0), 0);
    EXPECT_EQ(Said(), QStringList{QStringLiteral("No problems found!")});

    // The first staff's meter is found though the last staff has none.
    auto firstOnly = LuteAndVoices();
    for (int layer = 0; layer < 2; ++layer)
        firstOnly->BarAt(kVoices, layer, 0).SetBarFlags(0);
    OpenSection(std::move(firstOnly));
    EXPECT_EQ(view->VerifyMeasureLengths(0), 0);
    EXPECT_TRUE(dialogs->verificationMeter.asked.empty());

    // Without any meter the dialog proposes 4/4: Cancel ends the check in silence, 3/4 checks.
    auto none = LuteAndVoices();
    for (int s = 0; s < 2; ++s)
        for (int l = 0; l <= none->Staff(s).lastLayer; ++l)
            none->BarAt(s, l, 0).SetBarFlags(0);
    OpenSection(std::move(none));
    // No answer is queued, which the scripted dialog takes as Cancel. The result is 0, as for a
    // clean run, but without the message that confirms one.
    EXPECT_EQ(view->VerifyMeasureLengths(0), 0);
    EXPECT_TRUE(Said().isEmpty());
    ASSERT_EQ(dialogs->verificationMeter.asked.size(), 1u);
    EXPECT_EQ(dialogs->verificationMeter.asked[0], (NumericMeterValues{4, 4}));
    // The same view is checked again with an answer ready. The measures hold 1152 ticks, so the
    // proposed 4/4 would find them all too short; a clean result shows that the answer was used
    // and not the proposal.
    dialogs->verificationMeter.answers.push_back(NumericMeterValues{3, 4});
    EXPECT_EQ(view->VerifyMeasureLengths(0), 0);
    EXPECT_EQ(Said(), QStringList{QStringLiteral("No problems found!")});
}

// The command is off in a locked document and during animated playback. Playback alone does not
// disable it: once AnimatePlayback is 0 it is available again while Playing is still set.
TEST_F(Verification, TheCommandFollowsTheEditablePredicate)
{
    OpenSection(LuteAndVoices());
    EXPECT_TRUE(Enabled(view, ID_EDIT_VERIFY_MEASURE_LENGTH));
    Doc().locked = 1;
    EXPECT_FALSE(Enabled(view, ID_EDIT_VERIFY_MEASURE_LENGTH));
    Doc().locked = 0;
    view->Playing = 1;
    EXPECT_FALSE(Enabled(view, ID_EDIT_VERIFY_MEASURE_LENGTH));
    view->AnimatePlayback = 0;
    EXPECT_TRUE(Enabled(view, ID_EDIT_VERIFY_MEASURE_LENGTH));
    view->Playing = 0;
    EXPECT_TRUE(Run(view, ID_EDIT_VERIFY_MEASURE_LENGTH));
    EXPECT_EQ(Said(), QStringList{QStringLiteral("No problems found!")});
}

} // namespace
