/*
 * Edits the texts of the caret's bar, one at a time. m_index is the shown entry's place in the
 * bar's list, -1 for none; an edit goes straight into that entry, and Stored then marks the
 * document and updates the views. ShowEntry and ShowNone fill the controls while m_guard is 0,
 * which keeps the edit slots from storing what was just loaded. The y position, alignment and font
 * also go into the document's barTextSettings, where NewText finds its starting values.
 */
#include "dialogs/CBarAttrPage3.h"

#include "dialogs/CBarAttribDialog.h"
#include "dialogs/ClampedNumberEdit.h"
#include "dialogs/DialogControls.h"
#include "dialogs/MeasureBoxHost.h"
#include "dialogs/MeasureBoxPrompts.h"
#include "dialogs/UpDownControl.h"
#include "model/Bar.h"
#include "model/Piece.h"
#include "model/VelmaroDoc.h"
#include "platform/MulDiv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>

namespace {
constexpr int kLastAttachableColumn = 254;
constexpr int kPointsPerInch = 72;
// Packs the font's style into the word that ChooseFont unpacks with the same masks; a change must
// cover both.
quint16 StyleWord(const DocumentFont& font)
{
    return quint16((font.italic & BarText::kItalicMask) | (font.strikeOut ? BarText::kStrikeOutBit : 0)
                   | (font.underline ? BarText::kUnderlineBit : 0));
}

int Alignment(int sizeWord) { return (sizeWord >> BarText::kAlignShift) & BarText::kAlignMask; }
} // namespace

CBarAttrPage3::CBarAttrPage3(MeasureBoxHost& host, CBarAttribDialog& box, QWidget* parent)
    : BarAttribPage(host, parent), m_box(box)
{
}

void CBarAttrPage3::Build()
{
    m_text = new QPlainTextEdit(this);
    SetControlId(*m_text, IDC_TEXT);
    // Otherwise Tab would type a tab character and the keyboard could not leave the field that
    // way.
    m_text->setTabChangesFocus(true);
    m_alignment = new QComboBox(this);
    SetControlId(*m_alignment, IDC_ALIGNMENT);
    m_alignment->addItems({tr("Center"), tr("Left"), tr("Right")});
    m_attach = MakeCheckBox(*this, IDC_ATTACH, tr("&Attach to current chord"));
    m_x = new ClampedNumberEdit(IDC_TEXT_X, IDC_TEXT_X_SPIN, -kLimit, kLimit, this);
    m_y = new ClampedNumberEdit(IDC_TEXT_Y, IDC_TEXT_Y_SPIN, -kLimit, kLimit, this);
    m_font = MakeButton(*this, IDC_FONT, tr("&Font"));
    m_new = MakeButton(*this, IDC_NEW, tr("&New"));
    m_delete = MakeButton(*this, IDC_DELETE, tr("&Delete"));
    m_next = MakeButton(*this, IDC_NEXT, tr("Ne&xt"));
    m_previous = MakeButton(*this, IDC_PREVIOUS, tr("&Previous"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_text, 0, 0, 4, 1);
    grid->addWidget(MakeLabel(*this, tr("Alignment"), m_alignment), 0, 1);
    grid->addWidget(m_alignment, 0, 2);
    grid->addWidget(MakeLabel(*this, tr("X pos (1/10 mm)"), m_x->Edit()), 1, 1);
    grid->addWidget(m_x, 1, 2);
    grid->addWidget(MakeLabel(*this, tr("Y pos (1/10 mm)"), m_y->Edit()), 2, 1);
    grid->addWidget(m_y, 2, 2);
    grid->addWidget(m_attach, 3, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_new, m_delete, m_previous, m_next, m_font})
        buttons->addWidget(b);
    grid->addLayout(buttons, 4, 0, 1, 3);

    connect(m_text, &QPlainTextEdit::textChanged, this, &CBarAttrPage3::StoreWording);
    // clicked comes from the user alone, not from setChecked, so ShowEntry and NewText can set the
    // box without storing anything.
    connect(m_attach, &QCheckBox::clicked, this, &CBarAttrPage3::OnAttachClicked);
    connect(m_x, &ClampedNumberEdit::ValueEdited, this, &CBarAttrPage3::OnXEdited);
    connect(m_y, &ClampedNumberEdit::ValueEdited, this, &CBarAttrPage3::OnYEdited);
    connect(m_alignment, &QComboBox::currentIndexChanged, this, &CBarAttrPage3::OnAlignmentChanged);
    connect(m_font, &QPushButton::clicked, this, &CBarAttrPage3::ChooseFont);
    connect(m_new, &QPushButton::clicked, this, &CBarAttrPage3::NewText);
    connect(m_delete, &QPushButton::clicked, this, &CBarAttrPage3::DeleteText);
    connect(m_next, &QPushButton::clicked, this, &CBarAttrPage3::ShowNext);
    connect(m_previous, &QPushButton::clicked, this, &CBarAttrPage3::ShowPrevious);
}

