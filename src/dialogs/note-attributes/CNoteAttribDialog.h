// The floating "Note Attributes" box of an edit view: a property sheet whose pages follow the
// staff under the caret (tablature, staff notation, a continuo staff) and put ornaments, signs
// and marks on the caret's note at once, arm a fingering or a span kind for the view's mouse, or
// edit continuo figures. The box keeps the armed values; all nine pages live as long as the box.
#pragma once

#include "dialogs/attribute-boxes/AttributeBox.h"
#include "dialogs/attribute-boxes/AttributeBoxWindow.h"
#include "dialogs/note-attributes/ArmingPage.h"

#include <vector>

class CMyPropertySheet;
class CNoteAttrPage1;
class CNoteAttrPage2;
class CNoteAttrPage3;
class CNoteAttrPage4;
class CNoteAttrPage5;
class CNoteAttrPage7;
class CNoteAttrPage8;
class CNoteAttrPage9;
class CNoteAttrPage10;
class NoteAttribHost;
class NoteAttribPage;

class CNoteAttribDialog : public AttributeBoxWindow, public AttributeBox {
    Q_OBJECT
public:
    // The profile value of "Defaults" that keeps the box's position.
    static inline const QString kPositionEntry = QStringLiteral("NoteAttribPos");
    // A rebuild keeps the active tab up to this index.
    static constexpr int kLastKeptTab = 3;

    // A box of the view `host` over its window `owner`, placed within the virtual screen, with
    // the pages for the staff kind (0 tablature, 1 staff notation) and continuo type of the
    // caret's staff.
    CNoteAttribDialog(NoteAttribHost& host, QWidget* owner, const QRect& virtualScreen, int staffKind,
                      int continuoType);
    ~CNoteAttribDialog() override;

    // ---- AttributeBox ----
    void UpdatePages() override;
    void RefreshContinuoPage() override;
    int ArmedSpanKind() const override { return m_armed.spanKind; }
    quint32 ArmedNoteCode() const override { return m_armed.noteCode; }
    void Disarm() override;

    CMyPropertySheet& Sheet() { return *m_sheet; }
    // The pages the sheet shows, in tab order.
    std::vector<NoteAttribPage*> ShownPages() const;
    int ActiveTab() const;
    CNoteAttrPage1& Ornaments() { return *m_ornaments; }
    CNoteAttrPage2& TabFingering() { return *m_tabFingering; }
    CNoteAttrPage3& Marks() { return *m_marks; }
    CNoteAttrPage4& Slurs() { return *m_slurs; }
    CNoteAttrPage5& Signs() { return *m_signs; }
    CNoteAttrPage7& SlursForks() { return *m_slursForks; }
    CNoteAttrPage8& Guitar() { return *m_guitar; }
    CNoteAttrPage9& StaffFingering() { return *m_staffFingering; }
    CNoteAttrPage10& Continuo() { return *m_continuo; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A saved position that does not read as two numbers leaves the box where it was, or at its
    // first place.
    std::optional<QPoint> ReadPosition(const QString& saved) const override;
    void changeEvent(QEvent* event) override;
    void OnBoxClosed() override;

private:
    // The pages for a staff kind and continuo type, in tab order.
    std::vector<NoteAttribPage*> PageSet(int staffKind, int continuoType) const;
    void AddPages(int staffKind, int continuoType);
    // The box is as large as the largest page of the page sets of the section's staves, so that it
    // keeps its size while the caret moves between them.
    void SizeForSection();
    void OnTabChanged(int index);
    // The pages that depend on the note at the caret follow it.
    void FollowCaret();
    ArmingPage* ActiveArmingPage() const;

    NoteAttribHost& m_host;
    ArmedValues m_armed;
    CMyPropertySheet* m_sheet;
    int m_staffKind;
    int m_continuoType;
    CNoteAttrPage1* m_ornaments;
    CNoteAttrPage2* m_tabFingering;
    CNoteAttrPage3* m_marks;
    CNoteAttrPage4* m_slurs;
    CNoteAttrPage5* m_signs;
    CNoteAttrPage7* m_slursForks;
    CNoteAttrPage8* m_guitar;
    CNoteAttrPage9* m_staffFingering;
    CNoteAttrPage10* m_continuo;
    // The page whose tab was last active, left when another tab is chosen.
    NoteAttribPage* m_activePage = nullptr;
    bool m_rebuilding = false;
};
