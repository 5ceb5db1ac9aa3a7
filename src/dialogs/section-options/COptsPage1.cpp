/*
 * Moves a section's heading texts, title alignment, blank page counts and page switches between a
 * SectionPageOptions record and the controls. LoadSection reads the record from the document and
 * SetValues shows it, in two parts: the data exchange for plain fields, LoadHeadings for the rest.
 * On the way back DoDataExchange stores the fields and the headings flagged as edited, while an
 * alignment click goes into the record at once. Filling a heading box raises the same signal as
 * typing, so m_fillingHeadings must be set around it.
 */
#include "dialogs/section-options/COptsPage1.h"

#include "dialogs/base/DataExchange.h"
#include "dialogs/base/DialogControls.h"
#include "dialogs/controls/HeadingEdit.h"
#include "dialogs/section-options/SectionDefaults.h"
#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "platform/gui/rich-text/RichTextFormats.h"
#include "platform/gui/rich-text/RtfDocument.h"
#include "render/layout/PageUnits.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <limits>
#include <utility>
#include <vector>

namespace {
// A stored heading that begins with this is read as RTF; one without it is shown as plain text.
const QString kRtfStart = QStringLiteral("{\\rtf1");
constexpr int kNormalWeight = 400;
constexpr int kAlignLeft = 0;
constexpr int kAlignCentre = 1;
constexpr int kAlignRight = 2;

// The whole text of a box takes a format.
void MergeIntoAll(QTextEdit& box, const QTextCharFormat& format)
{
    QTextCursor cursor(box.document());
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(format);
}

// Characters that name no face (an RTF heading without a font table) take the line's face, as
// the printed heading does.
void GiveFaceWhereNoneIsSet(QTextDocument& document, const QTextCharFormat& lineFont)
{
    // The merged format holds the face alone, so the sizes, weights and effects the heading brings
    // stay as they are.
    QTextCharFormat face;
    face.setProperty(QTextFormat::FontFamilies, lineFont.property(QTextFormat::FontFamilies));
    // The ranges are collected first and changed afterwards, because merging a format can split or
    // join fragments under the iterator. The end is exclusive: a fragment at position 4 with
    // length 6 is kept as 4 and 10.
    std::vector<std::pair<int, int>> faceless;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().hasProperty(QTextFormat::FontFamilies))
                faceless.emplace_back(fragment.position(), fragment.position() + fragment.length());
        }
    }
    QTextCursor cursor(&document);
    for (const auto& [from, to] : faceless) {
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(face);
    }
}
} // namespace

