// The "Continuo" page of a continuo staff: the figured-bass figures of the caret column, typed in
// the Continuo font or completed by the five figure buttons; Previous and Next step the caret
// from column to column; "Ciphers in the middle" splits a note so that a figure can start within
// it, and merges the split note again. A figure that cannot be stored is refused with a message. A small triangle in the view marks the column under edit.
#pragma once

#include "dialogs/note-attributes/ContinuoFigures.h"
#include "dialogs/note-attributes/NoteAttribHost.h"
#include "dialogs/note-attributes/NoteAttribPage.h"

#include <QFont>
#include <QStringList>

class CBar;
class QComboBox;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class CNoteAttrPage10 : public NoteAttribPage {
    Q_OBJECT
public:
    static constexpr int kFiguresEdit = 511;
    static constexpr int kPrevious = 369;
    static constexpr int kNext = 370;
    static constexpr int kSplitList = 1070;
    static constexpr int kAdd = 1069;
    static constexpr int kDelete = 1071;

    explicit CNoteAttrPage10(NoteAttribHost& host, QWidget* parent = nullptr);
    ~CNoteAttrPage10() override;

    // Shows the caret column's figures and moves the marker to it (a shown page only).
    void UpdateContinuoMarker();
    void OnChangeFigures();
    void OnFigureButton(ContinuoFigures::Button button);
    void OnPrevious();
    void OnNext();
    void FillMiddleCipherList();
    void OnAddMiddleCipher();
    void OnDeleteMiddleCipher();
    // PgUp, PgDn, Ins, Del and the keypad's figure keys, taken before the edit box sees them;
    // true when the page took the key.
    bool TakeKey(const QKeyEvent& event);

    QPlainTextEdit& FiguresEdit() { return *m_edit; }
    // Why the last figure typed or clicked was refused; hidden when the last one was stored.
    QLabel& Message() { return *m_message; }
    QComboBox& SplitList() { return *m_splitList; }
    const QFont& FigureFont() const { return m_figureFont; }
    // The marker's triangle for a caret, in the view's logical units.
    static QPolygon MarkerTriangle(const NoteBoxCaret& caret);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The caret measure's bar of layer 0 on the caret staff, or nullptr.
    CBar* FiguresBar() const;
    // Steps the caret with layer 0 current, as the figures are layer 0's.
    void StepCaret(bool forward);
    void ShowFigures(const CBar* bar, int column);
    void ShowMarker();
    void SetEnabledSplitting(bool add, bool remove);
    // Shows why a figure was refused; an empty text hides the message.
    void Tell(const QString& text);

    QPlainTextEdit* m_edit;
    QLabel* m_message;
    QComboBox* m_splitList;
    QPushButton* m_add;
    QPushButton* m_delete;
    QFont m_figureFont;
    QStringList m_noteValueNames;
    bool m_markerShown = false;
};
