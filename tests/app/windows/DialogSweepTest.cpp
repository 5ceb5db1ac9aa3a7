// Every dialog and option sheet that a document window's menus and keys open, as the program opens
// it, on three documents at their places of the caret, and the print preview's sheets: each
// answered OK as it shows, its pages looked at, stores nothing (no change but what the layouts
// compute each time, no undo step, no modified mark); where it first comes up, each of its fields
// changed in turn through its controls is one undo step, which Undo takes back and Redo brings
// again exactly (or, where the field is not the document's, changes nothing of it). A dialog of
// the list that does not come up where it applies fails, and so does one that never came up.
// Both attribute boxes on every kind of staff, each page looked at, store nothing either.
#include "DialogUser.h"
#include "app/DocumentFileFixture.h"
#include "view/playback/RecordingOutputDevices.h"

#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/DocumentSession.h"
#include "dialogs/attribute-boxes/AttributeBox.h"
#include "dialogs/base/CommandIds.h"
#include "dialogs/base/OptionSheet.h"
#include "dialogs/measure-attributes/CCustTempo.h"
#include "dialogs/midi/CDialogMIDITempo.h"
#include "dialogs/midi/CMIDIDeviceDialog.h"
#include "dialogs/midi/CMIDIOptPage1.h"
#include "dialogs/page-layout/CMyPageSetupDialog.h"
#include "dialogs/page-layout/CPrintOptPage1.h"
#include "dialogs/page-layout/CPrintOptPage3.h"
#include "dialogs/page-layout/FontChooser.h"
#include "dialogs/page-layout/PageLayoutOptions.h"
#include "dialogs/section-options/CInstrumentTuningSheet.h"
#include "dialogs/section-options/COptsPage2.h"
#include "dialogs/section-options/COptsPage3.h"
#include "dialogs/section-options/COptsPage6.h"
#include "dialogs/small/CAltLetters.h"
#include "dialogs/small/CAnnotationText.h"
#include "dialogs/small/CDialogGoBar.h"
#include "dialogs/small/CDialogGoSection.h"
#include "dialogs/small/CDialogGroupStaff.h"
#include "dialogs/small/CDialogSteps.h"
#include "dialogs/small/CDialogSwapSections.h"
#include "dialogs/small/CPaperDialog.h"
#include "dialogs/small/CTranscriptionOpt.h"
#include "model/document/DocumentStringIds.h"
#include "model/sections/Piece.h"
#include "model/sections/SignsInForce.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/TabFormat.h"
#include "pages/preview/CVelmaroPreview.h"
#include "pages/preview/PreviewCommandIds.h"
#include "platform/files/Archive.h"
#include "platform/files/MemoryFile.h"
#include "platform/gui/desktop/CommandRouter.h"
#include "platform/strings/StringTable.h"
#include "view/CVelmaroView.h"
#include "view/input/EditCaret.h"
#include "view/undo/LaidOutValues.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QSlider>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace DialogUser;

// What a field changed in a dialog stores: the document (one undo step), perhaps the document
// (what the change finds to change where it runs), or nothing of it (the program's settings, the
// view).
enum class Stores { Document, MaybeDocument, Nothing };

// A user's change of one field in an open dialog, before OK.
struct Change {
    using Keeps = std::function<void(const PageLayoutOptions& before, const PageLayoutOptions& after)>;

    Change(const char* name, std::function<void(QWidget&)> act, Stores stores = Stores::Document, Keeps keeps = {})
        : name(name), act(std::move(act)), stores(stores), keeps(std::move(keeps))
    {
    }

    const char* name;
    std::function<void(QWidget& dialog)> act;
    Stores stores;
    // Besides the field, the change keeps the values of Page & Layout Options that this check
    // finds equal (none when empty).
    Keeps keeps;
};

// Where a dialog comes up: its command is enabled there and opens it. Everywhere when empty.
using Applies = std::function<bool(const CVelmaroView&)>;

struct DialogCommand {
    DialogCommand(const char* name, int command, Applies applies, std::vector<Change> changes,
                  Stores asShown = Stores::Nothing)
        : name(name), command(command), applies(std::move(applies)), changes(std::move(changes)), asShown(asShown)
    {
    }

    const char* name;
    int command;
    Applies applies;
    std::vector<Change> changes;
    // What OK as it shows stores: nothing, unless the command changes the document by itself
    // (a transcription, a new section, a verification).
    Stores asShown;
};

