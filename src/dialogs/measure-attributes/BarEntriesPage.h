// The base of the pages that show a measure's entries (its free texts, its footnotes) one at a
// time, stepping through them with "&New", "&Delete", "Ne&xt" and "&Previous".
#pragma once

#include "dialogs/measure-attributes/BarAttribPage.h"

#include <vector>

class QHBoxLayout;
class QPushButton;

class BarEntriesPage : public BarAttribPage {
    Q_OBJECT
public:
    enum NavigationId { IDC_NEW = 271, IDC_DELETE = 441, IDC_NEXT = 442, IDC_PREVIOUS = 443 };

    // Shows the measure's first entry again, or none.
    void Refresh() override;
    // The entry shown, -1 for none.
    int Shown() const { return m_index; }

    void ShowNext();
    void ShowPrevious();
    void DeleteShown();

protected:
    BarEntriesPage(MeasureBoxHost& host, QWidget* parent);

    // The four buttons in a row; "&New" runs NewEntry.
    QHBoxLayout* MakeNavigation();
    void OnShown() override { Refresh(); }

    virtual int EntryCount() const = 0;
    virtual void NewEntry() = 0;
    // Fill the fields from an entry, or empty them; the page ignores the fields' changes meanwhile.
    virtual void FillFields(int index) = 0;
    virtual void ClearFields() = 0;
    virtual void EraseEntry(int index) = 0;
    // The controls that serve an entry shown.
    virtual std::vector<QWidget*> EntryControls() const = 0;

    void ShowEntry(int index);
    void ShowNone();
    // With an entry shown, after its last: "Next" disabled, the controls enabled.
    void ShowAdded();
    // False while the page fills its own fields or shows no entry: changes are not the user's.
    bool UserChange() const { return m_guard != 0 && m_index >= 0; }

    QPushButton* NewButton() const { return m_new; }

private:
    void EnableEntry(bool on);

    QPushButton* m_new = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_previous = nullptr;
    int m_index = -1;
    // 0 while the page fills its own controls.
    int m_guard = 1;
};
