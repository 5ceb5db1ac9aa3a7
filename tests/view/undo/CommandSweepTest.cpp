// Every command the edit view handles, run as the menus, the keys and the context menu run it, on
// documents as they were read, at the first column, in a staff-notation staff, in the last measure
// and with measures selected: what a command changes is one undo step, which Undo takes back and
// Redo brings again exactly, and marks the document modified; looking at the pages or at another
// place after it keeps it; a command that changes nothing leaves no step and no mark; a dialog
// answered Cancel changes nothing, and an option dialog answered OK as it shows stores nothing;
// each field of every dialog changed in turn is one undo step (or none where it is not the
// document's), and the dialog answered again as it showed before gives the document back; a
// command the view reports disabled changes nothing when it is called all the same; and random
// chains of commands, their dialogs answered with real changes, undo and redo through each of
// their states, no step empty and the modified mark right at each.
#include "RealDialogAnswers.h"
#include "UndoMusic.h"
#include "view/EditingFixture.h"
#include "view/ScriptedStaffTunings.h"
#include "view/playback/RecordingOutputDevices.h"

#include "dialogs/base/CommandIds.h"
#include "midi/import/MidiImport.h"
#include "model/sections/StaffAttributes.h"
#include "platform/services/ReportedCall.h"
#include "view/UpdateHint.h"
#include "view/input/EditCaret.h"

#include <QImage>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// The undo mechanism itself is what the sweep checks.
const std::set<int> kLeftOut = {ID_EDIT_UNDO, ID_EDIT_REDO};

// The switches: each runs alone, and is turned back before the next command.
const std::set<int> kSwitches = {
    ID_EDIT_LYRICS,          ID_VIEW_MEASURE_ATTRIBUTES,  ID_VIEW_NOTE_ATTRIBUTES,   ID_OPTIONS_PAGE_EDITING_MODE,
    ID_OPTIONS_FULL_PAGE_VIEW, ID_OPTIONS_FULL_WIDTH_VIEW, ID_EDIT_REPLACE_NOTES,     ID_EDIT_AUTO_REBEAM,
    ID_VIEW_HIDDEN_NOTES,    ID_VIEW_HIGHLIGHT_LAYER,     ID_EDIT_COLORED_TAB_SIGNS, ID_EDIT_AUTO_VERIFY,
    ID_OPTIONS_PLAY_REPEATS, ID_OPTIONS_CONTINUOUS_REPEAT, ID_OPTIONS_PLAY_SECTIONS_IN_SEQUENCE,
    ID_EDIT_MEASURE_DISPLACEMENT,
};
const std::set<int> kTextEditors = {ID_EDIT_COVER_PAGE, ID_EDIT_TEXT_AT_BEGINNING, ID_EDIT_TEXT_AT_END,
                                    ID_EDIT_PREFACE,    ID_EDIT_POSTSCRIPT,        ID_EDIT_TABLE_OF_CONTENTS};

// Commands of the whole document, whatever the caret: they run at the first place only.
const std::set<int> kDocumentCommands = {
    ID_FILE_PRINT,           ID_FILE_PRINT_DIRECT,         ID_FILE_PRINT_PREVIEW,   ID_FILE_PAGE_SETUP,
    ID_FILE_PRINT_SETUP,     ID_OPTIONS_PAGE_LAYOUT,       ID_OPTIONS_FONTS,        ID_OPTIONS_WINDOW_COLOURS,
    ID_OPTIONS_PAPER_BACKGROUND, ID_OPTIONS_MIDI_DEVICE,   ID_EDIT_COVER_PAGE,      ID_EDIT_PREFACE,
    ID_EDIT_POSTSCRIPT,      ID_EDIT_TABLE_OF_CONTENTS,    ID_EDIT_INSERT_FILE,     ID_EDIT_COPY_SECTIONS_NEW_DOCUMENT,
    ID_EDIT_REORDER_SECTIONS, ID_OPTIONS_PLAY_REPEATS,     ID_OPTIONS_PLAY_SECTIONS_IN_SEQUENCE,
    ID_OPTIONS_CONTINUOUS_REPEAT, ID_OPTIONS_ALTERNATIVE_SYMBOLS, ID_VIEW_ENLARGE_EDIT_FONT, ID_VIEW_REDUCE_EDIT_FONT,
};

