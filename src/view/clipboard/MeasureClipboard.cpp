// Edit > Set Selection, Select All, Copy, Cut, Copy Section and Copy to Clipboard: the selected
// measures, or the current section, written in the measure clipboard's layout (SelectionStream.h)
// and put on the system clipboard, and the selection's picture beside them for other programs.
#include "view/CVelmaroView.h"

#include "dialogs/base/CommandIds.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/document/VelmaroDoc.h"
#include "platform/files/Archive.h"
#include "platform/services/MessageService.h"
#include "view/UpdateHint.h"
#include "view/ViewStrings.h"
#include "view/clipboard/SelectionClipboard.h"
#include "view/clipboard/SelectionPicture.h"
#include "view/clipboard/SelectionStream.h"
#include "view/options/ViewDialogs.h"

#include <algorithm>
#include <new>
#include <utility>

namespace {

// Writes a bar with another clef and key than its own; the bar keeps its own.
void WriteBarWith(Archive& ar, CBar& bar, int clef, int key)
{
    const int ownClef = std::exchange(bar.clef, clef);
    const int ownKey = std::exchange(bar.key, key);
    try {
        bar.Serialize(ar);
    } catch (...) {
        bar.clef = ownClef;
        bar.key = ownKey;
        throw;
    }
    bar.clef = ownClef;
    bar.key = ownKey;
}

// Runs a writer into an emptied stream; false, with the stream emptied again and message 61706,
// when the stream cannot take the bytes.
template <class Write>
bool WriteStream(MemoryFile& stream, Write write)
{
    stream.SetLength(0);
    stream.Seek(0, FileStream::SeekFrom::Begin);
    bool failed = false;
    try {
        Archive ar(stream, Archive::Mode::Store);
        write(ar);
        ar.Flush();
    } catch (const MemoryException&) {
        failed = true;
    } catch (const FileException&) {
        failed = true;
    } catch (const std::bad_alloc&) {
        failed = true;
    }
    if (failed) {
        stream.SetLength(0);
        ShowMessage(IDS_NOT_ENOUGH_MEMORY, MessageButtons::Ok, MessageIcon::Error);
    }
    return !failed;
}

} // namespace

void CVelmaroView::RegisterClipboardHandlers()
{
    OnCommand(ID_EDIT_SET_SELECTION, [this] { OnSetSelection(); });
    OnCommand(ID_EDIT_SELECT_ALL, [this] { OnSelectAll(); });
    OnCommand(ID_EDIT_COPY, [this] { OnEditCopy(); });
    OnCommand(ID_EDIT_CUT, [this] { OnEditCut(); });
    OnCommand(ID_EDIT_COPY_SECTION, [this] { OnCopySection(); });
    OnCommand(ID_EDIT_COPY_TO_CLIPBOARD, [this] { OnCopyToClipboard(); });
    OnCommand(ID_EDIT_PASTE, [this] { OnEditPaste(); });
    const auto selecting = [this] {
        return Document && CurrentSection && !(Playing && AnimatePlayback) && (IsEmbedded() || !Document->locked);
    };
    OnUpdate(ID_EDIT_SET_SELECTION, [selecting](CommandUpdate& u) { u.Enable(selecting() && ViewDialogs::Installed()); });
    OnUpdate(ID_EDIT_SELECT_ALL, [selecting](CommandUpdate& u) { u.Enable(selecting()); });
    const auto copying = [this, selecting](CommandUpdate& u) {
        u.Enable(selecting() && !MeasureSelection.IsEmpty() && TextEditorOpen == 0);
    };
    OnUpdate(ID_EDIT_COPY, copying);
    OnUpdate(ID_EDIT_CUT, copying);
    OnUpdate(ID_EDIT_COPY_TO_CLIPBOARD, [this](CommandUpdate& u) {
        u.Enable(CurrentSection && !(Playing && AnimatePlayback) && !MeasureSelection.IsEmpty() && TextEditorOpen == 0);
    });
    OnUpdate(ID_EDIT_COPY_SECTION, [this](CommandUpdate& u) {
        u.Enable(Document && CurrentSection && !Document->locked && !(Playing && AnimatePlayback)
                 && TextEditorWindow.isNull());
    });
    // The flag follows the clipboard's changes: asking the clipboard here would cost a round trip
    // to its owner at every update.
    OnUpdate(ID_EDIT_PASTE, [selecting](CommandUpdate& u) {
        u.Enable(selecting() && SelectionClipboard::OffersMeasures());
    });
}