// Needs m_index to name an existing text of the caret's bar. The slots return early when it is
// negative, and ShowEntry sets it just before the call.
BarText& CBarAttrPage3::Entry() const { return CaretBar().Texts().at(m_index); }

// New is left out, since it must work on a bar without texts; Next and Previous depend on the
// position and are set by ShowEntry and ShowNone.
void CBarAttrPage3::EnableEntry(bool on)
{
    for (QWidget* w : {static_cast<QWidget*>(m_text), static_cast<QWidget*>(m_x), static_cast<QWidget*>(m_y),
                       static_cast<QWidget*>(m_alignment), static_cast<QWidget*>(m_attach),
                       static_cast<QWidget*>(m_font), static_cast<QWidget*>(m_delete)})
        w->setEnabled(on);
}

void CBarAttrPage3::ShowNone()
{
    m_guard = 0;
    m_index = -1;
    m_x->SetValue(0);
    m_y->SetValue(0);
    m_text->clear();
    m_attach->setChecked(false);
    EnableEntry(false);
    m_next->setEnabled(false);
    m_previous->setEnabled(false);
    m_guard = 1;
}

void CBarAttrPage3::ShowEntry(int index)
{
    m_guard = 0;
    m_index = index;
    const BarText& entry = Entry();
    m_y->SetValue(entry.y);
    m_x->SetValue(entry.x);
    // An alignment beyond the last choice shows as Right, while the entry keeps its stored value.
    m_alignment->setCurrentIndex(std::min(Alignment(entry.size), m_alignment->count() - 1));
    const bool attached = entry.text.startsWith(BarText::kAttachedMark);
    m_attach->setChecked(attached);
    // The mark and the column character after it are not shown; StoreWording puts them back in
    // front.
    m_text->setPlainText(ShownLines(attached ? entry.text.mid(BarText::kAttachedPrefix) : entry.text));
    m_previous->setEnabled(index > 0);
    m_next->setEnabled(index < CaretBar().Texts().size() - 1);
    m_guard = 1;
}

void CBarAttrPage3::Refresh()
{
    if (CaretBar().Texts().empty()) {
        ShowNone();
        return;
    }
    ShowEntry(0);
    // ShowEntry leaves these controls as they are, and an earlier ShowNone may have disabled them.
    EnableEntry(true);
}

void CBarAttrPage3::NewText()
{
    CBar& bar = CaretBar();
    CVelmaroDoc& doc = Host().Document();
    BarText text;
    float columns = 0;
    // Adds up the widths of the columns before the caret, stopping at the bar's last column if the
    // caret is beyond it.
    for (int k = 0; k < std::min(Host().CaretColumn(), bar.GetColumnCount()); ++k)
        columns += bar.GetColumnWidth(k);
    // The new text starts at the caret. With a start space of 300, widths adding up to 2.5 and a
    // spacing unit of 200, x is (300 + 500) / 10 = 80 before the clamp.
    text.x = qint16(std::clamp(
        int((bar.GetStartSpace(float(std::abs(Host().LinePitch()))) + columns * float(Host().SpacingUnit())) / 10),
        -kLimit, kLimit));
    const BarTextSettings& last = doc.barTextSettings;
    // An empty face name means that no settings are remembered yet; the composer font then serves
    // and y keeps its initial value.
    if (!last.faceName.isEmpty()) {
        text.y = last.y;
        text.charSet = quint16(last.charSet);
        text.weight = quint16(last.weight);
        text.style = quint16(last.style);
        text.face = last.faceName;
        text.size = quint16(last.sizeAndAlignment);
    } else {
        const DocumentFont& composer = doc.composerFont;
        // The mask drops the bits above the point size, so the alignment is 0, Center.
        text.size = quint16(composer.size & BarText::kPointsMask);
        text.charSet = composer.charSet;
        text.weight = quint16(composer.weight);
        text.style = StyleWord(composer);
        text.face = composer.faceName;
    }
    bar.Texts().push_back(text);
    ShowEntry(int(bar.Texts().size()) - 1);
    m_attach->setChecked(false);
    EnableEntry(true);
    m_next->setEnabled(false);
    m_text->setFocus();
}

void CBarAttrPage3::DeleteText()
{
    if (m_index < 0)
        return;
    CBar& bar = CaretBar();
    bar.Texts().erase(m_index);
    // Steps back to the text before the deleted one. Of three texts, deleting the last shows the
    // second; deleting the first gives -1, which is set to 0 below and shows the former second.
    --m_index;
    Stored();
    if (m_index < 0 && !bar.Texts().empty())
        m_index = 0;
    if (bar.Texts().empty()) {
        ShowNone();
        m_new->setFocus();
        return;
    }
    ShowEntry(m_index);
}

