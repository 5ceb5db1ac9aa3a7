/*
 * Shows the layout options and keeps the three ways of spreading systems from being used together.
 * The owner sets the public members before the page is shown; DoDataExchange ties each of them to
 * its control and its limits. OnInitDialog greys the controls that do not fit the starting values,
 * and the click and edit handlers keep that state up to date. Most changes just mark the page
 * modified and wait for Apply or OK, but the choice of even or odd pages goes to the view at once.
 */
#include "dialogs/page-layout/CPrintOptPage1.h"

#include "dialogs/base/DataExchange.h"
#include "dialogs/base/DialogControls.h"
#include "dialogs/page-layout/PageLayoutOptions.h"
#include "dialogs/page-layout/PageOptionsReceiver.h"
#include "model/sections/Piece.h"
#include "model/files/StoredRanges.h"
#include "model/document/VelmaroDoc.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// The largest gaps in the units the page shows.
constexpr double kMaxGapBetweenSystems =
    StoredRanges::kGapBetweenSystems.max / PageLayoutOptions::kTenthsPerCentimetre;
// Typed gaps are checked in the units shown, so the limits of the stored values are converted to
// the same units.
constexpr double kMaxGapStaffToLyrics = StoredRanges::kGapStaffToLyrics.max / PageLayoutOptions::kTenthsPerMillimetre;
constexpr double kMaxGapTitleToStaff = StoredRanges::kGapTitleToStaff.max / PageLayoutOptions::kHundredthsPerMillimetre;
constexpr int kTitleHeading = 0;

// Adds a labelled edit as the next row of a grid.
void AddRow(QGridLayout& grid, QWidget& page, const QString& label, QLineEdit* edit)
{
    // An empty QGridLayout already counts one row, so the first call fills row 1 and leaves row 0
    // empty, which takes no control.
    const int row = grid.rowCount();
    grid.addWidget(MakeLabel(page, label, edit), row, 0);
    grid.addWidget(edit, row, 1);
}
} // namespace