// Commands whose dialogs answered OK as they show change nothing: they only set what the dialog
// shows.
const std::set<int> kOptionDialogs = {
    ID_OPTIONS_SECTION,          ID_OPTIONS_PAGE_LAYOUT,    ID_OPTIONS_NOTATION_STYLE, ID_OPTIONS_FONTS,
    ID_OPTIONS_ALTERNATIVE_SYMBOLS, ID_OPTIONS_MIDI,        ID_OPTIONS_MIDI_DEVICE,    ID_MIDI_TEMPO,
    ID_FILE_PAGE_SETUP,          ID_FILE_PRINT_SETUP,       ID_OPTIONS_PAPER_BACKGROUND, ID_OPTIONS_WINDOW_COLOURS,
    ID_EDIT_SECTION_ANNOTATIONS, ID_EDIT_TRANSPOSE_SECTION, ID_EDIT_TRANSPOSE_STAFF,   ID_EDIT_GROUP_STAVES,
    ID_EDIT_REORDER_SECTIONS,    ID_TRANSCRIBE_CHANGE_INSTRUMENT,
};

// What a user does after an edit only to look at it: the end of the section, page editing mode,
// the print preview, the section shown chosen again, the printed pages. Each looks after one
// command's change in turn.
const int kLooks[] = {ID_GO_TO_END, ID_OPTIONS_PAGE_EDITING_MODE, ID_FILE_PRINT_PREVIEW, ID_VIEW_GO_TO_SECTION,
                      ID_FILE_PRINT};

// Commands the random chains leave out: they print or make documents of their own, which takes
// long and leaves this document as it is.
const std::set<int> kNotChained = {ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW,
                                   ID_EDIT_COPY_SECTIONS_NEW_DOCUMENT, ID_FILE_EXTRACT_PARTS,
                                   ID_FILE_SAVE_AS_META_FILE, ID_EDIT_COPY_TO_CLIPBOARD};
constexpr int kChainsPerDocument = 10;
// The answers of OK each dialog has for one command: a sheet asked again and again (the tunings of
// a staff whose notes do not fit) is given up with Cancel.
constexpr int kDialogAnswers = 3;
constexpr int kShortestChain = 2;
constexpr int kLongestChain = 6;

// A document, as it is read.
struct SweepDocument {
    const char* name;
    std::function<std::unique_ptr<CVelmaroDoc>()> open;
};

// Where the caret stands when a command runs, with or without a selection of measures.
struct Place {
    const char* name;
    int section = 0;
    int staff = 0;
    int measure = 0;
    int column = 0;
    bool selection = false;
};

std::unique_ptr<CVelmaroDoc> OpenFile(const char* file)
{
    auto doc = std::make_unique<CVelmaroDoc>();
    EXPECT_TRUE(doc->OnOpenDocument(QStringLiteral(VELMARO_TEST_DATA "/") + QLatin1StringView(file)));
    doc->SetModifiedFlag(false);
    return doc;
}

const SweepDocument kDocuments[] = {
    {"a ten-course French piece", [] { return OpenFile("ten-course.qv3"); }},
    {"a book of tablature and staff notation with lyrics, continuo and three sections",
     [] { return OpenFile("rich-book.qv3"); }},
    {"a one-section song", [] { return OpenFile("pavana.qv3"); }},
    {"a French chord with a fingering dot", [] { return OpenFile("fingered-french.qv3"); }},
    {"a new document", [] { return NewDocument(1); }},
};

// Whether two archives hold the same music: the same bytes, or bytes that differ only in what the
// layouts compute each time (LaidOutValues), which the measure layout computes again as the window
// shows the music and the page layout as it lays out pages.
::testing::AssertionResult Same(const QByteArray& found, const QByteArray& wanted)
{
    return found == wanted ? ::testing::AssertionSuccess() : SameMusic(found, wanted);
}

