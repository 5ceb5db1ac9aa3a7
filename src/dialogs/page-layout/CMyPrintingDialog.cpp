/*
 * Shows the progress of a print job and records whether the user cancelled it. The print loop sets
 * the labels, then calls ContinuePrinting between pages; that call lets a waiting Cancel reach
 * reject, which sets the flag the loop gets back. The flag is not cleared again, so each print job
 * needs a new dialog.
 */
#include "dialogs/page-layout/CMyPrintingDialog.h"

#include "platform/strings/StringIds.h"
#include "platform/strings/StringTable.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

CMyPrintingDialog::CMyPrintingDialog(QWidget* parent)
    : QDialog(parent),
      m_document(new QLabel(this)),
      m_printer(new QLabel(this)),
      m_port(new QLabel(this)),
      m_page(new QLabel(this))
{
    // The loop has to go on running while the dialog is shown, so it must not block.
    setModal(false);
    setWindowTitle(LoadString(IDS_APP_TITLE));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Printing"), this), 0, Qt::AlignHCenter);
    layout->addWidget(m_document, 0, Qt::AlignHCenter);
    layout->addWidget(new QLabel(tr("on the"), this), 0, Qt::AlignHCenter);
    layout->addWidget(m_printer, 0, Qt::AlignHCenter);
    layout->addWidget(m_port, 0, Qt::AlignHCenter);
    layout->addWidget(m_page, 0, Qt::AlignHCenter);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &CMyPrintingDialog::reject);
    layout->addWidget(buttons);
}

void CMyPrintingDialog::SetDocumentName(const QString& name) { m_document->setText(name); }

void CMyPrintingDialog::SetPrinterName(const QString& name) { m_printer->setText(name); }

void CMyPrintingDialog::SetPortText(const QString& text) { m_port->setText(text); }

void CMyPrintingDialog::SetPage(int page) { m_page->setText(tr("Page %1").arg(page)); }

bool CMyPrintingDialog::ContinuePrinting()
{
    // Runs before the flag is read, so a Cancel handled during this very call already stops the
    // loop.
    QCoreApplication::processEvents();
    return !m_userAbort;
}

void CMyPrintingDialog::reject()
{
    m_userAbort = true;
    QDialog::reject();
}
