#include "dialogs/measure-attributes/CBarAttrPage1.h"

#include "dialogs/base/DialogControls.h"
#include "dialogs/controls/ClampedNumberEdit.h"
#include "dialogs/controls/PictureButton.h"
#include "dialogs/measure-attributes/MeasureBoxHost.h"
#include "model/bars/Bar.h"
#include "model/bars/BarFlags.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <vector>

namespace {
// The bar-line style field that the Endings page adds to the flag word.
constexpr quint16 kDashedBarLine = 0x0800;
constexpr quint16 kShortBarLine = 0x1800;
// The flag bits the remove-all button keeps: the meter.
constexpr quint16 kKeptByRemoveAll = BarFlags::MeterMask;
constexpr quint16 kEndingBits = BarFlags::FirstEnding | BarFlags::SecondEnding;
constexpr int kOffsetCharacters = 3;
// Columns that sound together start at the same x on every staff, the sums of their widths alike
// within this much (spacing units).
constexpr float kTimeTolerance = 0.05f;

// Which staves a toggle changes: every staff, or the caret staff alone while the document breaks
// its staves at the section's last measure (each staff then ends on its own).
enum class Scope { Staves, StavesUnlessBroken };
// What follows a toggle: the views told, the caret measure laid out first, or the windows
// redrawn at once.
enum class After { Hint, Format, Redraw };

struct ToggleRule {
    int id;
    quint16 mask;
    quint16 value;
    Scope scope;
    After after;
};

// Masks of one bit flip the bit; fields take the value or are cleared when they hold it.
constexpr std::array<ToggleRule, 8> kToggles = {{
    {CBarAttrPage1::IDC_HIDDEN_BAR, BarFlags::NotCounted, BarFlags::NotCounted, Scope::Staves, After::Hint},
    {CBarAttrPage1::IDC_FLOURISH, BarFlags::FinalBar, BarFlags::FinalBar, Scope::Staves, After::Hint},
    {CBarAttrPage1::IDC_DASHED_BAR, BarFlags::OpeningBarLineMask, kDashedBarLine, Scope::Staves, After::Redraw},
    {CBarAttrPage1::IDC_SHORT_BAR, BarFlags::OpeningBarLineMask, kShortBarLine, Scope::Staves, After::Redraw},
    {CBarAttrPage1::IDC_DOTTED_DOUBLE_BAR, BarFlags::ClosingBarLineMask, BarFlags::DottedBarLine, Scope::Staves,
     After::Format},
    {CBarAttrPage1::IDC_DOUBLE_BAR, BarFlags::ClosingBarLineMask, BarFlags::DoubleBarLine, Scope::StavesUnlessBroken,
     After::Format},
    {CBarAttrPage1::IDC_FINAL_BAR, BarFlags::ClosingBarLineMask, BarFlags::ThinThickBarLine, Scope::StavesUnlessBroken,
     After::Format},
    {CBarAttrPage1::IDC_OPENING_DOUBLE_BAR, BarFlags::OpeningBarLineMask, BarFlags::ThickThinBarLine, Scope::StavesUnlessBroken,
     After::Redraw},
}};

quint16 Toggled(quint16 flags, quint16 mask, quint16 value)
{
    if (mask == value && std::has_single_bit(unsigned(mask)))
        return flags ^ mask;
    return (flags & mask) == value ? flags & ~mask : (flags & ~mask) | value;
}

quint32 MarkFlags(const CBar& bar, int column) { return bar.GetNoteFlags(column, 0); }
bool IsMarkColumn(const CBar& bar, int column) { return MarkFlags(bar, column) & NoteFlags::BarLineMarks; }

// The number of columns from the start whose widths add up to at least x, never more than all.
int ColumnsReaching(const CBar& bar, float x)
{
    float sum = 0;
    int i = 0;
    while (i < bar.GetColumnCount() && sum < x - kTimeTolerance)
        sum += bar.GetColumnWidth(i++);
    return i;
}

// Where a mark column may stand in a bar: where one of its columns ends and the next begins, or
// past its music. A bar of blank and placeholder columns (a layer that only copies another's
// rhythm) holds no note across any time.
struct ColumnEdges {
    std::vector<float> edges; // 0, then the end of every column
    bool music = false;

