/*
 * Edits the notation styles of a section and shows sample signs for the chosen ones. The tick
 * boxes travel through DoDataExchange, while the combo boxes, spin controls and the custom stem
 * box write to m_values as soon as they are used. RefreshStyleControls then derives from m_values
 * and the section's staves which controls are enabled, which formats are offered and which signs
 * are drawn. It must run after the section index and values are set. m_sectionFormat remembers the
 * format as loaded, apart from what the user picks since.
 */
#include "dialogs/section-options/COptsPage2.h"

#include "dialogs/base/DataExchange.h"
#include "dialogs/base/DialogControls.h"
#include "dialogs/controls/MusicSignPicture.h"
#include "dialogs/controls/UpDownControl.h"
#include "dialogs/section-options/SectionOptionsStringIds.h"
#include "model/document/DocumentStringIds.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/TabFormat.h"
#include "model/document/VelmaroDoc.h"
#include "platform/strings/StringTable.h"
#include "render/tablature/RhythmGlyphs.h"
#include "render/staff-notation/StaffGlyphs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Sizes of the pictures at the page's font, in lines of text.
constexpr int kPictureLines = 3;
constexpr int kSignWidthInLines = 2;
// The tablature rhythm values shown for a style: half note to sixteenth.
constexpr int kFirstShownValue = 2;
// Both ends are included, so values 2 to 5 give four signs, and the picture is made four signs
// wide.
constexpr int kLastShownValue = 5;
// The one-flag sign: a quarter note of the first style.
constexpr int kOneFlagStyle = 1;
constexpr int kOneFlagValue = 3;
// The staff-notation values shown for a style, and the style the rhythmic relation is drawn in.
constexpr quint8 kShownNoteSigns[] = {StaffGlyphs::kWholeSign, StaffGlyphs::kHalfSign, StaffGlyphs::kQuarterSign,
                                      StaffGlyphs::kFirstBeamedSign};
// The relation picture has a fixed style, so it does not change when the user steps through the
// staff-notation styles.
constexpr int kRelationStyle = 3;
constexpr int kLastRelation = 1;

std::vector<int> Codes(const RhythmGlyphs::Sequence& sequence)
{
    std::vector<int> codes;
    // Entries of zero or less are unused places in the sequence and are left out: 70, 0, 0 becomes
    // just 70.
    for (const int code : sequence) {
        if (code > 0)
            codes.push_back(code);
    }
    return codes;
}

std::vector<int> Codes(const StaffGlyphs::HeadGlyphs& glyphs)
{
    std::vector<int> codes{glyphs.head};
    // A stem of 0 means the sign has no stem glyph of its own, and the head stands alone in the
    // list.
    if (glyphs.stem != 0)
        codes.push_back(glyphs.stem);
    return codes;
}

MusicSignPicture* MakePicture(QWidget& page, int id, int signs)
{
    // Sizes follow the page's font. With a line spacing of 16 pixels a picture of four signs is 4
    // * 2 * 16 = 128 wide and 3 * 16 = 48 high.
    const int line = page.fontMetrics().lineSpacing();
    auto* picture = new MusicSignPicture(LoadString(IDS_STAFF_NOTATION_FONT),
                                         QSize(signs * kSignWidthInLines * line, kPictureLines * line), &page);
    SetControlId(*picture, id);
    return picture;
}

UpDownControl* MakeSpin(QWidget& page, int id)
{
    auto* spin = new UpDownControl(&page);
    SetControlId(*spin, id);
    return spin;
}
} // namespace

std::vector<std::vector<int>> COptsPage2::TabStyleSigns(int tabStyle)
{
    std::vector<std::vector<int>> signs;
    for (int value = kFirstShownValue; value <= kLastShownValue; ++value)
        signs.push_back(Codes(RhythmGlyphs::Sign(tabStyle, value, false)));
    return signs;
}

std::vector<std::vector<int>> COptsPage2::MensStyleSigns(int mensStyle)
{
    std::vector<std::vector<int>> signs;
    for (const quint8 sign : kShownNoteSigns)
        signs.push_back(Codes(StaffGlyphs::Head(mensStyle, StaffGlyphs::RhythmIndex(sign), true)));
    return signs;
}

