// The section record: construction, the cursor, the per-staff values and the key-signature query.
#include "model/sections/Piece.h"

#include "model/bars/BarLayout.h"
#include "model/bars/KeyCode.h"
#include "model/sections/LayerStemModes.h"
#include "model/sections/SignsInForce.h"
#include "model/sections/StaffAttributes.h"
#include "platform/files/Exceptions.h"

#include <algorithm>
#include <cstdlib>

VELMARO_IMPLEMENT_SERIAL(CPiece, 1)

namespace SA = StaffAttributes;

CPiece::CPiece() = default;

// The staff record must exist before SelectStaff can point the cursor at its layer, and the layer
// must be there before AppendBar fills it. The bar pointer is used unchecked because AppendBar
// gives nullptr only at kMaxBars bars.
CPiece::CPiece(const QString& title, const QString& subtitle, const QString& author)
    : title(title), subtitle(subtitle), composer(author)
{
    m_staves.push_back(NewStaff(SA::Tablature));
    m_currentStaff = 0;
    SelectStaff(0);
    CBar* first = AppendBar();
    first->key = 0;
    first->clef = 1;
}

CPiece::~CPiece() = default;

// Clearing the staves frees the layers and bars that the cursor points into, so the raw pointers
// are nulled with them. The -1 values make later calls refuse by their range checks: SelectLayer
// rejects layer 0 and GetMaxKeySignature returns 0.
void CPiece::RemoveAll()
{
    m_staves.clear();
    m_currentLayer = nullptr;
    m_currentBar = nullptr;
    m_currentTuning = nullptr;
    m_currentStaff = 0;
    m_lastLayerOfStaff = -1;
    m_lastBar = -1;
    m_currentBarIndex = -1;
}

void CPiece::TakeContentOf(CPiece& loaded)
{
    // Without this check, RemoveAll below would delete the section's own staves.
    if (&loaded == this)
        return;
    *this = std::move(loaded);
    // The move copies the raw cursor pointers and indexes, so the source would still point at
    // layers this section now owns.
    loaded.RemoveAll();
    // The copied tuning pointer may refer to the shared tuning inside the source object; selecting
    // the staff points it at this section's own member.
    SelectStaff(0);
    m_currentBarIndex = 0;
    RefreshCurrentBar();
}

int CPiece::LayoutOfKind(int kind) { return kind == SA::StaffNotation ? BarLayout::Staff : BarLayout::Tablature; }

// The single layer holds no bars yet. The caller must give it as many bars as the other layers
// have, or the bar indexes of the staves no longer match.
std::unique_ptr<PieceStaff> CPiece::NewStaff(int kind)
{
    auto staff = std::make_unique<PieceStaff>();
    staff->layers[0] = std::make_unique<BarLayer>();
    staff->attributes = SA::New(kind);
    return staff;
}

// ---- Cursor ----

int CPiece::SelectedLayerOf(const PieceStaff& staff)
{
    if (!SA::IsStaffNotation(staff.attributes))
        return 0;
    // The table entry is public: an entry outside the staff's layers stands for layer 0.
    return staff.currentLayer >= 0 && staff.currentLayer <= staff.lastLayer ? staff.currentLayer : 0;
}

// Caches the staff's kind, layer, tuning, last layer and gap as they are now; a later change to
// the record shows only after selecting again. The current bar pointer still names a bar of the
// layer selected before, until SelectBar or RefreshCurrentBar runs.
bool CPiece::SelectStaff(int staff)
{
    if (staff < 0 || staff > GetLastStaffIndex())
        return false;
    PieceStaff& s = *m_staves[size_t(staff)];
    m_currentStaffKind = SA::Kind(s.attributes);
    if (m_currentStaffKind == SA::StaffNotation) {
        // The corrected entry is written back so that GetCurrentLayer agrees with the layer
        // pointer: entry 3 on a staff whose last layer is 1 becomes 0.
        s.currentLayer = SelectedLayerOf(s);
        m_currentLayer = s.layers.at(size_t(s.currentLayer)).get();
        m_currentTuning = &m_staffNotationTuning;
        m_lastLayerOfStaff = s.lastLayer;
    } else {
        m_currentLayer = s.layers[0].get();
        m_currentTuning = &s.tuning;
        m_lastLayerOfStaff = 0;
    }
    m_currentStaff = staff;
    m_currentStaffGap = int(s.gap);
    return true;
}

bool CPiece::SelectLayer(int layer)
{
    // A section from the default constructor has no staves but a cached last layer of 0, so layer
    // 0 would pass the range check; the empty test refuses it before Staff throws.
    if (layer < 0 || layer > m_lastLayerOfStaff || m_staves.empty())
        return false;
    PieceStaff& s = Staff(m_currentStaff);
    m_currentLayer = s.layers.at(size_t(layer)).get();
    s.currentLayer = layer;
    return true;
}

