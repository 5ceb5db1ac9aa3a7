/*
 * Edits a copy of the font and colour options held in public members and hands it back on request.
 * SetValues fills the copy, OnInitDialog shows it, and GetValues writes it into an options
 * structure. The notation size and weight pass through DoDataExchange, while an accepted font or
 * picked colour enters the members at once. Two effects bypass the copy: ChooseFont can reset a
 * heading height in the current section, and a picked colour is also written out as the default.
 * One font index selects the button, labels, table entry and options field alike.
 */
#include "dialogs/page-layout/CPrintOptPage3.h"

#include "dialogs/base/DataExchange.h"
#include "dialogs/base/DialogControls.h"
#include "dialogs/page-layout/FontChooser.h"
#include "dialogs/page-layout/PageLayoutOptions.h"
#include "dialogs/page-layout/PageOptionsReceiver.h"
#include "dialogs/page-layout/PageOptionsStringIds.h"
#include "model/bars/BarStringIds.h"
#include "model/document/DocumentDefaults.h"
#include "model/sections/Piece.h"
#include "model/files/StoredRanges.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/ColorRef.h"
#include "platform/services/MulDiv.h"
#include "platform/services/PrinterSettings.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/desktop/ColourButton.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kPointsPerInch = 72;
constexpr int kNoHeading = -1;

// Splits the colour by channel because QColor's own integer constructor expects red in the high
// byte of the three. Here 0x0000FF is red and has to become QColor(255, 0, 0), not blue.
QColor ToQColor(quint32 colour) { return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)); }

// The document fields of the page's fonts, in the page's order.
constexpr std::array<DocumentFont PageLayoutOptions::*, CPrintOptPage3::kFontCount> kOptionFonts = {
    &PageLayoutOptions::tablatureFont, &PageLayoutOptions::titleFont,  &PageLayoutOptions::subtitleFont,
    &PageLayoutOptions::notesFont,     &PageLayoutOptions::lyricsFont, &PageLayoutOptions::barFont,
    &PageLayoutOptions::staffFont,
};
} // namespace

// The entries must stay in the order of the Font enum, since the constructor and ChooseFont index
// this table by font. QT_TRANSLATE_NOOP only marks the labels for translation; the constructor
// translates them with tr. The last value of an entry indexes headingHeights: 0 title, 1 subtitle,
// 2 notes.
const std::array<CPrintOptPage3::FontButton, CPrintOptPage3::kFontCount> CPrintOptPage3::kFontButtons = {{
    {IDC_TABLATURE_FONT, QT_TRANSLATE_NOOP("CPrintOptPage3", "&Tablature Font"), 371, 375,
     StoredRanges::kTablatureFontSize.min, StoredRanges::kTablatureFontSize.max, false, kNoHeading},
    {IDC_TITLE_FONT, QT_TRANSLATE_NOOP("CPrintOptPage3", "T&itle Font"), 372, 376, StoredRanges::kTitleFontSize.min,
     StoredRanges::kTitleFontSize.max, true, 0},
    {IDC_SUBTITLE_FONT, QT_TRANSLATE_NOOP("CPrintOptPage3", "S&ubtitle Font"), 262, 263,
     StoredRanges::kSubtitleFontSize.min, StoredRanges::kSubtitleFontSize.max, true, 1},
    {IDC_NOTES_FONT, QT_TRANSLATE_NOOP("CPrintOptPage3", "&Notes font"), 373, 378, StoredRanges::kNotesFontSize.min,
     StoredRanges::kNotesFontSize.max, true, 2},
    {IDC_LYRICS_FONT, QT_TRANSLATE_NOOP("CPrintOptPage3", "&Lyrics font"), 331, 510, StoredRanges::kLyricsFontSize.min,
     StoredRanges::kLyricsFontSize.max, true, kNoHeading},
    {IDC_BAR_FONT, QT_TRANSLATE_NOOP("CPrintOptPage3", "&Bar # font"), 374, 379, StoredRanges::kBarFontSize.min,
     StoredRanges::kBarFontSize.max, true, kNoHeading},
    {IDC_STAFF_FONT, QT_TRANSLATE_NOOP("CPrintOptPage3", "&Staff name font"), 416, 362,
     StoredRanges::kStaffFontSize.min, StoredRanges::kStaffFontSize.max, true, kNoHeading},
}};