// What the document holds, how many steps Undo can take back, and the modified flag.
struct State {
    QByteArray bytes;
    int steps = 0;
    bool modified = false;
};

struct CommandSweep : EditingFixture {
    std::shared_ptr<RecordingOutputDevices::Shared> out = std::make_shared<RecordingOutputDevices::Shared>();
    ScopedMidiOutputDevices devices{std::make_unique<RecordingOutputDevices>(out)};
    QTemporaryDir folder;
    QString picture;
    std::unique_ptr<InstrumentTuningSheet> previousSheet;
    std::unique_ptr<MidiImporter> previousImport;
    TuningScript tunings;
    AnsweredDialogs answered{*dialogs.operator->(), tunings};
    CVelmaroView* view = nullptr;
    const SweepDocument* document = nullptr;
    std::map<const SweepDocument*, QByteArray> asRead;
    // The document as each command finds it, and its music without the laid-out values.
    State start;
    QByteArray startMusic;
    std::vector<int> startLayoutMarks;
    int startPageMode = 0;
    // Whether each switch was ticked when the document opened.
    std::map<int, std::optional<bool>> startSwitches;
    // The look that follows the next change.
    size_t nextLook = 0;
    // The real changes that were made somewhere.
    std::set<std::string> changesMade;

    void SetUp() override
    {
        // A MIDI port besides the synthesizer, for the MIDI Device dialog to offer.
        out->ports = {QStringLiteral("Sweep Port")};
        picture = folder.filePath(QStringLiteral("picture.png"));
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(image.save(picture));
        previousSheet = InstrumentTuningSheet::Install(std::make_unique<ScriptedStaffTunings>(
            [this](std::vector<StaffTuning> shown) { return tunings.Answer(shown); }));
        previousImport = MidiImporter::Install(std::make_unique<MidiFileImport>());
        dialogs->boxes.offered = true;
    }
    void TearDown() override
    {
        MidiImporter::Install(std::move(previousImport));
        InstrumentTuningSheet::Install(std::move(previousSheet));
    }

    // The document as it was read, in a window as the user opens it: read from its file once, and
    // then from a copy of what that read, which holds the same.
    void OpenDocument(const SweepDocument& d)
    {
        document = &d;
        auto [read, first] = asRead.try_emplace(&d);
        std::unique_ptr<CVelmaroDoc> doc = first ? d.open() : ReadDocument(read->second);
        if (first)
            read->second = Bytes(*doc);
        view = Open(std::move(doc));
        // Nothing checked here is drawn: the window is not painted between the commands.
        view->setUpdatesEnabled(false);
        // Printing goes into a PDF file beside the document.
        Doc().SetPathName(folder.filePath(QStringLiteral("sweep.qv3")));
        startPageMode = view->PageMode;
        startSwitches.clear();
        for (const int id : kSwitches) {
            CommandUpdate update(id);
            view->OnUpdateCmdUI(update);
            startSwitches[id] = update.Checked();
        }
        TakeStart();
    }
    // The document as the next commands find it.
    void TakeStart()
    {
        view->DiscardUndoHistory();
        Doc().SetModifiedFlag(false);
        start = Now();
        startMusic = Bytes(*Music(start.bytes));
        startLayoutMarks = LayoutMarks();
    }
    // Every section's mark that its pages are laid out.
    std::vector<int> LayoutMarks()
    {
        std::vector<int> marks;
        for (int s = 0; s <= Doc().GetLastSectionIndex(); ++s)
            marks.push_back(Doc().GetSection(s).layoutValid);
        return marks;
    }
    // Whether the document holds the music it started with.
    ::testing::AssertionResult AsStarted(const QByteArray& bytes) const
    {
        if (bytes == start.bytes || Bytes(*Music(bytes)) == startMusic)
            return ::testing::AssertionSuccess();
        return SameMusic(bytes, start.bytes);
    }
    // Whether the view offers the command here: a command without an update handler always is.
    bool Offered(int id) const
    {
        CommandUpdate update(id);
        return !view->OnUpdateCmdUI(update) || update.IsEnabled();
    }