COptsPage1::COptsPage1(CVelmaroDoc* doc, QWidget* parent)
    : SectionOptionsPage(tr("Section"), doc, parent),
      m_alignLeft(MakeRadioButton(*this, IDC_ALIGN_LEFT, tr("&left"))),
      m_alignCentre(MakeRadioButton(*this, IDC_ALIGN_CENTRE, tr("&center"))),
      m_alignRight(MakeRadioButton(*this, IDC_ALIGN_RIGHT, tr("&right"))),
      m_startOnNewPage(MakeCheckBox(*this, IDC_START_ON_NEW_PAGE, tr("&Start on new page"))),
      m_hidePageNumber(MakeCheckBox(*this, IDC_HIDE_PAGE_NUMBER, tr("&Hide page number on title page"))),
      m_leaveOutOfContents(
          MakeCheckBox(*this, IDC_LEAVE_OUT_OF_CONTENTS, tr("Leave this section out of the Table of Contents"))),
      m_blankPagesBefore(MakeEdit(*this, IDC_BLANK_PAGES_BEFORE, EditKind::Numbers)),
      m_blankPagesAfter(MakeEdit(*this, IDC_BLANK_PAGES_AFTER, EditKind::Numbers))
{
    m_values.titleAlignment = SectionDefaults::TitleAlignment();
    const int ids[kHeadingCount] = {IDC_TITLE, IDC_SUBTITLE, IDC_COMPOSER};
    const QString labels[kHeadingCount] = {tr("Title"), tr("Subtitle"), tr("Composer Name")};
    auto* layout = new QVBoxLayout(this);
    for (int line = 0; line < kHeadingCount; ++line) {
        auto* box = new HeadingEdit(this);
        SetControlId(*box, ids[line]);
        m_headings[std::size_t(line)] = box;
        layout->addWidget(MakeLabel(*this, labels[line]));
        layout->addWidget(box);
        // The signal also comes when the program fills the box; OnHeadingChanged sorts those calls
        // out. The line number is captured by value because the loop variable is gone when the
        // signal arrives.
        connect(box, &QTextEdit::textChanged, this, [this, line] { OnHeadingChanged(Heading(line)); });
    }
    // Greyed until OnInitDialog has looked at the document; on an unbound page it stays so.
    m_leaveOutOfContents->setEnabled(false);

    auto* alignment = new QGroupBox(tr("Title alignment"), this);
    auto* alignmentRow = new QHBoxLayout(alignment);
    alignmentRow->addWidget(m_alignLeft);
    alignmentRow->addWidget(m_alignCentre);
    alignmentRow->addWidget(m_alignRight);
    layout->addWidget(alignment);

    auto* pages = new QGridLayout;
    pages->addWidget(m_startOnNewPage, 0, 0);
    pages->addWidget(m_blankPagesBefore, 0, 1);
    pages->addWidget(MakeLabel(*this, tr("# blank pages before section"), m_blankPagesBefore), 0, 2);
    pages->addWidget(m_hidePageNumber, 1, 0);
    pages->addWidget(m_blankPagesAfter, 1, 1);
    pages->addWidget(MakeLabel(*this, tr("# blank pages after section"), m_blankPagesAfter), 1, 2);
    pages->setColumnStretch(2, 1);
    layout->addLayout(pages);
    layout->addWidget(m_leaveOutOfContents);
    layout->addStretch();
    for (QLineEdit* edit : {m_blankPagesBefore, m_blankPagesAfter})
        edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000")) * 2);

    // The clicked signal comes from the user and not from setChecked, so ShowTitleAlignment can
    // set the buttons without marking a change.
    connect(m_alignLeft, &QRadioButton::clicked, this, [this] { SetTitleAlignment(kAlignLeft); });
    connect(m_alignCentre, &QRadioButton::clicked, this, [this] { SetTitleAlignment(kAlignCentre); });
    connect(m_alignRight, &QRadioButton::clicked, this, [this] { SetTitleAlignment(kAlignRight); });
    for (QCheckBox* box : {m_startOnNewPage, m_hidePageNumber, m_leaveOutOfContents})
        connect(box, &QCheckBox::clicked, this, &COptsPage1::MarkChanged);
    // For the same reason textEdited is used here and not textChanged: putting a loaded number
    // into the field is no edit.
    connect(m_blankPagesBefore, &QLineEdit::textEdited, this, &COptsPage1::OnBlankPagesBeforeEdited);
    connect(m_blankPagesAfter, &QLineEdit::textEdited, this, &COptsPage1::MarkChanged);

    SetHelpControls({IDC_TITLE, IDC_SUBTITLE, IDC_COMPOSER, IDC_ALIGN_LEFT, IDC_ALIGN_CENTRE, IDC_START_ON_NEW_PAGE,
                     IDC_HIDE_PAGE_NUMBER, IDC_LEAVE_OUT_OF_CONTENTS});
}

void COptsPage1::SetValues(const SectionPageOptions& values)
{
    m_values = values;
    // Before the page is initialised the values are only kept, and OnInitDialog shows the headings
    // later. LoadHeadings is needed besides UpdateData because the exchange handles heading texts
    // only when storing.
    if (IsInitialised()) {
        UpdateData(false);
        LoadHeadings();
    }
}