CPrintOptPage3::CPrintOptPage3(CVelmaroDoc& doc, PageOptionsReceiver* view, QWidget* parent)
    : OptionPage(tr("Fonts"), parent),
      m_doc(doc),
      m_view(view),
      m_notationSize(MakeEdit(*this, IDC_NOTATION_SIZE, EditKind::Numbers)),
      m_notationBold(MakeCheckBox(*this, IDC_NOTATION_BOLD, tr("Bold"))),
      m_colour(new ColourButton(this))
{
    auto* grid = new QGridLayout(this);
    for (int font = 0; font < kFontCount; ++font) {
        const FontButton& entry = kFontButtons[font];
        m_buttons[font] = MakeButton(*this, entry.buttonId, tr(entry.label));
        m_faces[font] = MakeLabel(*this, QString());
        m_sizes[font] = MakeLabel(*this, QString());
        SetControlId(*m_faces[font], entry.faceId);
        SetControlId(*m_sizes[font], entry.sizeId);
        grid->addWidget(m_buttons[font], font, 0);
        grid->addWidget(m_faces[font], font, 1);
        grid->addWidget(m_sizes[font], font, 2);
        // The lambda copies the loop index; a reference would dangle once the loop has ended.
        connect(m_buttons[font], &QPushButton::clicked, this, [this, font] { ChooseFont(Font(font)); });
    }
    // The fonts fill rows 0 to 6, so the notation font takes row 7, the colour row 8, and the
    // stretch goes to the empty row 9.
    int row = kFontCount;
    grid->addWidget(MakeLabel(*this, tr("Notation font")), row, 0);
    grid->addWidget(MakeLabel(*this, LoadString(IDS_BAR_STAFF_FONT_FACE)), row, 1);
    auto* size = new QHBoxLayout;
    size->addWidget(MakeLabel(*this, tr("Size"), m_notationSize));
    size->addWidget(m_notationSize);
    size->addWidget(m_notationBold);
    grid->addLayout(size, row, 2);
    ++row;
    SetControlId(*m_colour, IDC_TABLATURE_COLOUR);
    m_colour->EnableOtherButton(tr("Custom..."));
    grid->addWidget(MakeLabel(*this, tr("Colored tablature"), m_colour), row, 0);
    grid->addWidget(m_colour, row, 1, Qt::AlignLeft);
    grid->setRowStretch(row + 1, 1);
    grid->setColumnStretch(1, 1);

    // Qt emits clicked and textEdited for the user's actions, not for setChecked or setText, so
    // filling the controls from code does not mark the page modified.
    connect(m_notationBold, &QCheckBox::clicked, this, [this] { MarkModified(); });
    connect(m_notationSize, &QLineEdit::textEdited, this, [this] { MarkModified(); });
    connect(m_colour, &ColourButton::ColourPicked, this, [this](const QColor& colour) {
        TablatureColor = Rgb(colour.red(), colour.green(), colour.blue());
        TablatureColourDefault::Write(TablatureColor);
        MarkModified();
    });

    SetHelpControls({IDC_TABLATURE_FONT, IDC_TITLE_FONT, IDC_SUBTITLE_FONT, IDC_NOTES_FONT, IDC_LYRICS_FONT,
                     IDC_BAR_FONT, IDC_STAFF_FONT, IDC_NOTATION_SIZE, IDC_NOTATION_BOLD});
}

// Changes the members alone. The labels and the colour button take them up in OnInitDialog, so
// values set after that do not show by themselves.
void CPrintOptPage3::SetValues(const PageLayoutOptions& options)
{
    for (int font = 0; font < kFontCount; ++font)
        Fonts[font] = options.*kOptionFonts[font];
    NotationSize = options.notationFontSize;
    NotationBold = options.notationBold;
    TablatureColor = options.tablatureColor;
}

