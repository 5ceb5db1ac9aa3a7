// Edit > Paste: the measure clipboard's section inserted after the current one, or its block of
// measures put at the caret, inserted or written over the measures there (Replace Notes). The
// clipboard may hold anything another program put under the type, so the bytes are read whole
// into objects of their own and every check is made before the document changes; the clef, key,
// tempo and meter marks around the block are then carried so that the music before, inside and
// after it keeps the values it had.
#include "view/CVelmaroView.h"

#include "model/bars/BarFlags.h"
#include "model/files/CountLimits.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/document/VelmaroDoc.h"
#include "platform/files/Archive.h"
#include "platform/services/MessageService.h"
#include "platform/strings/StringTable.h"
#include "view/UpdateHint.h"
#include "view/ViewStrings.h"
#include "view/clipboard/SelectionClipboard.h"
#include "view/clipboard/SelectionStream.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace SS = SelectionStream;

namespace {

// The bar-line, repeat and ending bits that the measures of one moment share across the staves.
constexpr quint16 kSharedBarFlags = 0x1FF8;
// The meter sign that repeats another staff's meter without drawing one.
constexpr quint16 kHiddenMeter = 7;
// Key codes of the same signature in major and minor differ by this much.
constexpr int kMinorKeyOffset = 10;

quint16 MeterOf(const CBar& bar) { return bar.TestBarFlags(BarFlags::MeterMask); }

void SetMeter(CBar& bar, quint16 meter)
{
    bar.SetBarFlags(quint16((bar.TestBarFlags(0xFFFF) & ~BarFlags::MeterMask) | meter));
}

void TakeSharedFlags(CBar& bar, const CBar& from)
{
    bar.SetBarFlags(quint16((bar.TestBarFlags(0xFFFF) & ~kSharedBarFlags) | from.TestBarFlags(kSharedBarFlags)));
}

void ClearFinalBar(CBar& bar) { bar.SetBarFlags(quint16(bar.TestBarFlags(0xFFFF) & ~BarFlags::FinalBar)); }

// Every bar of every staff and layer at a measure.
template <class Action>
void ForEachBarAt(CPiece& section, int measure, Action action)
{
    for (int s = 0; s < section.GetStaffCount(); ++s) {
        for (int l = 0; l <= section.Staff(s).lastLayer; ++l)
            action(s, section.BarAt(s, l, measure));
    }
}

// What a pasted staff carries: the stream's values in force, the target's at the caret measure,
// and the values reached so far inside the pasted block.
struct StaffCarry {
    int streamClef = SS::kNoClef;
    int streamKey = SS::kDefaultKey;
    int targetClef = SS::kNoClef;
    int targetKey = SS::kNoKey;
    int runningClef = SS::kNoClef;
    int runningKey = SS::kDefaultKey;
};

} // namespace

void CVelmaroView::OnEditPaste()
{
    const QByteArray bytes = SelectionClipboard::Measures();
    if (!bytes.isEmpty())
        PasteSelection(bytes);
}

bool CVelmaroView::PasteSelection(const QByteArray& bytes)
{
    if (!Document || !CurrentSection)
        return false;
    MemoryFile file(bytes);
    try {
        Archive ar(file, Archive::Mode::Load);
        switch (ar.ReadWord()) {
        case SS::SectionKind: return PasteSection(ar);
        case SS::BlockKind: return PasteBlock(ar);
        default: Archive::ThrowFormat(QStringLiteral("measure clipboard kind"));
        }
    } catch (const VelmaroException& e) {
        ReportException(e);
    } catch (const std::bad_alloc&) {
        ShowMessage(IDS_OUT_OF_MEMORY, MessageButtons::Ok, MessageIcon::Error);
    }
    return false;
}

bool CVelmaroView::PasteSection(Archive& ar)
{
    // Read before anything changes: a damaged section leaves the document as it was.
    CPiece loaded;
    loaded.Serialize(ar);
    if (loaded.GetStaffCount() == 0 || loaded.GetLastBarIndex() < 0)
        Archive::ThrowFormat(QStringLiteral("section without music"));
    const UndoSave save = SaveUndoState(UndoMode::WholeDocument);
    if (!save)
        return false;
    CPiece* section = Document->InsertSection(EditCaret.Section + 1);
    if (!section) {
        DropUndoState(save.token);
        return false;
    }
    section->TakeContentOf(loaded);
    EditCaret.Section += 1;
    if (!IsEmbedded())
        RefreshSectionTabs();
    GoToSection(EditCaret.Section, 1, 1);
    MarkModified();
    UpdateAllViews(this, UpdateHint::SectionInserted, this);
    return true;
}

