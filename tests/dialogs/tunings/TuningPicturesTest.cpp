// Pictures of the Instrument page on a lute staff and on a chitarrone staff, the "Instrument
// Tuning" sheet, the custom tuning, transcription options and alternative letters dialogs, for
// people to look at.
#include "dialogs/DialogTesting.h"
#include "dialogs/TuningTesting.h"

#include "dialogs/section-options/CInstrumentTuningSheet.h"
#include "dialogs/section-options/COptsPage6.h"
#include "dialogs/small/CAltLetters.h"
#include "dialogs/small/CTranscriptionOpt.h"
#include "dialogs/tunings/BuiltInTunings.h"
#include "dialogs/tunings/CDialogCustomTuning.h"
#include "dialogs/tunings/CourseNames.h"
#include "dialogs/tunings/UserTunings.h"
#include "model/sections/StaffAttributes.h"
#include "platform/gui/fonts/MusicFonts.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

namespace BT = BuiltInTunings;

TEST_F(DialogTest, TuningDialogPictures)
{
    // The fonts are loaded before any dialog is built, so that they are there when the pictures
    // are drawn.
    MusicFonts::Load();
    // Written ahead of the pages and dialogs, so that this user tuning is already stored when they
    // are created.
    UserTunings::Write(QStringLiteral("Lute in A, low sixth"), Tuning({69, 64, 59, 55, 50, 43}));

    CPiece section(QStringLiteral("Fantasia"), QString(), QString());
    section.AddStaff(StaffAttributes::Tablature);
    // Staves count from 0 here: the section starts with staff 0, which keeps its tuning for the
    // lute picture, and the staff just added becomes the chitarrone.
    section.Staff(1).tuning = BT::Rows()[BT::kChitarrone].tuning;
    for (const int staff : {0, 1}) {
        // As the Section Options sheet shows it.
        OptionSheet sheet(QStringLiteral("Section Options"), OptionSheet::ApplyButton::Shown);
        auto* page = new COptsPage6(COptsPage6::Binding::BoundToView);
        // One copy for each staff, in staff order, filled in before SetSection() names the staff
        // to show.
        page->TuningCopies = {section.Staff(0).tuning, section.Staff(1).tuning};
        page->SetSection(&section, section.GetLastStaffIndex(), staff);
        sheet.AddPage(page);
        SaveArtefact(sheet, staff == 0 ? QStringLiteral("instrument-lute") : QStringLiteral("instrument-chitarrone"));
    }
    // The same sheet in two layouts, each saved under its own name.
    for (const auto& [layout, name] : {std::pair{InstrumentTuningSheet::Layout::WithoutStaffList, "instrument-tuning"},
                                       std::pair{InstrumentTuningSheet::Layout::TuningOnly, "instrument-tuning-only"}}) {
        CInstrumentTuningSheet sheet(QStringLiteral("Instrument Tuning"), layout);
        // Only staff 0 is given, so the last staff and the shown staff passed to SetSection() are
        // both 0.
        sheet.Page()->TuningCopies = {section.Staff(0).tuning};
        sheet.Page()->SetSection(&section, 0, 0);
        SaveArtefact(sheet, QString::fromLatin1(name));
    }

    CDialogCustomTuning custom;
    const StaffTuning archlute = BT::Rows()[BT::kArchlute].tuning;
    for (size_t c = 0; c < size_t(StaffTuning::kCourses); ++c) {
        // CourseName() gives an empty text for pitch 0, so courses the archlute does not have
        // appear as empty fields.
        custom.CourseTexts[c] = CourseName(archlute.pitch[c]);
        custom.OctaveFlags[c] = archlute.octave[c];
    }
    custom.TuningName = QStringLiteral("Archlute in G");
    SaveArtefact(custom, QStringLiteral("custom-tuning"));

    CTranscriptionOpt transcription;
    // The boxes are clicked rather than set, so the picture shows what the clicks bring about: two
    // layers and the split list enabled, with the split at "c".
    transcription.show();
    transcription.PolyphonicBox()->click();
    transcription.GrandStaffBox()->click();
    SaveArtefact(transcription, QStringLiteral("transcription-options"));

    CAltLetters letters(QStringLiteral("Velmaro Lumastrel"));
    // A mixture of set and clear flags, converted from the document's form to the dialog's boxes.
    letters.Boxes = CAltLetters::BoxesFromDocumentFlags({1, 0, 1, 0, 0, 0, 1});
    SaveArtefact(letters, QStringLiteral("alternative-letters"));
}

} // namespace