bool OnTablature(const CVelmaroView& view)
{
    return view.CurrentSection->GetCurrentStaffKind() == StaffAttributes::Tablature;
}
bool SeveralSections(const CVelmaroView& view) { return view.Document->GetLastSectionIndex() > 0; }
// The alternative letters are offered for French tablature in the program's own font.
bool FrenchInOwnFont(const CVelmaroView& view)
{
    return view.CurrentSection->tabFormat == TabFormat::French
           && view.Document->tablatureFont.faceName == LoadString(IDS_TABLATURE_FONT_FACE);
}
// Verify Measure Length asks for the meter where no measure of the caret's staff up to the caret
// sets one.
bool NoMeterUpToCaret(const CVelmaroView& view)
{
    const CPiece& section = *view.CurrentSection;
    for (int measure = 0; measure <= view.EditCaret.Measure; ++measure) {
        if (SignsInForce::SetsMeter(section.BarAt(view.EditCaret.Staff, 0, measure)))
            return false;
    }
    return true;
}

template <class Dialog>
Dialog* As(QWidget& dialog)
{
    auto* typed = qobject_cast<Dialog*>(&dialog);
    if (!typed)
        ADD_FAILURE() << "another dialog came up: " << dialog.metaObject()->className();
    return typed;
}

// The tabs of a window that shows pages.
QTabWidget* Pages(const QWidget& window)
{
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        if (tabs->isVisible())
            return tabs;
    }
    return nullptr;
}

// Clicks each page's tab in turn, as the user looks at them, and comes back to the first.
void VisitPages(QWidget& window)
{
    QTabWidget* pages = Pages(window);
    if (!pages)
        return;
    QTabBar* tabs = pages->tabBar();
    for (int i = 0; i < pages->count(); ++i) {
        if (!pages->isTabEnabled(i))
            continue;
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
        Settle();
    }
}

// The button that takes what the dialog shows: OK, or the Close of a dialog that changes the
// document itself.
QAbstractButton* OkOf(QWidget& dialog)
{
    if (auto* sheet = qobject_cast<OptionSheet*>(&dialog))
        return sheet->OkButton();
    if (auto* meter = qobject_cast<CCustTempo*>(&dialog))
        return meter->OkButton();
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
        for (const QDialogButtonBox::StandardButton kind : {QDialogButtonBox::Ok, QDialogButtonBox::Close}) {
            if (QPushButton* button = box->button(kind))
                return button;
        }
    }
    return nullptr;
}

// Takes what the dialog shows; a dialog without OK is closed.
void TakeShown(QWidget& dialog)
{
    if (QAbstractButton* ok = OkOf(dialog))
        Click(ok);
    else
        dialog.close();
}

// A number field one step on: the number shown plus `step`, or minus it at `highest`.
void StepNumber(QLineEdit* field, double step, double highest)
{
    if (!field)
        return;
    const double shown = QLocale::c().toDouble(field->text());
    Type(field, QLocale::c().toString(shown + step <= highest ? shown + step : shown - step));
}

// A spin of a page clicked up, or down where up changes nothing.
template <class Page>
void StepSpin(QWidget& dialog, int id, const std::function<int(const Page&)>& value)
{
    Page* page = dialog.findChild<Page*>();
    auto* spin = Find<UpDownControl>(dialog, id);
    if (!page || !spin)
        return;
    const int before = value(*page);
    Step(spin, true);
    if (value(*page) == before)
        Step(spin, false);
}

// The changes of the Styles page, in Section Options and alone.
std::vector<Change> StyleChanges()
{
    return {
        {"another tablature format", [](QWidget& d) { PickAnother(Find<QComboBox>(d, COptsPage2::IDC_TAB_FORMAT)); }},
        {"German tablature in another variant", [](QWidget& d) {
             Pick(Find<QComboBox>(d, COptsPage2::IDC_TAB_FORMAT), COptsPage2::kFormatsBeforeGerman);
             PickAnother(Find<QComboBox>(d, COptsPage2::IDC_GERMAN_VARIANT));
         }},
        {"rhythmic relation", [](QWidget& d) {
             StepSpin<COptsPage2>(d, COptsPage2::IDC_RELATION_SPIN, [](const COptsPage2& p) { return p.Values().rhythmicRelation; });
         }},
        {"tablature style", [](QWidget& d) {
             StepSpin<COptsPage2>(d, COptsPage2::IDC_TAB_STYLE_SPIN, [](const COptsPage2& p) { return p.Values().tabStyle; });
         }},
        {"staff-notation style", [](QWidget& d) {
             StepSpin<COptsPage2>(d, COptsPage2::IDC_MENS_STYLE_SPIN, [](const COptsPage2& p) { return p.Values().mensStyle; });
         }},
    };
}

