// The "Print Selection" page: the document's sections in two lists, those that print and those
// that do not. A move between the lists sets the sections' print flags at once; both lists stay in
// document order, and at least one section stays printed.
#pragma once

#include "dialogs/base/OptionPage.h"

class CVelmaroDoc;
class PageOptionsReceiver;
class QListWidget;
class QPushButton;

class CPrintOptPage4 : public OptionPage {
    Q_OBJECT
public:
    enum ControlId {
        IDC_PRINTED = 296,
        IDC_NOT_PRINTED = 297,
        IDC_STOP_PRINTING = 298,
        IDC_PRINT_AGAIN = 299,
    };

    CPrintOptPage4(CVelmaroDoc& doc, PageOptionsReceiver* view, QWidget* parent = nullptr);

    QListWidget* Printed() const { return m_printed; }
    QListWidget* NotPrinted() const { return m_notPrinted; }
    QPushButton* StopPrintingButton() const { return m_stopPrinting; }
    QPushButton* PrintAgainButton() const { return m_printAgain; }

protected:
    void OnInitDialog() override;
    // The page exchanges no values: its moves change the document at once.
    void DoDataExchange(DataExchange&) override {}

private:
    // Moves the selected entries of from into to, giving their sections that print flag.
    void Move(QListWidget& from, QListWidget& to, int printFlag);

    CVelmaroDoc& m_doc;
    PageOptionsReceiver* m_view;
    QListWidget* m_printed;
    QListWidget* m_notPrinted;
    QPushButton* m_stopPrinting;
    QPushButton* m_printAgain;
};
