/*
 * Edits a working copy of the document's contents settings beside the header text that CText
 * handles. The constructor copies the settings, OnInitDialog loads them into the controls, and the
 * click handlers read the boxes back before they adjust anything that depends on them. CanClose
 * checks the entry size, then OnClose writes the settings to the document and lets CText finish
 * with the header. Because a disabled control may show something other than the setting held, the
 * order of reading, filling and disabling matters throughout.
 */
#include "pages/text-editor/CToc.h"

#include "dialogs/base/ContextHelp.h"
#include "dialogs/base/DataExchange.h"
#include "dialogs/base/DialogControls.h"
#include "model/document/TextTarget.h"
#include "model/document/VelmaroCntrItem.h"
#include "pages/text-editor/TextEditorHost.h"
#include "platform/services/ReportedCall.h"
#include "render/layout/PageUnits.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {
// The size box is wide enough for this many characters.
constexpr int kSizeCharacters = 6;
} // namespace

// The settings are copied, so the document's own stay untouched until OnClose. The control
// pointers have no value until BuildControls has run.
CToc::CToc(TextEditorHost& host, const QString& title)
    : CText(Form::Template, host, title, TextTargetContentsHeader, host.Document().contentsHeader),
      m_settings(host.Document().toc)
{
    setObjectName(QStringLiteral("ContentsEditor"));
    BuildControls();
}

void CToc::BuildControls()
{
    m_headerLabel = MakeLabel(*this, tr("Header of the Table of Contents"), &RichEdit());
    SetControlId(*m_headerLabel, kHeaderLabelId);
    auto* frame = new QFrame(this);
    SetControlId(*frame, kFrameId);
    frame->setFrameShape(QFrame::StyledPanel);
    m_size = MakeEdit(*frame, kSizeId);
    m_size->setMaximumWidth(kSizeCharacters * fontMetrics().averageCharWidth());
    m_sizeLabel = MakeLabel(*frame, tr("Table entry font size (pt)"), m_size);
    SetControlId(*m_sizeLabel, kSizeLabelId);
    m_generate = MakeCheckBox(*frame, kGenerateId, tr("&Generate Table of Contents"));
    m_subtitle = MakeCheckBox(*frame, kSubtitleId, tr("Include section &subtitle"));
    m_atEnd = MakeCheckBox(*frame, kAtEndId, tr("Table of Contents at &end"));
    m_numbered = MakeCheckBox(*frame, kNumberedId, tr("&Numbered entries"));
    m_twoColumns = MakeCheckBox(*frame, kTwoColumnsId, tr("Print in &two columns"));
    m_blankPage = MakeCheckBox(*frame, kBlankPageId, tr("Add a &blank page after TOC"));
    m_dotted = MakeCheckBox(*frame, kDottedId, tr("&Dotted leading lines"));
    m_solid = MakeCheckBox(*frame, kSolidId, tr("S&olid leading lines"));

    // Four columns spread over the editor's width: generating and the size, subtitle and place,
    // numbering and columns, the leading lines.
    auto* grid = new QGridLayout(frame);
    // This layout starts without a parent; addLayout below hands it to the grid, which then owns
    // it.
    auto* size = new QHBoxLayout;
    size->addWidget(m_sizeLabel);
    size->addWidget(m_size);
    size->addStretch();
    grid->addWidget(m_generate, 0, 0);
    grid->addLayout(size, 1, 0);
    grid->addWidget(m_blankPage, 2, 0);
    grid->addWidget(m_subtitle, 0, 1);
    grid->addWidget(m_atEnd, 1, 1);
    grid->addWidget(m_numbered, 0, 2);
    grid->addWidget(m_twoColumns, 1, 2);
    grid->addWidget(m_dotted, 0, 3);
    grid->addWidget(m_solid, 1, 3);
    // The column count is known only once the widgets are in, so the equal stretch is set last.
    for (int column = 0; column < grid->columnCount(); ++column)
        grid->setColumnStretch(column, 1);
    BottomLayout().addWidget(m_headerLabel);
    BottomLayout().addWidget(frame);

    // The handlers hang on clicked, which Qt sends for the user's clicks but not for setChecked.
    // FillControls can therefore load every box without running OnGenerate or OnAtEnd.
    connect(m_generate, &QCheckBox::clicked, this, [this] { RunReported([&] { OnGenerate(); }); });
    connect(m_atEnd, &QCheckBox::clicked, this, [this] { RunReported([&] { OnAtEnd(); }); });
    connect(m_dotted, &QCheckBox::clicked, this, [this] { OnLeadingLine(m_dotted, m_solid); });
    connect(m_solid, &QCheckBox::clicked, this, [this] { OnLeadingLine(m_solid, m_dotted); });
    new ContextHelp(*this, {kGenerateId, kSizeId, kBlankPageId, kDottedId, kSolidId, kNumberedId, kTwoColumnsId,
                            kSubtitleId, kAtEndId});
}