bool CVelmaroView::ClampSelection()
{
    ::MeasureSelection& s = MeasureSelection;
    if (!CurrentSection || s.IsEmpty())
        return false;
    const int lastBar = std::max(CurrentSection->GetLastBarIndex(), 0);
    const int lastStaff = std::max(CurrentSection->GetLastStaffIndex(), 0);
    s.FirstMeasure = std::clamp(s.FirstMeasure, 0, lastBar);
    s.LastMeasure = std::clamp(s.LastMeasure, 0, lastBar);
    s.FirstStaff = std::clamp(s.FirstStaff, 0, lastStaff);
    s.LastStaff = std::clamp(s.LastStaff, 0, lastStaff);
    if (s.FirstMeasure > s.LastMeasure)
        std::swap(s.FirstMeasure, s.LastMeasure);
    if (s.FirstStaff > s.LastStaff)
        std::swap(s.FirstStaff, s.LastStaff);
    return true;
}

void CVelmaroView::OnSetSelection()
{
    ViewDialogs* dialogs = ViewDialogs::Installed();
    if (!dialogs || !CurrentSection)
        return;
    const int offset = CurrentSection->barNumberingOffset;
    BarSelectionValues shown;
    shown.leftBar = shown.rightBar = offset + 1;
    if (!MeasureSelection.IsEmpty()) {
        shown.leftBar = MeasureSelection.FirstMeasure + 1 + offset;
        shown.rightBar = MeasureSelection.LastMeasure + 1 + offset;
        shown.topStaff = std::max(MeasureSelection.FirstStaff + 1, 1);
        shown.bottomStaff = std::max(MeasureSelection.LastStaff + 1, 1);
    }
    const std::optional<BarSelectionValues> chosen = dialogs->BarSelection(this, shown);
    if (!chosen)
        return;
    MeasureSelection.FirstMeasure = chosen->leftBar - offset - 1;
    MeasureSelection.LastMeasure = chosen->rightBar - offset - 1;
    MeasureSelection.FirstStaff = chosen->topStaff - 1;
    MeasureSelection.LastStaff = chosen->bottomStaff - 1;
    // A number far outside the section must not read as "nothing selected".
    if (MeasureSelection.FirstMeasure < 0)
        MeasureSelection.FirstMeasure = 0;
    ClampSelection();
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}

void CVelmaroView::OnSelectAll()
{
    if (!CurrentSection)
        return;
    MeasureSelection.Column = -1;
    MeasureSelection.FirstStaff = 0;
    MeasureSelection.FirstMeasure = 0;
    MeasureSelection.LastMeasure = std::max(CurrentSection->GetLastBarIndex(), 0);
    MeasureSelection.LastStaff = std::max(CurrentSection->GetLastStaffIndex(), 0);
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}

bool CVelmaroView::SerializeSelection(MemoryFile& stream)
{
    if (!ClampSelection())
        return false;
    return WriteStream(stream, [this](Archive& ar) {
        namespace SS = SelectionStream;
        CPiece& section = *CurrentSection;
        const ::MeasureSelection& selection = MeasureSelection;
        SS::BlockHeader header;
        for (int s = 0; s < section.GetStaffCount(); ++s) {
            header.attributes.push_back(section.Staff(s).attributes);
            header.lastLayers.push_back(quint8(section.Staff(s).lastLayer));
        }
        header.firstStaff = selection.FirstStaff;
        header.lastStaff = selection.LastStaff;
        // The values in force at the first measure, each staff's own clef and key found on its
        // current layer; the tempo and beat found on one staff stay for the next.
        for (int s = selection.FirstStaff; s <= selection.LastStaff; ++s) {
            const int layer = CPiece::SelectedLayerOf(section.Staff(s));
            int clef = SS::kNoClef;
            int key = SS::kNoKey;
            for (int m = selection.FirstMeasure; m >= 0; --m) {
                const CBar& bar = section.BarAt(s, layer, m);
                if (!SS::SetsClef(clef) && SS::SetsClef(bar.clef))
                    clef = bar.clef;
                if (!SS::SetsKey(key) && SS::SetsKey(bar.key))
                    key = bar.key;
                if ((bar.tempo != SS::kNoTempo && header.tempo == SS::kNoTempo)
                    || (bar.beatCode != SS::kDefaultBeat && header.beat == SS::kDefaultBeat)) {
                    header.tempo = bar.tempo;
                    header.beat = bar.beatCode;
                }
            }
            SS::StaffValues values;
            if (SS::SetsClef(clef))
                values.clef = clef;
            else if (StaffAttributes::IsStaffNotation(section.Staff(s).attributes))
                values.clef = SS::kDefaultStaffClef;
            values.key = SS::SetsKey(key) ? key : SS::kDefaultKey;
            header.staves.push_back(values);
        }
        header.measureCount = selection.LastMeasure - selection.FirstMeasure + 1;
        ar << quint16(SS::BlockKind);
        SS::WriteBlockHeader(ar, header);

        // A bar's clef or key that repeats the one reached so far on its layer is left out, so that
        // the paste states it only where the music changes; a block from measure 0 keeps them all.
        std::vector<std::vector<SS::StaffValues>> reached;
        for (int j = 0; j < header.StaffCount(); ++j)
            reached.emplace_back(size_t(header.LastLayerOf(j) + 1), header.staves[size_t(j)]);
        const bool strip = selection.FirstMeasure > 0;
        for (int m = selection.FirstMeasure; m <= selection.LastMeasure; ++m) {
            ar << quint16(m);
            for (int j = 0; j < header.StaffCount(); ++j) {
                for (int l = 0; l <= header.LastLayerOf(j); ++l) {
                    CBar& bar = section.BarAt(header.firstStaff + j, l, m);
                    SS::StaffValues& soFar = reached[size_t(j)][size_t(l)];
                    const int clef = strip && bar.clef == soFar.clef ? SS::kNoClef : bar.clef;
                    const int key = strip && bar.key == soFar.key ? SS::kNoKey : bar.key;
                    if (SS::SetsClef(bar.clef))
                        soFar.clef = bar.clef;
                    if (SS::SetsKey(bar.key))
                        soFar.key = bar.key;
                    WriteBarWith(ar, bar, clef, key);
                }
            }
        }
    });
}