// The changes of Section Options: its styles, its bars per system, its tunings.
std::vector<Change> SectionOptionsChanges()
{
    std::vector<Change> changes = StyleChanges();
    changes.push_back({"bars per system", [](QWidget& d) {
                           auto* field = Find<QLineEdit>(d, COptsPage3::IDC_BARS_PER_SYSTEM);
                           Type(field, field && field->text() == QStringLiteral("3") ? QStringLiteral("2") : QStringLiteral("3"));
                       }});
    changes.push_back({"another tuning", [](QWidget& d) { PickAnother(Find<QListWidget>(d, COptsPage6::IDC_TUNING_LIST)); },
                       Stores::MaybeDocument});
    changes.push_back({"another tuning, transposed and transcribed", [](QWidget& d) {
                           PickAnother(Find<QListWidget>(d, COptsPage6::IDC_TUNING_LIST));
                           Click(Find<QAbstractButton>(d, COptsPage6::IDC_TRANSPOSE_TRANSCRIBE));
                       }, Stores::MaybeDocument});
    return changes;
}

// A font's size changed in the font chooser that its button opens.
void ResizeFont(QWidget& dialog, int button)
{
    auto* open = Find<QAbstractButton>(dialog, button);
    if (!open)
        return;
    const bool chosen = WhileModal([&] { Click(open); }, [](QWidget& chooser) {
        auto* fonts = As<FontChooser>(chooser);
        if (!fonts)
            return;
        StepNumber(fonts->SizeEdit(), 2, 20);
        TakeShown(chooser);
    });
    if (!chosen)
        ADD_FAILURE() << "the font chooser did not come up";
}

// A change of Page & Layout Options that keeps every value but `field`.
template <class T>
std::function<void(const PageLayoutOptions&, const PageLayoutOptions&)> KeepsAllBut(T PageLayoutOptions::*field)
{
    return [field](const PageLayoutOptions& before, const PageLayoutOptions& after) {
        PageLayoutOptions kept = after;
        kept.*field = before.*field;
        EXPECT_TRUE(kept == before) << "a value besides the one changed changed too";
    };
}

std::vector<Change> FontChanges()
{
    return {
        {"tablature font", [](QWidget& d) { ResizeFont(d, CPrintOptPage3::IDC_TABLATURE_FONT); }},
        {"title font", [](QWidget& d) { ResizeFont(d, CPrintOptPage3::IDC_TITLE_FONT); }},
        {"lyrics font", [](QWidget& d) { ResizeFont(d, CPrintOptPage3::IDC_LYRICS_FONT); }},
        {"staff notation bold", [](QWidget& d) { Click(Find<QAbstractButton>(d, CPrintOptPage3::IDC_NOTATION_BOLD)); }},
    };
}

std::vector<Change> PageLayoutChanges()
{
    std::vector<Change> changes = {
        {"systems per page", [](QWidget& d) { StepNumber(Find<QLineEdit>(d, CPrintOptPage1::IDC_SYSTEMS_PER_PAGE), 1, 16); },
         Stores::Document, KeepsAllBut(&PageLayoutOptions::systemsPerPage)},
        {"note spacing", [](QWidget& d) { StepNumber(Find<QLineEdit>(d, CPrintOptPage1::IDC_NOTE_SPACING), 10, 200); },
         Stores::Document, KeepsAllBut(&PageLayoutOptions::noteSpacing)},
        {"gap between systems", [](QWidget& d) { StepNumber(Find<QLineEdit>(d, CPrintOptPage1::IDC_GAP_BETWEEN_SYSTEMS), 0.5, 10); },
         Stores::Document, KeepsAllBut(&PageLayoutOptions::gapBetweenSystems)},
    };
    for (Change& change : FontChanges())
        changes.push_back(std::move(change));
    return changes;
}

std::vector<Change> PageSetupChanges()
{
    return {
        {"paper", [](QWidget& d) { PickAnother(Find<QComboBox>(d, CMyPageSetupDialog::IDC_PAPER_SIZE)); }},
        {"orientation", [](QWidget& d) {
             auto* portrait = Find<QRadioButton>(d, CMyPageSetupDialog::IDC_PORTRAIT);
             Click(portrait && portrait->isChecked() ? Find<QRadioButton>(d, CMyPageSetupDialog::IDC_LANDSCAPE) : portrait);
         }},
        {"left margin", [](QWidget& d) { StepNumber(Find<QLineEdit>(d, CMyPageSetupDialog::IDC_LEFT_MARGIN), 5, 40); }},
        {"top margin", [](QWidget& d) { StepNumber(Find<QLineEdit>(d, CMyPageSetupDialog::IDC_TOP_MARGIN), 5, 40); }},
        {"lateral margins switched",
         [](QWidget& d) { Click(Find<QAbstractButton>(d, CMyPageSetupDialog::IDC_SWITCH_LATERAL_MARGINS)); }},
    };
}

