// Stands in for the framework's property page: one tab of an option sheet. The page keeps its
// values in members and builds its controls in its constructor, but fills them only when it is
// first shown (until then it has, as the framework says, no window), and only from then on does it
// exchange values with them. A page that holds changes not yet applied is modified, which enables
// the sheet's Apply.
#pragma once

#include <QList>
#include <QWidget>

class ContextHelp;
class DataExchange;

class OptionPage : public QWidget {
    Q_OBJECT
public:
    explicit OptionPage(const QString& title, QWidget* parent = nullptr);

    const QString& Title() const { return m_title; }
    // The page was shown and its controls hold its values.
    bool IsInitialised() const { return m_initialised; }

    // Shows the members in the controls (store false), or takes the controls' values into the
    // members with validation (store true); false, after the message and with the focus on the
    // field, when a value is refused. Does nothing before the page is initialised.
    bool UpdateData(bool store = true);
    // The field at which the last refused UpdateData stopped.
    QWidget* FailedField() const { return m_failedField; }

    // OK of the sheet, once every shown page has given up its values: what the page does beyond
    // them (such as keeping defaults for new documents). Runs for shown pages only.
    virtual void OnOK() {}

    bool IsModified() const { return m_modified; }
    void SetModified(bool modified = true);

    // The page's context help; nullptr without a help list.
    ContextHelp* Help() const { return m_help; }

signals:
    void ModifiedChanged(bool modified);

protected:
    // Moves each member into or out of its control.
    virtual void DoDataExchange(DataExchange& dx) = 0;
    // Fills the controls when the page is first shown; pages that set up more than their values
    // do their own work before or after calling this.
    virtual void OnInitDialog() { UpdateData(false); }
    // The controls, already built, whose "What's This" text a right click shows, in the order in
    // which they are looked for.
    void SetHelpControls(QList<int> ids);

    void showEvent(QShowEvent* event) override;

private:
    QString m_title;
    bool m_initialised = false;
    bool m_modified = false;
    QWidget* m_failedField = nullptr;
    ContextHelp* m_help = nullptr;
};