    // Every dialog answers OK with the values it shows; those that ask for a file get one.
    void AnswerOk()
    {
        ScriptedViewDialogs& d = *dialogs.operator->();
        for (int i = 0; i < kDialogAnswers; ++i) {
            for (const DialogAnswers& dialog : AllDialogAnswers())
                dialog.asShown(answered);
            d.insertFiles.answers.push_back(QStringList{QStringLiteral(VELMARO_TEST_DATA "/pavana.qv3")});
            d.printToFile.answers.push_back(folder.filePath(QStringLiteral("printed.pdf")));
            d.printSelection.answers.push_back(std::function<void(CVelmaroDoc&)>([](CVelmaroDoc&) {}));
            d.staffPictureFile.answers.push_back(picture);
            d.selectionPictureFile.answers.push_back(folder.filePath(QStringLiteral("selection.svg")));
        }
    }
    // Every dialog answers Cancel.
    void AnswerCancel()
    {
        ForEachScript([](auto& script) { script.answers.clear(); });
    }
    // How many dialogs with a Cancel were opened so far: the transcription's options and the
    // window colours have none.
    int Asked()
    {
        ScriptedViewDialogs& d = *dialogs.operator->();
        size_t asked = 0;
        ForEachScript([&](auto& script) { asked += script.asked.size(); });
        return int(asked - d.transcriptionOptions.asked.size() - d.editWindowColours.asked.size());
    }
    template <class F>
    void ForEachScript(F f)
    {
        ScriptedViewDialogs& d = *dialogs.operator->();
        f(d.paperBackground), f(d.printerSetup), f(d.insertFiles), f(d.pageSetup), f(d.print), f(d.printToFile);
        f(d.previewSectionOptions), f(d.printSelection), f(d.transposeSteps), f(d.transcriptionOptions);
        f(d.sectionAnnotations), f(d.sectionOptions), f(d.newSection), f(d.pageLayout), f(d.notationStyles);
        f(d.fonts), f(d.alternativeLetters), f(d.verificationMeter), f(d.staffPictureFile), f(d.selectionPictureFile);
        f(d.groupStaves), f(d.barSelection), f(d.reorderSections), f(d.selectSections), f(d.midiDevice);
        f(d.midiTempo), f(d.midiOptions), f(d.goToMeasure), f(d.goToSection), f(d.editWindowColours), f(tunings);
    }
    // How often each dialog of AllDialogAnswers was opened so far.
    std::vector<size_t> Opened() const
    {
        std::vector<size_t> opened;
        for (const DialogAnswers& dialog : AllDialogAnswers())
            opened.push_back(dialog.opened(answered));
        return opened;
    }

    // The places of the caret on the open document: the first column, a staff-notation staff (else
    // the last staff) in a middle measure, the last measure of the last section, and the first
    // column with the first two measures of every staff selected.
    std::vector<Place> Places()
    {
        CVelmaroDoc& doc = Doc();
        Place middle{"a staff-notation staff in a middle measure"};
        middle.staff = doc.GetSection(0).GetLastStaffIndex();
        bool found = false;
        for (int s = 0; s <= doc.GetLastSectionIndex() && !found; ++s) {
            const CPiece& section = doc.GetSection(s);
            for (int staff = 0; staff < section.GetStaffCount() && !found; ++staff) {
                found = StaffAttributes::IsStaffNotation(section.Staff(staff).attributes);
                if (found) {
                    middle.section = s;
                    middle.staff = staff;
                }
            }
        }
        CPiece& shown = doc.GetSection(middle.section);
        middle.measure = shown.GetLastBarIndex() / 2;
        middle.column = shown.BarAt(middle.staff, 0, middle.measure).GetLastColumn() / 2;
        Place last{"the last measure"};
        last.section = doc.GetLastSectionIndex();
        last.measure = doc.GetSection(last.section).GetLastBarIndex();
        Place selected{"the first column with measures selected"};
        selected.selection = true;
        // A place that is another's (a document of one measure) is visited once.
        std::vector<Place> places;
        for (const Place& place : {Place{"the first column"}, middle, last, selected}) {
            const auto same = [&](const Place& other) {
                return other.section == place.section && other.staff == place.staff && other.measure == place.measure
                       && other.column == place.column && other.selection == place.selection;
            };
            if (std::none_of(places.begin(), places.end(), same))
                places.push_back(place);
        }
        return places;
    }