std::vector<Change> MidiOptionsChanges()
{
    // Each change works on the sheet's page, when the dialog is that sheet.
    const auto onPage = [](std::function<void(CMIDIOptPage1&)> change) {
        return [change](QWidget& d) {
            if (CMIDIOptPage1* p = As<CMIDIOptPage1>(d))
                change(*p);
        };
    };
    return {
        {"channel", onPage([](CMIDIOptPage1& p) { StepNumber(p.Channel(), 1, 16); })},
        {"program", onPage([](CMIDIOptPage1& p) { PickAnother(p.Program()); })},
        {"bank", onPage([](CMIDIOptPage1& p) { PickAnother(p.Bank()); })},
        {"transposition", onPage([](CMIDIOptPage1& p) { PickAnother(p.Pitch()); })},
        {"pan", onPage([](CMIDIOptPage1& p) {
             p.Pan()->setFocus();
             QTest::keyClick(p.Pan(), p.Pan()->value() < p.Pan()->maximum() ? Qt::Key_PageUp : Qt::Key_PageDown);
         })},
        {"tempo", onPage([](CMIDIOptPage1& p) { StepNumber(p.Tempo(), 12, 350); })},
        {"beat unit", onPage([](CMIDIOptPage1& p) { PickAnother(p.Beat()); })},
        {"volume", onPage([](CMIDIOptPage1& p) {
             p.Volume()->setFocus();
             QTest::keyClick(p.Volume(), p.Volume()->value() > p.Volume()->minimum() ? Qt::Key_PageDown : Qt::Key_PageUp);
         }), Stores::Nothing},
    };
}

// A transposition up and one down, in half steps picked from the list (which runs from the
// highest down); nothing to transpose is no change.
std::vector<Change> TransposeChanges()
{
    const auto by = [](int halfSteps) {
        return [halfSteps](QWidget& d) {
            if (auto* steps = As<CDialogSteps>(d))
                Pick(steps->HalfSteps(), CDialogSteps::kNoTransposition - halfSteps);
        };
    };
    return {{"up", by(2), Stores::MaybeDocument}, {"down", by(-3), Stores::MaybeDocument}};
}

