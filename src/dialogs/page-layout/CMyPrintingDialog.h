// The modeless dialog that the print loops show while they print: which document goes to which
// printer and where, and the page in progress. Cancel asks the loop to stop after that page.
#pragma once

#include <QDialog>

class QLabel;

class CMyPrintingDialog : public QDialog {
    Q_OBJECT
public:
    // Titled with the application's name; the loop shows it, centred over the parent.
    explicit CMyPrintingDialog(QWidget* parent = nullptr);

    void SetDocumentName(const QString& name);
    void SetPrinterName(const QString& name);
    // Where the pages go: "on" the printer's port, or "to" a file.
    void SetPortText(const QString& text);
    // The page in progress, counted from 1.
    void SetPage(int page);

    // Handles the events that are waiting (so that Cancel can be pressed) and tells whether the
    // loop may print its next page: false once the user cancelled. The loops ask between pages.
    bool ContinuePrinting();
    bool UserAbort() const { return m_userAbort; }

    // Cancel, Escape or closing the window: the user aborts the printing.
    void reject() override;

private:
    bool m_userAbort = false;
    QLabel* m_document;
    QLabel* m_printer;
    QLabel* m_port;
    QLabel* m_page;
};