void COptsPage1::LoadSection(int sectionIndex)
{
    // The index must be set before the values: showing them runs EnableStartOnNewPage, which looks
    // at the section before this one and would otherwise use the index of the section just left.
    SetSectionIndex(sectionIndex);
    SetValues(SectionPageOptions::FromSection(*Document(), Document()->GetSection(sectionIndex)));
}

void COptsPage1::DoDataExchange(DataExchange& dx)
{
    dx.Check(*m_startOnNewPage, m_values.startOnNewPage);
    dx.Int(*m_blankPagesBefore, m_values.blankPagesBefore, 0, kMaxBlankPages);
    dx.Int(*m_blankPagesAfter, m_values.blankPagesAfter, 0, kMaxBlankPages);
    // If a field above was refused, the heading texts in the record stay untouched. The edited
    // flags are not cleared here, so a later store writes the same headings again until
    // LoadHeadings resets them.
    if (dx.Storing() && !dx.Failed()) {
        QString* texts[kHeadingCount] = {&m_values.title, &m_values.subtitle, &m_values.composer};
        for (int line = 0; line < kHeadingCount; ++line) {
            if (!m_headingEdited[std::size_t(line)])
                continue;
            // An emptied box is stored as an empty string and not as RTF around no text, so that
            // FillHeading takes its empty-line path the next time.
            const QTextDocument& text = *m_headings[std::size_t(line)]->document();
            *texts[line] = text.isEmpty() ? QString() : RtfDocument::WriteWithoutObjects(text);
        }
    }
    dx.Check(*m_leaveOutOfContents, m_values.leaveOutOfContents);
    dx.Check(*m_hidePageNumber, m_values.hidePageNumber);
}

void COptsPage1::OnInitDialog()
{
    OptionPage::OnInitDialog();
    LoadHeadings();
    const CVelmaroDoc* doc = Document();
    // The tick is offered only where the document generates a table of contents and its first page
    // number is above zero.
    m_leaveOutOfContents->setEnabled(doc && doc->firstPageNumber > 0 && doc->toc.generate);
}

// The constructor reads this default back as the starting alignment of the next page object.
void COptsPage1::OnOK() { SectionDefaults::WriteTitleAlignment(m_values.titleAlignment); }

void COptsPage1::LoadHeadings()
{
    // Without this flag the fills below would count as typing: each would flag its heading as
    // edited, reset the section's cached height and mark the page changed.
    m_fillingHeadings = true;
    m_headingEdited.fill(false);
    ShowTitleAlignment();
    EnableStartOnNewPage();
    FillHeading(kTitle, m_values.title);
    FillHeading(kSubtitle, m_values.subtitle);
    FillHeading(kComposer, m_values.composer);
    m_fillingHeadings = false;
}

void COptsPage1::EnableStartOnNewPage()
{
    // The first section starts a page anyway, on page 1 or after the front matter's page break:
    // there the box is greyed, and a tick it brought from a later place (Reorder Sections) is kept
    // for when it moves back.
    bool enabled = m_values.blankPagesBefore == 0;
    // Blank pages after the previous section have the same effect as blank pages before this one.
    // If section 4 has 2 blank pages after it, the box is greyed for section 5 even when its own
    // count is 0.
    if (const CVelmaroDoc* doc = Document()) {
        const int index = SectionIndex();
        if (index == 0)
            enabled = false;
        if (index > 0 && doc->GetSection(index - 1).blankPagesAfter != 0)
            enabled = false;
    }
    DataExchange::Enable(*m_startOnNewPage, m_values.startOnNewPage, enabled);
}

