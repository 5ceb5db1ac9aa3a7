/*
 * Changes the key and clef in force from the caret's measure on, along with the notes that depend
 * on them. Reload searches back for the key and clef inherited from earlier measures and fills the
 * controls; the choosing methods compare with that state, open an undo step, treat the notes, and
 * only then write the new markers. That order matters, because KeyEnd and ClefEnd find how far a
 * change reaches by reading the old markers. A marker is stored only where the value changes, so
 * one that repeats what went before is cleared. Refused changes take the undo step back and reload
 * the controls.
 */
#include "dialogs/measure-attributes/CBarAttrPage4.h"

#include "dialogs/base/DialogControls.h"
#include "dialogs/base/DialogStringIds.h"
#include "dialogs/measure-attributes/KeyRewriting.h"
#include "dialogs/measure-attributes/MeasureBoxHost.h"
#include "model/bars/Bar.h"
#include "model/bars/ClefStepTable.h"
#include "model/tablature/InstrumentTuningSheet.h"
#include "model/bars/KeyCode.h"
#include "model/bars/KeyTransposition.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/sections/SectionStrings.h"
#include "model/sections/StaffAttributes.h"
#include "platform/services/MessageService.h"
#include "platform/strings/StringTable.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

#include <limits>

namespace {
using KeyTransposition::kIndexOffset;
using KeyTransposition::KeyTonicPitchTable;
// Half an octave: TransposeStaves moves tablature no further than this in either direction.
constexpr int kHalfStepsFolded = 6;
constexpr int kOctave = KeyTransposition::kOctaveHalfSteps;
// A rest placed on the middle line of a five-line staff.
constexpr int kMiddleLineStep = 4;

// A span's start has to fit a signed byte, -128 to 127, so ChooseClef tests the shifted value
// before it stores anything.
bool IsStorableSpanStart(int position)
{
    return position >= std::numeric_limits<qint8>::min() && position <= std::numeric_limits<qint8>::max();
}
} // namespace

CBarAttrPage4::CBarAttrPage4(MeasureBoxHost& host, QWidget* parent) : BarAttribPage(host, parent) {}

void CBarAttrPage4::Build()
{
    m_key = new QComboBox(this);
    SetControlId(*m_key, IDC_KEY);
    // The order is part of the logic: an item's index minus kIndexOffset is its number of
    // accidentals, flats negative. C major is 0, and F major, one item earlier, is -1.
    m_key->addItems({tr("Cb Maj / Ab Min (7b)"), tr("Gb Maj / Eb Min (6b)"), tr("Db Maj / Bb Min (5b)"),
                     tr("Ab Maj / F Min (4b)"), tr("Eb Maj / C Min (3b)"), tr("Bb Maj / G Min (2b)"),
                     tr("F Maj / D Min (1b)"), tr("C Maj / A Min"), tr("G Maj / E Min (1#)"),
                     tr("D Maj / B Min (2#)"), tr("A Maj / F# Min (3#)"), tr("E Maj / C# Min (4#)"),
                     tr("B Maj / G# Min (5#)"), tr("F# Maj / D# Min (6#)"), tr("C# Maj / A# Min (7#)")});
    m_major = MakeRadioButton(*this, IDC_MAJOR, tr("M&ajor"));
    m_minor = MakeRadioButton(*this, IDC_MINOR, tr("M&inor"));
    m_clef = new QComboBox(this);
    SetControlId(*m_clef, IDC_CLEF);
    // The item index plus one is the clef code stored in the bars, so Treble is 1.
    m_clef->addItems({tr("Treble"), tr("Soprano"), tr("Mezzo"), tr("Alto"), tr("Tenor"), tr("Baritone"), tr("Bass"),
                      tr("Treble 8va"), tr("Treble 1st line")});
    m_allStaves = MakeCheckBox(*this, IDC_ALL_STAVES, tr("&New key to all staves"));
    m_transposed = MakeRadioButton(*this, IDC_NOTES_TRANSPOSED, tr("Notes &transposed"));
    m_rewritten = MakeRadioButton(*this, IDC_NOTES_REWRITTEN, tr("Notes &rewritten"));
    m_unchanged = MakeRadioButton(*this, IDC_NOTES_UNCHANGED, tr("Notes &unchanged"));
    for (QRadioButton* b : {m_major, m_minor, m_transposed, m_rewritten, m_unchanged})
        b->setAutoExclusive(true);
    // All five radio buttons share one parent, where auto-exclusion alone would let just one of
    // them be checked. The two groups let mode and note treatment be chosen independently.
    auto* modes = new QButtonGroup(this);
    modes->addButton(m_major);
    modes->addButton(m_minor);
    auto* treatments = new QButtonGroup(this);
    for (QRadioButton* b : {m_transposed, m_rewritten, m_unchanged})
        treatments->addButton(b);

    auto* grid = new QGridLayout(this);
    grid->addWidget(MakeLabel(*this, tr("Key"), m_key), 0, 0);
    grid->addWidget(m_key, 0, 1);
    grid->addWidget(m_major, 0, 2);
    grid->addWidget(m_minor, 0, 3);
    grid->addWidget(MakeLabel(*this, tr("Clef"), m_clef), 1, 0);
    grid->addWidget(m_clef, 1, 1);
    grid->addWidget(m_allStaves, 1, 2, 1, 2);
    grid->addWidget(m_transposed, 2, 1);
    grid->addWidget(m_rewritten, 2, 2);
    grid->addWidget(m_unchanged, 2, 3);

    // clicked and activated report user actions only, so the values Reload sets do not come back
    // as choices.
    ConnectReported(m_major, &QRadioButton::clicked, [this] { ChooseMode(true); });
    ConnectReported(m_minor, &QRadioButton::clicked, [this] { ChooseMode(false); });
    ConnectReported(m_key, &QComboBox::activated, [this](int item) { ChooseKey(item); });
    ConnectReported(m_clef, &QComboBox::activated, [this](int item) { ChooseClef(item); });
    ConnectReported(m_allStaves, &QCheckBox::clicked, [this](bool on) { SetAllStaves(on); });
}