bool CToc::OnInitDialog()
{
    // Without a table the header shows empty; the stored one stays aside until closing.
    if (!m_settings.generate) {
        m_keptHeader = Document().contentsHeader;
        // The working text is emptied before the base class sets the editor up, while the
        // document's header stays as it is.
        SetWorkingText(QString());
    }
    if (!CText::OnInitDialog())
        return false;
    FillControls();
    if (!m_settings.generate) {
        ReleaseDocument();
        RichEdit().setEnabled(false);
        EnableSettings(false);
    }
    // This follows FillControls, which would tick the box again from the stored setting.
    if (m_settings.atEnd)
        ShowNoBlankPageAtEnd();
    CaretToStart();
    RichEdit().setFocus();
    return true;
}

void CToc::ExchangeCheckBoxes(DataExchange& dx)
{
    // One table serves loading and storing, since the direction lies in `dx`. The entry size is
    // exchanged apart from it because it can fail to read.
    const std::pair<QCheckBox* CToc::*, int TocSettings::*> boxes[] = {
        {&CToc::m_twoColumns, &TocSettings::twoColumns},   {&CToc::m_generate, &TocSettings::generate},
        {&CToc::m_subtitle, &TocSettings::includeSubtitle}, {&CToc::m_atEnd, &TocSettings::atEnd},
        {&CToc::m_numbered, &TocSettings::numberedEntries}, {&CToc::m_blankPage, &TocSettings::blankPageAfter},
        {&CToc::m_dotted, &TocSettings::dottedLeaders},     {&CToc::m_solid, &TocSettings::solidLeaders},
    };
    for (const auto& [box, setting] : boxes)
        dx.Check(*(this->*box), m_settings.*setting);
}

void CToc::FillControls()
{
    DataExchange dx(DataExchange::Direction::Load);
    dx.Int(*m_size, m_settings.entrySize);
    ExchangeCheckBoxes(dx);
}

void CToc::ReadCheckBoxes()
{
    // The exchange overwrites all eight settings, so the old values are copied first. With atEnd 1
    // and blankPageAfter 1 stored, the greyed box shows unticked; without the copy, merely opening
    // and closing the editor would turn blankPageAfter into 0.
    const TocSettings held = m_settings;
    DataExchange dx(DataExchange::Direction::Store);
    ExchangeCheckBoxes(dx);
    // A greyed box keeps the setting held: the user cannot change it, whatever it shows.
    if (!m_blankPage->isEnabled())
        m_settings.blankPageAfter = held.blankPageAfter;
}

bool CToc::ReadSize(bool report)
{
    // The quiet way is for OnClose, which must not raise a message. With bounds of 8 and 22, a
    // typed 7 returns false and the size held stays.
    if (!report) {
        const std::optional<int> size = DataExchange::TypedIntInRange(*m_size, kMinEntrySize, kMaxEntrySize);
        if (size)
            m_settings.entrySize = *size;
        return size.has_value();
    }
    DataExchange dx(DataExchange::Direction::Store);
    // The exchange works on a local copy, so a failed read cannot disturb the size held.
    int size = m_settings.entrySize;
    dx.Int(*m_size, size, kMinEntrySize, kMaxEntrySize);
    if (dx.Failed())
        return false;
    m_settings.entrySize = size;
    return true;
}

// The generate box is left out, as it must stay usable to switch the others on again. Enabling
// still leaves the blank page box disabled when the table is at the end, so m_settings must be
// current before the call.
void CToc::EnableSettings(bool enable)
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_size, m_subtitle, m_twoColumns, m_atEnd, m_numbered,
                                                             m_sizeLabel, m_blankPage, m_dotted, m_solid})
        control->setEnabled(enable);
    if (enable && m_settings.atEnd)
        m_blankPage->setEnabled(false);
}

// ---- The check boxes ----

void CToc::OnGenerate()
{
    // The click has already changed the box, so reading the boxes first tells which way generating
    // was switched.
    ReadCheckBoxes();
    if (!m_settings.generate) {
        PutHeaderAside();
        const CVelmaroDoc& doc = Document();
        const int generate = m_settings.generate;
        // Everything returns to its default except generate and the two reserved flags, which no
        // control shows. The entry size then follows the lyrics font within the bounds: 6 points
        // becomes 8, and 30 becomes 22.
        m_settings = TocSettings{};
        m_settings.reservedFlag0 = doc.toc.reservedFlag0;
        m_settings.reservedFlag3 = doc.toc.reservedFlag3;
        m_settings.generate = generate;
        // A size the table can have, which nobody could correct while the box is disabled.
        m_settings.entrySize =
            std::clamp(PageUnits::PointsOrDefault(doc.lyricsFont.size), kMinEntrySize, kMaxEntrySize);
        FillControls();
        EnableSettings(false);
        return;
    }
    // Switching on starts from the document's settings, not from those held before switching off.
    // If the document has size 10 and the user had typed 12, the box shows 10 again. The document
    // may still have generating off, hence the 1 set next.
    m_settings = Document().toc;
    m_settings.generate = 1;
    FillControls();
    BringHeaderBack();
    EnableSettings(true);
    if (m_settings.atEnd)
        ShowNoBlankPageAtEnd();
}

