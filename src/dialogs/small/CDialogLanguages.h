// The "Languages" dialog: "Available languages" lists English and the languages whose modules
// the opener found; picking one hands it back and closes the dialog at once. The opener then
// switches the program to it.
#pragma once

#include "dialogs/base/ModalDialog.h"

#include <vector>

class QComboBox;

class CDialogLanguages : public ModalDialog {
    Q_OBJECT
public:
    // The language codes of the profile value "Language".
    enum Code { English = 0, Italian = 1, German = 2, French = 3, Spanish = 4 };

    explicit CDialogLanguages(QWidget* parent = nullptr);

    // The name a language has in the list: "English", "Italiano", "Deutsch", "Français",
    // "Español"; empty for an unknown code.
    static QString EntryName(int code);

    // Set by the opener before the dialog shows: the languages besides English whose modules can
    // be loaded (others are not listed), and the language in use, which is selected.
    std::vector<int> Available;
    // The language in use; after the dialog ended with OK, the language picked.
    int Language = English;

    QComboBox* Languages() const { return m_languages; }
    // The code of each entry of the list.
    const std::vector<int>& EntryCodes() const { return m_codes; }

protected:
    void OnInitDialog() override;

private:
    void OnPick(int entry);

    QComboBox* m_languages;
    std::vector<int> m_codes;
};