QTextCharFormat COptsPage1::LineFontFormat(Heading line) const
{
    QTextCharFormat format;
    const DocumentFont* lineFont = LineFont(line);
    if (!lineFont) {
        const QFontInfo pageFont(font());
        RichTextFormats::SetFontFace(format, {pageFont.family(), RichTextFormats::kAnsiCharset, 0});
        format.setFontPointSize(pageFont.pointSizeF());
        format.setFontWeight(kNormalWeight);
        return format;
    }
    RichTextFormats::SetFontFace(format, {lineFont->faceName, lineFont->charSet, 0});
    format.setFontPointSize(PageUnits::BoundedPoints(lineFont->size));
    // A weight of 0 or less counts as unset and becomes 400; a stored 700 is used as it is.
    format.setFontWeight(lineFont->weight > 0 ? lineFont->weight : kNormalWeight);
    format.setFontItalic(lineFont->italic);
    format.setFontUnderline(lineFont->underline);
    format.setFontStrikeOut(lineFont->strikeOut);
    return format;
}

// The pointer leads into the document, so a changed document font is seen at the next fill. Null
// means there is no document, which LineFontFormat answers with the page's own font.
const DocumentFont* COptsPage1::LineFont(Heading line) const
{
    const CVelmaroDoc* doc = Document();
    if (!doc)
        return nullptr;
    switch (line) {
    case kTitle:
        return &doc->titleFont;
    case kSubtitle:
        return &doc->subtitleFont;
    default:
        return &doc->composerFont;
    }
}

void COptsPage1::FillHeading(Heading line, const QString& text)
{
    HeadingEdit& box = *m_headings[std::size_t(line)];
    const QTextCharFormat lineFont = LineFontFormat(line);
    if (LineFont(line) && !text.isEmpty()) {
        // RTF keeps its own formatting and gets a face only where it names none, whereas plain
        // text has no formatting to lose and takes the whole line font.
        if (text.startsWith(kRtfStart)) {
            RtfDocument::Read(text, *box.document());
            GiveFaceWhereNoneIsSet(*box.document(), lineFont);
        } else {
            box.setPlainText(text);
            MergeIntoAll(box, lineFont);
        }
        box.moveCursor(QTextCursor::Start);
        // Undo goes back to the section's heading, not before it.
        box.document()->clearUndoRedoStacks();
        return;
    }
    box.clear();
    // The format has to follow clear(), which can reset the current character format; set earlier,
    // it could be lost before the user types.
    box.setCurrentCharFormat(lineFont);
}

void COptsPage1::OnHeadingChanged(Heading line)
{
    if (m_fillingHeadings)
        return;
    m_headingEdited[std::size_t(line)] = true;
    if (CVelmaroDoc* doc = Document()) {
        // The height measured for the old text no longer fits, so it is marked for measuring
        // again. This goes straight into the section and does not wait for Apply.
        doc->GetSection(SectionIndex()).headingHeights[std::size_t(line)] = CPiece::kMeasureHeading;
        MarkChanged();
    }
}

void COptsPage1::SetTitleAlignment(int alignment)
{
    m_values.titleAlignment = alignment;
    ShowTitleAlignment();
    MarkChanged();
}

void COptsPage1::ShowTitleAlignment()
{
    // Left also stands for a number that is neither 1 nor 2: a stored 5 shows as left and remains
    // 5 until a button is clicked.
    m_alignLeft->setChecked(m_values.titleAlignment != kAlignCentre && m_values.titleAlignment != kAlignRight);
    m_alignCentre->setChecked(m_values.titleAlignment == kAlignCentre);
    m_alignRight->setChecked(m_values.titleAlignment == kAlignRight);
}

void COptsPage1::OnBlankPagesBeforeEdited()
{
    // Blank pages before the section already put it on a new page.
    const std::optional<int> typed =
        DataExchange::TypedIntInRange(*m_blankPagesBefore, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // The decision follows the typing, before the number is stored. Typing 3 greys the box; an
    // empty or unreadable field counts as 0. The limit of kMaxBlankPages is checked only when the
    // page is stored.
    DataExchange::Enable(*m_startOnNewPage, m_values.startOnNewPage, typed.value_or(0) == 0);
    MarkChanged();
}
