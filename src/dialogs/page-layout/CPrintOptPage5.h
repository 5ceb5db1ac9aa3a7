// The "Notes" page of the Page & Layout Options sheet: what prints at the top and foot of the
// pages: the page footnote with its side, the page numbers (pattern, first number, size, side, top
// or bottom), how editorial notes are marked and placed, and the gap between free text and
// footnotes. The footnote and the page number keep off each other's side.
#pragma once

#include "dialogs/base/OptionPage.h"

class CVelmaroDoc;
class PageOptionsReceiver;
class QCheckBox;
class QLineEdit;
class QRadioButton;

class CPrintOptPage5 : public OptionPage {
    Q_OBJECT
public:
    enum ControlId {
        IDC_FOOTNOTE_TEXT = 200,
        IDC_NOTES_FONT_SIZE = 286,
        IDC_FOOTNOTE_FIRST_PAGE_ONLY = 278,
        IDC_FOOTNOTE_LEFT = 281,
        IDC_FOOTNOTE_RIGHT = 282,
        IDC_PAGE_NUMBER_STRING = 279,
        IDC_FIRST_PAGE_NUMBER = 280,
        IDC_PAGE_NUMBER_SIZE = 287,
        IDC_PAGE_NUMBER_LEFT = 283,
        IDC_PAGE_NUMBER_CENTRED = 284,
        IDC_PAGE_NUMBER_RIGHT = 285,
        IDC_PAGE_NUMBER_ON_TOP = 596,
        IDC_EDITORIAL_LETTERS = 531,
        IDC_EDITORIAL_AT_END = 532,
        IDC_GAP_TEXT_TO_FOOTNOTES = 505,
    };
    enum PageNumberPosition { kLeft = -1, kCentred = 0, kRight = 1 };

    CPrintOptPage5(CVelmaroDoc& doc, PageOptionsReceiver* view, QWidget* parent = nullptr);

    QString FootnoteText;
    // Points.
    int NotesFontSize = 0;
    int FootnoteFirstPageOnly = 0;
    int FirstPageNumber = 0;
    // Points.
    int PageNumberSize = 0;
    QString PageNumberString;
    int EditorialLetters = 0;
    int EditorialNotesAtEnd = 0;
    int PageNumberOnTop = 0;
    int PageNumberPosition = kCentred;
    // 1 left, 0 right.
    int FootnoteLeft = 1;
    // Millimetres.
    float GapTextToFootnotes = 0;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void MarkModified();
    void PutFootnote(int left);
    void PutPageNumber(int position);
    void ShowSides();
    // The gap is used while something prints at the foot of the pages: the page number at the
    // bottom, or a footnote. Read from the controls; an entry that cannot be read yet changes
    // nothing.
    void EnableGapToFootnotes();

    CVelmaroDoc& m_doc;
    PageOptionsReceiver* m_view;
    QLineEdit* m_footnoteText;
    QLineEdit* m_notesFontSize;
    QCheckBox* m_footnoteFirstPageOnly;
    QRadioButton* m_footnoteLeft;
    QRadioButton* m_footnoteRight;
    QLineEdit* m_pageNumberString;
    QLineEdit* m_firstPageNumber;
    QLineEdit* m_pageNumberSize;
    QRadioButton* m_pageNumberLeft;
    QRadioButton* m_pageNumberCentred;
    QRadioButton* m_pageNumberRight;
    QCheckBox* m_pageNumberOnTop;
    QCheckBox* m_editorialLetters;
    QCheckBox* m_editorialAtEnd;
    QLineEdit* m_gapTextToFootnotes;
};