CPrintOptPage1::CPrintOptPage1(CVelmaroDoc& doc, PageOptionsReceiver* view, QWidget* parent)
    : OptionPage(tr("Layout"), parent),
      m_doc(doc),
      m_view(view),
      m_gapBetweenSystems(MakeEdit(*this, IDC_GAP_BETWEEN_SYSTEMS)),
      m_systemsPerPage(MakeEdit(*this, IDC_SYSTEMS_PER_PAGE, EditKind::Numbers)),
      m_pageBlankPercent(MakeEdit(*this, IDC_PAGE_BLANK_PERCENT, EditKind::Numbers)),
      m_equalSpacing(MakeCheckBox(*this, IDC_EQUAL_SPACING, tr("Systems &equally spaced if less than"))),
      m_systemsAligned(MakeCheckBox(*this, IDC_SYSTEMS_ALIGNED, tr("&Systems vertically aligned"))),
      m_noteSpacing(MakeEdit(*this, IDC_NOTE_SPACING, EditKind::Numbers)),
      m_gapTitleToStaff(MakeEdit(*this, IDC_GAP_TITLE_TO_STAFF)),
      m_gapTitleToSubtitle(MakeEdit(*this, IDC_GAP_TITLE_TO_SUBTITLE)),
      m_gapStaffToLyrics(MakeEdit(*this, IDC_GAP_STAFF_TO_LYRICS)),
      m_breakStaves(MakeCheckBox(*this, IDC_BREAK_STAVES, tr("&Break staves at last section bar"))),
      m_printEvenOnly(MakeCheckBox(*this, IDC_PRINT_EVEN_ONLY, tr("Print only even pages"))),
      m_printOddOnly(MakeCheckBox(*this, IDC_PRINT_ODD_ONLY, tr("Print only odd pages")))
{
    auto* systems = new QGroupBox(tr("Systems"), this);
    auto* systemsGrid = new QGridLayout(systems);
    AddRow(*systemsGrid, *this, tr("Gap between systems (cm)"), m_gapBetweenSystems);
    AddRow(*systemsGrid, *this, tr("Systems per page"), m_systemsPerPage);
    // Read once before anything is added, so that the box and the percentage beside it land in the
    // same row.
    const int equalRow = systemsGrid->rowCount();
    systemsGrid->addWidget(m_equalSpacing, equalRow, 0);
    auto* blank = new QHBoxLayout;
    blank->addWidget(m_pageBlankPercent);
    blank->addWidget(MakeLabel(*this, tr("% of page is blank"), m_pageBlankPercent));
    systemsGrid->addLayout(blank, equalRow, 1);
    systemsGrid->addWidget(m_systemsAligned, systemsGrid->rowCount(), 0, 1, 2);

    auto* gaps = new QGridLayout;
    AddRow(*gaps, *this, tr("% note spacing (global)"), m_noteSpacing);
    AddRow(*gaps, *this, tr("Gap between title && staff (mm)"), m_gapTitleToStaff);
    AddRow(*gaps, *this, tr("Gap between title && subtitle (1/10 mm)"), m_gapTitleToSubtitle);
    AddRow(*gaps, *this, tr("Gap between staff && lyrics (mm)"), m_gapStaffToLyrics);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(systems);
    layout->addLayout(gaps);
    layout->addWidget(m_breakStaves);
    layout->addWidget(m_printEvenOnly);
    layout->addWidget(m_printOddOnly);
    layout->addStretch();

    // Edits react to what the user types, boxes to the user's clicks; filling the controls does
    // neither. A reaction reads only its own control, so that a half-typed entry elsewhere shows
    // no message: the values are checked when the page is left, at Apply and at OK.
    connect(m_equalSpacing, &QCheckBox::clicked, this, &CPrintOptPage1::OnEqualSpacingClicked);
    connect(m_systemsAligned, &QCheckBox::clicked, this, &CPrintOptPage1::OnSystemsAlignedClicked);
    connect(m_systemsPerPage, &QLineEdit::textEdited, this, &CPrintOptPage1::OnSystemsPerPageEdited);
    connect(m_pageBlankPercent, &QLineEdit::textEdited, this, [this] { MarkModified(); });
    for (QLineEdit* edit : {m_gapBetweenSystems, m_noteSpacing, m_gapStaffToLyrics})
        connect(edit, &QLineEdit::textEdited, this, [this] { MarkModified(); });
    connect(m_gapTitleToStaff, &QLineEdit::textEdited, this, [this] { MarkModified(); });
    // Besides marking the page, this resets the title's heading height in the document's current
    // section. It happens as the user types, without waiting for Apply; with no current section,
    // the mark alone is set.
    connect(m_gapTitleToSubtitle, &QLineEdit::textEdited, this, [this] {
        if (CPiece* section = m_doc.GetCurrentSection())
            section->headingHeights[kTitleHeading] = CPiece::kMeasureHeading;
        MarkModified();
    });
    connect(m_breakStaves, &QCheckBox::clicked, this, [this] { MarkModified(); });
    // The two parity boxes do not mark the page modified, because OnParityClicked tells the view
    // directly.
    connect(m_printEvenOnly, &QCheckBox::clicked, this, [this] {
        OnParityClicked(*m_printEvenOnly, *m_printOddOnly, PageOptionsReceiver::kEvenPagesOnly);
    });
    connect(m_printOddOnly, &QCheckBox::clicked, this, [this] {
        OnParityClicked(*m_printOddOnly, *m_printEvenOnly, PageOptionsReceiver::kOddPagesOnly);
    });

    SetHelpControls({IDC_GAP_BETWEEN_SYSTEMS, IDC_GAP_TITLE_TO_STAFF, IDC_GAP_STAFF_TO_LYRICS, IDC_NOTE_SPACING,
                     IDC_SYSTEMS_ALIGNED, IDC_BREAK_STAVES, IDC_SYSTEMS_PER_PAGE});
}

// The gaps in centimetres and millimetres are real numbers checked against the converted limits;
// the other numbers use the stored ranges as they are. PrintOnlyEven and PrintOnlyOdd are not part
// of the record that CDialogPrintOpt copies.
void CPrintOptPage1::DoDataExchange(DataExchange& dx)
{
    dx.Int(*m_pageBlankPercent, PageBlankPercent, StoredRanges::kPageBlankPercent.min,
           StoredRanges::kPageBlankPercent.max);
    dx.Int(*m_systemsPerPage, SystemsPerPage, StoredRanges::kSystemsPerPage.min, StoredRanges::kSystemsPerPage.max);
    dx.Real(*m_gapBetweenSystems, GapBetweenSystems, 0.0, kMaxGapBetweenSystems);
    dx.Int(*m_noteSpacing, NoteSpacing, StoredRanges::kNoteSpacing.min, StoredRanges::kNoteSpacing.max);
    dx.Real(*m_gapStaffToLyrics, GapStaffToLyrics, 0.0, kMaxGapStaffToLyrics);
    dx.Real(*m_gapTitleToStaff, GapTitleToStaff, 0.0, kMaxGapTitleToStaff);
    dx.Byte(*m_gapTitleToSubtitle, GapTitleToSubtitle, StoredRanges::kGapTitleToSubtitle.min,
            StoredRanges::kGapTitleToSubtitle.max);
    dx.Check(*m_breakStaves, BreakStavesAtLastBar);
    dx.Check(*m_systemsAligned, SystemsAligned);
    dx.Check(*m_printEvenOnly, PrintOnlyEven);
    dx.Check(*m_printOddOnly, PrintOnlyOdd);
    dx.Check(*m_equalSpacing, EqualSpacing);
}