void CVelmaroView::OnEditCopy()
{
    if (!ClampSelection())
        return;
    MemoryFile stream;
    const bool written = SerializeSelection(stream);
    SelectionClipboard::PutMeasures(written ? stream.Data() : QByteArray());
    SetCurrentStaff(EditCaret.Staff);
    SelectCaretBar();
    MeasureSelection.FirstMeasure = MeasureSelection.LastMeasure = -1;
    MeasureSelection.FirstStaff = MeasureSelection.LastStaff = -1;
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}

void CVelmaroView::OnEditCut()
{
    if (!ClampSelection())
        return;
    const UndoSave save = SaveUndoState(UndoMode::SectionKeepCaret);
    if (!save)
        return;
    MemoryFile stream;
    const bool written = SerializeSelection(stream);
    SelectionClipboard::PutMeasures(written ? stream.Data() : QByteArray());

    CPiece& section = *CurrentSection;
    const ::MeasureSelection selection = MeasureSelection;
    const int count = selection.LastMeasure - selection.FirstMeasure + 1;
    if (selection.FirstStaff == 0 && selection.LastStaff == section.GetLastStaffIndex()) {
        for (int i = 0; i < count; ++i)
            section.DeleteBar(selection.FirstMeasure);
        if (section.GetLastBarIndex() < 0)
            section.AppendBar();
    } else {
        // The measures keep their length in columns and lose their notes.
        for (int s = selection.FirstStaff; s <= selection.LastStaff; ++s) {
            for (int l = 0; l <= section.Staff(s).lastLayer; ++l) {
                for (int m = selection.FirstMeasure; m <= selection.LastMeasure; ++m) {
                    CBar& bar = section.BarAt(s, l, m);
                    const int columns = bar.GetColumnCount();
                    bar.RemoveAll();
                    for (int c = 0; c < columns; ++c)
                        bar.AppendBlankColumn();
                }
            }
        }
    }
    SetCurrentStaff(EditCaret.Staff);
    EditCaret.Measure = std::min(std::max(selection.FirstMeasure, 0), section.GetLastBarIndex());
    EditCaret.Column = 0;
    SelectCaretBar();
    // The window stays where the user was looking while it showed the measure the caret lands on;
    // a window that started with a cut measure starts with the one now in its place.
    PageLine& line = *CurrentPageLine;
    if (!line.Contains(EditCaret.Measure) || line.FirstMeasure >= selection.FirstMeasure) {
        line.FirstMeasure = EditCaret.Measure;
        line.FirstColumnRef() = 0;
    }
    InvalidateLayout(EditCaret.Section);
    if (!PageMode) {
        ComputeSpacingUnit();
        FormatMeasures(-1, -1);
    }
    MeasureSelection.FirstMeasure = MeasureSelection.LastMeasure = -1;
    CurrentPage = std::min(CurrentPage, std::max(PageCount, 1));
    RefreshAttributeBoxes();
    MarkModified();
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}

void CVelmaroView::OnCopySection()
{
    if (!CurrentSection)
        return;
    MemoryFile stream;
    const bool written = WriteStream(stream, [this](Archive& ar) {
        ar << quint16(SelectionStream::SectionKind);
        CurrentSection->Serialize(ar);
    });
    SelectionClipboard::PutMeasures(written ? stream.Data() : QByteArray());
}

void CVelmaroView::OnCopyToClipboard()
{
    // Other programs take the picture; this program's own measures stay beside it.
    SelectionClipboard::PutPicture(SelectionPicture::Svg(*this), SelectionPicture::Image(*this));
}