// Showing the page resets the note treatment to transposing, whereas Refresh leaves the user's
// choice alone.
void CBarAttrPage4::OnShown()
{
    Reload();
    m_transposed->setChecked(true);
}

void CBarAttrPage4::Refresh() { Reload(); }

bool CBarAttrPage4::IsNotation(int staff) const
{
    return StaffAttributes::IsStaffNotation(Section().Staff(staff).attributes);
}

bool CBarAttrPage4::AllNotation() const
{
    for (int s = 0; s <= Section().GetLastStaffIndex(); ++s) {
        if (!IsNotation(s))
            return false;
    }
    return true;
}

// Leaving notes unchanged is offered only where the staves concerned have staff notation: the
// caret staff, and with the all-staves box ticked the others too.
void CBarAttrPage4::EnableUnchanged()
{
    m_unchanged->setEnabled(IsNotation(Host().CaretStaff()) && (AllNotation() || !m_allStavesFlag));
}

void CBarAttrPage4::Reload()
{
    const CPiece& section = Section();
    const int staff = Host().CaretStaff();
    const int measure = Host().CaretMeasure();
    // Without an earlier marker the key is C major and the clef treble, which also holds for the
    // first measure, where the loop does not run.
    m_keyBefore = 0;
    m_clefBefore = 1;
    bool keyFound = false;
    bool clefFound = false;
    // Walks back from the measure before the caret and stops once both are found; the nearest
    // marker wins. The key and the clef may come from different measures.
    for (int b = measure - 1; b >= 0 && !(keyFound && clefFound); --b) {
        const CBar& bar = section.BarAt(staff, 0, b);
        if (!keyFound && KeyCode::OrUnchanged(bar.key) != KeyCode::Unchanged) {
            m_keyBefore = bar.key;
            keyFound = true;
        }
        if (!clefFound && IsClef(bar.clef)) {
            m_clefBefore = bar.clef;
            clefFound = true;
        }
    }
    const CBar& caret = section.BarAt(staff, 0, measure);
    const int key = KeyCode::OrUnchanged(caret.key);
    // The measure's own key counts if it has one, else the inherited one.
    m_keyInEffect = key == KeyCode::Unchanged ? m_keyBefore : key;
    m_majorMode = KeyCode::IsMinor(m_keyInEffect) ? 0 : 1;
    // The combo box lists major and relative minor together, so the accidentals alone pick the
    // item: C major and A minor both show item 7.
    m_key->setCurrentIndex(KeyCode::Accidentals(m_keyInEffect) + kIndexOffset);
    (m_majorMode ? m_major : m_minor)->setChecked(true);
    m_allStaves->setChecked(m_allStavesFlag != 0);
    m_clefInEffect = IsClef(caret.clef) ? caret.clef : m_clefBefore;
    m_clef->setCurrentIndex(m_clefInEffect - 1);
    m_clef->setEnabled(IsNotation(staff));
    EnableUnchanged();
}

