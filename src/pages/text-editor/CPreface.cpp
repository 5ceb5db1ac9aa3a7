/*
 * Edits the chapters of one text by passing them one at a time through a single text editor. A
 * command that goes ahead empties the editor and ends in LoadChapter, which shows the chapter at a
 * given index. Texts, titles and the indexes held by the pictures run in parallel, so adding or
 * removing a chapter has to change all three together. The index of the chapter shown is kept both
 * here and in the document, and the shown chapter must be stored before that index changes.
 */
#include "pages/text-editor/CPreface.h"

#include "dialogs/base/ContextHelp.h"
#include "dialogs/base/DialogControls.h"
#include "model/document/VelmaroCntrItem.h"
#include "model/document/VelmaroDoc.h"
#include "platform/files/Exceptions.h"
#include "platform/services/ReportedCall.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>

#include <vector>

namespace {

// The first chapter's text, of arrays that the editor can work on.
QString& FirstChapter(CheckedArray<QString>& texts, const CheckedArray<QString>& titles)
{
    // This runs while the base class is being initialised, before the members exist, so bad arrays
    // are refused before any control is made.
    if (texts.empty() || texts.size() != titles.size())
        throw InvalidArgumentException();
    return texts[0];
}

} // namespace

CPreface::CPreface(TextEditorHost& host, const QString& title, int kind, CheckedArray<QString>& texts,
                   CheckedArray<QString>& titles)
    // The first chapter's text is only read here: the chapters are stored by StoreText, since the
    // arrays change while the editor is open.
    : CText(Form::Template, host, title, kind, FirstChapter(texts, titles)),
      m_texts(texts),
      m_titles(titles),
      m_title(MakeEdit(*this, kTitleId)),
      m_newChapter(MakeButton(*this, kNewChapterId, tr("&New Chapter"))),
      m_delete(MakeButton(*this, kDeleteId, tr("&Delete"))),
      m_previous(MakeButton(*this, kPreviousId, tr("<"))),
      m_next(MakeButton(*this, kNextId, tr(">")))
{
    setObjectName(QStringLiteral("ChapterEditor"));
    m_chapterIndex = 0;
    auto* row = new QHBoxLayout;
    // The editor's own layout has no spacing: the label and the buttons keep the style's gaps.
    row->setSpacing(style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
    row->addWidget(MakeLabel(*this, tr("TOC Entry"), m_title));
    row->addWidget(m_title, 1);
    for (QPushButton* button : {m_newChapter, m_delete, m_previous, m_next})
        row->addWidget(button);
    BottomLayout().addLayout(row);
    connect(m_previous, &QPushButton::clicked, this, [this] { RunChapterCommand(&CPreface::OnPreviousChapter); });
    connect(m_next, &QPushButton::clicked, this, [this] { RunChapterCommand(&CPreface::OnNextChapter); });
    connect(m_newChapter, &QPushButton::clicked, this, [this] { RunChapterCommand(&CPreface::OnNewChapter); });
    connect(m_delete, &QPushButton::clicked, this, [this] { RunChapterCommand(&CPreface::OnDeleteChapter); });
    new ContextHelp(*this, {kNewChapterId, kDeleteId, kPreviousId, kNextId});
}

// All four buttons go through here, so that a failure in a command is handled in one place. A
// direct call of a command does not have this protection.
void CPreface::RunChapterCommand(void (CPreface::*command)())
{
    RunReported([&] { (this->*command)(); });
}

bool CPreface::OnInitDialog()
{
    Document().currentChapterIndex = 0;
    if (!CText::OnInitDialog())
        return false;
    // Setting the text also clears the line's modified flag, so the title counts as unchanged
    // until the user types in it.
    m_title->setText(m_titles[0]);
    UpdateButtons();
    return true;
}

void CPreface::UpdateButtons()
{
    // With three chapters and the first shown, "<" is off and ">" is on (0 < 2). The last
    // remaining chapter cannot be deleted.
    const int count = ChapterCount();
    m_previous->setEnabled(m_chapterIndex > 0);
    m_next->setEnabled(m_chapterIndex < count - 1);
    m_delete->setEnabled(count > 1);
}

void CPreface::StoreText(const QString& text)
{
    // Writes to the chapter at the current index, so the index must still be that of the chapter
    // in the editor when this is called.
    m_texts[m_chapterIndex] = text;
    m_titles[m_chapterIndex] = m_title->text();
}

bool CPreface::TextChanged() const { return CText::TextChanged() || m_title->isModified(); }

void CPreface::StoreChapter()
{
    // The order matters: the text is stored while the editor still holds it, and only then is the
    // editor emptied. Clearing the undo steps keeps Undo from bringing this chapter's text into
    // the next one.
    if (StoreChanges())
        Document().SetModifiedFlag();
    ReleaseDocument();
    LoadText(QString());
    RichEdit().document()->clearUndoRedoStacks();
}

void CPreface::LoadChapter(int index)
{
    // Both indexes are set before anything is loaded, so that the steps below work on the new
    // chapter.
    m_chapterIndex = index;
    Document().currentChapterIndex = index;
    LoadText(m_texts[index]);
    m_title->setText(m_titles[index]);
    HandTextToDocument();
    ReinsertObjects();
    RichEdit().document()->clearUndoRedoStacks();
    // Filling the editor is not an edit by the user; without this the chapter would count as
    // changed as soon as it is shown.
    RichEdit().document()->setModified(false);
    CaretToStart();
    UpdateButtons();
    RichEdit().setFocus();
}

void CPreface::OnPreviousChapter()
{
    if (m_chapterIndex <= 0)
        return;
    StoreChapter();
    LoadChapter(m_chapterIndex - 1);
}

void CPreface::OnNextChapter()
{
    if (m_chapterIndex >= ChapterCount() - 1)
        return;
    StoreChapter();
    LoadChapter(m_chapterIndex + 1);
}

void CPreface::OnNewChapter()
{
    // Stored before the insertion, while the index and the arrays still agree. With chapter 1 of 0
    // to 2 shown, the new one gets index 2, and the old chapter 2 and its pictures move to 3.
    StoreChapter();
    const int index = m_chapterIndex + 1;
    m_texts.insert(index, QString());
    m_titles.insert(index, QString());
    NoteChange();
    Document().SetModifiedFlag();
    // The pictures of the chapters from here on move along with their chapters.
    for (const auto& item : Document().Items()) {
        if (item->textTarget == Kind() && item->index >= index)
            ++item->index;
    }
    LoadChapter(index);
}

void CPreface::OnDeleteChapter()
{
    if (ChapterCount() <= 1)
        return;
    // The editor is emptied without storing, since the chapter's text is about to be dropped.
    ReleaseDocument();
    LoadText(QString());
    RichEdit().document()->clearUndoRedoStacks();
    CVelmaroDoc& doc = Document();
    // The chapter's pictures go with it; those of the later chapters move back with theirs.
    std::vector<CVelmaroCntrItem*> gone;
    for (const auto& item : doc.Items()) {
        if (item->textTarget != Kind())
            continue;
        if (item->index == m_chapterIndex)
            gone.push_back(item.get());
        else if (item->index > m_chapterIndex)
            --item->index;
    }
    // Deleting waits until the walk over the items is done, because it may change the list being
    // walked.
    for (CVelmaroCntrItem* item : gone)
        doc.DeleteItem(item);
    m_texts.erase(m_chapterIndex);
    m_titles.erase(m_chapterIndex);
    NoteChange();
    doc.SetModifiedFlag();
    // The following chapter takes the deleted one's index. When the last of three goes, index 2 is
    // past the end and min(2, 1) shows chapter 1.
    LoadChapter(std::min(m_chapterIndex, ChapterCount() - 1));
}
