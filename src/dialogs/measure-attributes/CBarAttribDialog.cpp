/*
 * Puts five pages behind the tabs of one embedded sheet and passes events between them and the
 * view's host. BuildPages creates the controls of the pages up front, while UpdatePages later
 * refreshes pages the user has already opened and then restores the keyboard focus. Commands and
 * the closing of the box go straight to the host, which must outlive the box because it is held by
 * reference.
 */
#include "dialogs/measure-attributes/CBarAttribDialog.h"

#include "dialogs/attribute-boxes/CMyPropertySheet.h"
#include "dialogs/measure-attributes/CBarAttrPage1.h"
#include "dialogs/measure-attributes/CBarAttrPage2.h"
#include "dialogs/measure-attributes/CBarAttrPage3.h"
#include "dialogs/measure-attributes/CBarAttrPage4.h"
#include "dialogs/measure-attributes/CBarAttrPage5.h"
#include "dialogs/measure-attributes/MeasureBoxHost.h"
#include "dialogs/measure-attributes/MeasureBoxPrompts.h"
#include "platform/services/ReportedCall.h"

#include <QApplication>
#include <QPointer>
#include <QTabWidget>
#include <QVBoxLayout>

const QString CBarAttribDialog::kPositionEntry = QStringLiteral("BarAttribPos");

// The prompts are declared ahead of the pages, so they already exist when the constructors that
// take *this run.
CBarAttribDialog::CBarAttribDialog(MeasureBoxHost& host, QWidget* owner, const QRect& virtualScreen)
    : AttributeBoxWindow(owner, kPositionEntry, virtualScreen),
      m_host(host),
      m_prompts(std::make_unique<MeasureBoxPrompts>()),
      m_sheet(new CMyPropertySheet(this)),
      m_endings(new CBarAttrPage1(host)),
      m_meter(new CBarAttrPage2(host, *this)),
      m_text(new CBarAttrPage3(host, *this)),
      m_keyClef(new CBarAttrPage4(host)),
      m_notes(new CBarAttrPage5(host))
{
    // The sheet is a part of the box, not a window of its own.
    m_sheet->setWindowFlags(Qt::Widget);
    m_sheet->AddPage(m_endings, tr("Endings"));
    m_sheet->AddPage(m_meter, tr("Meter"));
    m_sheet->AddPage(m_text, tr("Text"));
    m_sheet->AddPage(m_keyClef, tr("Key / Clef"));
    m_sheet->AddPage(m_notes, tr("Notes"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The box keeps to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_sheet);
    SetCommandRunner([this](int command) { RunReported([&] { m_host.RunCommand(command); }); });
}

// Defined here, where MeasureBoxPrompts is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
CBarAttribDialog::~CBarAttribDialog() = default;

// Destroys the previous prompts, so references from Prompts() become invalid; null must not be
// passed, since Prompts() dereferences the pointer.
void CBarAttribDialog::SetPrompts(std::unique_ptr<MeasureBoxPrompts> prompts) { m_prompts = std::move(prompts); }

void CBarAttribDialog::UpdatePages()
{
    // A QPointer turns null if a refresh destroys the widget, which the test below relies on.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    if (m_text->WasShown())
        m_text->RefreshQuietly();
    if (m_notes->WasShown())
        m_notes->RefreshQuietly();
    if (m_endings->WasShown())
        m_endings->RefreshQuietly();
    if (m_keyClef->WasShown())
        m_keyClef->RefreshQuietly();
    if (focus && focus != QApplication::focusWidget())
        focus->setFocus();
}

void CBarAttribDialog::OnBoxClosed() { m_host.BoxClosed(); }

void CBarAttribDialog::BuildPages()
{
    // Built before the box shows, the pages give the box the size of the largest of them before it
    // is placed, which it keeps whichever tab is in front.
    for (BarAttribPage* page : std::initializer_list<BarAttribPage*>{m_endings, m_meter, m_text, m_keyClef, m_notes})
        RunReported([page] { page->EnsureBuilt(); });
}