void CPrintOptPage1::OnInitDialog()
{
    // The view holds the parity, so it is fetched before the base class sets the page up. Without
    // a view both members keep the values they have.
    if (m_view) {
        PrintOnlyEven = m_view->PrintParity() == PageOptionsReceiver::kEvenPagesOnly;
        PrintOnlyOdd = m_view->PrintParity() == PageOptionsReceiver::kOddPagesOnly;
    }
    OptionPage::OnInitDialog();
    // Systems are spread one way of three: a fixed number per page, equally spaced, or aligned. The
    // controls of the other ways are greyed, showing the values they keep.
    if (SystemsPerPage > 0) {
        // A fixed count takes precedence: with SystemsPerPage 4 and EqualSpacing set, the count
        // alone can be edited.
        EnableEqualSpacing(false);
        EnableBlankPercent(false);
        EnableAligned(false);
    } else if (EqualSpacing) {
        EnableSystemsPerPage(false);
        EnableAligned(false);
        EnableBlankPercent(true);
    } else {
        // Neither a count nor equal spacing is set. If the systems are not aligned either, all
        // three ways are open to choose from; the percentage stays grey, as it belongs to equal
        // spacing.
        EnableAligned(true);
        EnableBlankPercent(false);
        const bool aligned = SystemsAligned != 0;
        EnableEqualSpacing(!aligned);
        EnableSystemsPerPage(!aligned);
    }
}

void CPrintOptPage1::MarkModified()
{
    // Without a view there is nothing to apply the values to, so edits leave the page unmarked.
    if (m_view)
        SetModified();
}

void CPrintOptPage1::OnEqualSpacingClicked(bool ticked)
{
    // Ticking replaces whatever percentage was there with the standard one; unticking leaves the
    // text alone. setText does not emit textEdited, so the page is marked once, below.
    if (ticked)
        m_pageBlankPercent->setText(QString::number(kEqualSpacingBlankPercent));
    EnableSystemsPerPage(!ticked);
    EnableAligned(!ticked);
    EnableBlankPercent(ticked);
    MarkModified();
}

void CPrintOptPage1::OnSystemsAlignedClicked(bool ticked)
{
    EnableEqualSpacing(!ticked);
    EnableSystemsPerPage(!ticked);
    // This box can be clicked only while equal spacing is unticked, so the percentage has no use
    // whether the box is now ticked or not.
    EnableBlankPercent(false);
    MarkModified();
}

void CPrintOptPage1::OnSystemsPerPageEdited()
{
    // Marked before the text is read, since an emptied or half-typed field is a change too.
    MarkModified();
    bool ok = false;
    const int systems = m_systemsPerPage->text().trimmed().toInt(&ok);
    // Without a readable number the other controls stay as they are until the user types on.
    if (!ok)
        return;
    // Typing 3 greys both boxes and the percentage. Typing 0 while the equal spacing box is ticked
    // opens that box and the percentage and keeps the aligned box grey. The boxes themselves are
    // asked, because the members may still hold the values from the last exchange.
    const bool fixed = systems > 0;
    // A count of 0 leaves the systems to the other two ways, as their boxes show them.
    EnableEqualSpacing(!fixed && !m_systemsAligned->isChecked());
    EnableAligned(!fixed && !m_equalSpacing->isChecked());
    EnableBlankPercent(!fixed && m_equalSpacing->isChecked());
}

void CPrintOptPage1::EnableEqualSpacing(bool enabled) { DataExchange::Enable(*m_equalSpacing, EqualSpacing, enabled); }

void CPrintOptPage1::EnableAligned(bool enabled) { DataExchange::Enable(*m_systemsAligned, SystemsAligned, enabled); }

// The limits here and in EnableBlankPercent repeat those in DoDataExchange; change them in both
// places.
void CPrintOptPage1::EnableSystemsPerPage(bool enabled)
{
    DataExchange::Enable(*m_systemsPerPage, SystemsPerPage, StoredRanges::kSystemsPerPage.min,
                         StoredRanges::kSystemsPerPage.max, enabled);
}

void CPrintOptPage1::EnableBlankPercent(bool enabled)
{
    DataExchange::Enable(*m_pageBlankPercent, PageBlankPercent, StoredRanges::kPageBlankPercent.min,
                         StoredRanges::kPageBlankPercent.max, enabled);
}

void CPrintOptPage1::OnParityClicked(QCheckBox& clicked, QCheckBox& other, int parity)
{
    // The boxes exclude each other, yet both may be empty. setChecked does not emit clicked, so
    // the other box's handler does not run and the view is told once.
    if (clicked.isChecked())
        other.setChecked(false);
    // With even pages ticked, a click on the odd box clears the even one and sends kOddPagesOnly;
    // a second click on the odd box sends kAllPages.
    if (m_view)
        m_view->SetPrintParity(clicked.isChecked() ? parity : PageOptionsReceiver::kAllPages);
}