std::vector<std::vector<int>> COptsPage2::RelationSigns(int relation)
{
    // Relation 0 sets the one-flag sign equal to a quarter note, and relation 1 to a half note.
    const quint8 sign = relation == 0 ? StaffGlyphs::kQuarterSign : StaffGlyphs::kHalfSign;
    return {Codes(StaffGlyphs::Head(kRelationStyle, StaffGlyphs::RhythmIndex(sign), true))};
}

COptsPage2::COptsPage2(CVelmaroDoc* doc, QWidget* parent)
    : SectionOptionsPage(tr("Styles"), doc, parent),
      m_customStems(MakeCheckBox(*this, IDC_CUSTOM_STEMS, tr("Tablature &custom stem style"))),
      m_lettersOnSpaces(MakeCheckBox(*this, IDC_LETTERS_ON_SPACES, tr("Tablature &letters on spaces"))),
      m_directSign(MakeCheckBox(*this, IDC_DIRECT_SIGN, tr("&Direct sign"))),
      m_fermataOverRhythm(MakeCheckBox(*this, IDC_FERMATA_OVER_RHYTHM, tr("Fermata &over rhythmic sign"))),
      m_tempoMarkings(MakeCheckBox(*this, IDC_TEMPO_MARKINGS, tr("&Tempo markings"))),
      m_applyToAll(MakeCheckBox(*this, IDC_APPLY_TO_ALL, tr("Apply to all sections"))),
      m_format(new QComboBox(this)),
      m_variant(new QComboBox(this)),
      m_oneFlag(MakePicture(*this, IDC_ONE_FLAG_PICTURE, 1)),
      m_relation(MakePicture(*this, IDC_RELATION_PICTURE, 1)),
      m_tabStyle(MakePicture(*this, IDC_TAB_STYLE_PICTURE, kLastShownValue - kFirstShownValue + 1)),
      m_mensStyle(MakePicture(*this, IDC_MENS_STYLE_PICTURE, int(std::size(kShownNoteSigns)))),
      m_relationSpin(MakeSpin(*this, IDC_RELATION_SPIN)),
      m_tabStyleSpin(MakeSpin(*this, IDC_TAB_STYLE_SPIN)),
      m_mensStyleSpin(MakeSpin(*this, IDC_MENS_STYLE_SPIN))
{
    // The stored defaults hold until SetValues replaces them; OnOK writes them back from the page.
    m_values = StyleOptions::FromDefaults();

    SetControlId(*m_format, IDC_TAB_FORMAT);
    SetControlId(*m_variant, IDC_GERMAN_VARIANT);
    // The order is part of the data: OnFormatPicked stores the row number as the format, and
    // RefreshStyleControls selects the row by the format's base number. The German entry is
    // missing here because RefreshStyleControls adds and removes it as the last row.
    m_format->addItems({tr("Italian Tablature"), tr("French Tablature"), tr("Spanish or Guitar Tablature"),
                        tr("Neapolitan Tablature")});
    // These rows must likewise keep the order of the variant numbers that TabFormat takes and
    // returns.
    m_variant->addItems({tr("Brammelin"), tr("Sollweiter"), tr("Tolmerk")});
    m_oneFlag->SetSigns({Codes(RhythmGlyphs::Sign(kOneFlagStyle, kOneFlagValue, false))});
    m_lettersOnSpaces->setEnabled(false);
    m_mensStyle->setEnabled(false);

    auto* formats = new QGridLayout;
    formats->addWidget(MakeLabel(*this, tr("Tablature style"), m_format), 0, 0);
    formats->addWidget(m_format, 0, 1);
    formats->addWidget(MakeLabel(*this, tr("German tablature style"), m_variant), 1, 0);
    formats->addWidget(m_variant, 1, 1);
    formats->setColumnStretch(2, 1);

    auto* equivalence = new QGroupBox(tr("Rhythmic equivalence"), this);
    auto* equivalenceRow = new QHBoxLayout(equivalence);
    equivalenceRow->addWidget(m_oneFlag);
    equivalenceRow->addWidget(new QLabel(QStringLiteral("=="), this));
    equivalenceRow->addWidget(m_relation);
    equivalenceRow->addWidget(m_relationSpin);
    equivalenceRow->addStretch();

    auto* pictures = new QHBoxLayout;
    pictures->addWidget(m_tabStyle);
    pictures->addWidget(m_tabStyleSpin);
    pictures->addSpacing(fontMetrics().lineSpacing());
    pictures->addWidget(m_mensStyle);
    pictures->addWidget(m_mensStyleSpin);
    pictures->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formats);
    layout->addWidget(equivalence);
    layout->addLayout(pictures);
    for (QCheckBox* box : {m_customStems, m_lettersOnSpaces, m_directSign, m_fermataOverRhythm, m_tempoMarkings,
                           m_applyToAll})
        layout->addWidget(box);
    layout->addStretch();

    // The activated signal comes only from a choice by the user, so selecting rows in
    // RefreshStyleControls does not call these handlers.
    connect(m_format, &QComboBox::activated, this, &COptsPage2::OnFormatPicked);
    connect(m_variant, &QComboBox::activated, this, &COptsPage2::OnVariantPicked);
    connect(m_customStems, &QCheckBox::clicked, this, &COptsPage2::OnCustomStemsClicked);
    for (QCheckBox* box : {m_lettersOnSpaces, m_directSign, m_fermataOverRhythm, m_tempoMarkings, m_applyToAll})
        connect(box, &QCheckBox::clicked, this, &COptsPage2::MarkChanged);
    // Step reports false at either end of the range, and then the picture is left alone.
    connect(m_relationSpin, &UpDownControl::Stepped, this, [this](int delta) {
        if (Step(m_values.rhythmicRelation, delta, 0, kLastRelation))
            m_relation->SetSigns(RelationSigns(m_values.rhythmicRelation));
    });
    connect(m_tabStyleSpin, &UpDownControl::Stepped, this, [this](int delta) {
        if (Step(m_values.tabStyle, delta, 1, RhythmGlyphs::kStyleCount))
            ShowTabStylePicture();
    });
    connect(m_mensStyleSpin, &UpDownControl::Stepped, this, [this](int delta) {
        if (Step(m_values.mensStyle, delta, StaffGlyphs::kFirstStyle, StaffGlyphs::kLastStyle))
            m_mensStyle->SetSigns(MensStyleSigns(m_values.mensStyle));
    });

    SetHelpControls({IDC_LETTERS_ON_SPACES, IDC_FERMATA_OVER_RHYTHM, IDC_DIRECT_SIGN, IDC_TEMPO_MARKINGS,
                     IDC_MENS_STYLE_SPIN, IDC_TAB_STYLE_SPIN, IDC_RELATION_SPIN, IDC_CUSTOM_STEMS, IDC_TAB_FORMAT,
                     IDC_GERMAN_VARIANT, IDC_APPLY_TO_ALL});
}