const std::vector<DialogCommand>& Dialogs()
{
    static const std::vector<DialogCommand> dialogs = {
        {"MIDI Options (F4)", ID_OPTIONS_MIDI, {}, MidiOptionsChanges()},
        {"Section Options (F5)", ID_OPTIONS_SECTION, {}, SectionOptionsChanges()},
        {"Page & Layout Options (F6)", ID_OPTIONS_PAGE_LAYOUT, {}, PageLayoutChanges()},
        {"Tablature & Notation Style (F7)", ID_OPTIONS_NOTATION_STYLE, {}, StyleChanges()},
        {"Fonts (F8)", ID_OPTIONS_FONTS, {}, FontChanges()},
        {"Alternative Tablature symbols (F9)", ID_OPTIONS_ALTERNATIVE_SYMBOLS, FrenchInOwnFont,
         {{"a letter's shape", [](QWidget& d) { Click(Find<QAbstractButton>(d, CAltLetters::kBoxIds.front())); }},
          {"another letter's shape", [](QWidget& d) { Click(Find<QAbstractButton>(d, CAltLetters::kBoxIds.back())); }}}},
        {"Page Setup", ID_FILE_PAGE_SETUP, {}, PageSetupChanges()},
        {"Printer Setup", ID_FILE_PRINT_SETUP, {},
         {{"orientation", [](QWidget& d) {
               auto* portrait = Find<QRadioButton>(d, CMyPageSetupDialog::IDC_PORTRAIT);
               Click(portrait && portrait->isChecked() ? Find<QRadioButton>(d, CMyPageSetupDialog::IDC_LANDSCAPE) : portrait);
           }, Stores::MaybeDocument}}},
        {"MIDI Tempo", ID_MIDI_TEMPO, {},
         {{"tempo", [](QWidget& d) {
               if (auto* tempo = As<CDialogMIDITempo>(d))
                   StepNumber(tempo->Tempo(), 12, 350);
           }},
          {"beat unit", [](QWidget& d) {
               if (auto* tempo = As<CDialogMIDITempo>(d))
                   PickAnother(tempo->BeatUnit());
           }}}},
        {"MIDI Device", ID_OPTIONS_MIDI_DEVICE, {},
         {{"device", [](QWidget& d) {
               if (auto* devices = As<CMIDIDeviceDialog>(d))
                   PickAnother(devices->Devices());
           }, Stores::Nothing}}},
        {"Set Selection", ID_EDIT_SET_SELECTION, {}, {}},
        {"Reorder Sections", ID_EDIT_REORDER_SECTIONS, SeveralSections,
         {{"a section moved up", [](QWidget& d) {
               if (auto* reorder = As<CDialogSwapSections>(d)) {
                   reorder->Sections()->setFocus();
                   reorder->Sections()->setCurrentRow(1);
                   Click(reorder->UpButton());
               }
           }}}},
        {"Section Annotations", ID_EDIT_SECTION_ANNOTATIONS, {},
         {{"text", [](QWidget& d) {
               if (auto* annotation = As<CAnnotationText>(d)) {
                   annotation->Editor()->setFocus();
                   QTest::keyClicks(annotation->Editor(), QStringLiteral("Twice"));
               }
           }}}},
        {"Staff Groups", ID_EDIT_GROUP_STAVES, {},
         {{"a group added or taken away", [](QWidget& d) {
               auto* groups = As<CDialogGroupStaff>(d);
               if (!groups)
                   return;
               if (groups->RemoveButton()->isEnabled()) {
                   Click(groups->RemoveButton());
                   return;
               }
               Type(groups->FirstStaffField(), QStringLiteral("1"));
               Type(groups->LastStaffField(), QStringLiteral("1"));
               Click(groups->AddButton());
           }}}},
        {"Go To Section", ID_VIEW_GO_TO_SECTION, {},
         {{"another section", [](QWidget& d) {
               if (auto* sections = As<CDialogGoSection>(d))
                   PickAnother(sections->Sections());
           }, Stores::Nothing}}},
        {"Go To Measure", ID_VIEW_GO_TO_MEASURE, {},
         {{"the second measure", [](QWidget& d) {
               if (auto* measure = As<CDialogGoBar>(d))
                   Type(measure->BarField(), QStringLiteral("2"));
           }, Stores::Nothing}}},
        {"Transpose Section", ID_EDIT_TRANSPOSE_SECTION, {},
         TransposeChanges()},
        {"Transpose Staff", ID_EDIT_TRANSPOSE_STAFF, {},
         TransposeChanges()},
        {"Change Instrument", ID_TRANSCRIBE_CHANGE_INSTRUMENT, OnTablature,
         {{"another tuning", [](QWidget& d) { PickAnother(Find<QListWidget>(d, COptsPage6::IDC_TUNING_LIST)); },
           Stores::MaybeDocument},
          {"another tuning, transposed and transcribed", [](QWidget& d) {
               PickAnother(Find<QListWidget>(d, COptsPage6::IDC_TUNING_LIST));
               Click(Find<QAbstractButton>(d, COptsPage6::IDC_TRANSPOSE_TRANSCRIBE));
           }, Stores::MaybeDocument}}},
        // The options are the transcription's alone: what it stores is the staves it makes of the
        // music, none where a staff's courses have no pitch and the tunings asked for are cancelled.
        {"Transcription Options", ID_TRANSCRIBE_TAB_TO_MENSURAL, OnTablature,
         {{"polyphonic", [](QWidget& d) { Click(Find<QAbstractButton>(d, CTranscriptionOpt::IDC_POLYPHONIC)); },
           Stores::MaybeDocument},
          {"two layers at most", [](QWidget& d) { Click(Find<QAbstractButton>(d, CTranscriptionOpt::IDC_MAX_TWO_LAYERS)); },
           Stores::MaybeDocument},
          {"a grand staff", [](QWidget& d) { Click(Find<QAbstractButton>(d, CTranscriptionOpt::IDC_GRAND_STAFF)); },
           Stores::MaybeDocument}},
         Stores::MaybeDocument},
        {"Meter of Verify Measure Length", ID_EDIT_VERIFY_MEASURE_LENGTH, NoMeterUpToCaret,
         {{"another meter", [](QWidget& d) {
               if (auto* meter = As<CCustTempo>(d))
                   PickAnother(meter->NumeratorList());
           }, Stores::MaybeDocument}},
         Stores::MaybeDocument},
        {"the new section's Section Options", ID_EDIT_ADD_SECTION, {},
         {{"another tablature format",
           [](QWidget& d) { PickAnother(Find<QComboBox>(d, COptsPage2::IDC_TAB_FORMAT)); }},
          {"another tuning", [](QWidget& d) { PickAnother(Find<QListWidget>(d, COptsPage6::IDC_TUNING_LIST)); }}},
         Stores::Document},
        {"Window Colours", ID_OPTIONS_WINDOW_COLOURS, {}, {}},
        {"Paper Background", ID_OPTIONS_PAPER_BACKGROUND, {},
         {{"another paper", [](QWidget& d) {
               if (auto* paper = As<CPaperDialog>(d))
                   PickAnother(paper->Choices());
           }, Stores::Nothing}}},
        {"Copy Sections in a New Document", ID_EDIT_COPY_SECTIONS_NEW_DOCUMENT, {}, {}},
    };
    return dialogs;
}