void CBarAttrPage3::ShowNext()
{
    if (m_index + 1 < CaretBar().Texts().size())
        ShowEntry(m_index + 1);
}

void CBarAttrPage3::ShowPrevious()
{
    if (m_index > 0)
        ShowEntry(m_index - 1);
}

void CBarAttrPage3::Stored()
{
    Host().MarkModified();
    Host().UpdateAllViews(MeasureBoxHint::Section);
}

void CBarAttrPage3::StoreWording()
{
    if (!m_guard || m_index < 0)
        return;
    QString text = StoredLines(m_text->toPlainText());
    const int column = Host().CaretColumn();
    // The prefix is the mark and then the column plus one, so column 0 is stored as 1 and not as a
    // null character. The column is the caret's at the time of storing; beyond column 254 the text
    // is stored without a prefix.
    if (m_attach->isChecked() && column <= kLastAttachableColumn)
        text.prepend(QChar(BarText::kAttachedMark)).insert(1, QChar(column + 1));
    Entry().text = text;
    Stored();
}

void CBarAttrPage3::OnAttachClicked()
{
    if (m_index < 0)
        return;
    // Adds or drops the prefix according to the box. x then restarts from 0, whether the text was
    // attached or detached.
    StoreWording();
    Entry().x = 0;
    m_x->SetValue(0);
    OnXEdited(0);
}

void CBarAttrPage3::OnXEdited(int x)
{
    if (!m_guard || m_index < 0)
        return;
    Entry().x = qint16(x);
    Stored();
}

void CBarAttrPage3::OnYEdited(int y)
{
    if (!m_guard || m_index < 0)
        return;
    Entry().y = qint16(y);
    // Remembered for the next new text; x is not, as NewText works it out from the caret.
    Host().Document().barTextSettings.y = qint16(y);
    Stored();
}

void CBarAttrPage3::OnAlignmentChanged(int index)
{
    // A combo box reports -1 when it has no current item, which must not reach the shift below.
    if (!m_guard || m_index < 0 || index < 0)
        return;
    BarText& entry = Entry();
    // Clears the alignment bits and puts the new choice in, leaving the point size alone.
    entry.size = quint16((entry.size & ~(BarText::kAlignMask << BarText::kAlignShift)) | index << BarText::kAlignShift);
    Host().Document().barTextSettings.sizeAndAlignment = qint16(entry.size);
    Stored();
}

void CBarAttrPage3::ChooseFont()
{
    if (m_index < 0)
        return;
    BarText& entry = Entry();
    CVelmaroDoc& doc = Host().Document();
    BarTextSettings& last = doc.barTextSettings;
    DocumentFont font;
    // The dialog opens with the text's own font, else the last one used, else the composer font;
    // an empty face name marks a source as unset.
    if (!entry.face.isEmpty()) {
        font.charSet = quint8(entry.charSet);
        font.weight = entry.weight;
        font.italic = quint8(entry.style & BarText::kItalicMask);
        font.strikeOut = (entry.style & BarText::kStrikeOutBit) ? 1 : 0;
        font.underline = (entry.style & BarText::kUnderlineBit) ? 1 : 0;
        font.faceName = entry.face;
    } else if (!last.faceName.isEmpty()) {
        font.charSet = quint8(last.charSet);
        font.weight = last.weight;
        font.italic = quint8(last.style & BarText::kItalicMask);
        font.strikeOut = (last.style & BarText::kStrikeOutBit) ? 1 : 0;
        font.underline = (last.style & BarText::kUnderlineBit) ? 1 : 0;
        font.faceName = last.faceName;
    } else {
        font = doc.composerFont;
    }
    const int resolution = Host().PrinterResolution();
    // The point size is the low byte alone; the bits above it are the alignment and others.
    font.height = -MulDiv(entry.size & BarText::kPointsMask, resolution, kPointsPerInch);
    const std::optional<DocumentFont> chosen = m_box.Prompts().ChooseFont(this, font, resolution);
    // Cancel leaves both the entry and the remembered settings as they were.
    if (!chosen)
        return;
    entry.charSet = chosen->charSet;
    entry.weight = quint16(chosen->weight);
    entry.style = StyleWord(*chosen);
    entry.face = chosen->faceName;
    const int points = MulDiv(-chosen->height, kPointsPerInch, resolution);
    // The bits above the points stay, so choosing a font does not change the alignment.
    entry.size = quint16((entry.size & ~BarText::kPointsMask) | (points & BarText::kPointsMask));
    last.charSet = qint16(entry.charSet);
    last.weight = qint16(entry.weight);
    last.style = qint16(entry.style);
    last.faceName = entry.face;
    // Copied after the new points are in, so the next new text gets this size together with this
    // alignment.
    last.sizeAndAlignment = qint16(entry.size);
    Stored();
}