    explicit ColumnEdges(const CBar& bar) : edges{0.0f}
    {
        for (int k = 0; k < bar.GetColumnCount(); ++k) {
            edges.push_back(edges.back() + bar.GetColumnWidth(k));
            music = music
                    || (!bar.IsBlankColumn(bar.GetColumn(k), true) && !(MarkFlags(bar, k) & NoteFlags::Placeholder));
        }
    }
    bool Admits(float t) const
    {
        if (!music || t >= edges.back() - kTimeTolerance)
            return true;
        return std::any_of(edges.begin(), edges.end(), [t](float e) { return std::abs(e - t) <= kTimeTolerance; });
    }
};

struct MarkButton {
    int id;
    const char* svg;
    const char* tooltip;
};
const std::array<MarkButton, 13> kPictures = {{
    {CBarAttrPage1::IDC_REPEAT_OPENING, "repeat-opening", QT_TRANSLATE_NOOP("CBarAttrPage1", "Repeat opening")},
    {CBarAttrPage1::IDC_REPEAT_CLOSING, "repeat-closing", QT_TRANSLATE_NOOP("CBarAttrPage1", "Repeat closing")},
    {CBarAttrPage1::IDC_FIRST_ENDING, "first-ending", QT_TRANSLATE_NOOP("CBarAttrPage1", "First ending")},
    {CBarAttrPage1::IDC_SECOND_ENDING, "second-ending", QT_TRANSLATE_NOOP("CBarAttrPage1", "Second ending")},
    {CBarAttrPage1::IDC_DOTTED_DOUBLE_BAR, "dotted-double-bar",
     QT_TRANSLATE_NOOP("CBarAttrPage1", "Two bar lines with dots between")},
    {CBarAttrPage1::IDC_FLOURISH, "flourish", QT_TRANSLATE_NOOP("CBarAttrPage1", "Closing flourish")},
    {CBarAttrPage1::IDC_DASHED_BAR, "dashed-bar", QT_TRANSLATE_NOOP("CBarAttrPage1", "Dashed bar line")},
    {CBarAttrPage1::IDC_SHORT_BAR, "short-bar", QT_TRANSLATE_NOOP("CBarAttrPage1", "Short bar line above the staff")},
    {CBarAttrPage1::IDC_HIDDEN_BAR, "hidden-bar", QT_TRANSLATE_NOOP("CBarAttrPage1", "Hidden bar line")},
    {CBarAttrPage1::IDC_DOUBLE_BAR, "double-bar", QT_TRANSLATE_NOOP("CBarAttrPage1", "Double bar line")},
    {CBarAttrPage1::IDC_FINAL_BAR, "final-bar", QT_TRANSLATE_NOOP("CBarAttrPage1", "Final bar line")},
    {CBarAttrPage1::IDC_OPENING_DOUBLE_BAR, "opening-double-bar",
     QT_TRANSLATE_NOOP("CBarAttrPage1", "Thick and thin bar lines at the start of the staff")},
    {CBarAttrPage1::IDC_REMOVE_ALL, "remove", QT_TRANSLATE_NOOP("CBarAttrPage1", "Remove all marks")},
}};
// Rows of the buttons: the first row, the second row, and the remove button apart.
constexpr std::array<int, 6> kFirstRow = {210, 211, 212, 214, 419, 347};
constexpr std::array<int, 6> kSecondRow = {348, 329, 349, 213, 269, 330};
} // namespace

CBarAttrPage1::CBarAttrPage1(MeasureBoxHost& host, QWidget* parent) : BarAttribPage(host, parent) {}

