/*
 * Edits the options of one section at a time and steps through the sections with buttons or Page
 * Up and Page Down. The view holds the position: each move asks it to go to a section, and the
 * pages and buttons are then refreshed from its current index. Pending edits are applied before a
 * move, and a page that refuses them stops it. In preview mode only sections that print can be
 * reached. A sheet built without a document and view just holds pages whose values can be set and
 * read.
 */
#include "dialogs/section-options/CDialogOpts.h"

#include "dialogs/base/DialogControls.h"
#include "dialogs/controls/HeadingEdit.h"
#include "dialogs/section-options/COptsPage1.h"
#include "dialogs/section-options/COptsPage2.h"
#include "dialogs/section-options/COptsPage3.h"
#include "dialogs/section-options/COptsPage4.h"
#include "dialogs/section-options/COptsPage5.h"
#include "dialogs/section-options/COptsPage6.h"
#include "dialogs/section-options/SectionOptionsReceiver.h"
#include "dialogs/section-options/SectionOptionsStringIds.h"
#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "platform/strings/StringTable.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

#include <algorithm>

namespace {
// "Rearrange" is wider than OK (or as wide as its text needs), "<" and ">" narrower.
constexpr double kRearrangeWidth = 1.3;
constexpr int kArrowWidthDivisor = 3;
} // namespace

CDialogOpts::CDialogOpts(CVelmaroDoc& doc, SectionOptionsReceiver& view, Mode mode, QWidget* parent)
    : CDialogOpts(&doc, &view, mode, parent)
{
}

CDialogOpts::CDialogOpts(QWidget* parent) : CDialogOpts(nullptr, nullptr, Mode::Editing, parent) {}

// GetLastSectionIndex may be negative when there are no sections, so the last index is kept at 0
// or above.
CDialogOpts::CDialogOpts(CVelmaroDoc* doc, SectionOptionsReceiver* view, Mode mode, QWidget* parent)
    : OptionSheet(LoadString(IDS_SECTION_OPTIONS_CAPTION), ApplyButton::Shown, parent),
      m_doc(doc),
      m_view(view),
      m_mode(mode),
      m_lastNavigable(doc ? std::max(doc->GetLastSectionIndex(), 0) : 0),
      m_sectionPage(new COptsPage1(doc)),
      m_stylesPage(new COptsPage2(doc)),
      m_spacingPage(new COptsPage3(doc)),
      m_stavesPage(new COptsPage4(doc)),
      m_barNumbersPage(new COptsPage5(doc))
{
    // The list type is spelled out because the five pages have different classes and share only
    // this base.
    for (SectionOptionsPage* page : std::initializer_list<SectionOptionsPage*>{
             m_sectionPage, m_stylesPage, m_spacingPage, m_stavesPage, m_barNumbersPage})
        AddSectionPage(page);
    // The sheet opens on the Section page with the title box taking what is typed first.
    m_sectionPage->HeadingBox(COptsPage1::kTitle)->setFocus();
    // The buttons must exist before EnableSectionButtons, which does nothing without them.
    if (IsBound()) {
        MakeSectionButtons();
        LoadSectionPages();
        EnableSectionButtons();
    }
}

void CDialogOpts::AddSectionPage(SectionOptionsPage* page)
{
    page->SetSheet(this);
    AddPage(page);
}

// Takes over the page: it is deleted at once if the view plays animated, so the caller must not
// use the pointer afterwards.
void CDialogOpts::AddInstrumentPage(SectionOptionsPage* page)
{
    // Changing the instrument while the section plays animated would pull the music from under
    // the player.
    if (IsBound() && m_view->PlaysAnimated()) {
        delete page;
        return;
    }
    m_instrumentPage = page;
    AddSectionPage(page);
    // The constructor has already loaded the other pages, so a page added later has to load the
    // current section itself.
    if (IsBound())
        page->LoadSection(m_view->CurrentSectionIndex());
}

SectionOptions CDialogOpts::Options() const
{
    SectionOptions options;
    options.section = m_sectionPage->Values();
    options.styles = m_stylesPage->Values();
    options.spacing = m_spacingPage->Values();
    options.staves = m_stavesPage->Values();
    options.barNumbers = m_barNumbersPage->Values();
    // The cast gives null when no instrument page was added, and options.instrument then stays
    // unset.
    if (const auto* instrument = qobject_cast<const COptsPage6*>(m_instrumentPage))
        options.instrument = instrument->Values();
    return options;
}

