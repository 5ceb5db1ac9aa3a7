// The program's own help window: the HTML help pages shown and their links followed inside the
// program, so that help needs no web browser; where the desktop has one, "Open in Browser" hands
// it the page shown.
#pragma once

#include <QUrl>
#include <QWidget>

class QPushButton;
class QTextBrowser;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // A window of the main window's (or none), with or without the browser button.
    HelpWindow(bool browserAvailable, QWidget* parent = nullptr);

    // Shows the page of a file, shows the window and brings it to the front.
    void ShowPage(const QString& path);

    QTextBrowser* Browser() const { return m_browser; }
    QPushButton* BackButton() const { return m_back; }
    QPushButton* OpenInBrowserButton() const { return m_openInBrowser; }

    // Whether the desktop has a program that opens web pages.
    static bool DesktopHasBrowser();

private:
    void OpenInBrowser();
    void UpdateButtons();

    QTextBrowser* m_browser;
    QPushButton* m_back;
    QPushButton* m_forward;
    QPushButton* m_openInBrowser;
};
