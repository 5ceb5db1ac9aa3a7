// The text editor window: the cover page, or the text at the beginning or the end of a section,
// edited as rich text whose lines wrap as on the printed page, with the format bar above a ruler,
// pictures in the text and the text format commands. The chapter and contents editors derive from
// it. The editor stores its text into the document when it closes and then deletes itself.
#pragma once

#include "model/document/EditedText.h"
#include "pages/text-editor/CFormatBar.h"
#include "pages/text-editor/CRulerBar.h"
#include "pages/text-editor/RichEditControl.h"
#include "pages/text-editor/TextClipboard.h"
#include "pages/text-editor/TextEditorGeometry.h"
#include "pages/text-editor/TextSelectionFormat.h"
#include "platform/services/CommandTarget.h"
#include "platform/gui/rich-text/ObjectPicture.h"
#include "platform/gui/rich-text/PictureFiles.h"
#include "platform/gui/rich-text/RichTextFormats.h"

#include <QDialog>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class CVelmaroCntrItem;
class CVelmaroDoc;
class ObjectLinks;
class QMenu;
class QVBoxLayout;
class TextEditorHost;

class CText : public QDialog, public CommandTarget, public EditedText, protected RichEditCallback {
    Q_OBJECT
public:
    // The single-text form (cover page, section texts) keeps the main window disabled while it
    // is open; the template form (chapters, contents) does not.
    enum class Form { SingleText, Template };

    static constexpr int kBlankPageAfterCoverId = 1077;
    static constexpr int kPageBreakAfterTextId = 1078;

    // The editor of a text of the document (`ownerText`, which must outlive the editor) of a kind
    // (TextTarget) with a title, over the host's view; its window is made by Create.
    CText(TextEditorHost& host, const QString& title, int kind, QString& ownerText);
    CText(Form form, TextEditorHost& host, const QString& title, int kind, QString& ownerText);
    ~CText() override;

    // Sets the editor up (OnInitDialog) and shows it. False, after "Command failed.", when it
    // cannot be set up: it then closes at once, stores nothing, tells the host and deletes itself.
    bool Create();
    // Closes the editor even when it would rather stay open (its view goes): what it cannot store
    // it leaves as it was.
    void CloseNow();

    // The default text when the document's text font is not installed, before the system's serif.
    static const QString kFallbackFace;

    int Kind() const { return m_kind; }
    // The index that ties the objects to the text: the section for the section texts, the chapter
    // shown for the chapters, -1 for the others.
    int EditorIndex() const;
    RichEditControl& RichEdit() { return *m_richEdit; }
    CFormatBar& FormatBar() { return *m_formatBar; }
    CRulerBar& Ruler() { return *m_ruler; }
    // How much wider than its template the editor was made.
    float WidthScale() const { return m_widthScale; }
    // The page the lines follow, on the printer and on the screen.
    const TextEditorPage& Page() const { return m_page; }
    const TextEditorScreenPage& ScreenPage() const { return m_screenPage; }
    // The format of a text loaded as plain text, and of typing into an empty text.
    const QTextCharFormat& DefaultFormat() const { return m_defaultFormat; }

    // The format bar follows the selection.
    void OnSelChange();
    // The object context menu for the selection; the caller owns it.
    QMenu* MakeContextMenu();

    // ---- The text as the document sees it while it is open (EditedText) ----
    quint8 TextTarget() const override { return quint8(m_kind); }
    int SectionIndex() const override;
    int ChapterIndex() const override { return m_chapterIndex; }
    int ObjectCount() const override;
    std::optional<Object> GetObject(int i) const override;
    void BindObject(int i, quint64 itemId) override;

protected:
    // The set-up steps; false stops the set-up (see Create).
    virtual bool OnInitDialog();
    // The bar and the ruler in their places; nullptr when they cannot be made.
    virtual CFormatBar* CreateFormatBar();
    virtual CRulerBar* CreateRuler();
    // Whether the editor may close now; false keeps it open (CloseNow closes it all the same).
    virtual bool CanClose() { return true; }
    // Closing: a changed text reaches the document, the items of the text follow it; an editor
    // closed without a change leaves the document as it was.
    virtual void OnClose();
    // Stores the working text into the document's text.
    virtual void StoreText(const QString& text);
    // Whether the text shown was changed since it was loaded.
    virtual bool TextChanged() const;
    // Stores the text shown when it changed, and the document's items follow its objects when they
    // came or went; false when neither happened.
    bool StoreChanges();
    // The editor changed the document (its text, a check box, a setting), which closing marks
    // modified.
    void NoteChange() { m_changed = true; }

