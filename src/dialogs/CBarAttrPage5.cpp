/*
 * Edits the footnotes of the caret's measure in place: a change in the controls goes straight into
 * the entry numbered m_index, with no separate store step. Refresh, the buttons and the creation
 * of a footnote lead to ShowEntry or ShowNone, which set m_index and fill the controls from the
 * document. While they do so m_guard is 0, so the change signals set off by the filling are not
 * written back. An m_index of -1 means that no footnote is shown.
 */
#include "dialogs/CBarAttrPage5.h"

#include "dialogs/ClampedNumberEdit.h"
#include "dialogs/DialogControls.h"
#include "dialogs/MeasureBoxHost.h"
#include "model/Bar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

CBarAttrPage5::CBarAttrPage5(MeasureBoxHost& host, QWidget* parent) : BarAttribPage(host, parent) {}

void CBarAttrPage5::Build()
{
    m_text = new QPlainTextEdit(this);
    SetControlId(*m_text, IDC_FOOTNOTE);
    m_text->setTabChangesFocus(true);
    m_x = new ClampedNumberEdit(IDC_FOOTNOTE_X, IDC_FOOTNOTE_X_SPIN, kMinimum, kMaximumX, this);
    m_y = new ClampedNumberEdit(IDC_FOOTNOTE_Y, IDC_FOOTNOTE_Y_SPIN, kMinimum, kMaximumY, this);
    m_new = MakeButton(*this, IDC_NEW, tr("&New"));
    m_delete = MakeButton(*this, IDC_DELETE, tr("&Delete"));
    m_next = MakeButton(*this, IDC_NEXT, tr("Ne&xt"));
    m_previous = MakeButton(*this, IDC_PREVIOUS, tr("&Previous"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_text, 0, 0, 2, 1);
    grid->addWidget(MakeLabel(*this, tr("X pos (1/10 mm)"), m_x->Edit()), 0, 1);
    grid->addWidget(m_x, 0, 2);
    grid->addWidget(MakeLabel(*this, tr("Y pos (1/10 mm)"), m_y->Edit()), 1, 1);
    grid->addWidget(m_y, 1, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_new, m_delete, m_previous, m_next})
        buttons->addWidget(b);
    grid->addLayout(buttons, 2, 0, 1, 3);

    connect(m_text, &QPlainTextEdit::textChanged, this, &CBarAttrPage5::StoreWording);
    connect(m_x, &ClampedNumberEdit::ValueEdited, this, &CBarAttrPage5::OnXEdited);
    connect(m_y, &ClampedNumberEdit::ValueEdited, this, &CBarAttrPage5::OnYEdited);
    connect(m_new, &QPushButton::clicked, this, &CBarAttrPage5::NewFootnote);
    connect(m_delete, &QPushButton::clicked, this, &CBarAttrPage5::DeleteFootnote);
    connect(m_next, &QPushButton::clicked, this, &CBarAttrPage5::ShowNext);
    connect(m_previous, &QPushButton::clicked, this, &CBarAttrPage5::ShowPrevious);
}

// Valid only while m_index names a footnote; callers test m_index or set it first.
BarFootnote& CBarAttrPage5::Entry() const { return CaretBar().Footnotes().at(m_index); }

// Next and Previous are left out, since they depend on the position in the list; ShowEntry and
// ShowNone set them.
void CBarAttrPage5::EnableEntry(bool on)
{
    for (QWidget* w : {static_cast<QWidget*>(m_text), static_cast<QWidget*>(m_x), static_cast<QWidget*>(m_y),
                       static_cast<QWidget*>(m_delete)})
        w->setEnabled(on);
}

void CBarAttrPage5::ShowNone()
{
    m_guard = 0;
    m_index = -1;
    m_x->SetValue(0);
    m_y->SetValue(0);
    m_text->clear();
    EnableEntry(false);
    m_next->setEnabled(false);
    m_previous->setEnabled(false);
    m_guard = 1;
}

void CBarAttrPage5::ShowEntry(int index)
{
    // setPlainText emits textChanged at once; with the guard at 1, StoreWording would write the
    // text back and mark an untouched document as modified.
    m_guard = 0;
    // Entry reads m_index, so the index has to be set first.
    m_index = index;
    const BarFootnote& entry = Entry();
    m_y->SetValue(entry.y);
    m_x->SetValue(entry.x);
    m_text->setPlainText(ShownLines(entry.text));
    m_previous->setEnabled(index > 0);
    m_next->setEnabled(index < CaretBar().Footnotes().size() - 1);
    m_guard = 1;
}

void CBarAttrPage5::Refresh()
{
    if (CaretBar().Footnotes().empty()) {
        ShowNone();
        return;
    }
    ShowEntry(0);
    EnableEntry(true);
}

void CBarAttrPage5::NewFootnote()
{
    CBar& bar = CaretBar();
    float columns = 0;
    // The mark starts at the caret's column: the widths of the columns before it, times the
    // spacing unit, divided by 10. Widths adding up to 6 with a spacing unit of 50 give x = 30. A
    // caret beyond the last column counts all columns.
    for (int k = 0; k < std::min(Host().CaretColumn(), bar.GetColumnCount()); ++k)
        columns += bar.GetColumnWidth(k);
    BarFootnote note;
    note.x = qint16(std::clamp(int(columns * float(Host().SpacingUnit()) / 10), kMinimum, kMaximumX));
    bar.Footnotes().push_back(note);
    ShowEntry(int(bar.Footnotes().size()) - 1);
    EnableEntry(true);
    m_next->setEnabled(false);
    // Focus comes after EnableEntry, because a disabled box cannot take it.
    m_text->setFocus();
    Moved();
}

void CBarAttrPage5::DeleteFootnote()
{
    if (m_index < 0)
        return;
    CBar& bar = CaretBar();
    bar.Footnotes().erase(m_index);
    // The footnote before the deleted one is shown next; deleting index 0 gives -1, which is
    // raised to 0 if others remain.
    --m_index;
    if (m_index < 0 && !bar.Footnotes().empty())
        m_index = 0;
    if (bar.Footnotes().empty())
        ShowNone();
    else
        ShowEntry(m_index);
    Host().MarkModified();
    Host().UpdateAllViews(MeasureBoxHint::Section);
}

void CBarAttrPage5::ShowNext()
{
    if (m_index + 1 < CaretBar().Footnotes().size())
        ShowEntry(m_index + 1);
}

void CBarAttrPage5::ShowPrevious()
{
    if (m_index > 0)
        ShowEntry(m_index - 1);
}

void CBarAttrPage5::Moved()
{
    Host().MarkModified();
    Host().UpdateAllViews(MeasureBoxHint::Marks);
}

// The wording is cut to kMaxCharacters before StoredLines converts it; the box itself keeps what
// was typed until an entry is shown again.
void CBarAttrPage5::StoreWording()
{
    if (!m_guard || m_index < 0)
        return;
    // A change of wording shows on the printed page only: nothing is redrawn.
    Entry().text = StoredLines(m_text->toPlainText().left(kMaxCharacters));
    Host().MarkModified();
}

void CBarAttrPage5::OnXEdited(int x)
{
    if (!m_guard || m_index < 0)
        return;
    Entry().x = qint16(x);
    Moved();
}

void CBarAttrPage5::OnYEdited(int y)
{
    if (!m_guard || m_index < 0)
        return;
    Entry().y = qint16(y);
    Moved();
}
