// The lyrics editor: a window over the caret's syllable in which the user types the text under a
// note. Every change of the text is stored at once as the text of the caret's column, as an undo
// step that the text typed on at the same measure joins; the measure is laid out again and the
// views redraw it.
#pragma once

#include <QTextEdit>

class QKeyEvent;
class ScoreTextHost;

class CMyEdit : public QTextEdit {
    Q_OBJECT
public:
    CMyEdit(ScoreTextHost& ownerView, QWidget* parent);
    ~CMyEdit() override;

    // The keys the editor takes before the view's own routing: Ctrl+C, Ctrl+V and Ctrl+X copy,
    // paste and cut, and the key goes on; Shift+Right and Shift+Left move the selection and end
    // there (true).
    bool PreTranslateKey(const QKeyEvent& key);

    // While suspended the editor's changes are not stored: the drawing moves the editor and gives
    // it the column's text meanwhile.
    void SuspendTextSync() { m_textSyncSuspended = 1; }
    void ResumeTextSync() { m_textSyncSuspended = 0; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnChange();

    ScoreTextHost& m_ownerView;
    int m_textSyncSuspended = 0;
    // Ended before the window goes, whose document still tells of changes as it is taken down.
    QMetaObject::Connection m_changes;
    // The anchor of the keyboard selection, one for every lyrics editor.
    static int s_selectionAnchor;
};
