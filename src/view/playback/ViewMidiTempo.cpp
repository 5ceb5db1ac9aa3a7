// Ctrl+T: the tempo marking of the caret measure, written to every staff and layer of it; later
// markings that only repeat it go. One undo step.
#include "view/CVelmaroView.h"

#include "model/bars/Bar.h"
#include "model/sections/Piece.h"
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

    // The marking in force before the caret measure; without one the quarter note.
    MidiTempoValues inForce{0, CBar::kDefaultBeatCode};
    for (int j = measure - 1; j >= 0; --j) {
        const CBar& bar = section.BarAt(staff, layer, j);
        if (bar.tempo != 0) {
            inForce = {bar.tempo, bar.beatCode};
            break;
        }
    }
    const CBar& own = section.BarAt(staff, layer, measure);
    const MidiTempoValues shown = own.tempo != 0 ? MidiTempoValues{own.tempo, own.beatCode} : inForce;
    const std::optional<MidiTempoValues> chosen = dialogs->MidiTempo(this, shown);
    if (!chosen || (chosen->tempo == own.tempo && chosen->beatCode == own.beatCode))
        return;

    // The marking reaches later measures too: one step of the section's scope.
    if (!SaveUndoState(UndoMode::SectionKeepCaret))
        return;
    // Repeating the marking in force keeps the measure without one of its own.
    const bool repeats = chosen->tempo == inForce.tempo && chosen->beatCode == inForce.beatCode;
    MarkTempo(section, measure, repeats ? 0 : chosen->tempo, chosen->beatCode);
    // Later markings that say the same go, up to the first that says something else.
    const int lastStaff = section.GetStaffCount() - 1;
    const int lastLayer = section.Staff(lastStaff).currentLayer;
    for (int j = measure + 1; j <= section.GetLastBarIndex(); ++j) {
        const CBar& bar = section.BarAt(lastStaff, lastLayer, j);
        if (bar.tempo == 0)
            continue;
        if (bar.tempo != chosen->tempo || bar.beatCode != chosen->beatCode)
            break;
        MarkTempo(section, j, 0, 0);
    }
    SetCurrentStaff(EditCaret.Staff);
    SelectCaretBar();
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
    MarkModified();
}