void CBarAttrPage1::Build()
{
    auto* grid = new QGridLayout(this);
    grid->setSpacing(2);
    const auto button = [this](int id) {
        const MarkButton& p = *std::find_if(kPictures.begin(), kPictures.end(), [id](const MarkButton& q) { return q.id == id; });
        auto* b = new PictureButton(id, Picture::Svg(p.svg), tr(p.tooltip), this);
        ConnectReported(b, &QToolButton::clicked, [this, id] {
            switch (id) {
            case IDC_REPEAT_OPENING: RepeatOpening(); break;
            case IDC_REPEAT_CLOSING: RepeatClosing(); break;
            case IDC_FIRST_ENDING: FirstEnding(); break;
            case IDC_SECOND_ENDING: SecondEnding(); break;
            case IDC_REMOVE_ALL: RemoveAll(); break;
            default: Toggle(id); break;
            }
        });
        return b;
    };
    for (size_t i = 0; i < kFirstRow.size(); ++i) {
        PictureButton* b = button(kFirstRow[i]);
        if (kFirstRow[i] == IDC_FLOURISH)
            m_flourish = b;
        grid->addWidget(b, 0, int(i));
    }
    for (size_t i = 0; i < kSecondRow.size(); ++i)
        grid->addWidget(button(kSecondRow[i]), 1, int(i));
    grid->setColumnMinimumWidth(int(kFirstRow.size()), PictureButton::kSize);
    grid->addWidget(button(IDC_REMOVE_ALL), 0, int(kFirstRow.size()) + 1);
    m_offset = MakeEdit(*this, IDC_BAR_NUMBER_OFFSET);
    m_offset->setMaxLength(kOffsetCharacters);
    m_offset->setMaximumWidth(m_offset->fontMetrics().horizontalAdvance(QStringLiteral("-000")) * 2);
    auto* offsetRow = new QHBoxLayout;
    offsetRow->addWidget(MakeLabel(*this, tr("Bar # offset"), m_offset));
    offsetRow->addWidget(m_offset);
    grid->addLayout(offsetRow, 1, int(kFirstRow.size()) + 1);
    ConnectReported(m_offset, &QLineEdit::textChanged, [this](const QString& text) { OnOffsetEdited(text); });
    Refresh();
}

bool CBarAttrPage1::NumbersShown() const
{
    const CPiece& section = Section();
    return section.barNumberingBase != 0 || section.numberEveryStaff != 0;
}

void CBarAttrPage1::Refresh()
{
    m_flourish->setEnabled(Host().CaretMeasure() == Section().GetLastBarIndex());
    m_guard = 0;
    const bool shown = NumbersShown();
    m_offset->setEnabled(shown);
    m_offset->setText(QString::number(CaretBar().GetBarNumberOffset()));
    m_guard = 1;
}

void CBarAttrPage1::OnOffsetEdited(const QString& typed)
{
    if (!m_guard)
        return;
    QString text = typed.left(kOffsetCharacters);
    if (text.isEmpty() || text == u'-')
        return;
    const auto foreign =
        std::find_if(text.begin(), text.end(), [](QChar c) { return !c.isDigit() && c != u'-'; });
    const bool cut = foreign != text.end() || text.size() != typed.size();
    text.truncate(foreign - text.begin());
    // The bar keeps what a file can hold.
    const int value =
        std::clamp(ClampedNumberEdit::LeadingNumber(text).value_or(0), -CBar::kMaxBarNumberOffset, CBar::kMaxBarNumberOffset);
    const QString shown = QString::number(value);
    if (cut || shown != text) {
        m_guard = 0;
        m_offset->setText(text.isEmpty() || text == u'-' ? text : shown);
        m_guard = 1;
    }
    if (text.isEmpty() || text == u'-')
        return;
    CaretBar().SetBarNumberOffset(value);
    Host().MarkModified();
    if (NumbersShown())
        Host().UpdateAllViews(MeasureBoxHint::Section);
}

void CBarAttrPage1::FormatCaretMeasure() { Host().FormatMeasures(Host().CaretMeasure(), Host().CaretMeasure()); }

void CBarAttrPage1::Toggle(int id)
{
    const auto t = std::find_if(kToggles.begin(), kToggles.end(), [id](const ToggleRule& k) { return k.id == id; });
    if (t == kToggles.end())
        return;
    // The caret's measure decides the new state; every measure changed takes that same state.
    const quint16 field = Toggled(CaretBar().TestBarFlags(0xFFFF), t->mask, t->value) & t->mask;
    const auto put = [t, field](CBar& bar) { bar.SetBarFlags((bar.TestBarFlags(0xFFFF) & ~t->mask) | field); };
    if (t->scope == Scope::StavesUnlessBroken && Host().Document().breakStavesAtLastBar)
        ForEachLayer(Host().CaretStaff(), put);
    else
        ForEachStaffLayer([&](int, CBar& bar) { put(bar); });
    Host().SelectCaret();
    switch (t->after) {
    case After::Format:
        FormatCaretMeasure();
        [[fallthrough]];
    case After::Hint:
        Changed(MeasureBoxHint::Marks);
        break;
    case After::Redraw:
        // Every window of the document shows the new bar line, this one at once.
        Host().MarkModified();
        Host().RedrawNow();
        Host().UpdateAllViews(MeasureBoxHint::Full);
        break;
    }
}

