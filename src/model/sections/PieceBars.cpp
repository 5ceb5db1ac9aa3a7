// Inserting, appending and deleting bars across every staff and layer, swapping bars between
// layers and numbering the bars.
#include "model/sections/Piece.h"

#include "model/bars/BarFlags.h"
#include "model/bars/BarLayout.h"
#include "model/bars/KeyCode.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/StaffAttributes.h"

#include <utility>

namespace SA = StaffAttributes;

namespace {
constexpr int kNewStaffClef = 1;
// Differs from 0, which DeleteBar takes as "no clef of its own".
constexpr int kNoClef = -1;

// The high half of the type marks such a staff; its new bars get the layout with two rhythm lines
// in the selected layer.
bool IsContinuo(const PieceStaff& staff) { return SA::IsStaffNotation(staff.attributes) && (staff.type >> 4) != 0; }
} // namespace

// The bar starts with one blank column, so it is not without columns when it joins a layer.
std::unique_ptr<CBar> CPiece::NewEmptyBar(int kind)
{
    auto bar = std::make_unique<CBar>(LayoutOfKind(kind));
    bar->SetStartSpace(kNewStartSpace, 1);
    bar->AppendBlankColumn();
    return bar;
}

// Copies the number of columns and the bar-line marks, not the notes, so the result lines up with
// the source column by column.
std::unique_ptr<CBar> CPiece::NewCopiedBar(int kind, const CBar& source) const
{
    auto bar = std::make_unique<CBar>(LayoutOfKind(kind));
    bar->SetStartSpace(kNewStartSpace, 1);
    const int formatOrClef = bar->IsStaffBar() ? kNewStaffClef : tabFormat;
    for (int k = 0; k <= source.GetLastColumn(); ++k) {
        bar->AppendBlankColumn();
        const quint32 word = source.GetColumn(k)->RhythmWord(source.GetLayout());
        // If a column carries both marks, the start mark wins and the end mark is not copied.
        const quint32 mark = word & NoteFlags::BarLineStart ? NoteFlags::BarLineStart : word & NoteFlags::BarLineEnd;
        if (mark)
            bar->PutNote(0, -1, mark, formatOrClef);
    }
    return bar;
}

// Maps a stored rhythm sign to the key that PutStaffNote takes: '/' becomes '9', and other signs
// are their own key.
int CPiece::RhythmKeyOf(quint8 sign)
{
    constexpr quint8 kBreveSign = '/';
    constexpr int kBreveKey = '9';
    return sign == kBreveSign ? kBreveKey : sign;
}

// Gives the target one column for each column of the model, with the model's rhythm signs as
// placeholders. Notes are read at the model's cursor, so the cursor is moved along and put back at
// the end.
void CPiece::AppendPlaceholderColumns(CBar& model, CBar& target, int clef)
{
    const int savedColumn = model.GetCurrentColumn();
    for (int k = 0; k <= model.GetLastColumn(); ++k) {
        target.AppendBlankColumn();
        // A bar-line column stays blank: a staff column takes the mark only with a rhythm sign.
        if (model.GetColumn(k)->RhythmWord(model.GetLayout()) & NoteFlags::BarLineMarks)
            continue;
        model.SetCurrentColumn(k);
        // Preset to blank, so that a column where GetStaffNote sets no sign stays blank in the
        // target.
        quint8 sign = BarColumn::kBlank;
        quint32 word = 0;
        const int line = model.GetStaffNote(0, sign, word, clef);
        if (sign != BarColumn::kBlank)
            target.PutStaffNote(line, RhythmKeyOf(sign), word | NoteFlags::Placeholder, clef);
    }
    model.SetCurrentColumn(savedColumn);
    for (int s = 0; s < model.GetSpanCount(); ++s)
        target.AppendSpanRecord(model.SpanAt(s));
}

void CPiece::CopyBarAttributes(const CBar& from, CBar& to, unsigned which)
{
    if (which & kClef)
        to.clef = from.clef;
    if (which & kTempo)
        to.tempo = from.tempo;
    if (which & kBeatCode)
        to.beatCode = from.beatCode;
    if (which & kNumericMeter)
        to.numericMeter = from.numericMeter;
    if (which & kKey)
        to.key = from.key;
    if (which & kSystemBreak)
        to.systemBreak = from.systemBreak;
    // Replaces the flags of the target as a whole; flags it had before are lost.
    if (which & kBarFlags)
        to.SetBarFlags(from.TestBarFlags(0xFFFF));
}

// Inserts before the bar at index, so it cannot add after the last bar; AppendBar does that. A bad
// index or a full section gives null and changes nothing.
CBar* CPiece::InsertBar(int index)
{
    if (index < 0 || index > m_lastBar || m_lastBar + 1 >= kMaxBars)
        return nullptr;
    for (auto& staff : m_staves) {
        const int kind = SA::Kind(staff->attributes);
        for (int l = 0; l <= staff->lastLayer; ++l) {
            BarLayer& layer = *staff->layers[size_t(l)];
            layer.insert(layer.begin() + index, NewEmptyBar(kind));
        }
    }
    m_currentBarIndex = index;
    if (index == 0) {
        // The new first bar takes over what the section starts with, in every layer: a later
        // layer's first bar holds the room for the meter the first layer draws, which must stand
        // beside that meter, not one bar after it.
        for (auto& staff : m_staves) {
            for (int l = 0; l <= staff->lastLayer; ++l) {
                BarLayer& layer = *staff->layers[size_t(l)];
                // After the insertion the old first bar is at index 1. Its system break is not
                // among the copied attributes and stays with it.
                CBar& former = *layer[1];
                CopyBarAttributes(former, *layer[0], kClef | kTempo | kBeatCode | kNumericMeter | kKey | kBarFlags);
                former.clef = 0;
                former.tempo = 0;
                former.beatCode = 0;
                former.numericMeter = 0;
                former.key = KeyCode::Unchanged;
                former.SetBarFlags(0);
            }
        }
    }
    // Raised after all layers have grown, so that m_lastBar again matches their length before the
    // cursor is refreshed.
    ++m_lastBar;
    for (auto& staff : m_staves) {
        if (IsContinuo(*staff))
            (*staff->layers[size_t(SelectedLayerOf(*staff))])[size_t(index)]->SetLayout(BarLayout::StaffTwoRhythms);
    }
    SelectStaff(m_currentStaff);
    RefreshCurrentBar();
    layoutValid = 0;
    return m_currentBar;
}