// Only the box changes, not m_settings. ReadCheckBoxes relies on the box being disabled to keep
// the setting held.
void CToc::ShowNoBlankPageAtEnd()
{
    m_blankPage->setChecked(false);
    m_blankPage->setEnabled(false);
}

void CToc::OnAtEnd()
{
    ReadCheckBoxes();
    // Putting the table at the end takes its blank page away.
    if (m_settings.atEnd)
        m_settings.blankPageAfter = 0;
    // Ticking "at end" in the editor sets blankPageAfter to 0, so unticking it later gives an
    // enabled, empty box. If the editor opened with both settings at 1, the first unticking brings
    // the tick back, because the greyed box kept its 1.
    m_blankPage->setChecked(m_settings.blankPageAfter != 0);
    m_blankPage->setEnabled(!m_settings.atEnd && m_settings.generate);
}

// At most one kind of leading line stays ticked, and both may be off. Ticking solid while dotted
// is on clears dotted; setChecked sends no clicked signal, so the handlers do not call each other.
void CToc::OnLeadingLine(QCheckBox* clicked, QCheckBox* other)
{
    if (clicked->isChecked() && other->isChecked())
        other->setChecked(false);
}

// ---- The header ----

void CToc::PutHeaderAside()
{
    CVelmaroDoc& doc = Document();
    // The header's items take their objects' places first, so that they come back there.
    doc.itemsNeedSync = 1;
    doc.GetItems();
    TieNewItems();
    // The text must be saved before the empty text is loaded, or there would be nothing for
    // BringHeaderBack to restore.
    m_keptHeader = SaveText();
    ReleaseDocument();
    LoadText(QString());
    // Undo must not bring the header back into an editor that is meant to stay empty while
    // generating is off.
    RichEdit().document()->clearUndoRedoStacks();
    // The header shown when the editor closes is the one stored.
    RichEdit().document()->setModified(true);
    // The caret's format can outlive the text it came from, so its background is removed for the
    // emptied editor.
    QTextCharFormat empty = RichEdit().currentCharFormat();
    empty.clearProperty(QTextFormat::BackgroundBrush);
    RichEdit().setCurrentCharFormat(empty);
    RichEdit().setEnabled(false);
}

void CToc::BringHeaderBack()
{
    // The text comes first, as the objects are put back into it. The undo history is cleared only
    // after both, so undo cannot take the restored header apart.
    LoadText(m_keptHeader);
    HandTextToDocument();
    ReinsertObjects();
    RichEdit().document()->clearUndoRedoStacks();
    RichEdit().document()->setModified(true);
    RichEdit().setEnabled(true);
    CaretToStart();
    RichEdit().setFocus();
}

// ---- Closing ----

void CToc::keyPressEvent(QKeyEvent* event)
{
    // Enter outside the text does nothing; the text takes its own.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // An ignored key event would travel on to the parent widget; accepting it ends it here. Qt
        // gives the main key and the keypad key separate codes.
        event->accept();
        return;
    }
    CText::keyPressEvent(event);
}

// A readable size is stored in m_settings here already; a refused one keeps the editor open.
bool CToc::CanClose()
{
    // A disabled size box cannot be corrected: its size is kept as it was.
    return !m_size->isEnabled() || ReadSize(true);
}

void CToc::OnClose()
{
    ReadCheckBoxes();
    if (m_size->isEnabled())
        ReadSize(false);
    CVelmaroDoc& doc = Document();
    // Starting from the document's settings keeps the fields that this editor does not edit, such
    // as the reserved flags, out of the comparison below.
    TocSettings settings = doc.toc;
    settings.entrySize = m_settings.entrySize;
    settings.twoColumns = m_settings.twoColumns;
    settings.generate = m_settings.generate;
    settings.includeSubtitle = m_settings.includeSubtitle;
    settings.atEnd = m_settings.atEnd;
    settings.numberedEntries = m_settings.numberedEntries;
    settings.blankPageAfter = m_settings.blankPageAfter;
    settings.dottedLeaders = m_settings.dottedLeaders;
    settings.solidLeaders = m_settings.solidLeaders;
    // Closing without a real difference leaves the document unmarked.
    if (!(settings == doc.toc)) {
        doc.toc = settings;
        NoteChange();
    }
    // The base class closes first, because the test below looks at the header the document holds
    // after that.
    CText::OnClose();
    if (m_settings.generate || !doc.contentsHeader.isEmpty())
        return;
    // The header is stored empty: its pictures go.
    std::vector<CVelmaroCntrItem*> gone;
    // The items are gathered before the first deletion, so that the list is not changed while it
    // is being walked.
    for (const auto& item : doc.Items()) {
        if (item->textTarget == TextTargetContentsHeader)
            gone.push_back(item.get());
    }
    for (CVelmaroCntrItem* item : gone)
        doc.DeleteItem(item);
}