void CBarAttrPage4::SetAllStaves(bool on)
{
    m_allStavesFlag = on ? 1 : 0;
    EnableUnchanged();
}

std::vector<int> CBarAttrPage4::StavesConcerned() const
{
    if (!m_allStavesFlag)
        return {Host().CaretStaff()};
    std::vector<int> staves;
    for (int s = 0; s <= Section().GetLastStaffIndex(); ++s)
        staves.push_back(s);
    return staves;
}

// Writes the code on all layers of the given staves, then clears later markers that have become
// redundant, up to the first that differs. With code 2 and following measures holding Unchanged, 2
// and -1, the 2 becomes Unchanged and the -1 ends the walk. With the code Unchanged, the first
// real key ends it.
void CBarAttrPage4::SetKeyFrom(const std::vector<int>& staves, int code)
{
    CPiece& section = Section();
    const int measure = Host().CaretMeasure();
    for (const int s : staves) {
        for (int l = 0; l <= section.Staff(s).lastLayer; ++l) {
            section.BarAt(s, l, measure).key = code;
            for (int b = measure + 1; b <= section.GetLastBarIndex(); ++b) {
                CBar& bar = section.BarAt(s, l, b);
                const int key = KeyCode::OrUnchanged(bar.key);
                if (key != KeyCode::Unchanged && key != code)
                    break;
                bar.key = KeyCode::Unchanged;
            }
        }
    }
}

// Swaps between relative major and minor, so the accidentals stay the same and no note has to
// move.
void CBarAttrPage4::ChooseMode(bool major)
{
    m_majorMode = major ? 1 : 0;
    const int key = m_keyInEffect;
    if (major && KeyCode::IsMinor(key))
        m_keyInEffect = KeyCode::Accidentals(key);
    else if (!major && !KeyCode::IsMinor(key))
        m_keyInEffect = key <= 0 ? key - KeyCode::MinorOffset : key + KeyCode::MinorOffset;
    if (m_keyInEffect == key)
        return;
    // The key reaches later measures too: one undo step.
    if (!Host().BeginUndoStep()) {
        // Without an undo step nothing may change, so the key is put back and Reload sets the
        // radio button to match.
        m_keyInEffect = key;
        Reload();
        return;
    }
    Host().CommitUndoStep();
    // A mode change goes to all staves, whatever the all-staves box says.
    std::vector<int> all;
    for (int s = 0; s <= Section().GetLastStaffIndex(); ++s)
        all.push_back(s);
    SetKeyFrom(all, m_keyInEffect == m_keyBefore ? KeyCode::Unchanged : m_keyInEffect);
    Changed(MeasureBoxHint::Key);
}

// Returns the first measure after the caret's with a key of its own, or one past the last measure,
// so loops run up to it but not onto it. It must be asked before SetKeyFrom clears markers: if D
// major is chosen at measure 3 and measure 6 already has a D major marker, the notes from 6 on are
// already in that key and must stay untouched.
int CBarAttrPage4::KeyEnd(int staff, int layer) const
{
    const CPiece& section = Section();
    int b = Host().CaretMeasure() + 1;
    while (b <= section.GetLastBarIndex() && KeyCode::OrUnchanged(section.BarAt(staff, layer, b).key) == KeyCode::Unchanged)
        ++b;
    return b;
}

