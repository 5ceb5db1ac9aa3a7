// Edit > Verify Measure Length, and the check that Enter runs at the last measure with Auto
// Verify on: the measures' lengths against their meter and the first staff, each mismatch shown at
// the caret with the question whether to stop.
#include "view/CVelmaroView.h"

#include "dialogs/attribute-boxes/AttributeBox.h"
#include "dialogs/base/CommandIds.h"
#include "model/sections/Piece.h"
#include "platform/services/MessageService.h"
#include "platform/strings/StringTable.h"
#include "view/ViewStrings.h"
#include "view/commands/MeasureLengthCheck.h"
#include "view/options/ViewDialogs.h"

#include <vector>

namespace {
using Finding = MeasureLengthCheck::Finding;

// The message of a mismatch by [one measure checked][against the meter][a staff of layers]: the
// check of one measure leaves out the measure's number.
constexpr int kMismatchTexts[2][2][2] = {
    {{IDS_STAVES_MISMATCH_AT, IDS_STAVES_MISMATCH_AT_LAYER}, {IDS_METER_MISMATCH_AT, IDS_METER_MISMATCH_AT_LAYER}},
    {{IDS_STAVES_MISMATCH, IDS_STAVES_MISMATCH_LAYER}, {IDS_METER_MISMATCH, IDS_METER_MISMATCH_LAYER}},
};

QString MismatchText(const Finding& finding, bool oneMeasure, bool layers, int numberingOffset)
{
    const bool meter = finding.problem == MeasureLengthCheck::Problem::Meter;
    const QString format = LoadString(kMismatchTexts[oneMeasure][meter][layers]);
    const int staff = finding.staff + 1;
    const int layer = finding.layer + 1;
    QString text = oneMeasure ? FormatCaption(format, {staff, layer})
                              : FormatCaption(format, {finding.measure + 1 + numberingOffset, staff, layer});
    return text.replace(QStringLiteral("%s"), LoadString(finding.tooLong ? IDS_MEASURE_LONG : IDS_MEASURE_SHORT));
}

// Whether the user stops the check at a mismatch. Checking several measures asks Yes (stop) or No;
// the check of one measure only tells, unless Enter runs it: then OK stops and Cancel goes on.
bool AnswerStops(const QString& text, bool oneMeasure, bool fromEnter)
{
    if (!oneMeasure)
        return ShowMessage(text, MessageButtons::YesNo, MessageIcon::Warning) == MessageAnswer::Yes;
    if (!fromEnter) {
        ShowMessage(text, MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
    return ShowMessage(text, MessageButtons::OkCancel, MessageIcon::Warning) == MessageAnswer::Ok;
}
} // namespace

void CVelmaroView::RegisterVerifyHandlers()
{
    OnCommand(ID_EDIT_VERIFY_MEASURE_LENGTH, [this] { VerifyMeasureLengths(0); });
    OnUpdate(ID_EDIT_VERIFY_MEASURE_LENGTH,
             [this](CommandUpdate& u) { u.Enable(CurrentSection && (IsEmbedded() || IsEditable())); });
}

int CVelmaroView::VerifyMeasureLengths(int fromEnter)
{
    if (!Document || !CurrentSection || CurrentSection->GetStaffCount() == 0 || CurrentSection->GetLastBarIndex() < 0)
        return 0;
    const bool selected = !MeasureSelection.IsEmpty();
    MeasureLengthCheck check(*CurrentSection, selected ? MeasureSelection.FirstMeasure : 0,
                             selected ? MeasureSelection.LastMeasure : CurrentSection->GetLastBarIndex());
    std::optional<int> length = check.StartingLength();
    if (!length) {
        // Without the meter dialog a meter that must be asked for ends the check as Cancel does.
        ViewDialogs* dialogs = ViewDialogs::Installed();
        const std::optional<NumericMeterValues> meter =
            dialogs ? dialogs->VerificationMeter(this, NumericMeterValues()) : std::nullopt;
        if (meter)
            length = MeasureLengthCheck::NumericMeterLength(meter->numerator, meter->denominator);
        if (!length)
            return 0;
    }

    std::vector<int> layers;
    for (int staff = 0; staff < CurrentSection->GetStaffCount(); ++staff)
        layers.push_back(CPiece::SelectedLayerOf(CurrentSection->Staff(staff)));
    const bool oneMeasure = check.FirstMeasure() == check.LastMeasure();
    bool wentOn = false;
    int firstChordStaff = 0;
    const MeasureLengthCheck::End end = check.Run(*length, [&](const Finding& finding) {
        if (finding.problem == MeasureLengthCheck::Problem::FirstChord) {
            firstChordStaff = finding.staff;
            ShowMessage(FormatCaption(LoadString(IDS_NO_FIRST_CHORD_RHYTHM), {finding.staff + 1}), MessageButtons::Ok,
                        MessageIcon::Warning);
            return true;
        }
        ShowVerificationCaret(finding.measure, finding.staff, finding.layer, layers);
        const bool manyLayers = CurrentSection->Staff(finding.staff).lastLayer > 0;
        const bool stop = AnswerStops(MismatchText(finding, oneMeasure, manyLayers, CurrentSection->barNumberingOffset),
                                      oneMeasure, fromEnter != 0);
        wentOn = wentOn || !stop;
        return stop;
    });

    switch (end) {
    case MeasureLengthCheck::End::Stopped:
        // The caret stays on the mismatch, in its layer.
        RefreshAttributeBoxes();
        return 0;
    case MeasureLengthCheck::End::FirstChord:
        RestoreCurrentLayers(layers);
        EditCaret.Staff = firstChordStaff;
        SetCurrentStaff(firstChordStaff);
        EditCaret.Line = ::EditCaret::StartLine(CurrentSection->GetCurrentStaffKind());
        if (!PageMode) {
            CurrentPageLine->FirstMeasure = 0;
            CurrentPageLine->FirstColumnRef() = 0;
        }
        GoToBar(0);
        RedrawAll();
        return 0;
    case MeasureLengthCheck::End::Completed: break;
    }
    RestoreCurrentLayers(layers);
    SetCurrentStaff(EditCaret.Staff);
    SelectCaretBar();
    if (wentOn)
        RedrawAll();
    else if (!fromEnter)
        ShowMessage(IDS_NO_PROBLEMS_FOUND, MessageButtons::Ok, MessageIcon::Information);
    return wentOn ? 1 : 0;
}

void CVelmaroView::RestoreCurrentLayers(const std::vector<int>& layers)
{
    for (int staff = 0; staff < CurrentSection->GetStaffCount() && staff < int(layers.size()); ++staff)
        CurrentSection->Staff(staff).currentLayer = layers[size_t(staff)];
    CurrentSection->SelectStaff(CurrentSection->GetCurrentStaffIndex());
}

void CVelmaroView::ShowVerificationCaret(int measure, int staff, int layer, const std::vector<int>& layers)
{
    RestoreCurrentLayers(layers);
    if (staff != EditCaret.Staff)
        EditCaret.Line = ::EditCaret::StartLine(CurrentSection->GetStaffKind(staff));
    EditCaret.Staff = staff;
    SetCurrentStaff(staff);
    CurrentSection->SelectLayer(layer);
    GoToBar(measure);
    if (!PageMode && !IsEmbedded())
        BringCaretStaffOnScreen();
    RedrawAll();
}
