// What a text editor asks of the edit view that opened it: the document, the view's printer
// information context, its current section, and what the view does when the editor closes. The
// view implements it (src/view/ViewTextHost); the pages' tests install a fake.
#pragma once

class CVelmaroDoc;
class InformationContext;
class QWidget;

class TextEditorHost {
public:
    virtual ~TextEditorHost() = default;

    virtual CVelmaroDoc& Document() = 0;
    // The window the editor stands over, its parent.
    virtual QWidget* Window() = 0;
    // The printer information context the pages are laid out on, made when there is none yet;
    // nullptr when none can be made.
    virtual InformationContext* PrinterInformationContext() = 0;
    // The view's current section.
    virtual int CurrentSectionIndex() const = 0;
    // The editor has stored its text and closes: the view forgets it as its open editor, takes the
    // keyboard back and, in page editing mode, lays the pages out again and shows the first page
    // of `section`.
    virtual void TextEditorClosed(int section) = 0;
    // The editor could not be set up and closes without storing anything.
    virtual void TextEditorFailed() = 0;
};