// Rewrites the notes of the notation staves for the new key, passing over tablature. The first
// round only tests, so a note that cannot be stored makes it return false with all notes still as
// they were. The caller owns the undo step and takes it back.
bool CBarAttrPage4::RewriteStaves(const std::vector<int>& staves, int oldKey, int newKey)
{
    CPiece& section = Section();
    const int measure = Host().CaretMeasure();
    using Staff = BarColumn::Staff;
    // Every note is checked before any is changed.
    for (const bool apply : {false, true}) {
        for (const int s : staves) {
            if (!IsNotation(s))
                continue;
            for (int l = 0; l <= section.Staff(s).lastLayer; ++l) {
                for (int b = measure; b < KeyEnd(s, l); ++b) {
                    CBar& bar = section.BarAt(s, l, b);
                    for (int k = 0; k < bar.GetColumnCount(); ++k) {
                        BarColumn& column = *bar.GetColumn(k);
                        for (int slot = 0; slot < Staff::kEntrySlots; ++slot) {
                            const quint8 byte = column[Staff::NoteByte(slot)];
                            if (byte == BarColumn::kBlank)
                                continue;
                            const KeyRewriting::Note note = KeyRewriting::Rewrite(
                                {qint8(byte), column.StaffFlags(slot)}, oldKey, newKey);
                            if (!KeyRewriting::IsStorableCode(note.code)) {
                                // Measures are counted from 0 in the code and from 1 in the
                                // message.
                                ShowMessage(SectionText(IDS_NOTES_OUT_OF_STAFF, {b + 1}));
                                return false;
                            }
                            if (apply) {
                                column[Staff::NoteByte(slot)] = quint8(note.code);
                                column.SetStaffFlags(slot, note.flags);
                            }
                        }
                    }
                }
            }
        }
    }
    return true;
}

// Transposes by the distance between the two tonics. It opens and closes its own undo steps, one
// per attempt: on true the step is committed, on false none is left open. ChooseKey must not open
// one around it.
bool CBarAttrPage4::TransposeStaves(const std::vector<int>& staves, int oldKey, int newKey)
{
    CPiece& section = Section();
    const int measure = Host().CaretMeasure();
    const int from = oldKey + kIndexOffset;
    const int to = newKey + kIndexOffset;
    const int interval = KeyTonicPitchTable[size_t(to)] - KeyTonicPitchTable[size_t(from)];
    // A working set of tunings, one per staff, so that a tuning picked after a failure can be used
    // in the next attempt without touching the section yet.
    std::vector<StaffTuning> tunings;
    for (int s = 0; s <= section.GetLastStaffIndex(); ++s)
        tunings.push_back(section.GetStaffTuning(s));
    for (;;) {
        if (!Host().BeginUndoStep())
            return false;
        int failed = -1;
        int result = 1;
        for (const int s : staves) {
            // TransposeSection is told no staff or measure, so both are selected first. The
            // selection is left there on success, and ChooseKey sets it back to the caret.
            section.SelectStaff(s);
            section.SelectBar(measure);
            int n = interval;
            if (!IsNotation(s)) {
                // Tablature takes the shorter way round the octave: 7 half steps up become 5 down,
                // and 8 down become 4 up, while 6 stays 6. Notation staves move by the full
                // interval.
                if (n > kHalfStepsFolded)
                    n -= kOctave;
                else if (n < -kHalfStepsFolded)
                    n += kOctave;
            }
            StaffTuning& target = tunings[size_t(s)];
            result = section.TransposeSection(n, 0, target, from, to);
            // 1 is success. -1 leads to the question for another tuning below, and other results
            // give up.
            if (result != 1) {
                failed = s;
                break;
            }
            if (!IsNotation(s))
                section.Staff(s).tuning = target;
        }
        if (failed < 0) {
            Host().CommitUndoStep();
            return true;
        }
        // Putting the snapshot back also undoes the staves done before the failing one.
        Host().TakeBackUndoStep();
        Host().SelectCaret();
        if (result != -1)
            return false;
        const std::optional<StaffTuning> chosen =
            InstrumentTuningSheet::Instance().Choose(LoadString(IDS_SECTION_INSTRUMENT_TUNING), section, failed);
        Host().SelectCaret();
        if (!chosen)
            return false;
        // The loop starts again from the first staff, because all staves were put back; the pitch
        // just chosen is then used for the staff that failed. It ends when all staves succeed, the
        // user cancels, or another failure comes up.
        tunings[size_t(failed)].pitch = chosen->pitch;
    }
}