bool CVelmaroView::PasteBlock(Archive& ar)
{
    SS::Block block = SS::ReadBlock(ar);
    const SS::BlockHeader& header = block.header;
    CPiece& section = *CurrentSection;
    const int caretStaff = EditCaret.Staff;
    const int caretMeasure = EditCaret.Measure;
    const int staves = header.StaffCount();
    std::vector<int> layers;
    for (int s = 0; s < section.GetStaffCount(); ++s)
        layers.push_back(section.Staff(s).currentLayer);

    // The staves from the caret's down must match the block's.
    const auto refuse = [&](const QString& text) {
        ShowMessage(text, MessageButtons::Ok, MessageIcon::Warning);
        RestoreCaretAfterPaste(layers);
        return false;
    };
    for (int j = 0; j < staves; ++j) {
        const int target = caretStaff + j;
        const int source = header.firstStaff + j;
        if (target > section.GetLastStaffIndex())
            return refuse(LoadString(IDS_PASTE_TOO_FEW_STAVES));
        if (StaffAttributes::Kind(header.attributes[size_t(source)]) != section.GetStaffKind(target))
            return refuse(LoadString(IDS_PASTE_STAFF_KINDS_DIFFER));
        if (section.Staff(target).lastLayer != header.lastLayers[size_t(source)])
            return refuse(FormatCaption(LoadString(IDS_PASTE_LAYERS_DIFFER), {target + 1}));
    }

    const int lastBefore = section.GetLastBarIndex();
    const bool anyStaffNotation = section.HasStaffNotation();
    const bool replacing = ReplaceNotes != 0 && lastBefore > 0;
    // Measures written over add none; the block's measures past the end and inserted ones do.
    const qint64 lastAfter = replacing ? std::max<qint64>(lastBefore, qint64(caretMeasure) + header.measureCount - 1)
                                       : qint64(lastBefore) + header.measureCount;
    if (lastAfter >= CPiece::kMaxBars)
        return refuse(CountLimits::Text(CountLimit::Measures));

    // The values in force at the caret's measure of each target staff, found as the copy finds
    // them; measure 0 gives its own.
    std::vector<StaffCarry> carry(static_cast<size_t>(staves));
    int targetTempo = SS::kNoTempo;
    int targetBeat = SS::kDefaultBeat;
    bool clefsDiffer = false;
    for (int j = 0; j < staves; ++j) {
        StaffCarry& c = carry[size_t(j)];
        const int target = caretStaff + j;
        const int layer = CPiece::SelectedLayerOf(section.Staff(target));
        c.streamClef = header.staves[size_t(j)].clef;
        c.streamKey = header.staves[size_t(j)].key;
        if (caretMeasure == 0) {
            const CBar& bar = section.BarAt(target, layer, 0);
            c.targetClef = bar.clef;
            c.targetKey = bar.key;
        } else {
            for (int m = caretMeasure; m >= 0; --m) {
                const CBar& bar = section.BarAt(target, layer, m);
                if (!SS::SetsClef(c.targetClef) && SS::SetsClef(bar.clef))
                    c.targetClef = bar.clef;
                if (!SS::SetsKey(c.targetKey) && SS::SetsKey(bar.key))
                    c.targetKey = bar.key;
                if ((bar.tempo != SS::kNoTempo && targetTempo == SS::kNoTempo)
                    || (bar.beatCode != SS::kDefaultBeat && targetBeat == SS::kDefaultBeat)) {
                    targetTempo = bar.tempo;
                    targetBeat = bar.beatCode;
                }
            }
        }
        if (c.targetClef == SS::kNoClef && section.GetStaffKind(target) == StaffAttributes::StaffNotation)
            c.targetClef = SS::kDefaultStaffClef;
        if (!SS::SetsKey(c.targetKey))
            c.targetKey = SS::kDefaultKey;
        clefsDiffer = clefsDiffer || c.streamClef != c.targetClef;
        if (replacing && anyStaffNotation && c.streamKey != c.targetKey
            && std::abs(qint64(c.streamKey) - c.targetKey) != kMinorKeyOffset)
            return refuse(LoadString(IDS_PASTE_KEYS_DIFFER));
        c.runningClef = c.streamClef;
        c.runningKey = c.streamKey;
    }
    const int expectedTempo = caretMeasure != 0 ? targetTempo : header.tempo;
    const int expectedBeat = caretMeasure != 0 ? targetBeat : header.beat;
    int runningTempo = header.tempo;
    int runningBeat = header.beat;

    const UndoSave save = SaveUndoState(UndoMode::SectionKeepCaret, false);
    if (!save)
        return false;
    // A failure past this point puts the section back from the paste's own snapshot.
    const auto fail = [&](int message, MessageIcon icon) {
        TakeBackUndoState(save.token);
        ShowMessage(message, MessageButtons::Ok, icon);
        RestoreCaretAfterPaste(layers);
        return false;
    };

    for (int k = 0; k < header.measureCount; ++k) {
        const int t = caretMeasure + k;
        CBar* made = nullptr;
        if (t > section.GetLastBarIndex()) {
            made = section.AppendBar();
        } else if (replacing) {
            made = &section.BarAt(caretStaff, 0, t);
        } else {
            made = section.InsertBar(t);
        }
        if (!made)
            return fail(IDS_OUT_OF_MEMORY, MessageIcon::Error);

        const CBar* lastPasted = nullptr;
        for (int j = 0; j < staves; ++j) {
            StaffCarry& c = carry[size_t(j)];
            const int target = caretStaff + j;
            const PieceStaff& staff = section.Staff(target);
            for (int l = 0; l <= staff.lastLayer; ++l) {
                CBar& bar = section.BarAt(target, l, t);
                const int formerKey = bar.key;
                bar.TakeContentOf(*block.bars[size_t(k)][size_t(j)][size_t(l)]);
                ClearFinalBar(bar);
                if (StaffAttributes::IsStaffNotation(staff.attributes))
                    bar.SetSecondRhythm((staff.type >> 4) != 0);
                if (k == 0) {
                    bar.key = c.streamKey == c.targetKey && caretMeasure != 0 ? SS::kNoKey : c.streamKey;
                    if (!clefsDiffer && caretMeasure != 0)
                        bar.clef = SS::kNoClef;
                    else if (!SS::SetsClef(bar.clef))
                        bar.clef = c.targetClef == c.streamClef && caretMeasure != 0 ? SS::kNoClefMark : c.streamClef;
                    if (caretMeasure == 0) {
                        // The section's first measure states the tempo the block starts with.
                        if (bar.tempo == SS::kNoTempo) {
                            bar.tempo = header.tempo;
                            bar.beatCode = header.beat;
                        }
                    } else if (expectedTempo == runningTempo && expectedBeat == runningBeat) {
                        bar.tempo = SS::kNoTempo;
                        bar.beatCode = runningBeat;
                    }
                }
                if (replacing && t <= lastBefore && bar.key != formerKey && SS::SetsKey(bar.key))
                    return fail(IDS_PASTE_KEYS_DIFFER, MessageIcon::Warning);
                lastPasted = &bar;
            }
            if (SS::SetsKey(lastPasted->key))
                c.runningKey = lastPasted->key;
            if (SS::SetsClef(lastPasted->clef))
                c.runningClef = lastPasted->clef;
            if (lastPasted->tempo != SS::kNoTempo) {
                runningTempo = lastPasted->tempo;
                runningBeat = lastPasted->beatCode;
            }
        }

        if (replacing && t <= lastBefore) {
            // A measure written over: every staff takes its length, and the caret staff's bar
            // lines, repeats and tempo, which the paste brought.
            int length = 0;
            for (int s = 0; s < section.GetStaffCount(); ++s)
                length = std::max(length, section.BarAt(s, CPiece::SelectedLayerOf(section.Staff(s)), t).GetLastColumn());
            const CBar& pasted = section.BarAt(caretStaff, 0, t);
            const quint16 pastedFlags = pasted.TestBarFlags(kSharedBarFlags);
            const int pastedTempo = pasted.tempo;
            const int pastedBeat = pasted.beatCode;
            bool anyClef = false;
            bool anyMeter = false;
            for (int s = 0; s < section.GetStaffCount(); ++s) {
                const CBar& first = section.BarAt(s, 0, t);
                anyMeter = anyMeter || (MeterOf(first) != 0 && MeterOf(first) != kHiddenMeter);
            }
            ForEachBarAt(section, t, [&](int s, CBar& bar) {
                ClearFinalBar(bar);
                while (bar.GetLastColumn() < length)
                    bar.AppendBlankColumn();
                if (s != caretStaff) {
                    bar.SetBarFlags(quint16((bar.TestBarFlags(0xFFFF) & ~kSharedBarFlags) | pastedFlags));
                    bar.tempo = pastedTempo;
                    bar.beatCode = pastedBeat;
                }
                anyClef = anyClef || SS::SetsClef(bar.clef);
            });
            ForEachBarAt(section, t, [&](int, CBar& bar) {
                if (!anyClef)
                    bar.clef = SS::kNoClef;
                else if (bar.clef == SS::kNoClef)
                    bar.clef = SS::kNoClefMark;
                if (!anyMeter)
                    SetMeter(bar, 0);
                else if (MeterOf(bar) == 0)
                    SetMeter(bar, kHiddenMeter);
            });
        } else {
            // The staves that received nothing get empty measures like the last one pasted.
            const CBar& model = *lastPasted;
            for (int s = 0; s < section.GetStaffCount(); ++s) {
                if (s >= caretStaff && s < caretStaff + staves)
                    continue;
                for (int l = 0; l <= section.Staff(s).lastLayer; ++l) {
                    CBar& bar = section.BarAt(s, l, t);
                    bar.DeleteColumn(0);
                    for (int col = 0; col <= model.GetLastColumn(); ++col)
                        bar.AppendBlankColumn();
                    if (SS::SetsClef(model.clef))
                        bar.clef = SS::kNoClefMark;
                    bar.key = model.key;
                    bar.tempo = model.tempo;
                    bar.beatCode = model.beatCode;
                    TakeSharedFlags(bar, model);
                    if (MeterOf(model) != 0)
                        SetMeter(bar, kHiddenMeter);
                }
            }
        }
    }

    // The measure after the block states again what the block changed.
    const int next = caretMeasure + header.measureCount;
    if (next <= section.GetLastBarIndex()) {
        bool clefChanged = false;
        bool keyChanged = false;
        for (int j = 0; j < staves; ++j) {
            const StaffCarry& c = carry[size_t(j)];
            const int target = caretStaff + j;
            const CBar& bar = section.BarAt(target, CPiece::SelectedLayerOf(section.Staff(target)), next);
            clefChanged = clefChanged || (SS::SetsClef(bar.clef) ? bar.clef : c.targetClef) != c.runningClef;
            keyChanged = keyChanged || (SS::SetsKey(bar.key) ? bar.key : c.targetKey) != c.runningKey;
        }
        ForEachBarAt(section, next, [&](int s, CBar& bar) {
            const int j = s - caretStaff;
            if (j < 0 || j >= staves) {
                if (clefChanged && bar.clef == SS::kNoClef)
                    bar.clef = SS::kNoClefMark;
                return;
            }
            const StaffCarry& c = carry[size_t(j)];
            if (!clefChanged)
                bar.clef = SS::kNoClef;
            else if (!SS::SetsClef(bar.clef))
                bar.clef = c.targetClef != c.runningClef ? c.targetClef : SS::kNoClefMark;
            else if (bar.clef == c.runningClef)
                bar.clef = SS::kNoClefMark;
            if (!keyChanged)
                bar.key = SS::kNoKey;
            else if (!SS::SetsKey(bar.key) && c.targetKey != c.runningKey)
                bar.key = c.targetKey;
            else if (bar.key == c.runningKey)
                bar.key = SS::kNoKey;
        });
        // A tempo mark that repeats both the running tempo and beat goes.
        const CBar& reference = section.BarAt(caretStaff, 0, next);
        if (reference.tempo == runningTempo && reference.beatCode == runningBeat) {
            ForEachBarAt(section, next, [](int, CBar& bar) {
                bar.tempo = SS::kNoTempo;
                bar.beatCode = SS::kDefaultBeat;
            });
        }
    }

    ClearRedo();
    RestoreCaretAfterPaste(layers);
    InvalidateLayout(EditCaret.Section);
    SelectCaretBar();
    if (!PageMode) {
        ComputeSpacingUnit();
        FormatMeasures(-1, -1);
    }
    MarkModified();
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
    return true;
}

void CVelmaroView::RestoreCaretAfterPaste(const std::vector<int>& layers)
{
    for (int s = 0; s < CurrentSection->GetStaffCount() && s < int(layers.size()); ++s)
        CurrentSection->Staff(s).currentLayer = layers[size_t(s)];
    SetCurrentStaff(EditCaret.Staff);
    SelectCaretBar();
    RefreshAttributeBoxes();
}
