/*
 * Edits one free text of the caret's measure at a time, and keeps a freshly added one outside the
 * measure until something is stored into it. The control handlers drop changes the user did not
 * make, write through Entry(), and finish with Stored(), which moves a pending text into the
 * measure, marks the document modified and updates the views. Height, alignment and font are also
 * copied to the document's barTextSettings, from which NewEntry formats the next text. A text
 * attached to a column carries that fact as a two-character prefix of its wording, which
 * FillFields strips and StoreWording puts back.
 */
#include "dialogs/measure-attributes/CBarAttrPage3.h"

#include "dialogs/base/DialogControls.h"
#include "dialogs/controls/ClampedNumberEdit.h"
#include "dialogs/controls/UpDownControl.h"
#include "dialogs/measure-attributes/CBarAttribDialog.h"
#include "dialogs/measure-attributes/MeasureBoxHost.h"
#include "dialogs/measure-attributes/MeasureBoxPrompts.h"
#include "model/bars/Bar.h"
#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/MulDiv.h"
#include "render/layout/StaffRoom.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {
// The column is stored plus one in a character of the text, so 254 gives 255, the largest value of
// one byte.
constexpr int kLastAttachableColumn = 254;
constexpr int kPointsPerInch = 72;
// Packs italic, strike-out and underline into the one style word a text stores; TextFont unpacks
// the same bits, so the two must change together.
quint16 StyleWord(const DocumentFont& font)
{
    return quint16((font.italic & BarText::kItalicMask) | (font.strikeOut ? BarText::kStrikeOutBit : 0)
                   | (font.underline ? BarText::kUnderlineBit : 0));
}

DocumentFont TextFont(int charSet, int weight, int style, const QString& face)
{
    DocumentFont font;
    font.charSet = quint8(charSet);
    font.weight = weight;
    font.italic = quint8(style & BarText::kItalicMask);
    font.strikeOut = (style & BarText::kStrikeOutBit) ? 1 : 0;
    font.underline = (style & BarText::kUnderlineBit) ? 1 : 0;
    font.faceName = face;
    return font;
}

// The alignment shares the size word with the point size and is also the index of the combo box
// item: 0 center, 1 left, 2 right.
int Alignment(int sizeWord) { return (sizeWord >> BarText::kAlignShift) & BarText::kAlignMask; }
} // namespace

CBarAttrPage3::CBarAttrPage3(MeasureBoxHost& host, CBarAttribDialog& box, QWidget* parent)
    : BarEntriesPage(host, parent), m_box(box)
{
}

