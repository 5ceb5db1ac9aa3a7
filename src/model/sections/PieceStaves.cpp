// Adding, inserting, deleting, moving, exploding and merging the staves of a section, and adding
// and deleting layers.
#include "model/sections/Piece.h"

#include "model/bars/BarLayout.h"
#include "model/bars/ClefStepTable.h"
#include "model/sections/LayerStemModes.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/StaffAttributes.h"
#include "model/sections/StaffGroup.h"

#include <utility>

namespace SA = StaffAttributes;

namespace {
constexpr int kNoClef = -1;

// Both 0 and -1 mean that a bar sets no clef of its own and the earlier one stays in force.
bool IsExplicitClef(int clef) { return clef != 0 && clef != kNoClef; }
} // namespace

// Takes ownership of the staff; an index equal to the staff count appends it. The current staff
// and its caches are not adjusted, so callers select a staff afterwards. Only pointers move inside
// the vector, so references to other PieceStaff objects stay valid.
void CPiece::InsertStaffRecord(int index, std::unique_ptr<PieceStaff> staff)
{
    m_staves.insert(m_staves.begin() + index, std::move(staff));
}

// Gives an empty layer one bar for each bar of the piece, as all layers must have the same number.
// Where the template is null or too short, an empty bar stands in.
void CPiece::FillCopiedLayer(BarLayer& layer, int kind, const BarLayer* templateLayer) const
{
    for (int i = 0; i <= m_lastBar; ++i) {
        const CBar* source = templateLayer && i < int(templateLayer->size()) ? (*templateLayer)[size_t(i)].get() : nullptr;
        if (!source) {
            layer.push_back(NewEmptyBar(kind));
            continue;
        }
        auto bar = NewCopiedBar(kind, *source);
        CopyBarAttributes(*source, *bar, kAllBarAttributes);
        layer.push_back(std::move(bar));
    }
}

// Appends a staff and selects it; at kMaxStaves it does nothing and reports nothing.
void CPiece::AddStaff(int kind)
{
    if (GetStaffCount() >= kMaxStaves)
        return;
    // Held before the selection moves to the new staff, so that its bars are modelled on the layer
    // that was current at the call.
    const BarLayer* templateLayer = m_currentLayer;
    const int n = GetStaffCount();
    m_staves.push_back(NewStaff(kind));
    m_currentStaff = n;
    // The first staff has no layer to copy. It has to be selected before AppendBar gives the piece
    // its first bar.
    if (n == 0) {
        SelectStaff(0);
        CBar* first = AppendBar();
        first->key = 0;
        first->clef = 1;
    } else {
        FillCopiedLayer(*m_staves.back()->layers[0], SA::Kind(m_staves.back()->attributes), templateLayer);
        SelectStaff(n);
    }
    CurrentTuning() = StaffTuning::Default();
    RefreshCurrentBar();
}

// Puts a staff of staff notation below afterStaff and selects it. Its bars are modelled on the
// layer current at the call, which need not belong to afterStaff.
bool CPiece::InsertStaff(int afterStaff)
{
    if (GetStaffCount() >= kMaxStaves || afterStaff < 0 || afterStaff > GetLastStaffIndex())
        return false;
    const BarLayer* templateLayer = m_currentLayer;
    const int n = afterStaff + 1;
    InsertStaffRecord(n, NewStaff(SA::StaffNotation));
    FillCopiedLayer(*m_staves[size_t(n)]->layers[0], SA::StaffNotation, templateLayer);
    SelectStaff(n);
    CurrentTuning() = StaffTuning::Default();
    RefreshCurrentBar();
    return true;
}

// The only staff can't be deleted. The selection goes to the staff above, or to the new first
// staff when the top one was deleted.
bool CPiece::DeleteStaff(int staff)
{
    if (staff < 0 || staff > GetLastStaffIndex() || GetStaffCount() == 1)
        return false;
    m_staves.erase(m_staves.begin() + staff);
    SelectStaff(staff > 0 ? staff - 1 : 0);
    RefreshCurrentBar();
    return true;
}

// Swaps the current staff with the one below. The selection does not travel along: it ends on the
// neighbour that came up.
bool CPiece::MoveStaffDown()
{
    if (m_currentStaff < 0 || m_currentStaff >= GetLastStaffIndex())
        return false;
    std::swap(m_staves[size_t(m_currentStaff)], m_staves[size_t(m_currentStaff + 1)]);
    // The index stays; the caches follow the staff that now stands there.
    SelectStaff(m_currentStaff);
    RefreshCurrentBar();
    return true;
}

bool CPiece::MoveStaffUp()
{
    if (m_currentStaff <= 0 || m_currentStaff > GetLastStaffIndex())
        return false;
    std::swap(m_staves[size_t(m_currentStaff)], m_staves[size_t(m_currentStaff - 1)]);
    SelectStaff(m_currentStaff);
    RefreshCurrentBar();
    return true;
}