CBar* CPiece::SelectBar(int index)
{
    if (!m_currentLayer || index < 0 || index >= int(m_currentLayer->size()) || index > m_lastBar)
        return nullptr;
    m_currentBarIndex = index;
    m_currentBar = (*m_currentLayer)[size_t(index)].get();
    return m_currentBar;
}

// Goes by the bar index and not by the cached bar pointer, so it gives the right bar straight
// after SelectStaff or SelectLayer. The cached pointer is not updated.
CBar& CPiece::GetCurrentBar()
{
    if (!m_currentLayer || m_currentBarIndex < 0 || m_currentBarIndex >= int(m_currentLayer->size()))
        throw InvalidArgumentException(QStringLiteral("current bar %1").arg(m_currentBarIndex));
    return *(*m_currentLayer)[size_t(m_currentBarIndex)];
}

// Unlike GetCurrentBar, an index outside the layer gives a null pointer instead of an exception,
// and the index is kept.
void CPiece::RefreshCurrentBar()
{
    const bool inside = m_currentLayer && m_currentBarIndex >= 0 && m_currentBarIndex < int(m_currentLayer->size());
    m_currentBar = inside ? (*m_currentLayer)[size_t(m_currentBarIndex)].get() : nullptr;
}

int CPiece::GetCurrentLayer() const { return Staff(m_currentStaff).currentLayer; }

StaffTuning& CPiece::CurrentTuning()
{
    if (!m_currentTuning)
        throw InvalidArgumentException(QStringLiteral("no current staff"));
    return *m_currentTuning;
}

// ---- Staves ----

PieceStaff& CPiece::Staff(int staff)
{
    if (staff < 0 || staff > GetLastStaffIndex())
        throw InvalidArgumentException(QStringLiteral("staff %1").arg(staff));
    return *m_staves[size_t(staff)];
}

// The cast is well defined because the non-const overload only checks the index and returns a
// reference.
const PieceStaff& CPiece::Staff(int staff) const { return const_cast<CPiece*>(this)->Staff(staff); }

BarLayer& CPiece::Layer(int staff, int layer)
{
    PieceStaff& s = Staff(staff);
    if (layer < 0 || layer > s.lastLayer || !s.layers.at(size_t(layer)))
        throw InvalidArgumentException(QStringLiteral("staff %1 layer %2").arg(staff).arg(layer));
    return *s.layers[size_t(layer)];
}

const BarLayer& CPiece::Layer(int staff, int layer) const { return const_cast<CPiece*>(this)->Layer(staff, layer); }

CBar& CPiece::BarAt(int staff, int layer, int index)
{
    BarLayer& bars = Layer(staff, layer);
    if (index < 0 || index >= int(bars.size()))
        throw InvalidArgumentException(QStringLiteral("bar %1").arg(index));
    return *bars[size_t(index)];
}

const CBar& CPiece::BarAt(int staff, int layer, int index) const
{
    return const_cast<CPiece*>(this)->BarAt(staff, layer, index);
}

// Makes the same choice as SelectStaff, without moving the cursor. A change through the reference
// on a staff-notation staff reaches all staff-notation staves.
StaffTuning& CPiece::GetStaffTuning(int staff)
{
    PieceStaff& s = Staff(staff);
    return SA::IsStaffNotation(s.attributes) ? m_staffNotationTuning : s.tuning;
}

// ---- Per-staff values ----

int CPiece::GetStaffKind(int staff) const { return SA::Kind(Staff(staff).attributes); }

bool CPiece::HasStaffNotation() const
{
    return std::any_of(m_staves.begin(), m_staves.end(),
                       [](const std::unique_ptr<PieceStaff>& staff) { return SA::IsStaffNotation(staff->attributes); });
}

int CPiece::GetStaffKindHighNibble() const
{
    return int((Staff(m_currentStaff).attributes & SA::DrawingFlagsMask) >> SA::DrawingFlagsShift);
}

int CPiece::GetStaffChannel() const { return SA::ByteAt(Staff(m_currentStaff).attributes, SA::ChannelShift); }
int CPiece::GetStaffProgram() const { return SA::ByteAt(Staff(m_currentStaff).attributes, SA::ProgramShift); }
int CPiece::GetStaffBank() const { return SA::ByteAt(Staff(m_currentStaff).attributes, SA::BankShift); }

