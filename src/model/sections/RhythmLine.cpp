#include "model/sections/RhythmLine.h"

#include "model/bars/BarFlags.h"
#include "model/bars/BarSpan.h"
#include "model/sections/BeatTables.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/StaffAttributes.h"

#include <algorithm>

namespace NF = NoteFlags;

namespace {
// Clean: a repeated sign is left out when these bits of its rhythm word (the dots, the rest mark
// and the marks 0x400 and 0x800) equal those of the sign before, whose group holds only the dots
// and the rest mark; so a sign with 0x400 or 0x800 is kept.
constexpr quint32 kComparedBits = 0xC70;
constexpr quint32 kGroupBits = NF::DotMask | NF::Rest;
// A repeated sign that carries a fermata, an ornament or a sign is kept too: leaving it out
// would drop the mark.
constexpr quint32 kKeptMarks = NF::Fermata | NF::OrnamentMask | NF::SignMask;

// The previous sign of Clean when there is none, and when none may match (after a tuplet).
constexpr int kNoSign = 0x100;
constexpr int kNoMatch = 0x101;

bool IsTablatureStaff(const CPiece& section, int staff)
{
    return section.GetStaffKind(staff) != StaffAttributes::StaffNotation;
}

// The layer of a staff that the rhythm operations walk: the one selecting the staff selects.
BarLayer& WalkedLayer(CPiece& section, int staff)
{
    return section.Layer(staff, CPiece::SelectedLayerOf(section.Staff(staff)));
}

// The first span starting at a column that rules the rhythm line: a tuplet, or any span at the
// rhythm position.
const BarSpan* RhythmSpanAt(const CBar& bar, int column)
{
    for (int i = 0; i < bar.GetSpanCount(); ++i) {
        const BarSpan& span = bar.SpanAt(i);
        if (span.StartColumn() == column && (SpanKind::IsTuplet(span.kind) || span.StartPosition() == 0))
            return &span;
    }
    return nullptr;
}

// Bytes 1 to 8: the column's note positions.
bool HasNoNotes(const BarColumn& column)
{
    for (int i = 1; i <= BarColumn::Tab::kBassRow; ++i) {
        if (column[i] != BarColumn::kBlank)
            return false;
    }
    return true;
}
} // namespace

void RhythmLine::RebeamStaff(CPiece& section, int staff)
{
    if (!section.SelectStaff(staff))
        return;
    const PieceStaff& settings = section.Staff(staff);
    const bool tablature = section.GetStaffKind(staff) == StaffAttributes::Tablature;
    const int continuo = settings.type >> 4;
    const int rhythmOffset = tablature && section.rhythmicRelation != 0 ? 1 : 0;
    const int rememberedLayer = section.GetCurrentLayer();
    // The beat carries over from measure to measure and from layer to layer.
    int beat = BeatTables::kQuarter;
    for (int layer = 0; layer <= std::min(settings.lastLayer, CPiece::kMaxLayers - 1); ++layer) {
        section.SelectLayer(layer);
        if (tablature) {
            if (!section.BeamsTablature())
                continue;
            // Beams follow the signs, which every chord must show first.
            FillSigns(section, false);
        }
        for (const auto& bar : section.Layer(staff, layer)) {
            beat = BeatTables::RebeamBeatLength(bar->TestBarFlags(BarFlags::MeterMask), bar->numericMeter, beat);
            bar->RecomputeBeams(beat, continuo, rhythmOffset);
        }
    }
    section.SelectLayer(rememberedLayer);
}

bool RhythmLine::CleanSigns(CPiece& section, int onlyStaff)
{
    bool changed = false;
    // The group of the sign before and the tuplet being walked carry over from staff to staff.
    quint32 previousGroup = 0;
    int spanKind = 0;
    int spanCount = 0;
    for (int staff = 0; staff <= section.GetLastStaffIndex(); ++staff) {
        if (!IsTablatureStaff(section, staff) || (onlyStaff >= 0 && staff != onlyStaff))
            continue;
        int previousSign = kNoSign;
        for (const auto& bar : WalkedLayer(section, staff)) {
            const int layout = bar->GetLayout();
            for (int k = 0; k <= bar->GetLastColumn(); ++k) {
                BarColumn& column = *bar->GetColumn(k);
                if (const BarSpan* span = RhythmSpanAt(*bar, k)) {
                    previousSign = column.RhythmSign();
                    spanKind = span->kind;
                    spanCount = span->ColumnCount();
                    continue;
                }
                if (bar->IsBlankColumn(&column, true)) {
                    previousSign = BarColumn::kBlank;
                    spanKind = 0;
                    continue;
                }
                // The first sign after a tuplet stays, whatever came before the tuplet.
                if (spanCount-- == 0 && spanKind == SpanKind::Tuplet)
                    previousSign = kNoMatch;
                if (!column.HasRhythmSign())
                    continue;
                const quint32 word = column.RhythmWord(layout);
                if (column.RhythmSign() == previousSign && (word & kComparedBits) == previousGroup
                    && (word & kKeptMarks) == 0) {
                    // A rhythm-only column keeps its sign, and the walk starts over after it.
                    if (HasNoNotes(column)) {
                        previousSign = kNoSign;
                        continue;
                    }
                    column[BarColumn::kRhythmByte] = BarColumn::kBlank;
                    column.SetRhythmWord(layout, 0);
                    changed = true;
                    continue;
                }
                previousSign = column.RhythmSign();
                previousGroup = word & kGroupBits;
                if (word & NF::BeamMask) {
                    bar->SetNoteFlags(k, 0, word & ~NF::BeamMask);
                    changed = true;
                }
            }
        }
    }
    return changed;
}

bool RhythmLine::FillSigns(CPiece& section, bool firstChordsOnly)
{
    bool changed = false;
    // The sign before and its dots carry over from measure to measure and from staff to staff.
    quint8 lastSign = BarColumn::kBlank;
    quint32 lastDots = 0;
    for (int staff = 0; staff <= section.GetLastStaffIndex(); ++staff) {
        if (!IsTablatureStaff(section, staff))
            continue;
        for (const auto& bar : WalkedLayer(section, staff)) {
            const int layout = bar->GetLayout();
            for (int k = 0; k <= bar->GetLastColumn(); ++k) {
                BarColumn& column = *bar->GetColumn(k);
                if (bar->IsBlankColumn(&column, true))
                    continue;
                const quint32 word = column.RhythmWord(layout);
                if (column.HasRhythmSign()) {
                    lastSign = column.RhythmSign();
                    lastDots = word & NF::DotMask;
                    continue;
                }
                if ((firstChordsOnly && k != 0) || lastSign == BarColumn::kBlank)
                    continue;
                // The chord keeps the marks of its own rhythm word and takes the sign's dots.
                column[BarColumn::kRhythmByte] = lastSign;
                column.SetRhythmWord(layout, word | lastDots);
                changed = true;
            }
        }
    }
    return changed;
}

void RhythmLine::TidyImportedSection(CPiece& section)
{
    for (int staff = 0; staff <= section.GetLastStaffIndex(); ++staff) {
        if (section.GetStaffKind(staff) != StaffAttributes::Tablature)
            RebeamStaff(section, staff);
    }
    CleanSigns(section);
    section.SelectStaff(0);
}
