// The Transcribe menu: the transpositions over the "Transpose" dialog, Change Instrument over the
// "Instrument Tuning" sheet, and the transcriptions through the MIDI generator and an import.
#include "render/DrawnInk.h"
#include "view/EditingFixture.h"
#include "view/ScriptedStaffTunings.h"

#include "dialogs/base/CommandIds.h"
#include "dialogs/small/CTranscriptionOpt.h"
#include "midi/import/MidiImport.h"
#include "model/document/MidiImporter.h"
#include "model/bars/BarSpan.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/LayerTiming.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/TabFormat.h"
#include "render/layout/MeasureDrawingRules.h"
#include "render/staff-notation/LayerSeconds.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace {

using namespace edit_fixtures;

// A staff's attributes pack several bytes into one value, and the shift picks which of them is
// read.
int ChannelByte(const CPiece& section, int staff)
{
    return StaffAttributes::ByteAt(section.Staff(staff).attributes, StaffAttributes::ChannelShift);
}

int BankByte(const CPiece& section, int staff)
{
    return StaffAttributes::ByteAt(section.Staff(staff).attributes, StaffAttributes::BankShift);
}

// Opens short pieces of chosen staff kinds and stands in for the tuning sheet. A test queues its
// answers in sheetAnswers before running a command; the scripted sheet calls SheetAnswer each time
// it is asked, and an empty queue means Cancel. The sheet that was installed before is kept in
// previousSheet and handed back in TearDown.
struct TranscribeCommands : EditingFixture {
    // Tablature staves whose first chord is course 1 fret 2 (69), course 3 open (57) and course 6
    // fret 3 (46) on the G lute; kinds 'T' tablature, 'M' staff notation.
    CVelmaroView* OpenStaves(QStringView kinds)
    {
        auto piece = MakeSection(kinds, 2, QStringLiteral("Fantasia"));
        // Only the first measure of the first layer gets notes, so the expected letters and counts
        // in the tests refer to that measure.
        for (int s = 0; s < piece->GetStaffCount(); ++s) {
            if (piece->GetStaffKind(s) == StaffAttributes::Tablature)
                SetTab(piece->BarAt(s, 0, 0), {"3c.a..d", "3a....."});
            else
                SetStaff(piece->BarAt(s, 0, 0), kTreble, {N('2', 6)});
        }
        CVelmaroView* view = Open(LaidOutDocument(std::move(piece)));
        // Done once per test: a second installation would hand back the scripted sheet, which
        // would then overwrite the saved one in previousSheet.
        if (!previousSheet)
            previousSheet = InstrumentTuningSheet::Install(std::make_unique<ScriptedStaffTunings>(
                [this](std::vector<StaffTuning> tunings) { return SheetAnswer(std::move(tunings)); }));
        // The counter is static and outlives a test, so it starts again at zero with each piece
        // opened.
        ScriptedStaffTunings::asked = 0;
        return view;
    }
    void TearDown() override { InstrumentTuningSheet::Install(std::move(previousSheet)); }
    // Answers as the user would, changing only the tuning of the staff selected in the sheet and
    // passing the other staves' tunings back as they came. The at() throws when the selection lies
    // outside the list, so a wrong selection cannot go unnoticed.
    std::optional<InstrumentTuningSheet::Choice> SheetAnswer(std::vector<StaffTuning> tunings)
    {
        if (sheetAnswers.empty())
            return std::nullopt;
        const auto [tuning, tick] = sheetAnswers.front();
        sheetAnswers.pop_front();
        tunings.at(size_t(ScriptedStaffTunings::selected)) = tuning;
        return InstrumentTuningSheet::Choice{tunings, tick};
    }
    CPiece& Section() { return Doc().GetSection(0); }

    // Each entry is the tuning to choose and the state of the tick; entries are used up from the
    // front.
    std::deque<std::pair<StaffTuning, bool>> sheetAnswers;
    std::unique_ptr<InstrumentTuningSheet> previousSheet;
};

