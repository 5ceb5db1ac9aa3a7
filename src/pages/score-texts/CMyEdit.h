// The lyrics editor: a window over the caret's syllable in which the user types the text under a
// note. Every change of the text is stored at once as the text of the caret's column, as an undo
// step that the text typed on at the same measure joins; the measure is laid out again and the
// views redraw it. Enter starts the syllable's next line, the syllable of the next verse; the
// column keeps its lines with CR LF between them, as the document keeps every text. The window
// shows the syllable in the font the score draws it in, with room for a few more characters,
// and grows with the text: it never scrolls.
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

    // The text as the column stores it, its lines ended by CR LF.
    QString StoredText() const;
    // Shows a column's stored text, keeping the selection where it can; showing it stores nothing.
    void ShowStoredText(const QString& stored);
    // The syllables' font as the score draws them: the face, and its em in the window's pixels.
    void SetShownFont(QFont face, double pixels);
    // Stands over the syllable drawn in `syllable` (the parent's pixels), on top of its siblings: at
    // least as large, centred on it, and as large as its text needs.
    void PlaceOver(const QRect& syllable);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnChange();
    // The window takes the size its text needs over the syllable.
    void FitToText();

    ScoreTextHost& m_ownerView;
    int m_textSyncSuspended = 0;
    QRect m_syllable;
    // Ended before the window goes, whose document still tells of changes as it is taken down.
    QMetaObject::Connection m_changes;
    // The anchor of the keyboard selection, one for every lyrics editor.
    static int s_selectionAnchor;
};
