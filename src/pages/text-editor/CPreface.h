// The editor of the preface or the postscript: its chapters one at a time in the text editor,
// each with the title under which the table of contents lists it, with "<" and ">" to go from
// chapter to chapter, "&New Chapter" to add one after the chapter shown and "&Delete" to remove the
// chapter shown. A chapter's text and title reach the document when another chapter is shown and
// when the editor closes; its pictures go with it.
#pragma once

#include "pages/text-editor/CText.h"
#include "platform/files/CheckedArray.h"

class QLineEdit;
class QPushButton;

class CPreface : public CText {
    Q_OBJECT
public:
    // The controls below the text.
    static constexpr int kTitleId = 1062;
    static constexpr int kNewChapterId = 1065;
    static constexpr int kPreviousId = 1066;
    static constexpr int kNextId = 1067;
    static constexpr int kDeleteId = 1068;

    // The editor of the chapters of a kind (preface or postscript); the arrays, of equal length
    // and at least one chapter each, must outlive it. Empty or unequal arrays raise the
    // invalid-argument exception.
    CPreface(TextEditorHost& host, const QString& title, int kind, CheckedArray<QString>& texts,
             CheckedArray<QString>& titles);

    int ChapterShown() const { return m_chapterIndex; }
    int ChapterCount() const { return int(m_texts.size()); }

    // The chapter commands ("<", ">", "&New Chapter", "&Delete").
    void OnPreviousChapter();
    void OnNextChapter();
    void OnNewChapter();
    void OnDeleteChapter();

protected:
    bool OnInitDialog() override;
    void StoreText(const QString& text) override;
    // The chapter's text or its title.
    bool TextChanged() const override;

private:
    // The chapter shown and its title into the document, its pictures tied to it; the text
    // leaves the editor.
    void StoreChapter();
    // Shows a chapter with its title and pictures.
    void LoadChapter(int index);
    void UpdateButtons();
    // Runs a chapter command; a failure is reported and goes no further.
    void RunChapterCommand(void (CPreface::*command)());

    CheckedArray<QString>& m_texts;
    CheckedArray<QString>& m_titles;
    QLineEdit* m_title;
    QPushButton* m_newChapter;
    QPushButton* m_delete;
    QPushButton* m_previous;
    QPushButton* m_next;
};