void CBarAttrPage4::ChooseKey(int item)
{
    // Item 5 is two flats, -2: in major that is the code itself, in minor it is -2 less
    // KeyCode::MinorOffset.
    const int accidentals = item - kIndexOffset;
    int code = m_majorMode ? accidentals
                           : accidentals + (accidentals <= 0 ? -KeyCode::MinorOffset : KeyCode::MinorOffset);
    if (code == m_keyInEffect)
        return;
    const std::vector<int> staves = StavesConcerned();
    // The note treatments work with accidentals alone, so the mode offset is removed from both
    // keys first.
    const int oldKey = KeyCode::Accidentals(m_keyInEffect);
    const int newKey = KeyCode::Accidentals(code);
    // The key, the notes it rewrites and the layout reach later measures: one undo step, which a
    // transposition takes itself.
    const bool transposed = m_transposed->isChecked();
    // With notes left unchanged, opening the undo step is all that happens before the key is
    // written.
    bool done = transposed ? TransposeStaves(staves, oldKey, newKey) : Host().BeginUndoStep();
    if (done && !transposed && m_rewritten->isChecked()) {
        done = RewriteStaves(staves, oldKey, newKey);
        if (!done)
            Host().TakeBackUndoStep();
    }
    if (!done) {
        Host().SelectCaret();
        Reload();
        return;
    }
    if (!transposed)
        Host().CommitUndoStep();
    // A key equal to the inherited one needs no marker. The first measure has nothing to inherit
    // from and keeps its code, even C major.
    if (code == m_keyBefore && Host().CaretMeasure() != 0)
        code = KeyCode::Unchanged;
    // Comes after the notes are treated, since it clears markers that KeyEnd relies on.
    SetKeyFrom(staves, code);
    m_keyInEffect = code == KeyCode::Unchanged ? m_keyBefore : code;
    Host().SelectCaret();
    Host().FormatMeasures(-1, -1);
    Host().RedrawNow();
    Reload();
    Host().UpdateAllViews(MeasureBoxHint::Key);
    Host().MarkModified();
}

// Like KeyEnd, gives an exclusive end. The values 0 and -1 are not clefs and do not stop the
// search.
int CBarAttrPage4::ClefEnd(int staff, int layer) const
{
    const CPiece& section = Section();
    int b = Host().CaretMeasure() + 1;
    while (b <= section.GetLastBarIndex() && !IsClef(section.BarAt(staff, layer, b).clef))
        ++b;
    return b;
}

// Keeps the measure's markers consistent across staves: when a selected layer has a clef, the
// staves and layers without one hold -1, and when none has, they hold 0. If staff 0 gets a bass
// clef, a 0 on staff 1 becomes -1, and it goes back to 0 when that clef is removed.
void CBarAttrPage4::NormaliseClefMarkers(int measure)
{
    CPiece& section = Section();
    bool any = false;
    for (int s = 0; s <= section.GetLastStaffIndex(); ++s)
        any = any || IsClef(section.BarAt(s, CPiece::SelectedLayerOf(section.Staff(s)), measure).clef);
    for (int s = 0; s <= section.GetLastStaffIndex(); ++s) {
        for (int l = 0; l <= section.Staff(s).lastLayer; ++l) {
            CBar& bar = section.BarAt(s, l, measure);
            if (any && bar.clef == 0)
                bar.clef = -1;
            else if (!any && bar.clef == -1)
                bar.clef = 0;
        }
    }
}

// Gives all layers of the caret staff the same clef, then renews the markers of the other staves,
// which depend on whether this measure still has a clef.
void CBarAttrPage4::SetClefOnLayers(int measure, int clef)
{
    CPiece& section = Section();
    const int staff = Host().CaretStaff();
    for (int l = 0; l <= section.Staff(staff).lastLayer; ++l)
        section.BarAt(staff, l, measure).clef = clef;
    NormaliseClefMarkers(measure);
}

