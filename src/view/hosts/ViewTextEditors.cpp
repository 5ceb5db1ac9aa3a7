// The view's text editors: the commands that open the cover page, the texts of a section, the
// preface, the postscript and the table of contents, the one editor open at a time, and what the
// view does when it closes.
#include "view/CVelmaroView.h"

#include "dialogs/base/CommandIds.h"
#include "model/sections/Piece.h"
#include "model/document/TextTarget.h"
#include "model/document/VelmaroDoc.h"
#include "pages/text-editor/CPreface.h"
#include "pages/text-editor/CText.h"
#include "pages/text-editor/CToc.h"
#include "pages/text-editor/TextEditorStrings.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/desktop/WaitCursor.h"
#include "view/hosts/ViewTextHost.h"

#include <utility>

void CVelmaroView::RegisterTextEditorHandlers()
{
    OnCommand(ID_EDIT_COVER_PAGE, [this] { OnEditCoverPage(); });
    OnUpdate(ID_EDIT_COVER_PAGE, [this](CommandUpdate& u) { u.Enable(IsEditable()); });
    // An embedded document's section texts open while it plays; one editor at a time all the same.
    OnCommand(ID_EDIT_TEXT_AT_BEGINNING, [this] { OnEditTextAtBeginning(); });
    OnUpdate(ID_EDIT_TEXT_AT_BEGINNING, [this](CommandUpdate& u) { u.Enable(CanEdit()); });
    OnCommand(ID_EDIT_TEXT_AT_END, [this] { OnEditTextAtEnd(); });
    OnUpdate(ID_EDIT_TEXT_AT_END, [this](CommandUpdate& u) { u.Enable(CanEdit()); });
    // The preface and the postscript open as the section texts do.
    OnCommand(ID_EDIT_PREFACE, [this] { OnEditPreface(); });
    OnUpdate(ID_EDIT_PREFACE, [this](CommandUpdate& u) { u.Enable(CanEdit()); });
    OnCommand(ID_EDIT_POSTSCRIPT, [this] { OnEditPostscript(); });
    OnUpdate(ID_EDIT_POSTSCRIPT, [this](CommandUpdate& u) { u.Enable(CanEdit()); });
    OnCommand(ID_EDIT_TABLE_OF_CONTENTS, [this] { OnEditTableOfContents(); });
    // The contents are printed only on numbered pages.
    OnUpdate(ID_EDIT_TABLE_OF_CONTENTS,
             [this](CommandUpdate& u) { u.Enable(IsEditable() && Document->firstPageNumber >= 1); });
}

ViewTextHost& CVelmaroView::TextHost() { return *m_textHost; }

QString CVelmaroView::TextEditorTitle(int suffixId) const
{
    // The document window's title: the nearest window around the view that has one.
    QString title;
    for (const QWidget* w = parentWidget(); w && title.isEmpty(); w = w->parentWidget())
        title = w->windowTitle();
    return title + LoadString(suffixId);
}

bool CVelmaroView::OpenTextEditor(CText* editor)
{
    if (!editor)
        return false;
    if (TextEditorWindow) {
        delete editor;
        return false;
    }
    // All the editor writes into the document is one undo step, taken before it opens.
    const UndoSave save = TakeUndoSnapshot(UndoMode::WholeDocument, false, EditCaret.Section, EditCaret.Measure);
    if (!save) {
        delete editor;
        return false;
    }
    m_textEditorStep = save.token;
    const WaitCursor wait;
    TextEditorWindow = editor;
    TextEditorOpen = 1;
    return editor->Create();
}

void CVelmaroView::EndTextEditorStep(bool opened)
{
    const UndoToken step = std::exchange(m_textEditorStep, {});
    if (!opened) {
        DropUndoState(step);
        return;
    }
    EndHeldUndoStep(step);
}

bool CVelmaroView::CloseTextEditor()
{
    if (TextEditorWindow)
        TextEditorWindow->close();
    return TextEditorWindow.isNull();
}

void CVelmaroView::OnEditCoverPage()
{
    if (!Document)
        return;
    OpenTextEditor(
        new CText(TextHost(), TextEditorTitle(IDS_TITLE_COVER_PAGE), TextTargetCoverPage, Document->coverText));
}

void CVelmaroView::OnEditTextAtBeginning()
{
    if (!CurrentSection)
        return;
    OpenTextEditor(new CText(TextHost(), TextEditorTitle(IDS_TITLE_TEXT_AT_BEGINNING), TextTargetSectionBeginning,
                             CurrentSection->textAtBeginning));
}

void CVelmaroView::OnEditTextAtEnd()
{
    if (!CurrentSection)
        return;
    OpenTextEditor(
        new CText(TextHost(), TextEditorTitle(IDS_TITLE_TEXT_AT_END), TextTargetSectionEnd, CurrentSection->textAtEnd));
}

void CVelmaroView::OnEditPreface()
{
    if (!Document)
        return;
    OpenTextEditor(new CPreface(TextHost(), TextEditorTitle(IDS_TITLE_PREFACE), TextTargetPrefaceChapter,
                                Document->prefaceChapters, Document->prefaceTitles));
}

void CVelmaroView::OnEditPostscript()
{
    if (!Document)
        return;
    OpenTextEditor(new CPreface(TextHost(), TextEditorTitle(IDS_TITLE_POSTSCRIPT), TextTargetPostscriptChapter,
                                Document->postscriptChapters, Document->postscriptTitles));
}

void CVelmaroView::OnEditTableOfContents()
{
    if (!Document)
        return;
    OpenTextEditor(new CToc(TextHost(), TextEditorTitle(IDS_TITLE_CONTENTS)));
}

void CVelmaroView::OnTextEditorClosed(int section)
{
    if (PageMode && Document && CurrentSection) {
        // The pages are laid out again with the new text, and the edited section's first page
        // shows with the caret on its first measure.
        if (section >= 0 && section <= Document->GetLastSectionIndex() && section != EditCaret.Section) {
            GoToSection(section, 1, 1);
        } else {
            EditCaret.Measure = 0;
            EditCaret.Column = 0;
            SelectCaretBar();
            ShowSectionPage(1, 1);
        }
        viewport()->update();
    }
    setFocus();
}
