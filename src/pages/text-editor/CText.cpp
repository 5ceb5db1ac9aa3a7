// The text editor's window: its set-up over the printed page, the text loaded and handed to the
// document, the check boxes, and closing, which stores the text.
#include "pages/text-editor/CText.h"

#include "dialogs/page-layout/FontChooser.h"
#include "model/sections/Piece.h"
#include "model/document/TextTarget.h"
#include "model/document/VelmaroDoc.h"
#include "pages/content/PageTextDocument.h"
#include "pages/content/TextItems.h"
#include "pages/text-editor/FormatBarColours.h"
#include "pages/text-editor/ObjectLinks.h"
#include "pages/text-editor/TextEditorHost.h"
#include "pages/text-editor/TextEditorStrings.h"
#include "platform/files/Exceptions.h"
#include "platform/services/MessageService.h"
#include "platform/services/ReportedCall.h"
#include "platform/gui/desktop/ScreenFit.h"
#include "platform/gui/device-context/InformationContext.h"
#include "platform/gui/rich-text/RtfDocument.h"
#include "platform/gui/rich-text/TextObjects.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QSizeGrip>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <utility>

namespace {

// The rich edit stands this far below the ruler, pixels.
constexpr int kRichEditGap = 3;
// The rich edit may be made as low as this when the editor is made lower.
constexpr int kMinRichEditHeight = 20;
// The ruler's border under its strip is one and a half times its own.
constexpr std::pair<int, int> kRulerBottomScale{3, 2};

// The document's text face when it shows, else "Times New Roman" (which shows as a face of the
// same measures where it is not installed), else the system's serif.
RichTextFormats::FontFace DefaultFace(const DocumentFont& font)
{
    if (FontChooser::Shows(font.faceName))
        return {font.faceName.left(DocumentFont::kFaceNameBytes - 1), font.charSet, 0};
    if (FontChooser::Shows(CText::kFallbackFace))
        return {CText::kFallbackFace, RichTextFormats::kAnsiCharset, 0};
    QFont serif;
    serif.setStyleHint(QFont::Serif);
    return {serif.defaultFamily(), RichTextFormats::kAnsiCharset, 0};
}

} // namespace

const QString CText::kFallbackFace = QStringLiteral("Times New Roman");

CText::CText(TextEditorHost& host, const QString& title, int kind, QString& ownerText)
    : CText(Form::SingleText, host, title, kind, ownerText)
{}