TEST_F(TranscribeCommands, EnablingFollowsTheCaretStaff)
{
    CVelmaroView* view = OpenStaves(u"TM");
    // Staff 0 is tablature and staff 1 staff notation. The transpositions are checked on the
    // tablature staff; changing the instrument and Tablature to Mensural need tablature under the
    // caret, and Mensural to Tablature needs staff notation.
    const struct {
        int staff;
        int command;
        bool enabled;
    } cases[] = {
        {0, ID_EDIT_TRANSPOSE_SECTION, true},      {0, ID_EDIT_TRANSPOSE_STAFF, true},
        {0, ID_TRANSCRIBE_CHANGE_INSTRUMENT, true}, {0, ID_TRANSCRIBE_TAB_TO_MENSURAL, true},
        {0, ID_TRANSCRIBE_MENSURAL_TO_TAB, false},  {1, ID_TRANSCRIBE_CHANGE_INSTRUMENT, false},
        {1, ID_TRANSCRIBE_TAB_TO_MENSURAL, false},  {1, ID_TRANSCRIBE_MENSURAL_TO_TAB, true},
    };
    for (const auto& c : cases) {
        PutCaret(view, c.staff, 0, 0);
        EXPECT_EQ(Enabled(view, c.command), c.enabled) << "staff " << c.staff << " command " << c.command;
    }
    Doc().locked = 1;
    EXPECT_FALSE(Enabled(view, ID_EDIT_TRANSPOSE_SECTION)) << "locked";

    // This opens a fresh document, so the lock set above does not carry over into the checks on a
    // single staff.
    CVelmaroView* single = OpenStaves(u"T");
    EXPECT_FALSE(Enabled(single, ID_EDIT_TRANSPOSE_STAFF)) << "one staff";
    EXPECT_TRUE(Enabled(single, ID_EDIT_TRANSPOSE_SECTION));
}

// Transposing by no half steps changes nothing: no step, the document unmodified; so does Cancel.
TEST_F(TranscribeCommands, ZeroHalfStepsChangesNothing)
{
    CVelmaroView* view = OpenStaves(u"TM");
    // The measures as this view lays them out, which the command does again.
    view->FormatMeasures(-1, -1);
    const QByteArray before = Bytes(Section());
    for (const int command : {ID_EDIT_TRANSPOSE_SECTION, ID_EDIT_TRANSPOSE_STAFF}) {
        dialogs->transposeSteps.answers.push_back(0);
        ASSERT_TRUE(Run(view, command));
        EXPECT_EQ(Bytes(Section()), before) << command;
        EXPECT_FALSE(Doc().IsModified()) << command;
        EXPECT_EQ(SnapshotCount(view), 0) << command;
    }
    // Both zeros have been used up, and a dialog with no answer left counts as cancelled.
    ASSERT_TRUE(Run(view, ID_EDIT_TRANSPOSE_SECTION)) << "Cancel";
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(SnapshotCount(view), 0);
}

TEST_F(TranscribeCommands, TransposeSectionMovesEveryStaff)
{
    CVelmaroView* view = OpenStaves(u"TM");
    dialogs->transposeSteps.answers.push_back(2);
    ASSERT_TRUE(Run(view, ID_EDIT_TRANSPOSE_SECTION));
    // The tuning stays the same, so sounding two half steps higher needs other frets. The check
    // asks only that the letters differ, and the key of the second staff shows the size of the
    // step.
    EXPECT_NE(Letters(Section(), 0), "c-a--d");
    EXPECT_EQ(Section().BarAt(1, 0, 0).key, 2) << "C major up a whole tone: D major";
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_EQ(Letters(Section(), 0), "c-a--d") << "one Undo for the whole section";
}

