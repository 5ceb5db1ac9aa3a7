// The Measure Attributes box: the floating window that the edit view opens with F2, holding the
// pages "Endings", "Meter", "Text", "Key / Clef" and "Notes" of the measure at the caret. It is
// one of the view's attribute boxes and follows the caret through UpdatePages; its opener gives it
// its caption.
#pragma once

#include "dialogs/attribute-boxes/AttributeBox.h"
#include "dialogs/attribute-boxes/AttributeBoxWindow.h"

#include <memory>

class CBarAttrPage1;
class CBarAttrPage2;
class CBarAttrPage3;
class CBarAttrPage4;
class CBarAttrPage5;
class CMyPropertySheet;
class MeasureBoxHost;
class MeasureBoxPrompts;

class CBarAttribDialog : public AttributeBoxWindow, public AttributeBox {
    Q_OBJECT
public:
    // The profile value of "Defaults" that keeps the box's position.
    static const QString kPositionEntry;

    // A box of the view `host` over its window `owner`, placed within the virtual screen.
    CBarAttribDialog(MeasureBoxHost& host, QWidget* owner, const QRect& virtualScreen);
    ~CBarAttribDialog() override;

    // Refreshes the pages that were shown once from the caret's measure and gives the focus back.
    void UpdatePages() override;

    // The dialogs the pages open; the real ones unless others are installed.
    MeasureBoxPrompts& Prompts() const { return *m_prompts; }
    void SetPrompts(std::unique_ptr<MeasureBoxPrompts> prompts);

    CMyPropertySheet* Sheet() const { return m_sheet; }
    CBarAttrPage1* EndingsPage() const { return m_endings; }
    CBarAttrPage2* MeterPage() const { return m_meter; }
    CBarAttrPage3* TextPage() const { return m_text; }
    CBarAttrPage4* KeyClefPage() const { return m_keyClef; }
    CBarAttrPage5* NotesPage() const { return m_notes; }

protected:
    void OnBoxClosed() override;
    void BuildPages() override;

private:
    MeasureBoxHost& m_host;
    std::unique_ptr<MeasureBoxPrompts> m_prompts;
    CMyPropertySheet* m_sheet;
    CBarAttrPage1* m_endings;
    CBarAttrPage2* m_meter;
    CBarAttrPage3* m_text;
    CBarAttrPage4* m_keyClef;
    CBarAttrPage5* m_notes;
};