void CDialogOpts::SetOptions(const SectionOptions& options)
{
    m_sectionPage->SetValues(options.section);
    m_stylesPage->SetValues(options.styles);
    m_spacingPage->SetValues(options.spacing);
    m_stavesPage->SetValues(options.staves);
    m_barNumbersPage->SetValues(options.barNumbers);
    auto* instrument = qobject_cast<COptsPage6*>(m_instrumentPage);
    // Needs both the page and a value; either one missing leaves the instrument alone.
    if (instrument && options.instrument)
        instrument->SetValues(*options.instrument);
}

int CDialogOpts::DoModal()
{
    if (IsBound() && PreviewMode())
        SettleNavigableRange();
    return exec();
}

// Limits navigation to the span from the first to the last section that prints, and moves off a
// section that does not. If 1, 3 and 4 print, the span is 1 to 4; section 2 moves to 1, and
// section 0, with none before it, also to 1.
void CDialogOpts::SettleNavigableRange()
{
    int first = -1;
    int last = -1;
    for (int i = 0; i <= m_doc->GetLastSectionIndex(); ++i) {
        if (m_doc->GetSection(i).printThisSection) {
            first = first < 0 ? i : first;
            last = i;
        }
    }
    // If no section prints, both the range and the position stay as they were.
    if (first < 0)
        return;
    m_firstNavigable = first;
    m_lastNavigable = last;
    const int current = m_view->CurrentSectionIndex();
    if (m_doc->GetSection(current).printThisSection)
        return;
    // The nearest section before that prints, else the first one after.
    int target = first;
    for (int i = current - 1; i >= 0; --i) {
        if (m_doc->GetSection(i).printThisSection) {
            target = i;
            break;
        }
    }
    m_view->GoToSection(target, false);
    LoadSectionPages();
    EnableSectionButtons();
}

void CDialogOpts::LoadSectionPages()
{
    const int index = m_view->CurrentSectionIndex();
    // Set before the pages load, so that the document and the view agree on the section meanwhile.
    m_doc->SetCurrentSection(index);
    for (OptionPage* page : Pages()) {
        if (auto* sectionPage = qobject_cast<SectionOptionsPage*>(page))
            sectionPage->LoadSection(index);
    }
}

void CDialogOpts::OnApplyNow() { ApplyPendingEdits(); }

// Collects all pages before clearing any modified mark, so if one page refuses, every mark stays
// and nothing is sent to the view. Returns false for a refusal and for a sheet without a document.
bool CDialogOpts::ApplyPendingEdits()
{
    if (!IsBound())
        return false;
    for (OptionPage* page : Pages()) {
        if (!CollectPage(*page))
            return false;
    }
    for (OptionPage* page : Pages())
        page->SetModified(false);
    m_doc->SetCurrentSection(m_view->CurrentSectionIndex());
    CancelToClose();
    m_view->ApplySectionOptions(Options());
    activateWindow();
    return true;
}

void CDialogOpts::OnNextSection() { MoveToSection(1); }

void CDialogOpts::OnPreviousSection() { MoveToSection(-1); }

// step is 1 or -1. Does nothing at the end of the navigable range.
void CDialogOpts::MoveToSection(int step)
{
    if (!IsBound())
        return;
    int index = m_view->CurrentSectionIndex();
    if (index == (step > 0 ? m_lastNavigable : m_firstNavigable))
        return;
    // Edits that cannot be applied keep the sheet, and the view, on their section.
    if (m_sectionOptionsChanged && !ApplyPendingEdits())
        return;
    index += step;
    if (PreviewMode()) {
        // Skips sections that do not print: with 1, 3 and 4 printing, a step forward from 1 passes
        // 2 and lands on 3. SettleNavigableRange has put printing sections at both ends of the
        // range, so the search stops inside it.
        while (index >= 0 && index <= m_doc->GetLastSectionIndex() && !m_doc->GetSection(index).printThisSection)
            index += step;
    }
    // The view has to move first, because the two calls after this read their index from it.
    m_view->GoToSection(index, true);
    LoadSectionPages();
    EnableSectionButtons();
    if (PreviewMode()) {
        // Tells the preview whether this move applied edits, which is why the flag is cleared only
        // at the end.
        m_view->PreviewSectionChanged(m_sectionOptionsChanged);
    } else {
        m_view->RedrawAllViews();
        activateWindow();
    }
    m_sectionOptionsChanged = false;
}

void CDialogOpts::OnRearrange()
{
    if (IsBound())
        m_view->PreviewRearrange(m_view->CurrentSectionIndex());
}

void CDialogOpts::EnableSectionButtons()
{
    if (!m_previous)
        return;
    const int index = m_view->CurrentSectionIndex();
    m_previous->setEnabled(index != m_firstNavigable);
    m_next->setEnabled(index != m_lastNavigable);
}