// The staff's kind, channel, program and bank are all read from one word, so the setters replace
// one byte and store the word back. The value is kept as given, and GetStaffChannel returns it
// with the caller's offset of one still in it.
void CPiece::SetStaffChannel(quint8 channelPlusOne)
{
    quint32& word = Staff(m_currentStaff).attributes;
    word = SA::WithByte(word, SA::ChannelShift, channelPlusOne);
}

void CPiece::SetStaffProgram(quint8 program)
{
    quint32& word = Staff(m_currentStaff).attributes;
    word = SA::WithByte(word, SA::ProgramShift, program);
}

void CPiece::SetStaffBank(quint8 bank)
{
    quint32& word = Staff(m_currentStaff).attributes;
    word = SA::WithByte(word, SA::BankShift, bank);
}

// A type of 0x21 gives 1 here and 2 from GetContinuoType.
int CPiece::GetStaffTypeLow() const { return Staff(m_currentStaff).type & 0xF; }
int CPiece::GetContinuoType() const { return Staff(m_currentStaff).type >> 4; }
int CPiece::GetStaffOption(int staff) const { return Staff(staff).linesOption; }
int CPiece::GetStaffTranspose() const { return Staff(m_currentStaff).transposition; }
int CPiece::GetStaffPan() const { return Staff(m_currentStaff).pan; }
void CPiece::SetStaffPan(quint8 pan) { Staff(m_currentStaff).pan = pan; }
int CPiece::GetStaffDistance(int staff) const { return int(Staff(staff).gap); }

// The layer is checked against kMaxLayers and not the staff's last layer, so a mode can be stored
// for a layer the staff does not have.
void CPiece::SetLayerStemMode(int staff, int layer, int mode, int onlyWithOtherLayers)
{
    if (layer < 0 || layer >= kMaxLayers)
        throw InvalidArgumentException(QStringLiteral("layer %1").arg(layer));
    quint16& word = Staff(staff).stemModes;
    // The shift binds tighter than the or. The mode is not masked, so it must stay below the
    // flag's bit.
    const int nibble = mode | onlyWithOtherLayers << LayerStemModes::OnlyWithOtherLayersShift;
    word = LayerStemModes::WithNibble(word, layer, quint16(nibble));
}

void CPiece::GetLayerStemMode(int staff, int layer, int& mode, int& onlyWithOtherLayers) const
{
    if (layer < 0 || layer >= kMaxLayers)
        throw InvalidArgumentException(QStringLiteral("layer %1").arg(layer));
    const quint16 nibble = LayerStemModes::Nibble(Staff(staff).stemModes, layer);
    mode = nibble & LayerStemModes::ModeMask;
    onlyWithOtherLayers = (nibble & LayerStemModes::OnlyWithOtherLayersMask) >> LayerStemModes::OnlyWithOtherLayersShift;
}

// ---- Key signature ----

int CPiece::GetMaxKeySignature(int bar, int* changed)
{
    if (changed)
        *changed = 0;
    // Must come before the clamp, whose upper bound may not lie below its lower one.
    if (m_lastBar < 0)
        return 0;
    const int index = std::clamp(bar, 0, m_lastBar);
    int result = 0;
    // The key in force is carried from one staff-notation staff to the next.
    int keyInForce = 0;
    for (const auto& staff : m_staves) {
        if (SA::Kind(staff->attributes) == SA::Tablature)
            continue;
        const BarLayer& bars = *staff->layers.at(size_t(SelectedLayerOf(*staff)));
        // Searching from the bar before keeps this bar's own key out of the key in force, so the
        // two can be compared below.
        if (const int set = SignsInForce::SetAt(bars, SignsInForce::Sign::Key, index - 1); set >= 0)
            keyInForce = bars[size_t(set)]->key;
        const int k = KeyCode::OrUnchanged(bars.at(size_t(index))->key);
        // Only this copy takes a new key; keyInForce stays, so the next staff inherits the key
        // from before this bar.
        int counted = keyInForce;
        bool change = false;
        if (k == 0 || k == KeyCode::Unchanged) {
            // Key 0 is a change only if it cancels something. The count stays with the cancelled
            // key: after a key of 3 accidentals, 3 are counted here.
            change = k == 0 && keyInForce != 0;
        } else if (k == -KeyCode::MinorOffset || k - KeyCode::MinorOffset == keyInForce
                   || k + KeyCode::MinorOffset == keyInForce) {
            // The relative major or minor of the key in force changes no accidental, except at
            // the start of the section.
            if (index == 0) {
                change = true;
                counted = k;
            }
        } else {
            change = true;
            counted = k;
        }
        if (change && changed)
            *changed = 1;
        // Flats and sharps count alike, so staves with -3 and 2 accidentals give 3.
        result = std::max(result, std::abs(KeyCode::Accidentals(counted)));
    }
    return result;
}