// The option sheets of the print preview.
const DialogCommand kPreviewDialogs[] = {
    {"the preview's Section Options", ID_PREVIEW_SECTION_OPTIONS, {}, {}},
    {"the preview's Page & Layout Options", ID_PREVIEW_PAGE_LAYOUT, {}, {}},
    {"the preview's Print Selection", ID_PREVIEW_PRINT_SELECTION, {}, {}},
};

struct Place {
    const char* name;
    int section;
    int staff;
    int measure;
    int column;
};

// The document's archive without what the layouts compute.
QByteArray Music(CVelmaroDoc& doc)
{
    MemoryFile stored;
    {
        Archive ar(stored, Archive::Mode::Store);
        doc.Serialize(ar);
    }
    CVelmaroDoc copy;
    stored.Seek(0, FileStream::SeekFrom::Begin);
    {
        const LoadFlagGuard exact(LoadFlag::ExactCopyFlag, 1);
        Archive ar(stored, Archive::Mode::Load);
        copy.Serialize(ar);
    }
    for (int i = 0; i <= copy.GetLastSectionIndex(); ++i)
        LaidOutValues::Forget(copy.GetSection(i));
    MemoryFile music;
    Archive ar(music, Archive::Mode::Store);
    copy.Serialize(ar);
    ar.Flush();
    return music.Data();
}

struct DialogSweep : DocumentFixture {
    // A MIDI port besides the synthesizer, for MIDI Device to offer: without one the command is
    // disabled.
    std::shared_ptr<RecordingOutputDevices::Shared> midi = [] {
        auto shared = std::make_shared<RecordingOutputDevices::Shared>();
        shared->ports = {QStringLiteral("Sweep Port")};
        return shared;
    }();
    ScopedMidiOutputDevices devices{std::make_unique<RecordingOutputDevices>(midi)};
    CVelmaroView* view = nullptr;
    std::unique_ptr<InstrumentTuningSheet> previousTuningSheet;
    // The commands whose dialogs came up, and those whose fields were changed.
    std::set<int> ran;
    std::set<int> changed;

    // What the document holds, how many steps Undo can take back, and the modified mark.
    struct State {
        QByteArray music;
        int steps = 0;
        bool modified = false;
        PageLayoutOptions layout;
    };

    // Change Instrument asks through the program's own tuning dialog.
    void SetUp() override
    {
        DocumentFixture::SetUp();
        previousTuningSheet = InstrumentTuningSheet::Install(std::make_unique<InstrumentTuningSheetDialog>());
    }
    void TearDown() override
    {
        InstrumentTuningSheet::Install(std::move(previousTuningSheet));
        DocumentFixture::TearDown();
    }

    // A copy of the file in the scratch folder, where printing writes beside it.
    void Open(const QString& file)
    {
        for (DocumentSession* open : app.Documents())
            open->Doc().SetModifiedFlag(false);
        DocumentSession* session = app.OpenDocumentFile(file);
        ASSERT_NE(session, nullptr);
        view = CVelmaroView::Of(session->Frames().front()->EditView());
        ASSERT_NE(view, nullptr);
        // QTest's first click in a process does not reach its widget: it goes where it does nothing.
        QTest::mouseClick(Frame().statusBar(), Qt::LeftButton);
        Settle();
    }
    CVelmaroDoc& Doc() { return *view->Document; }
    CommandRouter& Router() { return Frame().Router(); }

    State Now()
    {
        int steps = 0;
        for (int i = view->UndoRing.Index; steps < UndoRing::kSlots && view->UndoRing.Streams[size_t(i)].GetLength() > 0;
             i = UndoRing::Previous(i))
            ++steps;
        return {Music(Doc()), steps, Doc().IsModified(), PageLayoutOptions::FromDocument(Doc())};
    }