// Touches only this page's fields and leaves the rest of the options as they were. Fonts and
// colour are current at any time, but a typed notation size or a ticked Bold counts only after a
// data exchange has brought it into the members.
void CPrintOptPage3::GetValues(PageLayoutOptions& options) const
{
    options.notationBold = NotationBold;
    options.tablatureColor = TablatureColor;
    for (int font = 0; font < kFontCount; ++font)
        options.*kOptionFonts[font] = Fonts[font];
    options.notationFontSize = NotationSize;
}

void CPrintOptPage3::DoDataExchange(DataExchange& dx)
{
    dx.Int(*m_notationSize, NotationSize);
    dx.Check(*m_notationBold, NotationBold);
    dx.MinMax(*m_notationSize, NotationSize, StoredRanges::kNotationSize.min, StoredRanges::kNotationSize.max);
    // The fixed limits above hold in either mode; this narrower range depends on the tablature
    // font. Its size is read from Fonts, which ChooseFont updates on acceptance, so a tablature
    // size just chosen already counts here before it reaches the document.
    if (m_notationNearTablature) {
        const int tablature = Fonts[kTablature].size;
        const StoredRange near = NotationSizeRange(tablature);
        dx.Require(*m_notationSize, NotationSize >= near.min && NotationSize <= near.max,
                   LoadString(IDS_NOTATION_SIZE_NEAR_TABLATURE).arg(tablature).arg(near.min).arg(near.max));
    }
}

void CPrintOptPage3::OnInitDialog()
{
    OptionPage::OnInitDialog();
    // The exchange covers just the notation size and weight, so the font labels and the colour
    // have to be shown here.
    for (int font = 0; font < kFontCount; ++font)
        ShowFont(Font(font));
    m_colour->SetColour(ToQColor(TablatureColor));
}

void CPrintOptPage3::ShowFont(Font font)
{
    m_faces[font]->setText(Fonts[font].faceName);
    m_sizes[font]->setText(QString::number(Fonts[font].size));
}

void CPrintOptPage3::MarkModified()
{
    if (m_view)
        SetModified();
}

void CPrintOptPage3::ChooseFont(Font font)
{
    // The reference below edits the page's own entry in place. While the chooser is open its
    // height is in printer units, which is why the stored height is saved first and put back
    // whether the choice is accepted or cancelled.
    const FontButton& entry = kFontButtons[font];
    DocumentFont& chosen = Fonts[font];
    const int storedHeight = chosen.height;
    // The sizes are the printer's: the chooser works in its units.
    const int resolution = ApplicationPrinter().resolution;
    // Points become printer units with a minus sign: 12 points at 600 units per inch give 12 * 600
    // / 72 = 100, stored as -100. The negation on the way back makes the size positive again.
    chosen.height = -MulDiv(chosen.size, resolution, kPointsPerInch);
    FontChooser chooser(chosen, resolution, entry.minSize, entry.maxSize,
                        entry.effects ? FontChooser::Effects | FontChooser::ScriptsOnly : FontChooser::NoOption, this);
    if (chooser.exec() == QDialog::Accepted) {
        chosen = chooser.Font();
        chosen.size = -(chosen.height * kPointsPerInch / resolution);
        ShowFont(font);
        // This goes straight into the document's section and not through GetValues. Without a
        // current section there is nothing to reset, but the font choice still stands.
        if (entry.heading != kNoHeading) {
            if (CPiece* section = m_doc.GetCurrentSection())
                section->headingHeights[entry.heading] = CPiece::kMeasureHeading;
        }
        MarkModified();
    }
    // Back in the document's units; a size left as it was keeps the height it had.
    chosen.height = storedHeight;
    chosen.FitHeightToSize();
    m_buttons[font]->setFocus();
}