void COptsPage2::SetValues(const StyleOptions& values)
{
    m_values = values;
    // Kept apart from m_values.tabFormat, which changes with each pick. A section loaded as German
    // can be switched to French here and still be switched back, because German stays in the list.
    m_sectionFormat = values.tabFormat;
    if (IsInitialised()) {
        UpdateData(false);
        RefreshStyleControls();
    }
}

void COptsPage2::LoadSection(int sectionIndex)
{
    // The index comes first, since SetValues leads to counting the staves of the section it names.
    SetSectionIndex(sectionIndex);
    SetValues(StyleOptions::FromSection(Document()->GetSection(sectionIndex)));
}

void COptsPage2::DoDataExchange(DataExchange& dx)
{
    dx.Check(*m_customStems, m_values.customStemStyle);
    dx.Check(*m_lettersOnSpaces, m_values.lettersOnSpaces);
    dx.Check(*m_directSign, m_values.directSign);
    dx.Check(*m_fermataOverRhythm, m_values.fermataOverRhythm);
    dx.Check(*m_tempoMarkings, m_values.tempoMarkings);
    dx.Check(*m_applyToAll, m_values.applyToAllSections);
}

void COptsPage2::OnInitDialog()
{
    OptionPage::OnInitDialog();
    RefreshStyleControls();
}

void COptsPage2::OnOK() { m_values.WriteDefaults(); }

// Needs a document, as does TablatureStaves; RefreshStyleControls tests IsBound() before it calls
// either.
int COptsPage2::NotationStaves() const
{
    const CPiece& section = Document()->GetSection(SectionIndex());
    int count = 0;
    for (int staff = 0; staff < section.GetStaffCount(); ++staff)
        count += section.GetStaffKind(staff) == StaffAttributes::StaffNotation ? 1 : 0;
    return count;
}