void CBarAttrPage3::Build()
{
    m_text = new QPlainTextEdit(this);
    SetControlId(*m_text, IDC_TEXT);
    m_text->setTabChangesFocus(true);
    m_alignment = new QComboBox(this);
    SetControlId(*m_alignment, IDC_ALIGNMENT);
    m_alignment->addItems({tr("Center"), tr("Left"), tr("Right")});
    m_attach = MakeCheckBox(*this, IDC_ATTACH, tr("&Attach to current chord"));
    m_x = new ClampedNumberEdit(IDC_TEXT_X, IDC_TEXT_X_SPIN, -kLimit, kLimit, this);
    m_y = new ClampedNumberEdit(IDC_TEXT_Y, IDC_TEXT_Y_SPIN, -kLimit, kLimit, this);
    m_font = MakeButton(*this, IDC_FONT, tr("&Font"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_text, 0, 0, 4, 1);
    grid->addWidget(MakeLabel(*this, tr("Alignment"), m_alignment), 0, 1);
    grid->addWidget(m_alignment, 0, 2);
    grid->addWidget(MakeLabel(*this, tr("X pos (1/10 mm)"), m_x->Edit()), 1, 1);
    grid->addWidget(m_x, 1, 2);
    grid->addWidget(MakeLabel(*this, tr("Y pos (1/10 mm)"), m_y->Edit()), 2, 1);
    grid->addWidget(m_y, 2, 2);
    grid->addWidget(m_attach, 3, 1, 1, 2);
    QHBoxLayout* buttons = MakeNavigation();
    buttons->addWidget(m_font);
    grid->addLayout(buttons, 4, 0, 1, 3);

    ConnectReported(m_text, &QPlainTextEdit::textChanged, [this] { StoreWording(); });
    ConnectReported(m_attach, &QCheckBox::clicked, [this] { OnAttachClicked(); });
    ConnectReported(m_x, &ClampedNumberEdit::ValueEdited, [this](int x) { OnXEdited(x); });
    ConnectReported(m_y, &ClampedNumberEdit::ValueEdited, [this](int y) { OnYEdited(y); });
    ConnectReported(m_alignment, &QComboBox::currentIndexChanged, [this](int index) { OnAlignmentChanged(index); });
    ConnectReported(m_font, &QPushButton::clicked, [this] { ChooseFont(); });
}

// The pending text has the index just past the measure's own texts: with three stored texts it is
// number 3.
bool CBarAttrPage3::ShowsUnsaved() const { return m_unsaved && Shown() == int(CaretBar().Texts().size()); }

// Needs a shown entry, since the index goes straight to at(). The reference is good only until
// Stored() runs, because that may push the pending text into the measure and reset m_unsaved.
BarText& CBarAttrPage3::Entry() { return ShowsUnsaved() ? *m_unsaved : CaretBar().Texts().at(Shown()); }

int CBarAttrPage3::EntryCount() const { return int(CaretBar().Texts().size()) + (m_unsaved ? 1 : 0); }

void CBarAttrPage3::Refresh()
{
    // Dropped before the base class refreshes, so that EntryCount no longer counts it.
    m_unsaved.reset();
    BarEntriesPage::Refresh();
}

std::vector<QWidget*> CBarAttrPage3::EntryControls() const
{
    return {m_text, m_x, m_y, m_alignment, m_attach, m_font};
}

void CBarAttrPage3::ClearFields()
{
    m_x->SetValue(0);
    m_y->SetValue(0);
    m_text->clear();
    m_attach->setChecked(false);
}

void CBarAttrPage3::FillFields(int index)
{
    const bool unsaved = m_unsaved && index == int(CaretBar().Texts().size());
    const BarText& entry = unsaved ? *m_unsaved : CaretBar().Texts().at(index);
    m_y->SetValue(entry.y);
    m_x->SetValue(entry.x);
    // A stored alignment beyond the last item is shown as the last item, which keeps the index
    // valid.
    m_alignment->setCurrentIndex(std::min(Alignment(entry.size), m_alignment->count() - 1));
    // The prefix is the mark followed by the column, and must not appear in the edit field:
    // StoreWording would otherwise add a second one in front of it.
    const bool attached = entry.text.startsWith(BarText::kAttachedMark);
    m_attach->setChecked(attached);
    m_text->setPlainText(ShownLines(attached ? entry.text.mid(BarText::kAttachedPrefix) : entry.text));
}

void CBarAttrPage3::EraseEntry(int index)
{
    // A pending text was never in the measure, so giving it up touches only the page.
    if (m_unsaved && index == int(CaretBar().Texts().size()))
        m_unsaved.reset();
    else
        CaretBar().Texts().erase(index);
}

void CBarAttrPage3::NewEntry()
{
    m_unsaved.reset();
    CBar& bar = CaretBar();
    CVelmaroDoc& doc = Host().Document();
    BarText text;
    // Adds up the widths of the columns before the caret; the count is capped because the caret
    // may stand past the last column.
    float columns = 0;
    for (int k = 0; k < std::min(Host().CaretColumn(), bar.GetColumnCount()); ++k)
        columns += bar.GetColumnWidth(k);
    // The sum is divided by ten to give the field's unit and held within the field's limits. With
    // a start space of 300, columns worth 4.0 and a spacing unit of 100, x is (300 + 400) / 10 =
    // 70, which the field shows as 7 mm.
    text.x = qint16(std::clamp(
        int((bar.GetStartSpace(float(std::abs(Host().LinePitch()))) + columns * float(Host().SpacingUnit())) / 10),
        -kLimit, kLimit));
    // An empty face name means that no format has been remembered yet. Otherwise the new text
    // takes over the last height and alignment along with the font.
    const BarTextSettings& last = doc.barTextSettings;
    if (!last.faceName.isEmpty()) {
        text.y = last.y;
        text.charSet = quint16(last.charSet);
        text.weight = quint16(last.weight);
        text.style = quint16(last.style);
        text.face = last.faceName;
        text.size = quint16(last.sizeAndAlignment);
    } else {
        // Over the staff's rhythm signs, clear of the notes of the column it stands at.
        const DocumentFont& composer = doc.composerFont;
        text.y = qint16(StaffRoom::TextOverRhythmSigns(Host().Section(), bar, doc.tablatureFont.size,
                                                       composer.size & BarText::kPointsMask));
        // Only the point size is kept, so the alignment bits are zero and the text starts out
        // centered.
        text.size = quint16(composer.size & BarText::kPointsMask);
        text.charSet = composer.charSet;
        text.weight = quint16(composer.weight);
        text.style = StyleWord(composer);
        text.face = composer.faceName;
    }
    // Must be set before ShowAdded, so that EntryCount includes the text and FillFields can read
    // it.
    m_unsaved = text;
    ShowAdded();
    m_attach->setChecked(false);
    m_text->setFocus();
}

// Called last by the handlers, after the value is in Entry(). A pending text is appended at the
// index it is already shown at, so Shown() stays right and EntryCount() does not change.
void CBarAttrPage3::Stored()
{
    if (ShowsUnsaved()) {
        CaretBar().Texts().push_back(*m_unsaved);
        m_unsaved.reset();
    }
    Host().MarkModified();
    Host().UpdateAllViews(MeasureBoxHint::Section);
}

void CBarAttrPage3::StoreWording()
{
    if (!UserChange())
        return;
    // The prefix is rebuilt on each edit from the check box and the present caret column: at
    // column 2 the wording gets the mark and then character 3. Past the last attachable column the
    // text is stored without it.
    QString text = StoredLines(m_text->toPlainText());
    const int column = Host().CaretColumn();
    if (m_attach->isChecked() && column <= kLastAttachableColumn)
        text.prepend(QChar(BarText::kAttachedMark)).insert(1, QChar(column + 1));
    Entry().text = text;
    Stored();
}

void CBarAttrPage3::OnAttachClicked()
{
    if (!UserChange())
        return;
    // Rewrites the text with or without its prefix. Entry() is asked for again afterwards, because
    // a pending text has by then moved into the measure.
    StoreWording();
    Entry().x = 0;
    m_x->SetValue(0);
    OnXEdited(0);
}

void CBarAttrPage3::OnXEdited(int x)
{
    if (!UserChange())
        return;
    Entry().x = qint16(x);
    Stored();
}

void CBarAttrPage3::OnYEdited(int y)
{
    if (!UserChange())
        return;
    Entry().y = qint16(y);
    // The height is remembered for the next new text; x is not, since NewEntry works it out from
    // the caret's column.
    Host().Document().barTextSettings.y = qint16(y);
    Stored();
}

void CBarAttrPage3::OnAlignmentChanged(int index)
{
    if (!UserChange() || index < 0)
        return;
    BarText& entry = Entry();
    // Replaces the alignment bits alone, as the same word holds the point size. The document's
    // copy is taken before Stored(), which may end the life of what entry refers to.
    entry.size = quint16((entry.size & ~(BarText::kAlignMask << BarText::kAlignShift)) | index << BarText::kAlignShift);
    Host().Document().barTextSettings.sizeAndAlignment = qint16(entry.size);
    Stored();
}

void CBarAttrPage3::ChooseFont()
{
    if (Shown() < 0)
        return;
    BarText& entry = Entry();
    CVelmaroDoc& doc = Host().Document();
    BarTextSettings& last = doc.barTextSettings;
    // The dialog opens with the text's own font, else the last one used in the document, else the
    // composer font.
    DocumentFont font = doc.composerFont;
    if (!entry.face.isEmpty())
        font = TextFont(entry.charSet, entry.weight, entry.style, entry.face);
    else if (!last.faceName.isEmpty())
        font = TextFont(last.charSet, last.weight, last.style, last.faceName);
    const int resolution = Host().PrinterResolution();
    // The point size is the low byte alone; the bits above it are the alignment and others.
    font.height = -MulDiv(entry.size & BarText::kPointsMask, resolution, kPointsPerInch);
    const std::optional<DocumentFont> chosen = m_box.Prompts().ChooseFont(this, font, resolution);
    if (!chosen)
        return;
    entry.charSet = chosen->charSet;
    entry.weight = quint16(chosen->weight);
    entry.style = StyleWord(*chosen);
    entry.face = chosen->faceName;
    // Reverses the conversion above. The height is negative, as usual for a character height in
    // device units: 12 points at 600 dots per inch give -100, and 100 * 72 / 600 gives 12 again.
    const int points = MulDiv(-chosen->height, kPointsPerInch, resolution);
    entry.size = quint16((entry.size & ~BarText::kPointsMask) | (points & BarText::kPointsMask));
    // The first format the document keeps is this text's, its height included.
    if (last.faceName.isEmpty())
        last.y = entry.y;
    // The face name is filled in only after the test above, which reads an empty one as nothing
    // remembered. Stored() comes last because entry may refer to the pending text.
    last.charSet = qint16(entry.charSet);
    last.weight = qint16(entry.weight);
    last.style = qint16(entry.style);
    last.faceName = entry.face;
    last.sizeAndAlignment = qint16(entry.size);
    Stored();
}
