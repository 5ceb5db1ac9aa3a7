/*
 * Prepares a dialog inside setVisible, before the base class shows it, and builds button rows
 * wired to a dialog's accept and reject.
 */
#include "dialogs/base/ModalDialog.h"

#include <QPushButton>

void ModalDialog::setVisible(bool visible)
{
    if (visible && !m_initialised) {
        // Set before the call, so that a nested setVisible(true) from OnInitDialog does not fill
        // the controls twice.
        m_initialised = true;
        OnInitDialog();
        // The size must be settled first, as the centring works from it.
        adjustSize();
        if (m_centreOnParent && parentWidget()) {
            const QWidget* parent = parentWidget();
            QRect placed = frameGeometry();
            placed.moveCenter(parent->mapToGlobal(parent->rect().center()));
            move(placed.topLeft());
        }
    }
    QDialog::setVisible(visible);
}

QDialogButtonBox* ModalDialog::MakeButtons(QDialog& dialog, QDialogButtonBox::StandardButtons buttons)
{
    auto* box = new QDialogButtonBox(buttons, &dialog);
    if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
        ok->setText(tr("&OK"));
    if (QPushButton* cancel = box->button(QDialogButtonBox::Cancel))
        cancel->setText(tr("&Cancel"));
    connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return box;
}
