#include "dialogs/measure-attributes/CBarAttrPage5.h"

#include "dialogs/base/DialogControls.h"
#include "dialogs/controls/ClampedNumberEdit.h"
#include "dialogs/measure-attributes/MeasureBoxHost.h"
#include "model/bars/Bar.h"
#include "model/document/VelmaroDoc.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// A footnote's mark is drawn at nine tenths of the notes' size (points); with the gap after it, it
// takes about one and a half times its size. Marks are placed in tenths of a millimetre.
constexpr double kMarkFontRatio = 0.9;
constexpr double kTenthsOfMillimetrePerPoint = 254.0 / 72.0;
constexpr double kMarkWidths = 1.5;
} // namespace

CBarAttrPage5::CBarAttrPage5(MeasureBoxHost& host, QWidget* parent) : BarEntriesPage(host, parent) {}

void CBarAttrPage5::Build()
{
    m_text = new QPlainTextEdit(this);
    SetControlId(*m_text, IDC_FOOTNOTE);
    m_text->setTabChangesFocus(true);
    m_x = new ClampedNumberEdit(IDC_FOOTNOTE_X, IDC_FOOTNOTE_X_SPIN, kMinimum, kMaximumX, this);
    m_y = new ClampedNumberEdit(IDC_FOOTNOTE_Y, IDC_FOOTNOTE_Y_SPIN, kMinimum, kMaximumY, this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_text, 0, 0, 2, 1);
    grid->addWidget(MakeLabel(*this, tr("X pos (1/10 mm)"), m_x->Edit()), 0, 1);
    grid->addWidget(m_x, 0, 2);
    grid->addWidget(MakeLabel(*this, tr("Y pos (1/10 mm)"), m_y->Edit()), 1, 1);
    grid->addWidget(m_y, 1, 2);
    grid->addLayout(MakeNavigation(), 2, 0, 1, 3);

    ConnectReported(m_text, &QPlainTextEdit::textChanged, [this] { StoreWording(); });
    ConnectReported(m_x, &ClampedNumberEdit::ValueEdited, [this](int x) { OnXEdited(x); });
    ConnectReported(m_y, &ClampedNumberEdit::ValueEdited, [this](int y) { OnYEdited(y); });
}

BarFootnote& CBarAttrPage5::Entry() const { return CaretBar().Footnotes().at(Shown()); }

int CBarAttrPage5::EntryCount() const { return int(CaretBar().Footnotes().size()); }

std::vector<QWidget*> CBarAttrPage5::EntryControls() const { return {m_text, m_x, m_y}; }

void CBarAttrPage5::ClearFields()
{
    m_x->SetValue(0);
    m_y->SetValue(0);
    m_text->clear();
}

void CBarAttrPage5::FillFields(int index)
{
    const BarFootnote& entry = CaretBar().Footnotes().at(index);
    m_y->SetValue(entry.y);
    m_x->SetValue(entry.x);
    m_text->setPlainText(ShownLines(entry.text));
}

void CBarAttrPage5::EraseEntry(int index) { CaretBar().Footnotes().erase(index); }

int CBarAttrPage5::MarkStep() const
{
    return int(std::ceil(Host().Document().notesFontSize * kMarkFontRatio * kTenthsOfMillimetrePerPoint * kMarkWidths));
}

void CBarAttrPage5::NewEntry()
{
    CBar& bar = CaretBar();
    float columns = 0;
    for (int k = 0; k < std::min(Host().CaretColumn(), bar.GetColumnCount()); ++k)
        columns += bar.GetColumnWidth(k);
    BarFootnote note;
    note.x = qint16(std::clamp(int(columns * float(Host().SpacingUnit()) / 10), kMinimum, kMaximumX));
    // The mark stands above the letters and signs drawn where it stands; where it would cover a
    // mark already in the measure, it moves right of it and rises there. Last, it rises above any
    // mark it still touches as drawn.
    const auto rise = [&](bool ofMarks) {
        note.y = qint16(Host().ClearFootnotePlace(bar, {note.x, 0}, kMaximumY, ofMarks).y());
    };
    rise(false);
    const int step = MarkStep();
    for (bool covered = true; covered;) {
        covered = false;
        for (const BarFootnote& other : bar.Footnotes()) {
            if (std::abs(other.x - note.x) < step && std::abs(other.y - note.y) < step && note.x < kMaximumX) {
                note.x = qint16(std::min(other.x + step, kMaximumX));
                rise(false);
                covered = true;
            }
        }
    }
    rise(true);
    bar.Footnotes().push_back(note);
    ShowAdded();
    m_text->setFocus();
    Moved();
}

void CBarAttrPage5::Moved()
{
    Host().MarkModified();
    // A mark stands anywhere about the measure, before its columns too (where the meter stands):
    // the windows are redrawn whole, not from the measure's columns on.
    Host().UpdateAllViews(MeasureBoxHint::Section);
}

void CBarAttrPage5::StoreWording()
{
    if (!UserChange())
        return;
    // A change of wording shows on the printed page only: nothing is redrawn.
    Entry().text = StoredLines(m_text->toPlainText().left(kMaxCharacters));
    Host().MarkModified();
}

void CBarAttrPage5::OnXEdited(int x)
{
    if (!UserChange())
        return;
    Entry().x = qint16(x);
    Moved();
}

void CBarAttrPage5::OnYEdited(int y)
{
    if (!UserChange())
        return;
    Entry().y = qint16(y);
    Moved();
}
