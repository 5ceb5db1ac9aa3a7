// Ctrl+T: the tempo marking of the caret measure, written to every staff and layer of it; later
// markings that only repeat it go. One undo step.
#include "view/CVelmaroView.h"

#include "model/bars/Bar.h"
#include "model/sections/Piece.h"
#include "model/sections/TempoMarkings.h"
#include "model/document/VelmaroDoc.h"
#include "view/UpdateHint.h"
#include "view/options/ViewDialogs.h"

namespace {
// Writes tempo and beat code into measure `measure` of every staff and layer of the section.
void MarkTempo(CPiece& section, int measure, int tempo, int beatCode)
{
    for (int staff = 0; staff < section.GetStaffCount(); ++staff) {
        for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer) {
            CBar& bar = section.BarAt(staff, layer, measure);
            bar.tempo = tempo;
            bar.beatCode = beatCode;
        }
    }
}
} // namespace

void CVelmaroView::OnMidiTempo()
{
    ViewDialogs* dialogs = ViewDialogs::Installed();
    if (!dialogs || Playing || !CurrentSection || CurrentSection->GetStaffCount() == 0)
        return;
    CPiece& section = *CurrentSection;
    const int staff = EditCaret.Staff;
    const int layer = section.Staff(staff).currentLayer;
    const int measure = EditCaret.Measure;
    if (measure < 0 || measure > section.GetLastBarIndex())
        return;

    // The dialog shows the tempo the caret measure plays at; taken as it shows, it changes nothing.
    const std::optional<TempoMarking> before = TempoMarkings::InForce(section, staff, layer, measure - 1);
    const TempoMarking shown = TempoMarkings::InForce(section, staff, layer, measure).value_or(TempoMarkings::kDefault);
    const std::optional<MidiTempoValues> chosen = dialogs->MidiTempo(this, {shown.tempo, shown.beatCode});
    if (!chosen || (chosen->tempo == shown.tempo && chosen->beatCode == shown.beatCode))
        return;

    // The marking reaches later measures too: one step of the section's scope.
    if (!SaveUndoState(UndoMode::SectionKeepCaret))
        return;
    // Repeating the marking in force keeps the measure without one of its own.
    const TempoMarking marking{chosen->tempo, chosen->beatCode};
    MarkTempo(section, measure, before == marking ? 0 : marking.tempo, marking.beatCode);
    // Later markings that say the same go, up to the first that says something else.
    for (int j = measure + 1; j <= section.GetLastBarIndex(); ++j) {
        const std::optional<TempoMarking> later = TempoMarkings::Of(section, staff, layer, j);
        if (!later)
            continue;
        if (*later != marking)
            break;
        MarkTempo(section, j, 0, 0);
    }
    SetCurrentStaff(EditCaret.Staff);
    SelectCaretBar();
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
    MarkModified();
}
