// Transcribe > Tablature to Mensural and Mensural to Tablature: the caret's staff is written as a
// Standard MIDI File in memory and read back through the MIDI import as new staves after the last,
// which play on the caret staff's channel. One undo step; a generation or import that fails gives
// the section and the undo history back as they were, the steps to redo included.
#include "view/CVelmaroView.h"

#include "midi/generation/MidiGenerator.h"
#include "model/bars/Bar.h"
#include "model/document/MidiImporter.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/document/VelmaroDoc.h"
#include "platform/files/MemoryFile.h"
#include "view/UpdateHint.h"
#include "view/options/ViewDialogs.h"

#include <vector>

namespace {
// Columns of two staves stand at the same place when their x differ by less than this (spacing
// units).
constexpr float kSamePlace = 0.01f;

quint8 ChannelByte(const PieceStaff& staff)
{
    return quint8(StaffAttributes::ByteAt(staff.attributes, StaffAttributes::ChannelShift));
}

void SetChannelByte(PieceStaff& staff, quint8 channel)
{
    staff.attributes = StaffAttributes::WithByte(staff.attributes, StaffAttributes::ChannelShift, channel);
}
} // namespace

void CVelmaroView::OnTabToMensural()
{
    ViewDialogs* dialogs = ViewDialogs::Installed();
    if (!dialogs || !CurrentSection)
        return;
    Transcribe(false, dialogs);
}

void CVelmaroView::OnMensuralToTab()
{
    if (CurrentSection)
        Transcribe(true, nullptr);
}

void CVelmaroView::Transcribe(bool toTablature, ViewDialogs* dialogs)
{
    CPiece& section = *CurrentSection;
    const int source = EditCaret.Staff;
    const UndoSave save = SaveUndoState(UndoMode::Section, false);
    if (!save)
        return;
    CurrentBar = nullptr;
    // Only the caret's staff is played into the file.
    const int stavesBefore = section.GetStaffCount();
    std::vector<quint8> channels;
    for (int s = 0; s < stavesBefore; ++s) {
        channels.push_back(ChannelByte(section.Staff(s)));
        SetChannelByte(section.Staff(s), 0);
    }
    SetChannelByte(section.Staff(source), 1);

    MemoryFile file;
    // The dialog only has OK: its values count however it was closed.
    const TranscriptionOptionValues options = dialogs ? dialogs->TranscriptionOptions(this) : TranscriptionOptionValues();
    const bool monophonic = !toTablature && !options.polyphonic;
    section.PadShortLayers(false);
    MidiGenerateOptions generate;
    generate.monophonic = monophonic;
    bool done = GenerateMidi(section, generate, nullptr, nullptr, &file) != 0;
    if (done) {
        file.SeekToBegin();
        MidiImportRequest request;
        request.file = &file;
        request.asTablature = toTablature;
        if (!toTablature) {
            request.grandStaff = options.grandStaff;
            request.maxTwoLayers = options.maxTwoLayers;
            request.splitNote = options.splitNoteOffset;
            request.monophonic = monophonic;
        }
        request.sourceStaff = source;
        done = Document->ImportMidiFile(request) && section.GetStaffCount() > stavesBefore;
    }
    if (!done) {
        GiveUpTransposition(save.token);
        return;
    }

    ClearRedo();
    // The staves there were keep their music and channels; the new ones play as the source did.
    section.RemovePaddingRests();
    for (int s = 0; s < stavesBefore; ++s)
        SetChannelByte(section.Staff(s), channels[size_t(s)]);
    for (int s = stavesBefore; s < section.GetStaffCount(); ++s) {
        PieceStaff& staff = section.Staff(s);
        SetChannelByte(staff, channels[size_t(source)]);
        staff.attributes = StaffAttributes::WithByte(staff.attributes, StaffAttributes::BankShift, 0);
    }
    SelectSection(EditCaret.Section);
    PeakStaffIndex = std::max(PeakStaffIndex, LastStaffIndex);
    EditCaret.Line = 0;
    // The new staff's columns are placed before its marks are lined up with the source's.
    FormatMeasures(-1, -1);
    AlignTranscribedRhythmFlags(source);
    // The repeated signs go from the new staff alone: the staves there were keep every sign.
    if (toTablature)
        CleanRhythmicValues(section.GetLastStaffIndex());
    if (PageMode)
        RepaginateAtCaret();
    else
        FormatMeasures(-1, -1);
    ShowNewStaffSet();
    ChangeStaff();
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
    MarkModified();
}

void CVelmaroView::AlignTranscribedRhythmFlags(int source)
{
    CPiece& section = *CurrentSection;
    const int target = section.GetLastStaffIndex();
    const int sourceLayer = CPiece::SelectedLayerOf(section.Staff(source));
    constexpr quint32 kCarried = NoteFlags::BarLineStart | NoteFlags::Fermata | NoteFlags::BarLineEnd;
    for (int b = 0; b <= section.GetLastBarIndex(); ++b) {
        const CBar& from = section.BarAt(source, sourceLayer, b);
        float x = 0.0f;
        for (int c = 0; c <= from.GetLastColumn(); ++c) {
            const quint32 flags = from.GetNoteFlags(c, 0);
            if ((flags & kCarried) == 0) {
                x += from.GetColumnSpacing(c);
                continue;
            }
            CBar& to = section.BarAt(target, 0, b);
            int found = 0;
            float toX = to.GetColumnSpacing(0);
            for (int k = 1; k <= to.GetLastColumn() && toX <= x + kSamePlace; ++k) {
                found = k;
                toX += to.GetColumnSpacing(k);
            }
            // Only the marks travel: the column's own rhythm (dots, rests, beams) stays.
            const quint32 marks = flags & NoteFlags::ColumnMarks;
            if (flags & NoteFlags::BarLineMarks) {
                to.InsertBlankColumn(found);
                to.SetNoteFlags(found, 0, marks);
            } else {
                to.SetNoteFlags(found, 0, to.GetNoteFlags(found, 0) | marks);
            }
            break;
        }
    }
}