CText::CText(Form form, TextEditorHost& host, const QString& title, int kind, QString& ownerText)
    : QDialog(host.Window()),
      m_host(host),
      m_ownerText(ownerText),
      m_kind(kind),
      m_form(form),
      m_title(title),
      m_viewSection(host.CurrentSectionIndex()),
      m_workingText(ownerText),
      m_richEdit(new RichEditControl(*this, this)),
      m_layout(new QVBoxLayout(this)),
      m_bottom(new QVBoxLayout)
{
    setObjectName(QStringLiteral("TextEditor"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(form == Form::SingleText ? Qt::WindowModal : Qt::NonModal);
    RegisterFormatCommands();
    RegisterObjectCommands();
    m_links = ObjectLinks::For(host.Document());
    connect(m_links.get(), &ObjectLinks::ItemChanged, this,
            [this](quint64 itemId) { RunReported([&] { OnItemChanged(itemId); }); });
}

CText::~CText()
{
    // The rich edit, a child, goes after the editor: it tells the editor of nothing meanwhile.
    m_richEdit->disconnect(this);
    m_richEdit->document()->disconnect(this);
    ReleaseDocument();
    // The bottom row joins the editor's layout at set-up; an editor whose set-up never got there
    // still owns it.
    if (!m_bottom->parent())
        delete m_bottom;
}

CVelmaroDoc& CText::Document() { return m_host.Document(); }

int CText::EditorIndex() const
{
    if (IsChapterBound(m_kind))
        return m_chapterIndex;
    return m_kind == TextTargetSectionEnd || m_kind == TextTargetSectionBeginning ? m_viewSection : -1;
}

int CText::SectionIndex() const { return IsChapterBound(m_kind) ? m_viewSection : EditorIndex(); }

// ---- Set-up ----

bool CText::Create()
{
    bool ready = false;
    try {
        ready = OnInitDialog();
    } catch (const VelmaroException&) {
        ready = false;
    } catch (const std::exception&) {
        ready = false;
    }
    if (!ready) {
        Fail();
        return false;
    }
    show();
    return true;
}

void CText::Fail()
{
    m_closed = true;
    ReleaseDocument();
    ShowMessage(IDS_COMMAND_FAILED, MessageButtons::Ok, MessageIcon::Error);
    m_host.TextEditorFailed();
    deleteLater();
}

bool CText::OnInitDialog()
{
    setWindowTitle(m_title);
    m_formatBar = CreateFormatBar();
    m_ruler = m_formatBar ? CreateRuler() : nullptr;
    if (!m_formatBar || !m_ruler)
        return false;
    InformationContext* printer = m_host.PrinterInformationContext();
    if (!printer)
        return false;
    const CVelmaroDoc& doc = Document();
    const std::optional<TextEditorPage> page = TextEditorPageOf(printer->Device(), doc.leftMargin, doc.rightMargin);
    if (!page)
        return false;
    m_page = *page;
    m_screenPage = OnScreen(m_page, m_richEdit->logicalDpiX());
    BuildWindow();
    ApplyGeometry();
    MakeDefaultFormat();
    LoadText(m_workingText);
    HandTextToDocument();
    ReinsertObjects();
    m_richEdit->document()->clearUndoRedoStacks();
    m_richEdit->document()->setModified(false);
    connect(m_richEdit->document(), &QTextDocument::contentsChange, this,
            [this](int position, int removed, int added) { OnContentsChange(position, removed, added); });
    connect(m_richEdit, &QTextEdit::cursorPositionChanged, this, [this] { RunReported([&] { OnSelChange(); }); });
    connect(m_richEdit, &QTextEdit::selectionChanged, this, [this] { RunReported([&] { OnSelChange(); }); });
    connect(m_richEdit, &QTextEdit::currentCharFormatChanged, this, [this] { m_selectionFormats.reset(); });
    m_formatBar->SetDocumentColours(
        [this] { return TextColours(*m_richEdit->document(), kFormatBarColourColumns); });

    CaretToStart();
    return true;
}

void CText::CaretToStart()
{
    m_richEdit->setTextCursor(QTextCursor(m_richEdit->document()));
    if (m_richEdit->document()->isEmpty())
        m_richEdit->setCurrentCharFormat(m_defaultFormat);
    OnSelChange();
    m_formatBar->UpdateCommandStates();
}

CFormatBar* CText::CreateFormatBar() { return new CFormatBar(*this, this); }

CRulerBar* CText::CreateRuler() { return new CRulerBar(*m_richEdit, this); }

void CText::BuildWindow()
{
    m_layout->setSpacing(0);
    m_layout->addWidget(m_formatBar);
    m_layout->addWidget(m_ruler);
    m_layout->addSpacing(kRichEditGap);
    m_layout->addWidget(m_richEdit, 1);
    CVelmaroDoc& doc = Document();
    QCheckBox* check = nullptr;
    if (m_kind == TextTargetCoverPage) {
        check = new QCheckBox(tr("Add a &blank page after the cover page"), this);
        check->setProperty("controlId", kBlankPageAfterCoverId);
        check->setChecked(doc.blankPageAfterCover != 0);
        connect(check, &QCheckBox::toggled, this,
                [this](bool checked) { RunReported([&] { OnBlankPageAfterCover(checked); }); });
    } else if (m_kind == TextTargetSectionBeginning) {
        check = new QCheckBox(tr("Add a &page break after the text"), this);
        check->setProperty("controlId", kPageBreakAfterTextId);
        check->setChecked(doc.GetSection(m_viewSection).breakAfterBeginningText != 0);
        connect(check, &QCheckBox::toggled, this,
                [this](bool checked) { RunReported([&] { OnPageBreakAfterText(checked); }); });
    }
    if (check)
        m_bottom->addWidget(check);
    m_layout->addLayout(m_bottom);
    if (m_form == Form::SingleText) {
        m_layout->addWidget(new QSizeGrip(this), 0, Qt::AlignBottom | Qt::AlignRight);
    }
}

void CText::ApplyGeometry()
{
    const QFontMetrics metrics = fontMetrics();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_richEdit);
    const TextEditorRect rect = RichEditRect(m_kind, m_screenPage, metrics, scrollBar);
    m_layout->setContentsMargins(rect.left, 0, rect.left, 0);

    m_richEdit->SetLineWidth(m_screenPage.lineWidth);
    m_richEdit->SetPageMargins(m_screenPage.left, m_screenPage.right);
    m_richEdit->setAutoFillBackground(true);
    QPalette palette = m_richEdit->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Window, Qt::white);
    m_richEdit->setPalette(palette);
    if (m_kind != TextTargetContentsHeader)
        m_richEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Where the screen leaves less room than the page's width, the text scrolls sideways.
    m_richEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_richEdit->setMinimumWidth(0);
    m_richEdit->setMaximumWidth(rect.width);
    m_richEdit->setMinimumHeight(rect.height);

    // As wide as the page's text, or as the controls below it where they need more (as they may at
    // a large font or in a language of longer words); never wider.
    const int width = std::max(2 * rect.left + rect.width, m_layout->minimumSize().width());
    m_widthScale = float(width) / float(TemplateWidth(metrics));
    setMaximumWidth(width);
    setMinimumWidth(m_layout->minimumSize().width());
    adjustSize();
    m_richEdit->setMinimumHeight(kMinRichEditHeight);
    setMinimumHeight(kMinEditorHeight);
    resize(width, height());
    FitOnScreen(false);

    const TextEditorRulerPage ruler = RulerPageOf(m_screenPage, m_ruler->PixelsPerInch());
    m_ruler->SetPage(ruler.width, ruler.left, ruler.right);
    m_ruler->SetBottomBorder(CRulerBar::kBottomBorder * kRulerBottomScale.first / kRulerBottomScale.second);
}

