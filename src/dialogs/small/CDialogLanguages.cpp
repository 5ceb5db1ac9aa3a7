/*
 * Offers a list of languages and closes with OK as soon as the user picks one. OnInitDialog builds
 * m_codes, English first, and adds the list entries in the same order. OnPick relies on that match
 * to turn a row number back into a code.
 */
#include "dialogs/small/CDialogLanguages.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {
// Each language named as its speakers name it, by code.
const std::array<const char*, 5> kEntryNames = {"English", "Italiano", "Deutsch", "Français", "Español"};
} // namespace

CDialogLanguages::CDialogLanguages(QWidget* parent) : ModalDialog(parent), m_languages(new QComboBox(this))
{
    setWindowTitle(tr("Languages"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Available languages"), this));
    layout->addWidget(m_languages);
    // activated comes from a choice by the user, not from setCurrentIndex, so selecting the
    // current language in OnInitDialog does not close the dialog.
    connect(m_languages, &QComboBox::activated, this, &CDialogLanguages::OnPick);
}

QString CDialogLanguages::EntryName(int code)
{
    return code >= 0 && code < int(kEntryNames.size()) ? QString::fromUtf8(kEntryNames[size_t(code)]) : QString();
}

void CDialogLanguages::OnInitDialog()
{
    m_codes = {English};
    for (const int code : {Italian, German, French, Spanish}) {
        // The fixed order decides the rows: with Available {4, 1} the list is English, Italiano,
        // Español. A repeated or unknown code adds nothing.
        if (std::find(Available.begin(), Available.end(), code) != Available.end())
            m_codes.push_back(code);
    }
    for (const int code : m_codes)
        m_languages->addItem(EntryName(code));
    const auto selected = std::find(m_codes.begin(), m_codes.end(), Language);
    // A language in use that is not listed leaves the box without a selection.
    m_languages->setCurrentIndex(selected == m_codes.end() ? -1 : int(selected - m_codes.begin()));
}

void CDialogLanguages::OnPick(int entry)
{
    if (entry < 0 || entry >= int(m_codes.size()))
        return;
    Language = m_codes[size_t(entry)];
    accept();
}