void CDialogOpts::MakeSectionButtons()
{
    if (PreviewMode()) {
        // Outside preview mode m_rearrange stays null, and PlaceSectionButtons skips it.
        m_rearrange = MakeButton(*this, IDC_REARRANGE, LoadString(IDS_REARRANGE));
        connect(m_rearrange, &QPushButton::clicked, this, &CDialogOpts::OnRearrange);
    }
    m_next = MakeButton(*this, IDC_NEXT_SECTION, QStringLiteral(">"));
    m_previous = MakeButton(*this, IDC_PREVIOUS_SECTION, QStringLiteral("<"));
    connect(m_next, &QPushButton::clicked, this, &CDialogOpts::OnNextSection);
    connect(m_previous, &QPushButton::clicked, this, &CDialogOpts::OnPreviousSection);
}

// Lines the extra buttons up to the left of the standard row, with the same height and spacing.
// With OK as the leftmost button at 200, 75 wide, and a gap of 6, the arrows are 25 wide: ">" goes
// to 200 - 31 = 169 and "<" to 138.
void CDialogOpts::PlaceSectionButtons()
{
    if (!m_previous)
        return;
    // The row of OK, Cancel and Apply, wherever the platform puts each of them.
    const QRect ok(OkButton()->mapTo(this, QPoint(0, 0)), OkButton()->size());
    int left = ok.left();
    // -1 means that no neighbour of OK has been measured yet.
    int gap = -1;
    for (const QAbstractButton* button : OkButton()->parentWidget()->findChildren<QAbstractButton*>()) {
        if (!button->isVisible())
            continue;
        const QRect area(button->mapTo(this, QPoint(0, 0)), button->size());
        // The gap is the smallest distance from OK to a button on either side. QRect::right() is
        // the last pixel inside the rectangle, hence the extra 1.
        if (area.left() > ok.right() && (gap < 0 || area.left() - ok.right() - 1 < gap))
            gap = area.left() - ok.right() - 1;
        if (area.right() < ok.left() && (gap < 0 || ok.left() - area.right() - 1 < gap))
            gap = ok.left() - area.right() - 1;
        left = std::min(left, area.left());
    }
    // OK stands alone in its row, so the style's usual spacing is used.
    if (gap < 0)
        gap = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    const int w = ok.width();
    // Placed from right to left, so on screen they read "<", ">", Rearrange.
    QPushButton* buttons[] = {m_rearrange, m_next, m_previous};
    for (QPushButton* button : buttons) {
        if (!button)
            continue;
        const int width = button == m_rearrange ? std::max(int(kRearrangeWidth * w), button->sizeHint().width())
                                                : w / kArrowWidthDivisor;
        left -= gap + width;
        button->setGeometry(left, ok.top(), width, ok.height());
    }
}

// The buttons are placed here and not in the constructor because the measuring counts visible
// buttons only.
void CDialogOpts::showEvent(QShowEvent* event)
{
    OptionSheet::showEvent(event);
    PlaceSectionButtons();
    // A key press goes to the focused control first, so the filter sits on the application to see
    // it earlier. It lasts only while the sheet is shown.
    qApp->installEventFilter(this);
}

void CDialogOpts::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    OptionSheet::hideEvent(event);
}

void CDialogOpts::resizeEvent(QResizeEvent* event)
{
    OptionSheet::resizeEvent(event);
    PlaceSectionButtons();
}

// Page Up and Page Down change the section, and with Ctrl the tab. True swallows the key; false
// lets it go on to its control.
bool CDialogOpts::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_PageDown && key->key() != Qt::Key_PageUp)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    // Keys for other windows pass through, as do those pressed while another modal dialog is open
    // over the sheet.
    if (!widget || widget->window() != this || QApplication::activeModalWidget() != this)
        return false;
    const int step = key->key() == Qt::Key_PageDown ? 1 : -1;
    // Other modifiers are masked out, since the keypad's Page keys carry a keypad modifier. Shift,
    // alone or with Ctrl, matches neither case below.
    const Qt::KeyboardModifiers held = key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    if (held == Qt::ControlModifier) {
        const int count = Tabs()->count();
        // Adding count keeps the remainder from going negative: from tab 0 of 5 a step back gives
        // (0 - 1 + 5) % 5 = 4, the last tab.
        Tabs()->setCurrentIndex((Tabs()->currentIndex() + step + count) % count);
        return true;
    }
    if (held != Qt::NoModifier || !IsBound())
        return false;
    MoveToSection(step);
    // Swallowed even if MoveToSection stayed put, so that the focused control does not scroll at
    // the ends of the range.
    return true;
}
