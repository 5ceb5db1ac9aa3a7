/*
 * Collects the footnote, page number and editorial note settings in public members. Text boxes and
 * check boxes reach the members through DoDataExchange, whereas the side buttons write them at
 * once through PutFootnote and PutPageNumber. Those two settle a clash of sides in favour of the
 * latest click, and ShowSides then redraws both groups of buttons from the members.
 * EnableGapToFootnotes works the other way round, from the controls, because typed values have not
 * yet reached the members.
 */
#include "dialogs/page-layout/CPrintOptPage5.h"

#include "dialogs/base/DataExchange.h"
#include "dialogs/base/DialogControls.h"
#include "dialogs/page-layout/PageLayoutOptions.h"
#include "dialogs/page-layout/PageOptionsReceiver.h"
#include "model/files/StoredRanges.h"
#include "model/document/VelmaroDoc.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The largest gap the page takes, in millimetres.
constexpr double kMaxGapTextToFootnotes =
    StoredRanges::kGapTextToFootnotes.max / PageLayoutOptions::kTenthsPerMillimetre;
} // namespace

CPrintOptPage5::CPrintOptPage5(CVelmaroDoc& doc, PageOptionsReceiver* view, QWidget* parent)
    : OptionPage(tr("Notes"), parent),
      m_doc(doc),
      m_view(view),
      m_footnoteText(MakeEdit(*this, IDC_FOOTNOTE_TEXT)),
      m_notesFontSize(MakeEdit(*this, IDC_NOTES_FONT_SIZE, EditKind::Numbers)),
      m_footnoteFirstPageOnly(MakeCheckBox(*this, IDC_FOOTNOTE_FIRST_PAGE_ONLY, tr("Footnote on &1st page only"))),
      m_footnoteLeft(MakeRadioButton(*this, IDC_FOOTNOTE_LEFT, tr("Footnote to l&eft"))),
      m_footnoteRight(MakeRadioButton(*this, IDC_FOOTNOTE_RIGHT, tr("Footnote to r&ight"))),
      m_pageNumberString(MakeEdit(*this, IDC_PAGE_NUMBER_STRING)),
      m_firstPageNumber(MakeEdit(*this, IDC_FIRST_PAGE_NUMBER, EditKind::Numbers)),
      m_pageNumberSize(MakeEdit(*this, IDC_PAGE_NUMBER_SIZE, EditKind::Numbers)),
      m_pageNumberLeft(MakeRadioButton(*this, IDC_PAGE_NUMBER_LEFT, tr("Page number to &left"))),
      m_pageNumberCentred(MakeRadioButton(*this, IDC_PAGE_NUMBER_CENTRED, tr("Page number &centered"))),
      m_pageNumberRight(MakeRadioButton(*this, IDC_PAGE_NUMBER_RIGHT, tr("Page number to &right"))),
      m_pageNumberOnTop(MakeCheckBox(*this, IDC_PAGE_NUMBER_ON_TOP, tr("Page number on &top"))),
      m_editorialLetters(MakeCheckBox(*this, IDC_EDITORIAL_LETTERS, tr("Editorial notes marked with letters"))),
      m_editorialAtEnd(MakeCheckBox(*this, IDC_EDITORIAL_AT_END, tr("Editorial notes all at the end"))),
      m_gapTextToFootnotes(MakeEdit(*this, IDC_GAP_TEXT_TO_FOOTNOTES))
{
    // Adding the radio buttons to a group box's layout makes that box their parent. Qt makes radio
    // buttons with the same parent exclude one another, so the two boxes keep the footnote side
    // and the page number position as separate choices. With one common parent, only one of the
    // five could be checked.
    auto* footnote = new QGroupBox(tr("Footnote"), this);
    auto* footnoteGrid = new QGridLayout(footnote);
    footnoteGrid->addWidget(m_footnoteText, 0, 0, 1, 2);
    footnoteGrid->addWidget(m_footnoteFirstPageOnly, 1, 0, 1, 2);
    footnoteGrid->addWidget(m_footnoteLeft, 2, 0);
    footnoteGrid->addWidget(m_footnoteRight, 2, 1);
    footnoteGrid->addWidget(MakeLabel(*this, tr("Notes' font size"), m_notesFontSize), 3, 0);
    footnoteGrid->addWidget(m_notesFontSize, 3, 1);

    auto* pageNumber = new QGroupBox(tr("Page numbers"), this);
    auto* numberGrid = new QGridLayout(pageNumber);
    numberGrid->addWidget(MakeLabel(*this, tr("Page # string"), m_pageNumberString), 0, 0);
    numberGrid->addWidget(m_pageNumberString, 0, 1);
    numberGrid->addWidget(MakeLabel(*this, tr("First page number"), m_firstPageNumber), 1, 0);
    numberGrid->addWidget(m_firstPageNumber, 1, 1);
    numberGrid->addWidget(MakeLabel(*this, tr("Page number font size"), m_pageNumberSize), 2, 0);
    numberGrid->addWidget(m_pageNumberSize, 2, 1);
    numberGrid->addWidget(m_pageNumberLeft, 3, 0);
    numberGrid->addWidget(m_pageNumberCentred, 3, 1);
    numberGrid->addWidget(m_pageNumberRight, 4, 0);
    numberGrid->addWidget(m_pageNumberOnTop, 4, 1);

    auto* gap = new QHBoxLayout;
    // The doubled ampersand shows as a single one instead of marking a shortcut key.
    gap->addWidget(MakeLabel(*this, tr("Gap between free text && footnotes (mm)"), m_gapTextToFootnotes));
    gap->addWidget(m_gapTextToFootnotes);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(footnote);
    layout->addWidget(pageNumber);
    layout->addWidget(m_editorialLetters);
    layout->addWidget(m_editorialAtEnd);
    layout->addLayout(gap);
    layout->addStretch();

    // The buttons react to clicked, which setChecked does not emit, so ShowSides can set them
    // without calling these handlers again.
    connect(m_footnoteLeft, &QRadioButton::clicked, this, [this] { PutFootnote(1); });
    connect(m_footnoteRight, &QRadioButton::clicked, this, [this] { PutFootnote(0); });
    connect(m_pageNumberLeft, &QRadioButton::clicked, this, [this] { PutPageNumber(kLeft); });
    connect(m_pageNumberCentred, &QRadioButton::clicked, this, [this] { PutPageNumber(kCentred); });
    connect(m_pageNumberRight, &QRadioButton::clicked, this, [this] { PutPageNumber(kRight); });
    for (QCheckBox* box : {m_footnoteFirstPageOnly, m_pageNumberOnTop, m_editorialLetters, m_editorialAtEnd})
        connect(box, &QCheckBox::clicked, this, &CPrintOptPage5::MarkModified);
    for (QLineEdit* edit : {m_footnoteText, m_notesFontSize, m_pageNumberString, m_firstPageNumber, m_pageNumberSize,
                            m_gapTextToFootnotes})
        connect(edit, &QLineEdit::textEdited, this, &CPrintOptPage5::MarkModified);
    // These three controls decide whether the gap applies, so each gets this second connection
    // besides the one to MarkModified.
    connect(m_pageNumberOnTop, &QCheckBox::clicked, this, &CPrintOptPage5::EnableGapToFootnotes);
    connect(m_footnoteText, &QLineEdit::textEdited, this, &CPrintOptPage5::EnableGapToFootnotes);
    connect(m_firstPageNumber, &QLineEdit::textEdited, this, &CPrintOptPage5::EnableGapToFootnotes);

    SetHelpControls({IDC_FOOTNOTE_TEXT, IDC_NOTES_FONT_SIZE, IDC_FOOTNOTE_FIRST_PAGE_ONLY, IDC_FOOTNOTE_LEFT,
                     IDC_FOOTNOTE_RIGHT, IDC_PAGE_NUMBER_STRING, IDC_FIRST_PAGE_NUMBER, IDC_PAGE_NUMBER_SIZE,
                     IDC_PAGE_NUMBER_LEFT, IDC_PAGE_NUMBER_CENTRED, IDC_PAGE_NUMBER_RIGHT, IDC_PAGE_NUMBER_ON_TOP,
                     IDC_EDITORIAL_LETTERS, IDC_EDITORIAL_AT_END, IDC_GAP_TEXT_TO_FOOTNOTES});
}