TEST_F(TranscribeCommands, ChangeInstrumentFromGToAWithTheTickMovesEveryNoteUpTwoHalfSteps)
{
    CVelmaroView* view = OpenStaves(u"TT");
    PutCaret(view, 1, 0, 0);
    // With the tick the frets stay and the sound moves with the instrument: the first course
    // sounds 69 at fret 2 on the G lute and 71 on the lute in A.
    sheetAnswers.push_back({kLuteInA, true});
    ASSERT_TRUE(Run(view, ID_TRANSCRIBE_CHANGE_INSTRUMENT));
    EXPECT_EQ(ScriptedStaffTunings::layout, InstrumentTuningSheet::Layout::WithoutStaffList);
    EXPECT_EQ(Section().Staff(1).tuning, kLuteInA);
    EXPECT_EQ(Letters(Section(), 1), "c-a--d") << "the same shapes sound two half steps higher";
    EXPECT_EQ(Section().Staff(0).tuning, StaffTuning::Default()) << "only the caret's staff";
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(SnapshotCount(view), 1);

    // The tuning the staff has, taken again without the tick, changes nothing and is no step.
    Doc().SetModifiedFlag(false);
    const QByteArray changed = Bytes(Section());
    sheetAnswers.push_back({kLuteInA, false});
    ASSERT_TRUE(Run(view, ID_TRANSCRIBE_CHANGE_INSTRUMENT));
    EXPECT_EQ(Bytes(Section()), changed);
    // Still the one step of the first change; a count of 2 would mean that an unchanged tuning had
    // been recorded.
    EXPECT_EQ(SnapshotCount(view), 1);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(TranscribeCommands, ARetryOnTheThirdStaffConvertsTheThirdStaff)
{
    CVelmaroView* view = OpenStaves(u"TTT");
    PutCaret(view, 2, 0, 0);
    // Four courses down to 55: the note of 46 finds no course; Retry, then the lute in A.
    sheetAnswers.push_back({Tuning({69, 64, 60, 55}), false});
    // Without the tick the pitches stay and the frets are found anew. On the lute in A, 69 is the
    // open first course, 57 is fret 2 on the fourth (55) and 46 is fret 1 on the sixth (45), which
    // gives a--c-b.
    sheetAnswers.push_back({kLuteInA, false});
    messages->QueueAnswer(MessageAnswer::Retry);
    ASSERT_TRUE(Run(view, ID_TRANSCRIBE_CHANGE_INSTRUMENT));
    EXPECT_EQ(ScriptedStaffTunings::asked, 2);
    // The second sheet must open on the same staff as the first. SheetAnswer writes to the
    // selected staff, so a selection fallen back to 0 would retune the first staff instead.
    EXPECT_EQ(ScriptedStaffTunings::selected, 2);
    EXPECT_EQ(Section().Staff(2).tuning, kLuteInA);
    EXPECT_EQ(Letters(Section(), 2), "a--c-b") << "the same pitches on the lute in A";
    EXPECT_EQ(Letters(Section(), 0), "c-a--d");
    EXPECT_EQ(SnapshotCount(view), 1);
}

// A command that changes nothing, aborted, cancelled or failing, leaves the section byte for byte
// and the history as they were: after an edit, another and an Undo, Redo still goes forward to
// the second edit and Undo back over both.
TEST_F(TranscribeCommands, EveryGiveUpLeavesTheSectionAndItsHistoryAsTheyWere)
{
    // The lowest course is 55, so the low note of the chord fits on none of them and the command
    // has to put up its message.
    const StaffTuning fourCourses = Tuning({69, 64, 60, 55});
    // By the time a case runs, the section stands two half steps up, with its low note at 48.
    // Twelve half steps down would be 36, below the open sixth course at 43, so the transpositions
    // meet a note they cannot place. The fields hold what the dialog, the sheet and the message
    // box are to answer; an empty one leaves that answer out.
    const struct {
        const char* name;
        int command;
        int halfSteps;
        std::optional<StaffTuning> sheet;
        std::optional<MessageAnswer> answer;
    } cases[] = {
        {"Transpose Staff, Abort", ID_EDIT_TRANSPOSE_STAFF, -12, std::nullopt, MessageAnswer::Abort},
        {"Transpose Section, Abort", ID_EDIT_TRANSPOSE_SECTION, -12, std::nullopt, MessageAnswer::Abort},
        {"Transpose Section, Abort after Retry", ID_EDIT_TRANSPOSE_SECTION, -12, fourCourses, MessageAnswer::Retry},
        {"Change Instrument, Abort", ID_TRANSCRIBE_CHANGE_INSTRUMENT, 0, fourCourses, MessageAnswer::Abort},
        {"Change Instrument, Cancel", ID_TRANSCRIBE_CHANGE_INSTRUMENT, 0, std::nullopt, std::nullopt},
        {"Tablature to Mensural without an import", ID_TRANSCRIBE_TAB_TO_MENSURAL, 0, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CVelmaroView* view = OpenStaves(u"TT");
        // The number of half steps a case before did not ask for.
        dialogs->transposeSteps.answers.clear();
        // Entry 0 is the section as opened, entry 1 after going up 2, entry 2 after going up 1
        // more. The Undo below returns to entry 1 with one step behind it and one ahead.
        std::vector<QByteArray> seen{Bytes(Section())};
        for (const int halfSteps : {2, 1}) {
            dialogs->transposeSteps.answers.push_back(halfSteps);
            ASSERT_TRUE(Run(view, ID_EDIT_TRANSPOSE_SECTION));
            seen.push_back(Bytes(Section()));
        }
        ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
        ASSERT_EQ(Bytes(Section()), seen[1]);

        dialogs->transposeSteps.answers.push_back(c.halfSteps);
        if (c.sheet)
            sheetAnswers.push_back({*c.sheet, false});
        if (c.answer)
            messages->QueueAnswer(*c.answer);
        // After Retry the sheet offers the four courses, which cannot hold the low note either, so
        // a second message comes up and needs an answer of its own.
        if (c.answer == MessageAnswer::Retry)
            messages->QueueAnswer(MessageAnswer::Abort);
        ASSERT_TRUE(Run(view, c.command));
        EXPECT_EQ(Bytes(Section()), seen[1]);
        // One step back and one forward must both survive. A command that recorded a step and then
        // gave up would change the first count or lose the Redo.
        EXPECT_EQ(SnapshotCount(view), 1);
        EXPECT_EQ(view->RedoCount(), 1);

        // Walking the history checks the stored states themselves, since the counts could be right
        // while a state had been overwritten.
        ASSERT_TRUE(Run(view, ID_EDIT_REDO));
        EXPECT_EQ(Bytes(Section()), seen[2]);
        for (const int state : {1, 0}) {
            ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
            EXPECT_EQ(Bytes(Section()), seen[size_t(state)]) << "Undo to " << state;
        }
        // A sheet answer left unused by this case must not reach the next one.
        sheetAnswers.clear();
    }
}

// An import that appends staves of a kind, each a copy of the source staff's rhythm, with a
// channel and bank of its own.
class FakeImport : public MidiImporter {
public:
    FakeImport(int kind, int staves) : m_kind(kind), m_staves(staves) {}
    // Records the request, then appends the staves at the end of the section. Bank 9 and channel
    // 12 are values that no test expects afterwards, so they show up if the command fails to
    // replace them.
    bool Import(CPiece& section, const MidiImportRequest& request) override
    {
        requests.push_back(request);
        // The length is taken while the call runs, so a test can check the generated file without
        // reaching for it later. No file counts as length 0.
        fileStart = request.file ? request.file->GetLength() : 0;
        for (int i = 0; i < m_staves; ++i) {
            // The source is selected before every addition, so that a second new staff is also
            // made from it and does not depend on what the first addition left selected.
            section.SelectStaff(request.sourceStaff);
            section.AddStaff(m_kind);
            const int staff = section.GetLastStaffIndex();
            section.Staff(staff).attributes = StaffAttributes::WithByte(
                StaffAttributes::WithByte(section.Staff(staff).attributes, StaffAttributes::BankShift, 9),
                StaffAttributes::ChannelShift, 12);
            // Either kind gets two columns with the same rhythm sign. The second sign is the
            // repeated one that the command is expected to clean away.
            if (m_kind == StaffAttributes::StaffNotation)
                SetStaff(section.BarAt(staff, 0, 0), kTreble, {N('3', 6), N('3', 7)});
            else
                SetTab(section.BarAt(staff, 0, 0), {"3a.....", "3a....."});
        }
        return true;
    }
    std::vector<MidiImportRequest> requests;
    qint64 fileStart = 0;

private:
    int m_kind;
    int m_staves;
};

// Adds a replaceable MIDI import to the transcribing fixture. The Install overloads put an import
// in place and keep the one it displaced, and TearDown puts that back before the base class
// returns the tuning sheet.
struct Transcriptions : TranscribeCommands {
    void Install(int kind, int staves)
    {
        auto import = std::make_unique<FakeImport>(kind, staves);
        // A plain pointer to an object that the importer slot now owns. It serves to read the
        // recorded requests and is good only until another import is installed.
        fake = import.get();
        Install(std::move(import));
    }
    void Install(std::unique_ptr<MidiImporter> import) { previousImport = MidiImporter::Install(std::move(import)); }
    void TearDown() override
    {
        MidiImporter::Install(std::move(previousImport));
        TranscribeCommands::TearDown();
    }
    FakeImport* fake = nullptr;
    std::unique_ptr<MidiImporter> previousImport;
};

TEST_F(Transcriptions, NewStavesPlayOnTheSourceChannelAndTheOthersKeepTheirs)
{
    for (const int added : {1, 2}) {
        SCOPED_TRACE(added);
        CVelmaroView* view = OpenStaves(u"TT");
        Install(StaffAttributes::StaffNotation, added);
        CPiece& section = Section();
        // The two staves get different channels, and the source a bank as well, so a mix-up
        // between source, neighbour and new staff shows in the table below.
        section.Staff(0).attributes = StaffAttributes::WithByte(section.Staff(0).attributes, StaffAttributes::ChannelShift, 3);
        section.Staff(0).attributes = StaffAttributes::WithByte(section.Staff(0).attributes, StaffAttributes::BankShift, 5);
        section.Staff(1).attributes = StaffAttributes::WithByte(section.Staff(1).attributes, StaffAttributes::ChannelShift, 7);
        // The second staff is a beat short: the generation pads it, and the rest goes again.
        SetTab(section.BarAt(1, 0, 0), {"3a....."});
        const QByteArray before = Bytes(section);
        // The values are polyphonic, two layers per staff, grand staff and split note, in that
        // order. The request carries the first one reversed, as monophonic.
        dialogs->transcriptionOptions.answers.push_back(TranscriptionOptionValues{false, false, true, -5});
        PutCaret(view, 0, 0, 0);

        ASSERT_TRUE(Run(view, ID_TRANSCRIBE_TAB_TO_MENSURAL));

        ASSERT_EQ(fake->requests.size(), 1u);
        const MidiImportRequest& request = fake->requests[0];
        EXPECT_FALSE(request.asTablature);
        EXPECT_TRUE(request.grandStaff);
        EXPECT_EQ(request.splitNote, -5);
        EXPECT_TRUE(request.monophonic) << "not polyphonic";
        EXPECT_EQ(request.sourceStaff, 0);
        EXPECT_GT(fake->fileStart, 0) << "the generated file";
        ASSERT_EQ(section.GetStaffCount(), 2 + added);
        // The source keeps channel 3 and bank 5 and its neighbour channel 7. A new staff takes the
        // source's channel but neither its bank nor the import's 9: it ends with bank 0.
        const struct {
            int staff, channel, bank;
        } table[] = {{0, 3, 5}, {1, 7, 0}, {2, 3, 0}, {3, 3, 0}};
        for (const auto& row : table) {
            // The row for staff 3 applies only in the pass that adds two staves.
            if (row.staff >= section.GetStaffCount())
                continue;
            EXPECT_EQ(ChannelByte(section, row.staff), row.channel) << "staff " << row.staff;
            EXPECT_EQ(BankByte(section, row.staff), row.bank) << "staff " << row.staff;
        }
        // The measure was given one column, so a second one here would be the padding left behind.
        EXPECT_EQ(section.BarAt(1, 0, 0).GetColumnCount(), 1) << "no padding rest is left";
        EXPECT_EQ(view->MensuralStaffCount, added);
        // The index counts from 0: two staves before and two added make 3.
        EXPECT_EQ(view->LastStaffIndex, 1 + added);
        EXPECT_EQ(view->EditCaret.Staff, 0);
        EXPECT_TRUE(Doc().IsModified());

        ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
        EXPECT_EQ(Bytes(section), before) << "one Undo";
        // Hands the import back at the end of each pass, so that the next Install does not save
        // this pass's fake as the one to restore.
        MidiImporter::Install(std::move(previousImport));
    }
}

// The new staff's repeated signs are taken out; every staff there was keeps the bytes of its
// columns (the layout spaces them anew), the tablature's repeated sign among them.
TEST_F(Transcriptions, MensuralToTablatureAsksNothingAndCleansTheNewStaffAlone)
{
    CVelmaroView* view = OpenStaves(u"TM");
    Install(StaffAttributes::Tablature, 1);
    CPiece& section = Section();
    // Joins the raw bytes of the columns of the first layer, measure after measure. What a bar
    // keeps outside its columns is left out, because a new layout may change it.
    const auto staffBytes = [&](int staff) {
        QByteArray bytes;
        for (const auto& bar : section.Layer(staff, 0)) {
            for (int k = 0; k <= bar->GetLastColumn(); ++k)
                bytes += QByteArray(reinterpret_cast<const char*>(bar->GetColumn(k)->bytes.data()), BarColumn::kSize);
        }
        return bytes;
    };
    const QByteArray lute = staffBytes(0);
    const QByteArray voice = staffBytes(1);
    // Makes sure that the source tablature really has a repeated sign. Without one, a command that
    // cleaned every staff would pass unnoticed.
    ASSERT_TRUE(section.BarAt(0, 0, 0).GetColumn(1)->HasRhythmSign());
    PutCaret(view, 1, 0, 0);

    ASSERT_TRUE(Run(view, ID_TRANSCRIBE_MENSURAL_TO_TAB));
    ASSERT_EQ(fake->requests.size(), 1u);
    EXPECT_TRUE(fake->requests[0].asTablature);
    EXPECT_FALSE(fake->requests[0].monophonic);
    EXPECT_TRUE(dialogs->transcriptionOptions.asked.empty());
    ASSERT_EQ(section.GetStaffCount(), 3);
    // Only the voice counts; the added staff is tablature.
    EXPECT_EQ(view->MensuralStaffCount, 1);
    EXPECT_EQ(staffBytes(0), lute);
    EXPECT_EQ(staffBytes(1), voice);
    const CBar& made = section.BarAt(2, 0, 0);
    EXPECT_TRUE(made.GetColumn(0)->HasRhythmSign());
    EXPECT_FALSE(made.GetColumn(1)->HasRhythmSign()) << "the new staff's repeated sign is left out";
}

// The first marked column of each measure of the source staff reaches the new staff's column at
// its place: a bar line as a column of its own, a fermata on the column there.
TEST_F(Transcriptions, MarksOfTheSourceReachTheNewStaff)
{
    // The columns field is the expected count in the new measure. A bar line goes in between the
    // two chords, which makes 3 columns with the mark in column 1; a fermata sits on the second
    // chord, so the count stays 2.
    const struct {
        quint32 mark;
        int columns;
        int column;
    } table[] = {{NoteFlags::BarLineStart, 3, 1}, {NoteFlags::BarLineEnd, 3, 1}, {NoteFlags::Fermata, 2, 1}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.mark);
        CVelmaroView* view = OpenStaves(u"T");
        Install(StaffAttributes::StaffNotation, 1);
        CBar& source = Section().BarAt(0, 0, 0);
        // The mark is added to the flags already there, so the chord's own flags stay as they
        // were.
        source.SetNoteFlags(1, 0, source.GetNoteFlags(1, 0) | row.mark);
        dialogs->transcriptionOptions.answers.push_back(TranscriptionOptionValues{});
        ASSERT_TRUE(Run(view, ID_TRANSCRIBE_TAB_TO_MENSURAL));
        const CBar& target = Section().BarAt(1, 0, 0);
        EXPECT_EQ(target.GetColumnCount(), row.columns);
        // The mask leaves only the marks that belong to a column, so other flags of the note
        // cannot upset the comparison.
        EXPECT_EQ(target.GetNoteFlags(row.column, 0) & NoteFlags::ColumnMarks, row.mark);
        // The next pass saves the installed import again, so this one has to be out of the way
        // first.
        MidiImporter::Install(std::move(previousImport));
    }
}


// ---- The new staff beside the lute's bass courses ----

// The lines that run the width of the window: staff lines.
bool StaffLine(const DrawnLine& line)
{
    constexpr int kStaffLineLength = 3000;
    // Both conditions matter: a slanted line or a short horizontal one is part of what a staff
    // draws and has to stay in the measured ink.
    return line.from.y() == line.to.y() && std::abs(line.to.x() - line.from.x()) > kStaffLineLength;
}

// Runs the transcriptions through the real MIDI import instead of the fake one. The fake pointer
// stays null here, so tests on this fixture look at the section and the drawing, not at recorded
// requests.
struct RealTranscription : Transcriptions {
    void SetUp() override { Install(std::make_unique<MidiFileImport>()); }
    // The ink of the view's drawing with only one staff shown, but the staff lines, and that
    // staff's top.
    std::pair<Ink, int> DrawAlone(CVelmaroView* view, int staff)
    {
        CPiece& section = Section();
        // The visibility is not put back afterwards, so positions with all staves shown have to be
        // read before the first call.
        for (int s = 0; s < section.GetStaffCount(); ++s)
            section.Staff(s).visible = s == staff;
        // The parts of a braced list are evaluated from left to right, so the drawing is done
        // before the staff's top is read. With one staff shown, that staff is entry 0 of the page
        // line.
        return {InkOf(*Record(*view), StaffLine), view->CurrentPageLine->StaffTopY[0]};
    }
};

TEST_F(RealTranscription, TablatureToMensuralSetsTheNewStaffClearOfTheBassCourses)
{
    // A ten-course lute: chords over the seventh to tenth courses under the tablature, a high
    // melody over them.
    CVelmaroView* view = OpenStaves(u"T");
    CPiece& section = Section();
    // A reference into the section, so the pitches below change the staff itself. Courses count
    // from 0: index 6 is the seventh course and index 9 the tenth.
    StaffTuning& tuning = section.GetStaffTuning(0);
    for (const auto& [course, pitch] : {std::pair{6, 41}, {7, 40}, {8, 38}, {9, 36}})
        tuning.pitch[size_t(course)] = quint8(pitch);
    CBar& bar = section.BarAt(0, 0, 0);
    SetTab(bar, {"3k....a", "3m....a", "3k....a", "3h....a"});
    // All four basses have the same character in the bass row and differ only in the form bits, 0
    // to 3, which tell the seventh to tenth courses apart.
    const std::pair<int, quint32> basses[] = {{'0', 0}, {'0', 1u << NoteFlags::BassFormShift},
                                              {'0', 2u << NoteFlags::BassFormShift}, {'0', 3u << NoteFlags::BassFormShift}};
    for (int c = 0; c < 4; ++c) {
        BarColumn& column = *bar.GetColumn(c);
        column[BarColumn::Tab::kBassRow] = quint8(basses[c].first);
        column.SetTabFlags(BarColumn::Tab::kBassRow, basses[c].second);
    }
    dialogs->transcriptionOptions.answers.push_back(TranscriptionOptionValues{});
    PutCaret(view, 0, 0, 0);
    ASSERT_TRUE(Run(view, ID_TRANSCRIBE_TAB_TO_MENSURAL));
    ASSERT_EQ(section.GetStaffCount(), 2);
    ASSERT_EQ(section.GetStaffKind(1), StaffAttributes::StaffNotation);

    // Where both staves stand together, and what each draws alone.
    Record(*view);
    // Both tops come from the drawing with both staves shown, and are read before DrawAlone hides
    // one of them.
    const int tabTop = view->CurrentPageLine->StaffTopY[0];
    const int staffTop = view->CurrentPageLine->StaffTopY[1];
    const auto [tab, tabAloneTop] = DrawAlone(view, 0);
    const auto [staff, staffAloneTop] = DrawAlone(view, 1);
    // Moves the ink of the lone drawing to where the staff stands beside the other. With a bottom
    // of -500, a top of -100 alone and -300 together, the lowest ink lies at -500 + 100 - 300 =
    // -700.
    const int tabLowest = tab.bottom - tabAloneTop + tabTop;
    const int staffHighest = staff.top - staffAloneTop + staffTop;
    // Heights fall towards the bottom of the page, so clear staves mean that the tablature's
    // lowest ink has the greater value.
    EXPECT_GT(tabLowest, staffHighest) << "the bass courses and the new staff's notes meet";
}

// ---- A ten-course piece transcribed every way ----

struct TenCourseTranscription : RealTranscription {
    // Eight measures of a ten-course piece in French tablature, chords over the bass courses, the
    // last measure ending on a chord, transcribed with the options.
    CVelmaroView* Transcribe(const TranscriptionOptionValues& options)
    {
        auto doc = std::make_unique<CVelmaroDoc>();
        // EXPECT is used here and below because ASSERT returns without a value, which a function
        // returning a pointer does not allow.
        EXPECT_TRUE(doc->OnOpenDocument(QStringLiteral(VELMARO_TEST_DATA "/ten-course.qv3")));
        CVelmaroView* view = Open(std::move(doc));
        dialogs->transcriptionOptions.answers.push_back(options);
        PutCaret(view, 0, 0, 0);
        EXPECT_TRUE(Run(view, ID_TRANSCRIBE_TAB_TO_MENSURAL));
        return view;
    }
    // Adds up the durations of all columns in one layer of a measure. The running value starts at
    // 0 for each bar, so a length does not depend on the measure looked at before.
    static int Length(const CBar& bar)
    {
        int current = 0;
        const std::vector<int> durations = LayerTiming::Durations(bar, current);
        return std::accumulate(durations.begin(), durations.end(), 0);
    }
};

// The four values stand for polyphonic, two layers per staff, grand staff and split note. The
// first row relies on the defaults.
const struct {
    const char* name;
    TranscriptionOptionValues options;
} kTranscriptionOptions[] = {
    {"monophonic", {}},
    {"polyphonic", {true, false, false, 0}},
    {"two layers per staff", {true, true, false, 0}},
    {"grand staff", {true, false, true, 0}},
};

TEST_F(TenCourseTranscription, EveryLayerOfEveryMeasureLastsTheMeasure)
{
    for (const auto& [name, options] : kTranscriptionOptions) {
        Transcribe(options);
        // Taken after Transcribe, which opens a new document in every pass; a reference from the
        // pass before would belong to the old one.
        const CPiece& section = Section();
        ASSERT_GT(section.GetStaffCount(), 1) << name;
        // Staff 0 is the source, and its first layer is the measure to compare with. The loops
        // over layers and measures include their bounds, since both are last indexes and not
        // counts.
        for (int s = 1; s < section.GetStaffCount(); ++s) {
            for (int l = 0; l <= section.Staff(s).lastLayer; ++l) {
                for (int b = 0; b <= section.GetLastBarIndex(); ++b) {
                    EXPECT_EQ(Length(section.BarAt(s, l, b)), Length(section.BarAt(0, 0, b)))
                        << name << ": staff " << s + 1 << ", layer " << l + 1 << ", measure " << b + 1;
                }
            }
        }
    }
}

// The ties the window draws over staff notation: their first and last points.
std::vector<std::pair<QPoint, QPoint>> DrawnTies(const RecordingDeviceContext& dc)
{
    std::vector<std::pair<QPoint, QPoint>> ties;
    // Eight numbers are four points, one single curve: the first pair is where it starts and the
    // last pair where it ends. Curves with another number of points are passed over.
    for (const DcCall& call : dc.CallsOf(DcOp::PolyBezier)) {
        if (call.args.size() == 8)
            ties.emplace_back(QPoint(call.args[0], call.args[1]), QPoint(call.args[6], call.args[7]));
    }
    return ties;
}

TEST_F(TenCourseTranscription, TiesRunFromTheirHeadToTheSamePitchsNextHeadAwayFromTheOtherVoice)
{
    // How far before its head, in pitches, a tie may stop where the head stands beside another
    // voice's chord: before that chord.
    constexpr int kBesideReach = 6;
    CVelmaroView* view = Transcribe({true, false, true, 0});
    CPiece& section = Section();
    ASSERT_EQ(section.GetStaffCount(), 3);
    const int p = view->StaffLinePitch;
    // The signs below depend on this: -p is a positive distance, and adding a multiple of p goes
    // down the page.
    ASSERT_LT(p, 0);
    int checked = 0;
    for (int s = 1; s < section.GetStaffCount(); ++s) {
        const int layers = section.Staff(s).lastLayer + 1;
        for (int l = 0; l < layers; ++l) {
            // The layer's heads are the ones drawn in the symbol colour.
            section.Staff(s).currentLayer = l;
            // Drawn again for every layer, because the current layer decides which heads are in
            // the symbol colour.
            const auto dc = Record(*view);
            const PageLine& line = *view->CurrentPageLine;
            int top = 0;
            // The list of tops ends with a 0. Staves are looked up by index, since an entry's
            // place on the page line need not be its staff number.
            for (size_t i = 0; line.StaffTopY[i] != 0; ++i) {
                if (line.StaffIndex[i] == s)
                    top = line.StaffTopY[i];
            }
            std::vector<QPoint> heads;
            for (const DrawnText& t : dc->Texts()) {
                if (t.color == kBlack && Font(t.font).IsMusicFont())
                    heads.push_back(t.at);
            }
            std::vector<std::pair<QPoint, QPoint>> ties = DrawnTies(*dc);
            // On the side the import chose away from the other voice: over or under. A tie to a head
            // set beside another voice's chord stops before that chord.
            int side = 0;
            // Both this and side are read by the lambda through its references, so they must be
            // set for a span before near is called for it.
            int reach = 0;
            // Tells whether a tie's end belongs to a head at height y. With dx 1 the end lies
            // right of the head by at most one and a half pitches; with dx -1 it lies left of it
            // by at most reach. It must also stand off the head on the chosen side by no more than
            // one pitch. For p = -100 and side 1, that is 1 to 100 above and, at the start, 1 to
            // 150 to the right.
            const auto near = [&](QPoint end, int y, int dx) {
                return std::any_of(heads.begin(), heads.end(), [&](QPoint h) {
                    const int across = dx > 0 ? end.x() - h.x() : h.x() - end.x();
                    return h.y() == y && across > 0 && across <= (dx > 0 ? 3 * -p / 2 : reach)
                           && (end.y() - y) * side > 0 && (end.y() - y) * side <= -p;
                });
            };
            // Stops early so that the measure after b, into which a tie may run, still comes
            // before LastMeasure.
            for (int b = line.FirstMeasure; b + 1 < line.LastMeasure; ++b) {
                const CBar& bar = section.BarAt(s, l, b);
                for (int i = 0; i < bar.GetSpanCount(); ++i) {
                    const BarSpan& span = bar.SpanAt(i);
                    // Only spans from one column to the next are looked at; a longer slur joins
                    // heads that are not neighbours.
                    if ((span.kind != SpanKind::Slur && span.kind != SpanKind::SlurOtherSide) || span.ColumnCount() != 1)
                        continue;
                    // Half a pitch for each position: with a top of -1000 and p = -100, position 4
                    // gives -1200.
                    const int y = top + span.StartPosition() * p / 2;
                    side = span.kind == SpanKind::Slur ? 1 : -1;
                    // A tie from the last column ends on the first column of the next measure,
                    // otherwise on the column after its start.
                    const bool intoNextBar = span.StartColumn() == bar.GetLastColumn();
                    const int endBar = intoNextBar ? b + 1 : b;
                    const int endColumn = intoNextBar ? 0 : span.StartColumn() + 1;
                    const bool beside = LayerSeconds::Shift(section, s, l, endBar, endColumn,
                                                            MeasureDrawingRules::ClefInForce(section, s, l, endBar),
                                                            -p, p) > 0;
                    // For p = -100 the tie may end up to 600 before a head that is shifted aside,
                    // but only 150 before one in its usual place.
                    reach = beside ? kBesideReach * -p : 3 * -p / 2;
                    const auto tie = std::find_if(ties.begin(), ties.end(), [&](const auto& t) {
                        return near(t.first, y, 1) && near(t.second, y, -1);
                    });
                    EXPECT_NE(tie, ties.end()) << "staff " << s + 1 << ", layer " << l + 1 << ", measure " << b + 1
                                               << ": the tie of the note on line " << span.StartPosition();
                    // Each curve may serve one span only. Left in the list, it could also answer
                    // for a second tie that was never drawn.
                    if (tie != ties.end())
                        ties.erase(tie);
                    ++checked;
                }
            }
        }
    }
    // Guards against a test that passes because the loops found no ties to look at.
    EXPECT_GE(checked, 4);
}
} // namespace