bool CBarAttrPage1::HasMarkColumn(quint32 bit) const
{
    bool found = false;
    ForEachStaffLayer([&](int, CBar& bar) {
        for (int k = 0; k < bar.GetColumnCount() && !found; ++k)
            found = MarkFlags(bar, k) & bit;
    });
    return found;
}

void CBarAttrPage1::PlaceMarkColumns(quint32 bit, float x)
{
    const bool closing = bit == NoteFlags::BarLineEnd;
    ForEachStaffLayer([&](int, CBar& bar) {
        if (bar.GetColumnCount() <= 1) {
            bar.AppendBlankColumn();
            bar.SetNoteFlags(bar.GetLastColumn(), 0, bit);
            return;
        }
        const int i = ColumnsReaching(bar, x);
        // A closing mark joins a mark column that stands at i, an opening one a mark column just
        // before i; only columns that exist are read.
        const int joined = closing ? i : i - 1;
        if (joined >= 0 && joined < bar.GetColumnCount() && IsMarkColumn(bar, joined)) {
            bar.SetNoteFlags(joined, 0, MarkFlags(bar, joined) | bit);
            return;
        }
        bar.InsertBlankColumn(i);
        bar.SetNoteFlags(i, 0, bit);
    });
}

CBarAttrPage1::MarkTime CBarAttrPage1::CommonMarkTime(float from, bool later) const
{
    std::vector<ColumnEdges> bars;
    ForEachStaffLayer([&bars](int, CBar& bar) { bars.emplace_back(bar); });
    std::vector<float> candidates{from};
    float end = 0;
    for (const ColumnEdges& bar : bars) {
        if (bar.music)
            candidates.insert(candidates.end(), bar.edges.begin(), bar.edges.end());
        end = std::max(end, bar.edges.back());
    }
    std::sort(candidates.begin(), candidates.end());
    if (!later)
        std::reverse(candidates.begin(), candidates.end());
    for (const float t : candidates) {
        if (later ? t < from - kTimeTolerance : t > from + kTimeTolerance)
            continue;
        if (std::all_of(bars.begin(), bars.end(), [t](const ColumnEdges& bar) { return bar.Admits(t); })) {
            // A time the caret's column does not give that is the measure's edge.
            const bool edge = std::abs(t - from) > kTimeTolerance && (later ? t >= end - kTimeTolerance : t <= kTimeTolerance);
            return {t, edge};
        }
    }
    return {later ? end : 0.0f, true};
}

void CBarAttrPage1::RepeatClosing()
{
    const CBar& caret = CaretBar();
    const int column = Host().CaretColumn();
    if (column >= caret.GetLastColumn()) {
        PutOnEveryStaff(BarFlags::RepeatEnd, !caret.TestBarFlags(BarFlags::RepeatEnd));
    } else {
        if (HasMarkColumn(NoteFlags::BarLineEnd))
            return;
        float x = 0;
        for (int k = 0; k <= column; ++k)
            x += caret.GetColumnWidth(k);
        // After the caret's column, where no staff holds a note across; at the measure's end that
        // is the measure's own repeat sign.
        const MarkTime at = CommonMarkTime(x, true);
        if (at.edge) {
            if (caret.TestBarFlags(BarFlags::RepeatEnd))
                return;
            PutOnEveryStaff(BarFlags::RepeatEnd, true);
        } else {
            PlaceMarkColumns(NoteFlags::BarLineEnd, at.time);
        }
    }
    FormatCaretMeasure();
    Changed(MeasureBoxHint::Marks);
}

