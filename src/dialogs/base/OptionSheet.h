// Stands in for the framework's property sheet as the option dialogs use it: pages as tabs, and OK,
// Cancel and (unless left out) Apply; no Help. Apply is enabled while a page is modified. Leaving a
// page takes its values with validation and stays on it when one is refused; OK does the same for
// every page that was shown and closes the sheet only when all are accepted. After an Apply that
// cannot be taken back, Cancel turns into Close.
#pragma once

#include <QDialog>
#include <QList>

class OptionPage;
class QDialogButtonBox;
class QPushButton;
class QTabWidget;

class OptionSheet : public QDialog {
    Q_OBJECT
public:
    enum class ApplyButton { Shown, Left };

    OptionSheet(const QString& caption, ApplyButton apply, QWidget* parent = nullptr);

    // Adds a page as the last tab; the sheet owns it.
    void AddPage(OptionPage* page);
    QTabWidget* Tabs() const { return m_tabs; }
    const QList<OptionPage*>& Pages() const { return m_pages; }
    OptionPage* ActivePage() const;

    QPushButton* OkButton() const;
    QPushButton* CancelButton() const;
    // nullptr when the sheet has none.
    QPushButton* ApplyNowButton() const;

    // The changes applied cannot be cancelled any more: Cancel becomes Close.
    void CancelToClose();

    // OK: every page that was shown takes its values with validation; when all are accepted, each
    // runs its OK step and the sheet closes.
    void accept() override;

protected:
    // Apply. The sheets that offer it replace this.
    virtual void OnApplyNow() {}
    // Takes a shown page's values with validation; when one is refused, the page comes to the
    // front with the focus on the refused field and false is returned.
    bool CollectPage(OptionPage& page);

private:
    void OnTabChanged(int index);
    void UpdateApplyButton();

    QTabWidget* m_tabs;
    QDialogButtonBox* m_buttons;
    QPushButton* m_apply = nullptr;
    QList<OptionPage*> m_pages;
    int m_shownTab = -1;
    bool m_returningToPage = false;
};
