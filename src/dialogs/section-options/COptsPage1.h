// The "Section" page of the Section Options sheet: the section's three heading lines as
// formatted text, the document's title alignment, the blank pages before and after the section
// and its page switches. Every heading shows as it is stored, in its own faces and sizes (a
// plain-text heading, and what is typed into an empty line, in the line's document font), and
// keeps its formatting where the user does not change it. A heading the user changed is stored as
// RTF; the others keep their text as it was. The page is always shown first.
#pragma once

#include "dialogs/section-options/SectionOptions.h"
#include "dialogs/section-options/SectionOptionsPage.h"

#include <QTextCharFormat>

#include <array>

class HeadingEdit;
class QCheckBox;
class QLineEdit;
class QRadioButton;
struct DocumentFont;

class COptsPage1 : public SectionOptionsPage {
    Q_OBJECT
public:
    enum ControlId {
        IDC_TITLE = 201,
        IDC_SUBTITLE = 268,
        IDC_COMPOSER = 202,
        IDC_ALIGN_LEFT = 275,
        IDC_ALIGN_CENTRE = 276,
        IDC_ALIGN_RIGHT = 277,
        IDC_START_ON_NEW_PAGE = 300,
        IDC_HIDE_PAGE_NUMBER = 301,
        IDC_LEAVE_OUT_OF_CONTENTS = 1087,
        IDC_BLANK_PAGES_BEFORE = 1055,
        IDC_BLANK_PAGES_AFTER = 1056,
    };
    // The heading lines, in the order of the section's heading height caches.
    enum Heading { kTitle = 0, kSubtitle = 1, kComposer = 2, kHeadingCount = 3 };
    static constexpr int kMaxBlankPages = 7;

    explicit COptsPage1(CVelmaroDoc* doc, QWidget* parent = nullptr);

    const SectionPageOptions& Values() const { return m_values; }
    // Unbound pages: the values of the new section.
    void SetValues(const SectionPageOptions& values);
    void LoadSection(int sectionIndex) override;

    HeadingEdit* HeadingBox(Heading line) const { return m_headings[std::size_t(line)]; }

    // Keeps the title alignment as the default of new documents.
    void OnOK() override;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    // Fills the heading boxes and the controls the data exchange does not cover.
    void LoadHeadings();
    void FillHeading(Heading line, const QString& text);
    void OnHeadingChanged(Heading line);
    void SetTitleAlignment(int alignment);
    void ShowTitleAlignment();
    void EnableStartOnNewPage();
    void OnBlankPagesBeforeEdited();
    // The document font of a heading line: the font of a plain-text heading and of what is typed
    // into an empty line.
    const DocumentFont* LineFont(Heading line) const;
    // The line font as a format: its face, size, weight and effects; without a document the
    // page's face and size in the normal weight.
    QTextCharFormat LineFontFormat(Heading line) const;

    SectionPageOptions m_values;
    std::array<HeadingEdit*, kHeadingCount> m_headings;
    QRadioButton* m_alignLeft;
    QRadioButton* m_alignCentre;
    QRadioButton* m_alignRight;
    QCheckBox* m_startOnNewPage;
    QCheckBox* m_hidePageNumber;
    QCheckBox* m_leaveOutOfContents;
    QLineEdit* m_blankPagesBefore;
    QLineEdit* m_blankPagesAfter;
    // The headings the user changed; the others are stored as they came.
    std::array<bool, kHeadingCount> m_headingEdited{};
    // The boxes are being filled: their changes are not the user's.
    bool m_fillingHeadings = false;
};