    void PutCaret(const Place& place)
    {
        view->GoToSection(place.section, 1, 1);
        ASSERT_TRUE(view->PlaceCaret(place.staff, place.measure, place.column,
                                     EditCaret::StartLine(view->CurrentSection->GetStaffKind(place.staff))));
        view->DiscardUndoHistory();
        Doc().SetModifiedFlag(false);
        Settle();
    }

    // Opens the dialog with `open`; `user` acts in it, and it is closed with OK. Any dialog that
    // comes up after it (the tunings of notes that do not fit the new ones) takes what it shows; a
    // check that keeps asking (the same tuning taken again) is given up with Cancel, as a user
    // does. False when no dialog came up.
    static bool Answer(const std::function<void()>& open, const std::function<void(QWidget&)>& user)
    {
        constexpr int kFollowUpsTaken = 4;
        int followUps = 0;
        bool seen = false;
        QPointer<QWidget> first;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == first)
                return;
            poll.stop();
            Settle();
            QPointer<QWidget> shown = modal;
            const bool followUp = seen;
            if (!seen) {
                seen = true;
                first = modal;
                user(*modal);
            }
            poll.start();
            if (shown && followUp && ++followUps > kFollowUpsTaken) {
                if (auto* dialog = qobject_cast<QDialog*>(shown.data()))
                    dialog->reject();
                else
                    shown->close();
            } else if (shown) {
                TakeShown(*shown);
            }
            if (shown && shown->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                shown->close();
            }
        });
        poll.start();
        open();
        return seen;
    }

    // The dialog as it shows: its pages looked at and OK pressed; the Staff Groups dialog, which
    // changes the document itself, takes its Change on the group it shows.
    void TakeAsShown(const std::string& name, const std::function<void()>& open, Stores stores)
    {
        SCOPED_TRACE(name);
        const State before = Now();
        const bool opened = Answer(open, [](QWidget& dialog) {
            VisitPages(dialog);
            if (auto* groups = qobject_cast<CDialogGroupStaff*>(&dialog); groups && groups->ChangeButton()->isEnabled())
                Click(groups->ChangeButton());
        });
        Settle();
        if (!opened) {
            ADD_FAILURE() << name << ": no dialog came up";
            return;
        }
        if (stores == Stores::Nothing) {
            EXPECT_EQ(Music(Doc()), before.music) << name << ": OK without a change changed the document";
            EXPECT_EQ(Doc().IsModified(), before.modified) << name << ": OK without a change marked the document";
            EXPECT_EQ(Now().steps, before.steps) << name << ": OK without a change made an undo step";
        } else {
            CheckStep(name + ", OK as it shows", before, stores);
        }
        view->DiscardUndoHistory();
        Doc().SetModifiedFlag(false);
    }

    // What a dialog stored since `before`: one undo step, which Undo takes back and Redo brings
    // again exactly; nothing, where it is not the document's. Undone again at the end.
    void CheckStep(const std::string& where, const State& before, Stores stores)
    {
        const State after = Now();
        const bool stored = after.music != before.music;
        if (stores == Stores::Document) {
            EXPECT_TRUE(stored) << where << ": the change stored nothing";
        }
        if (stores == Stores::Nothing) {
            EXPECT_FALSE(stored) << where << ": the change is not the document's, yet it changed it";
        }
        if (!stored) {
            EXPECT_EQ(after.steps, before.steps) << where << ": changed nothing, yet made an undo step";
            EXPECT_EQ(after.modified, before.modified) << where << ": changed nothing, yet marked the document";
            return;
        }
        EXPECT_EQ(after.steps, before.steps + 1) << where << ": its change is not one undo step";
        EXPECT_TRUE(after.modified) << where << ": changed the document without marking it";
        Router().Execute(ID_EDIT_UNDO);
        Settle();
        EXPECT_EQ(Music(Doc()), before.music) << where << ", after Undo";
        EXPECT_EQ(Doc().IsModified(), before.modified) << where << ", after Undo";
        Router().Execute(ID_EDIT_REDO);
        Settle();
        EXPECT_EQ(Music(Doc()), after.music) << where << ", after Redo";
        EXPECT_TRUE(Doc().IsModified()) << where << ", after Redo";
        Router().Execute(ID_EDIT_UNDO);
        Settle();
    }

    // One field of the dialog changed through its controls and OK pressed.
    void TakeChange(const std::string& name, const std::function<void()>& open, const Change& change)
    {
        const std::string where = name + ", " + change.name;
        SCOPED_TRACE(where);
        const State before = Now();
        if (!Answer(open, change.act)) {
            ADD_FAILURE() << where << ": no dialog came up";
            return;
        }
        Settle();
        if (change.keeps)
            change.keeps(before.layout, Now().layout);
        CheckStep(where, before, change.stores);
        view->DiscardUndoHistory();
        Doc().SetModifiedFlag(false);
    }

    // Each dialog of the list that comes up at the place, as it shows, and at the first place it
    // comes up with each of its changes.
    void SweepDialogs(const std::string& where, const Place& place)
    {
        CommandRouter& router = Router();
        for (const DialogCommand& dialog : Dialogs()) {
            PutCaret(place);
            if (dialog.applies && !dialog.applies(*view))
                continue;
            const std::string name = where + ", " + dialog.name;
            router.UpdateAll();
            QAction* action = router.FindAction(dialog.command);
            // A command disabled where it does not apply is right there; the dialog runs where it is enabled.
            if (!action || !action->isEnabled())
                continue;
            ran.insert(dialog.command);
            const auto open = [&] { router.Execute(dialog.command); };
            TakeAsShown(name, open, dialog.asShown);
            if (!changed.insert(dialog.command).second)
                continue;
            for (const Change& change : dialog.changes) {
                PutCaret(place);
                TakeChange(name, open, change);
            }
        }
    }
};