void CText::FitOnScreen(bool placed)
{
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* shownOn = placed || !owner ? screen() : owner->screen();
    if (!shownOn)
        return;
    // The window system frames the editor as it frames the window the editor stands over, until
    // the editor's own frame is known.
    const QMargins frame = FrameMarginsOf(*this);
    const QRect fitted = FitToScreen(QRect(frameGeometry().topLeft(), size().grownBy(frame)),
                                     minimumSize().grownBy(frame), shownOn->availableGeometry());
    resize(fitted.size().shrunkBy(frame));
    // Before it is shown the editor is placed over its window when it shows.
    if (placed)
        move(fitted.topLeft());
}

void CText::MakeDefaultFormat()
{
    const DocumentFont& font = Document().lyricsFont;
    const RichTextFormats::FontFace face = DefaultFace(font);
    m_defaultFormat = FontFaceFormat(face.family, face.charset, face.pitchAndFamily, font.size);
}

void CText::LoadText(const QString& text)
{
    QTextDocument& document = *m_richEdit->document();
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    ReadStoredText(document, text, m_defaultFormat);
    document.setDocumentMargin(0);
    document.setUndoRedoEnabled(undo);
}

void CText::HandTextToDocument()
{
    CVelmaroDoc& doc = Document();
    doc.SetTextTarget(m_kind);
    doc.SetEditedText(this);
    doc.itemsNeedSync = 0;
    m_handedToDocument = true;
}

void CText::ReleaseDocument()
{
    if (!std::exchange(m_handedToDocument, false))
        return;
    Document().SetEditedText(nullptr);
}

void CText::ReinsertObjects()
{
    CVelmaroDoc& doc = Document();
    QTextDocument& document = *m_richEdit->document();
    const int index = EditorIndex();
    for (const auto& item : doc.GetItems()) {
        if (!BelongsToText(*item, m_kind, index))
            continue;
        m_objectData.insert(item->Id(), item->ObjectData());
        PlaceTextItem(document, *item);
    }
    doc.itemsNeedSync = 0;
}

void CText::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FitOnScreen(true);
    m_richEdit->setFocus();
}

// ---- The text as the document sees it ----

void CText::OnContentsChange(int position, int removed, int added)
{
    m_selectionFormats.reset();
    // An object may have left the text, or entered it.
    bool objects = removed > 0;
    const QTextDocument& document = *m_richEdit->document();
    for (int i = position; !objects && i < position + added; ++i)
        objects = document.characterAt(i) == QChar::ObjectReplacementCharacter;
    if (objects && m_handedToDocument)
        Document().itemsNeedSync = 1;
}

