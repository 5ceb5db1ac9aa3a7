// The "Fonts" page of the Page & Layout Options sheet, also shown alone for Options > Fonts: the
// seven text fonts of the document, chosen at the printer's sizes, the size and weight of the
// staff-notation font, and the tablature colour. A title, subtitle or notes font chosen makes the
// pages measure that heading line of the current section again; a colour chosen is kept for new
// documents at once.
#pragma once

#include "dialogs/base/OptionPage.h"
#include "model/document/DocumentFont.h"

#include <array>

class ColourButton;
class CVelmaroDoc;
class PageOptionsReceiver;
struct PageLayoutOptions;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CPrintOptPage3 : public OptionPage {
    Q_OBJECT
public:
    enum ControlId {
        IDC_TABLATURE_FONT = 32772,
        IDC_TITLE_FONT = 32774,
        IDC_SUBTITLE_FONT = 32770,
        IDC_NOTES_FONT = 32778,
        IDC_LYRICS_FONT = 32779,
        IDC_BAR_FONT = 32773,
        IDC_STAFF_FONT = 32776,
        IDC_NOTATION_SIZE = 595,
        IDC_NOTATION_BOLD = 1106,
        IDC_TABLATURE_COLOUR = 1094,
    };
    // The seven fonts, in the order of their buttons.
    enum Font { kTablature, kTitle, kSubtitle, kNotes, kLyrics, kBar, kStaff, kFontCount };

    // What a font button offers and does.
    struct FontButton {
        int buttonId;
        const char* label;
        // The statics that show the face and the size.
        int faceId;
        int sizeId;
        int minSize;
        int maxSize;
        // Underline, strike-out and the script are offered.
        bool effects;
        // The heading line of the current section measured again after a choice; -1 none.
        int heading;
    };
    static const std::array<FontButton, kFontCount> kFontButtons;

    // The page works on the document's current section; without a view it never marks itself
    // modified.
    CPrintOptPage3(CVelmaroDoc& doc, PageOptionsReceiver* view, QWidget* parent = nullptr);

    // Points.
    int NotationSize = 0;
    // Each font with its size in points and its height in thousandths of an inch.
    std::array<DocumentFont, kFontCount> Fonts{};
    // Red in the low byte.
    quint32 TablatureColor = 0;
    int NotationBold = 0;

    // The values of the page from the sheet's options, and back; the notation size goes back as
    // entered.
    void SetValues(const PageLayoutOptions& options);
    void GetValues(PageLayoutOptions& options) const;

    // In the Page & Layout Options the notation size must keep near the tablature size (see
    // NotationSizeRange); a size beyond is refused with a message rather than stored as another.
    void KeepNotationNearTablature() { m_notationNearTablature = true; }

    QPushButton* Button(Font font) const { return m_buttons[font]; }
    ColourButton* ColourChooser() const { return m_colour; }

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void MarkModified();
    void ChooseFont(Font font);
    void ShowFont(Font font);

    CVelmaroDoc& m_doc;
    PageOptionsReceiver* m_view;
    std::array<QPushButton*, kFontCount> m_buttons{};
    std::array<QLabel*, kFontCount> m_faces{};
    std::array<QLabel*, kFontCount> m_sizes{};
    QLineEdit* m_notationSize;
    QCheckBox* m_notationBold;
    ColourButton* m_colour;
    bool m_notationNearTablature = false;
};