    // Puts the caret at the place as a click there does, after going to its section: which only
    // looks, and changes nothing (else it fails once, and the commands start from what it left).
    void PutCaret(const Place& place)
    {
        if (view->EditCaret.Section != place.section) {
            view->GoToSection(place.section, 1, 1);
            if (const ::testing::AssertionResult kept = AsStarted(Bytes(Doc())); !kept) {
                ADD_FAILURE() << document->name << ": going to section " << place.section
                              << " changed the document: " << kept.message();
                TakeStart();
            }
        }
        CPiece& section = *view->CurrentSection;
        const int column = std::min(place.column, section.BarAt(place.staff, 0, place.measure).GetColumnCount());
        const int line = EditCaret::StartLine(section.GetStaffKind(place.staff));
        MeasureSelection selection;
        if (place.selection)
            selection = {0, std::min(1, section.GetLastBarIndex()), 0, section.GetLastStaffIndex(), -1};
        const EditCaret& caret = view->EditCaret;
        const bool there = caret.Staff == place.staff && caret.Measure == place.measure && caret.Column == column
                           && caret.Line == line && section.GetCurrentLayer() == 0;
        const MeasureSelection& now = view->MeasureSelection;
        if (there && now.FirstMeasure == selection.FirstMeasure && now.LastMeasure == selection.LastMeasure
            && now.FirstStaff == selection.FirstStaff && now.LastStaff == selection.LastStaff && now.Column == -1)
            return;
        ASSERT_TRUE(view->PlaceCaret(place.staff, place.measure, column, line));
        view->MeasureSelection = selection;
        view->UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
    }

    State Now() { return {Bytes(Doc()), UndoSteps(), Doc().IsModified()}; }
    int UndoSteps() const
    {
        int steps = 0;
        for (int i = view->UndoRing.Index; steps < UndoRing::kSlots && view->UndoRing.Streams[size_t(i)].GetLength() > 0;
             i = UndoRing::Previous(i))
            ++steps;
        return steps;
    }

    // Runs a command as its menu item or key does, a failure reported as the menus report it;
    // called on a disabled command with `force`. What the command opens that stays (a text
    // editor, a print preview, a playback) is closed again, a hidden staff shown again.
    void RunCommand(int id, bool force)
    {
        RunReported([&] {
            if (force)
                view->OnCmdMsg(id);
            else
                view->RunIfEnabled(id);
        });
        if (kTextEditors.count(id))
            view->CloseTextEditor();
        if (id == ID_VIEW_HIDE_STAFF)
            view->RunIfEnabled(ID_VIEW_SHOW_ALL_STAVES);
        if (id == ID_PLAY)
            view->RunIfEnabled(ID_STOP);
        if (id == ID_FILE_PRINT_PREVIEW && view->PreviewActive)
            view->OnEndPrintPreview();
    }