int CText::ObjectCount() const
{
    m_objectPositions.clear();
    for (const TextObjects::PlacedItem& placed : TextObjects::PlacedItems(*m_richEdit->document()))
        m_objectPositions.push_back(placed.position);
    return int(m_objectPositions.size());
}

std::optional<EditedText::Object> CText::GetObject(int i) const
{
    if (i < 0 || i >= int(m_objectPositions.size()))
        return std::nullopt;
    QTextCursor cursor(m_richEdit->document());
    cursor.setPosition(m_objectPositions[size_t(i)] + 1);
    const QTextCharFormat format = cursor.charFormat();
    const quint64 id = TextObjects::ItemId(format);
    if (id == 0)
        return std::nullopt;
    const QSize hundredths = TextObjects::HundredthsFromTwips(TextObjects::SizeInTwips(format));
    Object object;
    object.itemId = id;
    object.objectData = ObjectDataOf(id);
    object.position = m_objectPositions[size_t(i)];
    object.width = hundredths.width();
    object.height = hundredths.height();
    return object;
}

void CText::BindObject(int i, quint64 itemId)
{
    if (i < 0 || i >= int(m_objectPositions.size()))
        return;
    const int position = m_objectPositions[size_t(i)];
    QTextCursor cursor(m_richEdit->document());
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    QTextCharFormat format = cursor.charFormat();
    m_objectData.insert(itemId, ObjectDataOf(TextObjects::ItemId(format)));
    TextObjects::SetItemId(format, itemId);
    cursor.setCharFormat(format);
}

QByteArray CText::ObjectDataOf(quint64 itemId) const
{
    if (const CVelmaroCntrItem* item = m_host.Document().LookupItem(itemId))
        return item->ObjectData();
    return m_objectData.value(itemId);
}

// ---- Check boxes ----

void CText::OnBlankPageAfterCover(bool checked)
{
    Document().blankPageAfterCover = checked ? 1 : 0;
    NoteChange();
}

void CText::OnPageBreakAfterText(bool checked)
{
    CVelmaroDoc& doc = Document();
    if (m_viewSection >= 0 && m_viewSection <= doc.GetLastSectionIndex())
        doc.GetSection(m_viewSection).breakAfterBeginningText = checked ? 1 : 0;
    NoteChange();
}

// ---- Closing ----

void CText::reject() { close(); }

void CText::CloseNow()
{
    m_closingNow = true;
    close();
}

void CText::closeEvent(QCloseEvent* event)
{
    if (!m_closed && !m_closingNow && !CanClose()) {
        event->ignore();
        return;
    }
    event->accept();
    if (std::exchange(m_closed, true))
        return;
    RunReported([&] { OnClose(); });
    ReleaseDocument();
    m_host.TextEditorClosed(m_viewSection);
}

QString CText::SaveText() const
{
    const QTextDocument& document = *m_richEdit->document();
    return document.isEmpty() ? QString() : RtfDocument::Write(document);
}

bool CText::TextChanged() const { return m_richEdit->document()->isModified(); }

bool CText::StoreChanges()
{
    CVelmaroDoc& doc = Document();
    const bool textChanged = TextChanged();
    // Objects came or went since the items last followed the text: an Undo may have brought the
    // text back as it was, but not its items.
    if (!textChanged && doc.itemsNeedSync == 0)
        return false;
    if (textChanged) {
        m_workingText = SaveText();
        StoreText(m_workingText);
    }
    NoteChange();
    // The items follow the objects where the text leaves them; objects new to it become its items.
    doc.itemsNeedSync = 1;
    doc.GetItems();
    TieNewItems();
    return true;
}

void CText::OnClose()
{
    // A text left as it was stays as it is stored, byte for byte, and the document unmodified.
    StoreChanges();
    m_richEdit->document()->clearUndoRedoStacks();
    ReleaseDocument();
    if (m_changed)
        Document().SetModifiedFlag();
}

void CText::StoreText(const QString& text) { m_ownerText = text; }

void CText::TieNewItems()
{
    const int index = EditorIndex();
    for (const auto& item : Document().GetItems()) {
        if (item->textTarget != 0)
            continue;
        item->textTarget = quint8(m_kind);
        item->index = index;
    }
}
