// The "Staff Groups" dialog: browses the staff groups of a section one at a time and adds,
// changes or removes them in the section at once. Each change marks the document modified and
// is announced, so that the opener redraws the document's views.
#pragma once

#include "dialogs/base/ModalDialog.h"

class CPiece;
class CVelmaroDoc;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class CDialogGroupStaff : public ModalDialog {
    Q_OBJECT
public:
    static constexpr int kFirstKind = 1;
    static constexpr int kLastKind = 3;

    CDialogGroupStaff(CVelmaroDoc& doc, CPiece& section, QWidget* parent = nullptr);

    // The group shown (an index into the section's groups), -1 for none.
    int CurrentGroup() const { return m_current; }
    // The mark kind shown, 1 to 3; it reaches a group through "&Add" or "&Change".
    int Kind() const { return m_kind; }

    QLabel* Picture() const { return m_picture; }
    QToolButton* KindUpButton() const { return m_kindUp; }
    QToolButton* KindDownButton() const { return m_kindDown; }
    QLineEdit* FirstStaffField() const { return m_firstStaff; }
    QLineEdit* LastStaffField() const { return m_lastStaff; }
    QPushButton* PreviousButton() const { return m_previous; }
    QPushButton* NextButton() const { return m_next; }
    QPushButton* AddButton() const { return m_add; }
    QPushButton* RemoveButton() const { return m_remove; }
    QPushButton* ChangeButton() const { return m_change; }

signals:
    // The section's groups changed; the document's views are to be drawn again.
    void GroupsChanged();

protected:
    void OnInitDialog() override;

private:
    void OnKindStep(int delta);
    void OnPrevious();
    void OnNext();
    void OnAdd();
    void OnChange();
    void OnRemove();

    // The first and last staff typed, when they make a group that overlaps none of the others
    // (the group at `skip` aside); otherwise says why and returns false.
    bool ReadGroup(int skip, int& first, int& last) const;
    void ShowGroup(int index);
    void ShowKind(int kind);
    void UpdateMoves();
    void EnableEditing(bool enable);
    void Changed();

    CVelmaroDoc& m_doc;
    CPiece& m_section;
    int m_current = -1;
    int m_kind = kFirstKind;
    qreal m_pictureScale = 1.0;
    QLabel* m_picture;
    QToolButton* m_kindUp;
    QToolButton* m_kindDown;
    QLineEdit* m_firstStaff;
    QLineEdit* m_lastStaff;
    QPushButton* m_previous;
    QPushButton* m_next;
    QPushButton* m_add;
    QPushButton* m_remove;
    QPushButton* m_change;
};