    // The view as each command finds it: no window of an earlier command open, every switch as it
    // was, no history, the document unmodified; reopened when a command left its music changed.
    void Reset()
    {
        AnswerCancel();
        view->CloseTextEditor();
        view->CloseMeasureBox();
        view->CloseNoteBox();
        if (view->PreviewActive)
            view->OnEndPrintPreview();
        view->RunIfEnabled(ID_STOP);
        for (const auto& [id, ticked] : startSwitches) {
            CommandUpdate update(id);
            view->OnUpdateCmdUI(update);
            if (update.Checked() != ticked)
                view->OnCmdMsg(id);
        }
        if (view->LyricsEditor)
            view->RunIfEnabled(ID_EDIT_LYRICS);
        if (view->PageMode != startPageMode)
            view->OnCmdMsg(ID_OPTIONS_PAGE_EDITING_MODE);
        for (int s = 0; s <= Doc().GetLastSectionIndex(); ++s) {
            CPiece& section = Doc().GetSection(s);
            for (int staff = 0; staff < section.GetStaffCount(); ++staff)
                section.SetStaffVisible(staff, true);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A section whose layout is to be done again (a change of paper and back) would place its
        // breaks anew at the next command that lays it out: that command starts from the
        // document as read.
        if (!AsStarted(Bytes(Doc())) || LayoutMarks() != startLayoutMarks)
            OpenDocument(*document);
        view->DiscardUndoHistory();
        Doc().SetModifiedFlag(false);
        messages->messages.clear();
    }

    // The commands the view handles, in the order of their ids.
    std::vector<int> Commands() const
    {
        std::vector<int> ids;
        for (int id = 1; id <= 0xFFFF; ++id) {
            if (view->HasHandler(id) && !kLeftOut.count(id))
                ids.push_back(id);
        }
        return ids;
    }

    // A change from the state `before` to `after`: one undo step that marks the document, which
    // Undo takes back and Redo brings again; none without a change. The document is left as after.
    void CheckStep(const std::string& where, const State& before, const State& after, bool changed)
    {
        if (!changed) {
            EXPECT_EQ(after.steps, before.steps) << where << ": changed nothing, yet made an undo step";
            EXPECT_EQ(after.modified, before.modified) << where << ": changed nothing, yet marked the document";
            return;
        }
        EXPECT_EQ(after.steps, before.steps + 1)
            << where << ": its change is not one undo step (" << SameMusic(after.bytes, before.bytes).message() << ")";
        EXPECT_TRUE(after.modified) << where << ": changed the document without marking it";
        if (after.steps <= before.steps)
            return;
        AnswerCancel();
        view->RestoreUndoState();
        const State undone = Now();
        EXPECT_TRUE(Same(undone.bytes, before.bytes)) << where << ", after Undo";
        EXPECT_EQ(undone.modified, before.modified) << where << ", after Undo";
        view->OnEditRedo();
        EXPECT_TRUE(Same(Bytes(Doc()), after.bytes)) << where << ", after Redo";
        EXPECT_TRUE(Doc().IsModified()) << where << ", after Redo";
    }

    // A user who only looks after a change: the change stays, with its one step, and Undo still
    // takes it back.
    void LookAfterChange(const std::string& where, const State& after)
    {
        const int look = kLooks[nextLook++ % std::size(kLooks)];
        const std::string looked = where + ", then looked at with command " + std::to_string(look);
        AnswerOk();
        dialogs->goToSection.answers.push_front(view->EditCaret.Section);
        RunCommand(look, false);
        AnswerCancel();
        const State seen = Now();
        if (view->PreviewActive)
            view->OnEndPrintPreview();
        if (view->PageMode != startPageMode)
            view->OnCmdMsg(ID_OPTIONS_PAGE_EDITING_MODE);
        // The sweep does not paint, so the look is the first layout after the change: where the
        // change widened a measure, that layout may move a system break forward, which the
        // change's step keeps as it stood; measures the change left to settle otherwise (a clef
        // field no longer needed, a blank column) it settles into that step. The breaks may
        // differ, and what settling does; nothing else.
        // The layout takes a blank column just inserted away again, and the step with it.
        if (SameMusicApartFromBreaks(seen.bytes, start.bytes) && !SameMusicApartFromBreaks(after.bytes, start.bytes)) {
            EXPECT_EQ(seen.steps, after.steps - 1) << looked << ": the look took the change back, its step stayed";
            EXPECT_EQ(seen.modified, start.modified) << looked << ": the change went, its mark stayed";
            return;
        }
        EXPECT_TRUE(SameMusicApartFromBreaks(Settled(seen.bytes), Settled(after.bytes)))
            << looked << ": looking changed the music";
        EXPECT_EQ(seen.steps, after.steps) << looked << ": looking made or took an undo step";
        // Undo gives the document back exactly, breaks included.
        view->RestoreUndoState();
        EXPECT_TRUE(AsStarted(Bytes(Doc()))) << looked << ", after Undo";
    }

    // One command at one place: its checks, then the document as it was; with `realAnswers` also
    // every real change of the dialogs it opens.
    void Sweep(int id, const Place& place, bool realAnswers)
    {
        PutCaret(place);
        const std::string where = std::string(document->name) + ", " + place.name + ", command " + std::to_string(id);
        const bool enabled = Offered(id);
        const State& before = start;
        AnswerOk();
        const int asked = Asked();
        const std::vector<size_t> openedBefore = Opened();
        RunCommand(id, !enabled);
        const bool dialogShown = Asked() != asked;
        const std::vector<size_t> opened = Opened();
        const bool dialogOpened = Opened() != openedBefore;
        const State after = Now();
        const bool changed = !AsStarted(after.bytes);
        if (!enabled) {
            EXPECT_FALSE(changed) << where << ": disabled, yet it changed the document";
            EXPECT_EQ(after.steps, before.steps) << where << ": disabled, yet it made an undo step";
            EXPECT_EQ(after.modified, before.modified) << where << ": disabled, yet it marked the document";
            if (changed || after.steps != before.steps || after.modified != before.modified)
                Reset();
            return;
        }
        if (kOptionDialogs.count(id)) {
            EXPECT_FALSE(changed) << where << ": OK on what its dialogs showed changed the document";
        }
        CheckStep(where, before, after, changed);
        if (changed && after.steps == before.steps + 1)
            LookAfterChange(where, after);
        Reset();
        if (dialogShown) {
            // The same with every dialog cancelled.
            PutCaret(place);
            const State again = Now();
            RunCommand(id, false);
            const State cancelled = Now();
            EXPECT_TRUE(AsStarted(cancelled.bytes)) << where << ", cancelled";
            EXPECT_EQ(cancelled.steps, again.steps) << where << ", cancelled: an undo step";
            EXPECT_EQ(cancelled.modified, again.modified) << where << ", cancelled: marked modified";
            Reset();
        }
        if (!realAnswers || !dialogOpened)
            return;
        for (size_t i = 0; i < opened.size(); ++i) {
            if (opened[i] == openedBefore[i])
                continue;
            for (const RealChange& change : AllDialogAnswers()[i].changes)
                SweepChange(id, place, AllDialogAnswers()[i], change, where);
        }
    }

    // One real change of a dialog that a command opens: what it must store, as one step, and the
    // way back (the dialog answered with what it showed first) gives the document back.
    void SweepChange(int id, const Place& place, const DialogAnswers& dialog, const RealChange& change,
                     const std::string& command)
    {
        PutCaret(place);
        const std::string where = command + ", " + change.name;
        AnswerOk();
        const size_t shownAt = dialog.opened(answered);
        answered.section = view->CurrentSection;
        if (!change.queue(answered)) {
            Reset();
            return;
        }
        RunCommand(id, false);
        AnswerCancel();
        if (dialog.opened(answered) == shownAt) {
            ADD_FAILURE() << where << ": the dialog did not open again";
            Reset();
            return;
        }
        changesMade.insert(change.name);
        const State after = Now();
        const bool changed = !AsStarted(after.bytes);
        if (change.stores == Stores::Document) {
            EXPECT_TRUE(changed) << where << ": the change stored nothing";
        }
        if (change.stores == Stores::Nothing) {
            EXPECT_FALSE(changed) << where << ": the change is not the document's, yet it changed it";
        }
        CheckStep(where, start, after, changed);
        if (dialog.shownBefore && change.wayBack) {
            AnswerOk();
            dialog.shownBefore(answered, shownAt);
            RunCommand(id, false);
            AnswerCancel();
            EXPECT_TRUE(AsStarted(Bytes(Doc()))) << where << ", and back: not the document as it was";
        }
        Reset();
    }
};

TEST_F(CommandSweep, EveryCommandIsOneUndoStepOrNone)
{
    for (const SweepDocument& d : kDocuments) {
        OpenDocument(d);
        const std::vector<int> commands = Commands();
        const std::vector<Place> places = Places();
        for (size_t p = 0; p < places.size(); ++p) {
            for (const int id : commands) {
                if (p > 0 && kDocumentCommands.count(id))
                    continue;
                Sweep(id, places[p], p == 0);
            }
        }
    }
    for (const DialogAnswers& dialog : AllDialogAnswers()) {
        EXPECT_GT(dialog.opened(answered), 0U) << dialog.name << ": no command opened it";
        for (const RealChange& change : dialog.changes)
            EXPECT_TRUE(changesMade.count(change.name)) << change.name << ": made nowhere";
    }
}

// Random chains of two to six commands, each enabled where it runs and its dialogs answered with
// one of their real changes or OK as they show: each step holds a change and marks the document,
// a command without a step changes neither; Undo, as many times as the chain made steps, gives
// back each state before a step, and Redo as many times each state after one, the document
// unmodified only as it started.
TEST_F(CommandSweep, RandomChainsUndoAndRedoThroughEachState)
{
    std::mt19937 random(92);
    const auto pick = [&](size_t count) { return size_t(random() % unsigned(count)); };
    for (const SweepDocument& d : kDocuments) {
        OpenDocument(d);
        std::vector<int> commands;
        for (const int id : Commands()) {
            if (!kNotChained.count(id))
                commands.push_back(id);
        }
        const std::vector<Place> places = Places();
        for (int chain = 0; chain < kChainsPerDocument; ++chain) {
            PutCaret(places[pick(places.size())]);
            const int length = kShortestChain + int(pick(size_t(kLongestChain - kShortestChain + 1)));
            std::vector<QByteArray> states{Bytes(Doc())};
            std::string trail = std::string(d.name) + ", chain " + std::to_string(chain) + ":";
            for (int i = 0; i < length; ++i) {
                std::vector<int> enabled;
                for (const int id : commands) {
                    if (Offered(id))
                        enabled.push_back(id);
                }
                const int id = enabled[pick(enabled.size())];
                trail += " " + std::to_string(id);
                const int steps = UndoSteps();
                const bool modified = Doc().IsModified();
                AnswerOk();
                // The changes that stay with the document; the program's settings would outlive the chain.
                for (const DialogAnswers& dialog : AllDialogAnswers()) {
                    if (const size_t n = dialog.changes.size(); n > 0 && pick(2) == 0) {
                        const RealChange& change = dialog.changes[pick(n)];
                        answered.section = view->CurrentSection;
                        if (change.stores != Stores::Nothing && change.queue(answered))
                            trail += " (" + change.name + ")";
                    }
                }
                RunCommand(id, false);
                AnswerCancel();
                const QByteArray now = Bytes(Doc());
                if (UndoSteps() < steps && states.size() > 1 && Same(now, states[states.size() - 2])) {
                    // The layout took a blank column an earlier step inserted away, and the step with it.
                    states.pop_back();
                    EXPECT_EQ(Doc().IsModified(), states.size() > 1) << trail << ": the modified mark of the step that went";
                } else if (UndoSteps() > steps) {
                    EXPECT_FALSE(Same(now, states.back())) << trail << ": an undo step that changed nothing";
                    EXPECT_TRUE(Doc().IsModified()) << trail << ": a step that left the document unmarked";
                    states.push_back(now);
                } else {
                    EXPECT_TRUE(Same(now, states.back())) << trail << ": a change without a step";
                    EXPECT_EQ(Doc().IsModified(), modified) << trail << ": the modified mark changed without a step";
                }
            }
            for (size_t k = states.size() - 1; k > 0; --k) {
                view->RestoreUndoState();
                EXPECT_TRUE(Same(Bytes(Doc()), states[k - 1])) << trail << ", Undo to state " << k - 1;
                EXPECT_EQ(Doc().IsModified(), k > 1) << trail << ", the modified mark after Undo to state " << k - 1;
            }
            for (size_t k = 1; k < states.size(); ++k) {
                view->OnEditRedo();
                EXPECT_TRUE(Same(Bytes(Doc()), states[k])) << trail << ", Redo to state " << k;
                EXPECT_TRUE(Doc().IsModified()) << trail << ", the modified mark after Redo to state " << k;
            }
            for (size_t k = states.size() - 1; k > 0; --k)
                view->RestoreUndoState();
            Reset();
        }
    }
}

} // namespace