int COptsPage2::TablatureStaves() const
{
    // Each staff that is not staff notation counts as tablature: five staves with two in notation
    // leave three.
    return Document()->GetSection(SectionIndex()).GetStaffCount() - NotationStaves();
}

void COptsPage2::RefreshStyleControls()
{
    if (!IsInitialised())
        return;
    // While this is set MarkStyleChanged stays silent, so showing values does not count as an
    // edit.
    m_refreshing = true;
    m_relation->SetSigns(RelationSigns(m_values.rhythmicRelation));
    ShowTabStylePicture();
    // Offered only when there are other sections to apply to and the page is not used alone.
    m_applyToAll->setEnabled(HasOtherSections() && !m_usedAlone);

    // An unbound page has no staves to look at, so the controls for staff notation are greyed
    // there.
    const bool notation = IsBound() && NotationStaves() > 0;
    DataExchange::Enable(*m_directSign, m_values.directSign, notation);
    // Without staff notation its style is greyed, showing the style the section keeps.
    m_mensStyle->setEnabled(notation);
    m_mensStyle->SetSigns(MensStyleSigns(m_values.mensStyle));

    DataExchange::Enable(*m_lettersOnSpaces, m_values.lettersOnSpaces,
                         TabFormat::Base(m_values.tabFormat) == TabFormat::French);

    // German tablature draws one tablature staff; it stays offered while it is the section's format.
    const bool offerGerman =
        !IsBound() || TablatureStaves() < 2 || TabFormat::IsGerman(m_sectionFormat);
    // The row count tells whether the German entry is present, so repeated refreshes neither add
    // it twice nor remove it twice.
    if (!offerGerman && m_format->count() > kFormatsBeforeGerman)
        m_format->removeItem(kFormatsBeforeGerman);
    else if (offerGerman && m_format->count() == kFormatsBeforeGerman)
        m_format->addItem(LoadString(IDS_GERMAN_TABLATURE));

    const bool german = TabFormat::IsGerman(m_values.tabFormat);
    // The row is selected only after the list is settled. A German format would otherwise name a
    // row that does not exist yet, and the box would show no selection.
    m_format->setCurrentIndex(TabFormat::Base(m_values.tabFormat));
    m_variant->setEnabled(german);
    m_variant->setCurrentIndex(german ? TabFormat::GermanVariant(m_values.tabFormat) : 0);
    m_refreshing = false;
    update();
}

void COptsPage2::ShowTabStylePicture()
{
    // Custom stems replace the style's signs: there is nothing to choose.
    const bool custom = m_values.customStemStyle != 0;
    // The chosen style number stays in m_values while the picture is empty, so clearing the custom
    // stem tick brings the same signs back.
    m_tabStyle->SetSigns(custom ? std::vector<std::vector<int>>{} : TabStyleSigns(m_values.tabStyle));
    m_tabStyleSpin->setEnabled(!custom);
}

void COptsPage2::OnFormatPicked(int index)
{
    m_values.tabFormat = index;
    // The pick can change which other controls apply, such as letters on spaces for French or the
    // variant box for German. The refresh has ended before the change is marked, so the mark is
    // not suppressed.
    RefreshStyleControls();
    MarkStyleChanged();
}

void COptsPage2::OnVariantPicked(int index)
{
    // The variant is held inside the format number itself. No refresh is needed, because the base
    // format stays German and the enabled controls stay the same.
    m_values.tabFormat = TabFormat::GermanWithVariant(index);
    MarkStyleChanged();
}

void COptsPage2::OnCustomStemsClicked(bool ticked)
{
    // Stored at once and not left to the data exchange, because ShowTabStylePicture reads the
    // value from m_values.
    m_values.customStemStyle = ticked ? 1 : 0;
    ShowTabStylePicture();
    MarkChanged();
}

bool COptsPage2::Step(int& value, int delta, int first, int last)
{
    // Steps stop at the ends and do not wrap. In the range 0 to 1, a step of +1 from 1 is clamped
    // back to 1, so nothing is stored or marked; a step of -1 gives 0 and marks the change.
    const int stepped = std::clamp(value + delta, first, last);
    if (stepped == value)
        return false;
    value = stepped;
    MarkStyleChanged();
    return true;
}

void COptsPage2::MarkStyleChanged()
{
    if (!m_refreshing)
        MarkChanged();
}