void CBarAttrPage1::RepeatOpening()
{
    const int column = Host().CaretColumn();
    if (column == 0) {
        PutOnEveryStaff(BarFlags::RepeatStart, !CaretBar().TestBarFlags(BarFlags::RepeatStart));
        Changed(MeasureBoxHint::Full);
        return;
    }
    if (HasMarkColumn(NoteFlags::BarLineStart))
        return;
    const CBar& caret = CaretBar();
    float x = 0;
    for (int k = 0; k < std::min(column, caret.GetColumnCount()); ++k)
        x += caret.GetColumnWidth(k);
    // Before the caret's column, where no staff holds a note across; at the measure's start that
    // is the measure's own repeat sign.
    const MarkTime at = CommonMarkTime(x, false);
    if (at.edge) {
        if (caret.TestBarFlags(BarFlags::RepeatStart))
            return;
        PutOnEveryStaff(BarFlags::RepeatStart, true);
        Changed(MeasureBoxHint::Full);
        return;
    }
    PlaceMarkColumns(NoteFlags::BarLineStart, at.time);
    FormatCaretMeasure();
    Host().SelectCaret();
    Host().KeepCaretShown();
    Changed(MeasureBoxHint::Full);
}

void CBarAttrPage1::PutOnEveryStaff(quint16 bits, bool on) const
{
    ForEachStaffLayer([bits, on](int, CBar& bar) {
        const quint16 flags = bar.TestBarFlags(0xFFFF);
        bar.SetBarFlags(on ? flags | bits : flags & ~bits);
    });
}

int CBarAttrPage1::EndingBefore() const
{
    const CPiece& section = Section();
    const int staff = Host().CaretStaff();
    const int layer = CPiece::SelectedLayerOf(section.Staff(staff));
    const int previous = Host().CaretMeasure() - 1;
    if (previous < 0)
        return 0;
    const CBar& bar = section.BarAt(staff, layer, previous);
    // A repeat closing at its end closes the bracket over it.
    if (bar.TestBarFlags(BarFlags::RepeatEnd))
        return 0;
    // A bracket that continues over measures is numbered where it starts.
    for (int m = previous; m >= 0; --m) {
        const quint16 ending = section.BarAt(staff, layer, m).TestBarFlags(kEndingBits);
        if (ending == BarFlags::FirstEnding)
            return 1;
        if (ending == BarFlags::SecondEnding)
            return 2;
        if (ending != kEndingBits)
            return 0;
    }
    return 0;
}

void CBarAttrPage1::PutEnding(int number)
{
    const quint16 ending = EndingBefore() == number
                               ? kEndingBits
                               : (number == 1 ? BarFlags::FirstEnding : BarFlags::SecondEnding);
    ForEachStaffLayer([ending](int, CBar& bar) { bar.SetBarFlags((bar.TestBarFlags(0xFFFF) & ~kEndingBits) | ending); });
    Changed(MeasureBoxHint::Full);
}

void CBarAttrPage1::FirstEnding() { PutEnding(1); }

void CBarAttrPage1::SecondEnding()
{
    // A second ending follows the measures of a first one.
    const int previous = Host().CaretMeasure() - 1;
    if (previous < 0)
        return;
    const CPiece& section = Section();
    const int staff = Host().CaretStaff();
    if (!section.BarAt(staff, CPiece::SelectedLayerOf(section.Staff(staff)), previous).TestBarFlags(kEndingBits))
        return;
    PutEnding(2);
}

void CBarAttrPage1::RemoveAll()
{
    CPiece& section = Section();
    const int caretStaff = Host().CaretStaff();
    const int caretLayer = CPiece::SelectedLayerOf(section.Staff(caretStaff));
    int column = Host().CaretColumn();
    ForEachStaffLayer([&](int staff, CBar& bar) {
        bar.SetBarFlags(bar.TestBarFlags(kKeptByRemoveAll));
        const bool caretLayerBar = staff == caretStaff && &bar == &section.BarAt(staff, caretLayer, Host().CaretMeasure());
        for (int k = bar.GetLastColumn(); k >= 0; --k) {
            if (!IsMarkColumn(bar, k))
                continue;
            bar.DeleteColumn(k);
            if (caretLayerBar && k < column)
                --column;
        }
        if (bar.GetColumnCount() == 0)
            bar.AppendBlankColumn();
    });
    Host().SetCaretColumn(column);
    Host().SelectCaret();
    FormatCaretMeasure();
    Host().KeepCaretShown();
    Changed(MeasureBoxHint::Full);
}
