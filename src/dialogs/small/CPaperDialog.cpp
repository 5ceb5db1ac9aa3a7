/*
 * Keeps one copy of the values as they were at opening and one that follows the list, and emits a
 * signal at each change so that listeners can show it at once.
 */
#include "dialogs/small/CPaperDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

#include <algorithm>

CPaperDialog::CPaperDialog(const PaperBackgroundValues& values, QWidget* parent)
    : QDialog(parent), m_initial(values), m_values(values), m_choices(new QComboBox(this))
{
    setWindowTitle(tr("Paper Background"));
    m_choices->addItems({tr("Solid color"), tr("White paper"), tr("Yellow paper"), tr("Cream paper"), tr("Rice paper")});
    // Set before the connection below, so opening the dialog emits nothing. The clamp keeps the
    // index within 0 to 4.
    m_choices->setCurrentIndex(std::clamp(values.paperBack, 0, m_choices->count() - 1));
    connect(m_choices, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_values.paperBack = index;
        emit Chosen(m_values);
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_choices);
    layout->addWidget(buttons);
}

void CPaperDialog::reject()
{
    // Escape and the window's close button end here too. Both the copy and the listeners go back.
    m_values = m_initial;
    emit Chosen(m_initial);
    QDialog::reject();
}