// The footnote side and the page number position are missing here on purpose of the flow: their
// members are already current after each click. The gap is exchanged whether or not its box is
// greyed.
void CPrintOptPage5::DoDataExchange(DataExchange& dx)
{
    dx.Text(*m_footnoteText, FootnoteText);
    dx.Int(*m_notesFontSize, NotesFontSize, StoredRanges::kPrintedNoteSize.min, StoredRanges::kPrintedNoteSize.max);
    dx.Check(*m_footnoteFirstPageOnly, FootnoteFirstPageOnly);
    dx.Int(*m_firstPageNumber, FirstPageNumber);
    dx.Int(*m_pageNumberSize, PageNumberSize, StoredRanges::kPrintedNoteSize.min, StoredRanges::kPrintedNoteSize.max);
    dx.Text(*m_pageNumberString, PageNumberString);
    dx.Check(*m_editorialLetters, EditorialLetters);
    dx.Check(*m_editorialAtEnd, EditorialNotesAtEnd);
    dx.Check(*m_pageNumberOnTop, PageNumberOnTop);
    dx.Real(*m_gapTextToFootnotes, GapTextToFootnotes, 0.0, kMaxGapTextToFootnotes);
}

void CPrintOptPage5::OnInitDialog()
{
    // In a locked document the footnote text is shown but cannot be typed over.
    m_footnoteText->setEnabled(!m_doc.locked);
    OptionPage::OnInitDialog();
    // Neither side setting is part of the exchange, so the radio buttons are set here.
    // EnableGapToFootnotes comes last because it reads the controls and needs them to hold the
    // page's values.
    ShowSides();
    EnableGapToFootnotes();
}