// Also works on a section without bars, where m_lastBar is -1 and the new bar becomes bar 0. Load
// relies on this. It returns null when the section is full.
CBar* CPiece::AppendBar()
{
    // Appends after the last bar wherever the cursor stands.
    const int last = m_lastBar;
    if (last + 1 >= kMaxBars)
        return nullptr;
    for (auto& staff : m_staves) {
        if (last >= 0) {
            CBar& previous = *staff->layers[0]->at(size_t(last));
            // Reads the flags without FinalBar and writes them back, because the bar before is no
            // longer the last one.
            previous.SetBarFlags(previous.TestBarFlags(quint16(~BarFlags::FinalBar)));
        }
        const int kind = SA::Kind(staff->attributes);
        for (int l = 0; l <= staff->lastLayer; ++l)
            staff->layers[size_t(l)]->push_back(NewEmptyBar(kind));
    }
    m_currentBarIndex = last + 1;
    m_lastBar = last + 1;
    for (auto& staff : m_staves) {
        if (IsContinuo(*staff))
            (*staff->layers[size_t(SelectedLayerOf(*staff))])[size_t(m_lastBar)]->SetLayout(BarLayout::StaffTwoRhythms);
        if (m_lastBar == 0)
            staff->layers[0]->front()->clef = SA::IsStaffNotation(staff->attributes) ? kNewStaffClef : kNoClef;
    }
    SelectStaff(m_currentStaff);
    RefreshCurrentBar();
    layoutValid = 0;
    return m_currentBar;
}

// Removes the bar from all layers of all staves, so that they keep the same length. Deleting the
// only bar leaves m_lastBar at -1.
bool CPiece::DeleteBar(int index)
{
    if (index < 0 || index > m_lastBar || !m_currentLayer || index >= int(m_currentLayer->size()))
        return false;
    for (auto& staff : m_staves) {
        for (int l = 0; l <= staff->lastLayer; ++l) {
            BarLayer& layer = *staff->layers[size_t(l)];
            if (index < m_lastBar) {
                // The next bar inherits what it does not have itself.
                const CBar& bar = *layer[size_t(index)];
                CBar& next = *layer[size_t(index + 1)];
                // The meter flags and the numeric meter go over together, and only to a bar
                // without a meter flag, so a meter of its own is not overwritten.
                const quint16 meter = bar.TestBarFlags(BarFlags::MeterMask);
                if (meter && !next.TestBarFlags(BarFlags::MeterMask)) {
                    next.SetBarFlags(next.TestBarFlags(0xFFFF) | meter);
                    next.numericMeter = bar.numericMeter;
                }
                if (bar.key != KeyCode::Unchanged && next.key == KeyCode::Unchanged)
                    next.key = bar.key;
                if (bar.clef != 0 && next.clef == 0)
                    next.clef = bar.clef;
            }
            // Erasing destroys the bar, so what the next bar inherits must have been copied by
            // now.
            layer.erase(layer.begin() + index);
        }
    }
    --m_lastBar;
    // The cursor goes to the bar before the deleted one, which is -1 after deleting bar 0.
    m_currentBarIndex = index - 1;
    SelectStaff(m_currentStaff);
    RefreshCurrentBar();
    layoutValid = 0;
    return true;
}

// Exchanges bars first to last, both included, between the given layer and the selected one of the
// current staff. Bad arguments change nothing.
void CPiece::SwapLayerBars(int layer, int first, int last)
{
    if (m_staves.empty() || !m_currentLayer || layer < 0 || layer > m_lastLayerOfStaff || first < 0 || last < 0
        || first > m_lastBar || last > m_lastBar || first > last)
        return;
    BarLayer& other = Layer(m_currentStaff, layer);
    // The owning pointers change places, not the contents, so the current bar must be looked up
    // again afterwards.
    for (int i = first; i <= last; ++i)
        std::swap(other[size_t(i)], (*m_currentLayer)[size_t(i)]);
    RefreshCurrentBar();
}

// A bar counts if its first layer lacks NotCounted in at least one staff. Numbers start at 0, and
// an uncounted bar gets 0 without using up a number: with the second of three bars uncounted they
// are 0, 0, 1.
void CPiece::NumberBars()
{
    int number = 0;
    for (int i = 0; i <= m_lastBar; ++i) {
        bool counts = false;
        for (const auto& staff : m_staves)
            counts = counts || !(*staff->layers[0])[size_t(i)]->TestBarFlags(BarFlags::NotCounted);
        for (const auto& staff : m_staves) {
            CBar& bar = *(*staff->layers[0])[size_t(i)];
            if (counts) {
                // The offset goes into the running number and so shifts the later bars too: with
                // one staff and an offset of 5 on the second bar, the numbers run 0, 6, 7.
                number += bar.GetBarNumberOffset();
                bar.barNumber = number;
            } else {
                bar.barNumber = 0;
            }
        }
        if (counts)
            ++number;
    }
}