// Adjusts the staff groups to staves added (delta above 0) or removed (below 0) at a staff counted
// from 0, while the entries count from 1. Removing staff 2 turns a group over staves 1 to 4 into 1
// to 3; adding one after staff 2 turns it into 1 to 5.
void CPiece::RenumberStaffGroups(int staff, int delta)
{
    std::vector<quint32> groups;
    for (const quint32 entry : staffGroups.vector()) {
        int first = StaffGroup::FirstStaff(entry) - 1;
        int last = StaffGroup::LastStaff(entry) - 1;
        // A group that starts at the staff itself keeps its start, while one that ends there moves
        // its end. So a staff added after a group's last staff joins the group.
        if (first > staff)
            first += delta;
        if (last >= staff)
            last += delta;
        // A group needs two staves. When one of a pair is removed, first and last meet and the
        // group is dropped.
        if (first < last)
            groups.push_back(StaffGroup::Make(first + 1, last + 1, StaffGroup::Kind(entry)));
    }
    staffGroups.vector() = std::move(groups);
}

// Adds a layer of placeholders that copy the rhythm of the staff's first layer bar by bar, and
// selects it. Only staff notation has further layers, up to kMaxLayers.
bool CPiece::AddLayer()
{
    if (m_staves.empty())
        return false;
    const int c = m_currentStaff;
    PieceStaff& staff = Staff(c);
    if (!SA::IsStaffNotation(staff.attributes) || staff.lastLayer >= kMaxLayers - 1)
        return false;
    const int savedBar = m_currentBarIndex;
    const int newLayer = ++staff.lastLayer;
    staff.layers[size_t(newLayer)] = std::make_unique<BarLayer>();
    BarLayer& layer = *staff.layers[size_t(newLayer)];
    const BarLayer& first = *staff.layers[0];

    int clefInForce = 0;
    for (int i = 0; i <= m_lastBar; ++i) {
        CBar& source = *first.at(size_t(i));
        // A bar with clef 0 goes on with the last one: clefs 1, 0, 3 place the copies by 1, 1, 3.
        if (source.clef != 0 && source.clef != clefInForce)
            clefInForce = source.clef;
        auto bar = std::make_unique<CBar>(BarLayout::Staff);
        bar->SetStartSpace(kNewStartSpace, 1);
        AppendPlaceholderColumns(source, *bar, clefInForce);
        CopyBarAttributes(source, *bar, kKey | kClef | kSystemBreak | kBarFlags | kNumericMeter);
        layer.push_back(std::move(bar));
    }
    SelectStaff(c);
    SelectLayer(newLayer);
    m_currentBarIndex = savedBar;
    RefreshCurrentBar();
    return true;
}

// Deletes the selected layer and closes the gap; a staff keeps at least one layer.
bool CPiece::DeleteLayer()
{
    if (m_staves.empty())
        return false;
    const int c = m_currentStaff;
    PieceStaff& staff = Staff(c);
    if (staff.lastLayer < 1)
        return false;
    const int deleted = SelectedLayerOf(staff);
    for (int l = deleted; l < staff.lastLayer; ++l)
        staff.layers[size_t(l)] = std::move(staff.layers[size_t(l + 1)]);
    staff.layers[size_t(staff.lastLayer)].reset();
    // Each layer has one nibble of stem modes, layer 0 the lowest. Those above the deleted layer
    // move down one place, in step with the layers: deleting layer 1 from 0x4321 keeps 0x1, takes
    // 0x43 from above and gives 0x431.
    const quint16 movedModes = quint16(staff.stemModes >> (LayerStemModes::NibbleBits * (deleted + 1)));
    const quint16 keptModes = quint16(staff.stemModes & ((1 << (LayerStemModes::NibbleBits * deleted)) - 1));
    staff.stemModes = quint16(keptModes | movedModes << (LayerStemModes::NibbleBits * deleted));
    --staff.lastLayer;
    staff.currentLayer = deleted > 0 ? deleted - 1 : 0;
    if (deleted == 0) {
        // The placeholders of the new first layer stood for the deleted layer's rhythm.
        for (auto& bar : *staff.layers[0])
            RemovePlaceholderColumns(*bar);
    }
    SelectStaff(c);
    RefreshCurrentBar();
    return true;
}

// Deletes the columns whose rhythm sign is a placeholder; columns without a sign stay. A bar that
// loses everything gets a blank column, so callers can still read column 0.
void CPiece::RemovePlaceholderColumns(CBar& bar)
{
    // Going backwards keeps the numbers of the columns still to be checked.
    for (int k = bar.GetLastColumn(); k >= 0; --k) {
        const BarColumn& column = *bar.GetColumn(k);
        if (column.HasRhythmSign() && (column.RhythmWord(bar.GetLayout()) & NoteFlags::Placeholder))
            bar.DeleteColumn(k);
    }
    if (bar.GetColumnCount() == 0)
        bar.AppendBlankColumn();
}

