// A page of the Note Attributes box: its caption, the view it works on, and its picture buttons
// laid out in rows.
#pragma once

#include "dialogs/note-attributes/NoteAttributeCodes.h"

#include <QAbstractButton>
#include <QWidget>

#include <span>

class CBar;
class NoteAttribHost;
class QGridLayout;

class NoteAttribPage : public QWidget {
    Q_OBJECT
public:
    NoteAttribPage(NoteAttribHost& host, const QString& caption, QWidget* parent);

    const QString& Caption() const { return m_caption; }
    // The button of a control id, or nullptr.
    QAbstractButton* Button(int control) const;

protected:
    // Buttons per row of the grid.
    static constexpr int kButtonsPerRow = 7;

    // The bar of the caret's measure on the caret staff, in a layer (the staff's current layer
    // when none is given); nullptr when the section has no such bar.
    CBar* CaretBar(int layer = kCurrentLayer) const;
    static constexpr int kCurrentLayer = -1;

    // Places a button at the next free place of the grid.
    void AddToGrid(QAbstractButton& button);
    // The next button goes to the start of a row (when it would go to an earlier one).
    void StartGridRow(int row);
    QGridLayout& Grid() { return *m_grid; }

    NoteAttribHost& m_host;

private:
    QString m_caption;
    QGridLayout* m_grid;
    int m_placed = 0;
};

// A page of plain picture buttons that act at once: a click runs OnButton with the button's entry.
class ActionPage : public NoteAttribPage {
    Q_OBJECT
public:
    ActionPage(NoteAttribHost& host, const QString& caption, std::span<const NoteAttribButton> buttons,
               QWidget* parent);

protected:
    virtual void OnButton(const NoteAttribButton& button) = 0;
    // Adds one more button that runs the handler.
    QAbstractButton& AddButton(const NoteAttribButton& button);
};