void CBarAttrPage4::ChooseClef(int item)
{
    const int clef = item + 1;
    if (clef == m_clefInEffect || !IsClef(clef))
        return;
    CPiece& section = Section();
    const int staff = Host().CaretStaff();
    const int measure = Host().CaretMeasure();
    // A note's place on the staff is the clef's step minus its code. If the step goes from 10 to
    // 4, the shift is -6: a note with code 6 stood at 4 and, left alone, now stands at -2 with its
    // pitch kept. Adding the shift makes the code 0 and keeps it at 4.
    const int shift = ClefStep(clef) - ClefStep(m_clefInEffect);
    const bool keepSounding = !m_unchanged->isChecked();
    using Staff = BarColumn::Staff;
    // The clef and the notes under it, up to the next clef: one undo step.
    if (!Host().BeginUndoStep()) {
        Reload();
        return;
    }
    // Runs during the checking round, before anything is written; it must still take back the step
    // opened above.
    const auto refuse = [&](int measureShown) {
        Host().TakeBackUndoStep();
        ShowMessage(SectionText(IDS_NOTES_OUT_OF_STAFF, {measureShown}));
        Reload();
    };
    // Every note and span is checked before any is changed.
    for (const bool apply : {false, true}) {
        for (int l = 0; l <= section.Staff(staff).lastLayer; ++l) {
            for (int b = measure; b < ClefEnd(staff, l); ++b) {
                CBar& bar = section.BarAt(staff, l, b);
                // When the notes keep their codes they move on the staff, so the spans, which are
                // stored by position, move by the same shift. When the notes keep their places
                // instead, the spans stay and the codes below shift.
                if (keepSounding) {
                    for (int i = 0; i < bar.GetSpanCount(); ++i) {
                        BarSpan& span = bar.SpanAt(i);
                        if (!IsStorableSpanStart(span.StartPosition() + shift)) {
                            refuse(b + 1);
                            return;
                        }
                        if (apply)
                            span.SetStartPosition(span.StartPosition() + shift);
                    }
                    continue;
                }
                for (int k = 0; k < bar.GetColumnCount(); ++k) {
                    BarColumn& column = *bar.GetColumn(k);
                    for (int slot = 0; slot < Staff::kSlots && column[Staff::NoteByte(slot)] != BarColumn::kBlank; ++slot) {
                        const int code = qint8(column[Staff::NoteByte(slot)]) + shift;
                        if (!KeyRewriting::IsStorableCode(code)) {
                            refuse(b + 1);
                            return;
                        }
                        if (apply)
                            column[Staff::NoteByte(slot)] = quint8(code);
                    }
                }
            }
        }
    }
    Host().CommitUndoStep();
    m_clefInEffect = clef;
    const int currentLayer = CPiece::SelectedLayerOf(section.Staff(staff));
    // A following marker with the same clef is now redundant and is cleared. This has to wait
    // until the notes are done: clearing it earlier would stretch ClefEnd over notes that already
    // stand under that clef.
    const int next = ClefEnd(staff, currentLayer);
    if (next <= section.GetLastBarIndex() && section.BarAt(staff, currentLayer, next).clef == clef)
        SetClefOnLayers(next, 0);
    // Returning to the inherited clef stores no marker, except in the first measure, which has
    // nothing to inherit.
    const int stored = clef == m_clefBefore && measure != 0 ? 0 : clef;
    SetClefOnLayers(measure, stored);
    if (stored == 0 && measure < section.GetLastBarIndex() && section.BarAt(staff, currentLayer, measure + 1).clef == 0)
        SetClefOnLayers(measure + 1, 0);
    // On a staff with a single layer, rests go back to the middle line under the new clef, through
    // later measures until a different clef; a marker with the same clef does not stop the walk.
    // Staves with more layers keep their rests as they are.
    if (section.Staff(staff).lastLayer == 0) {
        for (int b = measure; b <= section.GetLastBarIndex(); ++b) {
            CBar& bar = section.BarAt(staff, 0, b);
            if (b > measure && IsClef(bar.clef) && bar.clef != clef)
                break;
            for (int k = 0; k < bar.GetColumnCount(); ++k) {
                BarColumn& column = *bar.GetColumn(k);
                // Solves the position rule for the code: the clef's step minus this value is 4,
                // the middle line.
                if (column.StaffFlags(0) & NoteFlags::Rest)
                    column[Staff::NoteByte(0)] = quint8(ClefStep(clef) - kMiddleLineStep);
            }
        }
    }
    Changed(MeasureBoxHint::Full);
}