    // The rich edit's text as it is stored: RTF with a placeholder for each object, or empty.
    QString SaveText() const;
    // Loads a stored text, RTF or plain, into the rich edit in place of its text.
    void LoadText(const QString& text);
    // The document's items of the text shown take the places of their placeholders.
    void ReinsertObjects();
    // While the text is handed to the document, its items follow the objects in the rich edit.
    void HandTextToDocument();
    void ReleaseDocument();
    // Items of the document without a text take this editor's.
    void TieNewItems();
    // The caret to the start, the bar and the ruler following it.
    void CaretToStart();
    // The controls of a derived editor go below the text.
    QVBoxLayout& BottomLayout() { return *m_bottom; }
    // The text the set-up loads, in place of the owner text.
    void SetWorkingText(const QString& text) { m_workingText = text; }

    CVelmaroDoc& Document();

    // The chapter shown by a chapter editor.
    int m_chapterIndex = 0;

    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void showEvent(QShowEvent* event) override;

    // ---- The rich edit's callback ----
    bool CanPaste(const QMimeData& data) const override;
    void Paste(const QMimeData& data) override;
    QMimeData* ClipboardData(const QTextCursor& selection) const override;
    void ShowContextMenu(const QPoint& globalPosition) override;
    void RunKeyCommand(int command) override;
    // A picture opens in the desktop's program for it, any other object in Object Properties.
    void OpenObject() override;

private:
    // Set-up.
    void BuildWindow();
    void ApplyGeometry();
    // The editor, frame and all, made to fit its screen's available area, and once placed (shown)
    // moved into it.
    void FitOnScreen(bool placed);
    void MakeDefaultFormat();
    void Fail();
    void OnContentsChange(int position, int removed, int added);
    void OnBlankPageAfterCover(bool checked);
    void OnPageBreakAfterText(bool checked);

    // ---- Format commands (TextFormatCommands.cpp) ----
    void RegisterFormatCommands();
    // The selection's formats as the update handlers read them, read once per selection.
    const SelectionFormat& SelectionFormats() const;
    void ToggleBold();
    void ToggleItalic();
    void ApplyUnderline(RichTextFormats::Underline kind);
    void ApplyVertical(QTextCharFormat::VerticalAlignment vertical);
    void ApplyColour(int command);
    void OnFontName();
    void OnFontSize();
    void ApplyAlignment(Qt::Alignment alignment);
    void ApplyLineSpacing(int command);
    void ApplyList(RichTextFormats::NumberingKind kind);
    void ApplyPunctuation(RichTextFormats::NumberingStyle style);
    void OnUndo();
    // The bar follows at once.
    void RefreshBar();

    // ---- Objects (TextEditorObjects.cpp) ----
    void RegisterObjectCommands();
    void OnEditPasteSpecial();
    void OnInsertObject();
    void OnObjectProperties();
    // Opens the selected picture in the desktop's program for its type.
    void OnEditObject();
    // An item's picture changed outside the editor: its object in the text shows it anew.
    void OnItemChanged(quint64 itemId);
    // The item of the object selected alone, or nullptr.
    CVelmaroCntrItem* GetSelectedItem();
    // How a new object leaves the selection: on the object (Insert Object), or after it (a paste,
    // so that the next paste adds to it).
    enum class AfterInsert { SelectObject, CaretAfter };
    // Puts an item's object in place of the selection.
    void InsertItem(CVelmaroCntrItem& item, const ObjectPicture& picture, AfterInsert after);
    // A new item of this text holding a picture made from a file or data (linked or embedded, as
    // its content or its icon); after a message when it could not be made, nothing.
    void InsertPictureObject(const std::optional<PictureFiles::Picture>& picture, bool asIcon, AfterInsert after);
    void PasteObjects(const QMimeData& data);
    void PasteRtf(const QString& rtf);
    void PastePictureFiles(const QMimeData& data);
    QByteArray ObjectDataOf(quint64 itemId) const;
    static void ReportObjectFailure();

    TextEditorHost& m_host;
    QString& m_ownerText;
    int m_kind;
    Form m_form;
    QString m_title;
    int m_viewSection;
    QString m_workingText;
    RichEditControl* m_richEdit;
    CFormatBar* m_formatBar = nullptr;
    CRulerBar* m_ruler = nullptr;
    QVBoxLayout* m_layout;
    QVBoxLayout* m_bottom;
    float m_widthScale = 1.0f;
    TextEditorPage m_page;
    TextEditorScreenPage m_screenPage;
    QTextCharFormat m_defaultFormat;
    // What Paste Special chose for the paste under way.
    std::optional<TextClipboard::PasteKind> m_pasteKind;
    // The text is handed to the document (EditedText) from the set-up to the close.
    bool m_handedToDocument = false;
    bool m_closed = false;
    bool m_closingNow = false;
    bool m_changed = false;
    mutable std::optional<SelectionFormat> m_selectionFormats;
    // The stored data of every object that was in the text, so that an object brought back by Undo
    // after its item went gets an item again.
    QHash<quint64, QByteArray> m_objectData;
    // The document's linked pictures and the pictures opened for editing elsewhere.
    std::shared_ptr<ObjectLinks> m_links;
    mutable std::vector<int> m_objectPositions;
};
