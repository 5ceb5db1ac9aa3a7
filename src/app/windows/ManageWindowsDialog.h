// Window > Manage Windows: the open document windows in a list; Activate brings the one chosen to
// the front, Save saves the documents of those chosen, Close Window(s) closes them, each with the
// question a window's close asks.
#pragma once

#include <QDialog>

class CMainFrame;
class CMDIVelmaroChild;
class QListWidget;
class QPushButton;

class ManageWindowsDialog : public QDialog {
    Q_OBJECT
public:
    explicit ManageWindowsDialog(CMainFrame& frame);

    QListWidget* WindowList() const { return m_list; }
    void Activate();
    void Save();
    void CloseWindows();

private:
    void Fill();
    void FollowSelection();
    std::vector<CMDIVelmaroChild*> Chosen() const;

    CMainFrame& m_frame;
    QListWidget* m_list;
    QPushButton* m_activate;
    QPushButton* m_save;
    QPushButton* m_close;
};