// Turns every layer but the first into a staff of its own below the current one. It is refused as
// a whole if the new staves would exceed kMaxStaves.
bool CPiece::ExplodeStaff()
{
    if (m_staves.empty())
        return false;
    const int c = m_currentStaff;
    PieceStaff& staff = Staff(c);
    const int a = staff.lastLayer;
    if (a < 1 || GetStaffCount() + a > kMaxStaves)
        return false;
    // Each new staff goes in directly below the current one and pushes the earlier ones down.
    // Starting from the last layer therefore puts layer 1 at c + 1 and layer 2 at c + 2.
    for (int l = a; l >= 1; --l) {
        auto split = std::make_unique<PieceStaff>();
        split->layers[0] = std::move(staff.layers[size_t(l)]);
        split->attributes = staff.attributes;
        split->linesOption = staff.linesOption;
        split->gap = staff.gap;
        // The layer takes its own stem mode along as the new staff's first layer.
        split->stemModes = LayerStemModes::Nibble(staff.stemModes, l);
        staff.stemModes = LayerStemModes::WithNibble(staff.stemModes, l, 0);
        split->pan = 0;
        InsertStaffRecord(c + 1, std::move(split));
        --staff.lastLayer;
    }
    staff.currentLayer = 0;
    SelectStaff(c);
    for (int i = 0; i <= m_lastBar; ++i) {
        const CBar& source = BarAt(c, 0, i);
        // The layers now stand as staves, so each takes the bar flags, clef, key, tempo and meter
        // of the first layer's bars.
        for (int s = c + 1; s <= c + a; ++s)
            CopyBarAttributes(source, BarAt(s, 0, i), kBarFlags | kClef | kTempo | kBeatCode | kNumericMeter | kKey);
    }
    SelectStaff(c + a);
    m_currentBarIndex = m_lastBar;
    RefreshCurrentBar();
    return true;
}

// Moves all layers of the staff below into the current staff and deletes the emptied staff. Both
// must be staff notation. As lastLayer is an index, the layer count is the sum plus 2: with 1 and
// 0 it is 3.
bool CPiece::MergeStaves()
{
    const int c = m_currentStaff;
    if (c < 0 || c >= GetLastStaffIndex())
        return false;
    PieceStaff& staff = Staff(c);
    PieceStaff& next = Staff(c + 1);
    if (!SA::IsStaffNotation(staff.attributes) || !SA::IsStaffNotation(next.attributes)
        || staff.lastLayer + next.lastLayer + 2 > kMaxLayers)
        return false;
    // Marks where the moved layers begin, for the clef pass below; by then the other staff is gone
    // and next must not be used.
    const int firstMoved = staff.lastLayer + 1;
    for (int l = 0; l <= next.lastLayer; ++l) {
        ++staff.lastLayer;
        staff.layers[size_t(staff.lastLayer)] = std::move(next.layers[size_t(l)]);
        staff.stemModes = LayerStemModes::WithNibble(staff.stemModes, staff.lastLayer,
                                                     LayerStemModes::Nibble(next.stemModes, l));
    }
    m_staves.erase(m_staves.begin() + c + 1);
    SelectStaff(c);
    RefreshCurrentBar();

    // The moved layers take the first layer's clefs; their spans, which stand on staff lines,
    // move by the difference of the clefs in force so that they keep their pitch.
    int firstClef = 0;
    std::array<int, kMaxLayers> movedClef{};
    for (int i = 0; i <= m_lastBar; ++i) {
        const CBar& base = BarAt(c, 0, i);
        if (IsExplicitClef(base.clef))
            firstClef = base.clef;
        for (int l = firstMoved; l <= staff.lastLayer; ++l) {
            CBar& bar = BarAt(c, l, i);
            bar.SetBarFlags(base.TestBarFlags(0xFFFF));
            // The bar's own clef has to be noted before it is overwritten, as the shift needs the
            // clef its spans were placed by. Both clefs in force carry on through bars that set
            // none.
            if (IsExplicitClef(bar.clef))
                movedClef[size_t(l)] = bar.clef;
            bar.clef = base.clef;
            const int shift = ClefStep(firstClef) - ClefStep(movedClef[size_t(l)]);
            // SpanAt gives a reference here, so the spans are changed in place. Equal clefs give a
            // shift of 0.
            for (int s = 0; s < bar.GetSpanCount(); ++s) {
                BarSpan& span = bar.SpanAt(s);
                span.SetStartPosition(span.StartPosition() + shift);
            }
        }
    }
    return true;
}