void CPrintOptPage5::MarkModified()
{
    if (m_view)
        SetModified();
}

void CPrintOptPage5::PutFootnote(int left)
{
    // The page number gives way to the centre only if it stands on the side the footnote is
    // taking. With the number at the left (-1), choosing a left footnote moves it to 0; a number
    // at the right stays there.
    if (PageNumberPosition == (left ? kLeft : kRight))
        PageNumberPosition = kCentred;
    FootnoteLeft = left;
    ShowSides();
    MarkModified();
}

void CPrintOptPage5::PutPageNumber(int position)
{
    // The footnote has no centre position, so it gives way by changing sides: a number put at the
    // left turns FootnoteLeft from 1 to 0, and one put at the right turns it from 0 to 1. A
    // centred number leaves the footnote alone. This happens even when the footnote text is empty.
    if (position == kLeft && FootnoteLeft == 1)
        FootnoteLeft = 0;
    else if (position == kRight && FootnoteLeft != 1)
        FootnoteLeft = 1;
    PageNumberPosition = position;
    // Both groups are redrawn, since the click may have moved the footnote as well.
    ShowSides();
    MarkModified();
}

void CPrintOptPage5::ShowSides()
{
    // In each group exactly one call passes true, as any value not matched by the other tests
    // falls to the right-hand button. That matters because Qt ignores setChecked(false) on the
    // checked button of an exclusive group; it is cleared when another one is checked.
    m_footnoteLeft->setChecked(FootnoteLeft == 1);
    m_footnoteRight->setChecked(FootnoteLeft != 1);
    m_pageNumberLeft->setChecked(PageNumberPosition == kLeft);
    m_pageNumberCentred->setChecked(PageNumberPosition == kCentred);
    m_pageNumberRight->setChecked(PageNumberPosition != kLeft && PageNumberPosition != kCentred);
}

void CPrintOptPage5::EnableGapToFootnotes()
{
    bool ok = false;
    // An empty box or a lone minus sign fails to convert, so the gap box keeps its state while a
    // number is being retyped.
    const int firstPage = m_firstPageNumber->text().trimmed().toInt(&ok);
    if (!ok)
        return;
    // A first page number of 0 counts as no page number. With 1 and the top box clear, the gap is
    // enabled even without a footnote; with 0, or with the number on top, it depends on the
    // footnote text alone. That text is not trimmed, so a single space is enough to enable the
    // gap.
    const bool numberAtBottom = firstPage != 0 && !m_pageNumberOnTop->isChecked();
    m_gapTextToFootnotes->setEnabled(numberAtBottom || !m_footnoteText->text().isEmpty());
}