TEST_F(DialogSweep, OkAsShownStoresNothingAndEachFieldChangedIsOneExactStep)
{
    struct Case {
        QString file;
        std::vector<Place> places;
    };
    const auto copy = [this](const char* name) {
        const QString path = FilePath(QString::fromLatin1(name));
        EXPECT_TRUE(QFile::copy(QStringLiteral(VELMARO_TEST_DATA "/") + QLatin1StringView(name), path));
        return path;
    };
    const Case cases[] = {
        {copy("rich-book.qv3"),
         {{"the first column", 0, 0, 0, 0}, {"the song's voice", 0, 1, 1, 1}, {"the continuo", 1, 1, 0, 0}}},
        {copy("pavana.qv3"), {{"the first column", 0, 0, 0, 0}, {"the voice", 0, 1, 0, 0}}},
        {Write(QStringLiteral("new.qv3")), {{"the first column", 0, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        Open(c.file);
        const std::string file = QFileInfo(c.file).fileName().toStdString();
        for (const Place& place : c.places) {
            SweepDialogs(file + ", " + place.name, place);
            // Both boxes, each page looked at, and closed again.
            PutCaret(place);
            const QByteArray before = Music(Doc());
            for (const int box : {ID_VIEW_MEASURE_ATTRIBUTES, ID_VIEW_NOTE_ATTRIBUTES}) {
                Router().Execute(box);
                Settle();
                auto* window = dynamic_cast<QWidget*>(box == ID_VIEW_MEASURE_ATTRIBUTES ? view->MeasureBox : view->NoteBox);
                ASSERT_NE(window, nullptr) << file << ", " << place.name << ", box " << box;
                VisitPages(*window);
                Router().Execute(box);
                Settle();
            }
            EXPECT_EQ(Music(Doc()), before) << file << ", " << place.name << ": the attribute boxes";
            EXPECT_FALSE(Doc().IsModified()) << file << ", " << place.name << ": the attribute boxes";
            EXPECT_FALSE(view->UndoRing.HasNewest()) << file << ", " << place.name << ": the attribute boxes";
        }
        // The print preview's sheets.
        PutCaret(c.places.front());
        Router().Execute(ID_FILE_PRINT_PREVIEW);
        Settle();
        auto* preview = qobject_cast<CVelmaroPreview*>(Frame().PrintPreview());
        ASSERT_NE(preview, nullptr) << file;
        for (const DialogCommand& dialog : kPreviewDialogs) {
            const QAction* action = preview->Action(dialog.command);
            if (!action || !action->isEnabled())
                continue;
            ran.insert(dialog.command);
            TakeAsShown(file + ", " + dialog.name, [&] { preview->Execute(dialog.command); }, Stores::Nothing);
        }
        preview->Execute(ID_PREVIEW_CLOSE);
        Settle();
    }
    for (const DialogCommand& dialog : Dialogs())
        EXPECT_TRUE(ran.count(dialog.command)) << dialog.name << ": it came up nowhere";
    for (const DialogCommand& dialog : kPreviewDialogs)
        EXPECT_TRUE(ran.count(dialog.command)) << dialog.name << ": it came up nowhere";
}

} // namespace
