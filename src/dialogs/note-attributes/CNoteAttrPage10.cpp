/*
 * Edits the figured-bass text of the caret's column in layer 0 and splits or merges the note that
 * carries it. Typed and clicked figures both end in OnChangeFigures, which checks the text and
 * either stores it in the bar or puts the stored text back. A split note is a head column that
 * keeps its whole value in a second pair of bytes, followed by continuation columns whose second
 * rhythm byte is blank; Delete relies on both marks to merge them. While the page is shown a
 * marker stands in the view, and m_markerShown records that it must be taken down.
 */
#include "dialogs/note-attributes/CNoteAttrPage10.h"

#include "dialogs/base/DialogStringIds.h"
#include "dialogs/note-attributes/NoteAttribPicture.h"
#include "model/bars/Bar.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "platform/strings/StringTable.h"
#include "render/layout/ContinuoFont.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
using ContinuoFigures::Button;

// The figures' font is this much taller than the ascent of the edit box's own font.
constexpr double kFigureFontScale = 1.4;
// The lines kept for a message, shown or not, so that the controls under it stay where they are.
constexpr int kMessageLines = 3;

// The keypad keys that write figures.
struct KeypadFigure {
    int key;
    Button button;
};
// TakeKey consults this table only for keys with the keypad modifier; the same signs on the main
// keys go to the edit box as text.
constexpr std::array<KeypadFigure, 5> kKeypadFigures = {{
    {Qt::Key_Asterisk, Button::Sharp},
    {Qt::Key_Plus, Button::Plus},
    {Qt::Key_Minus, Button::Minus},
    {Qt::Key_Period, Button::Natural},
    {Qt::Key_Slash, Button::Flat},
}};

ContinuoFigures::Note NoteOf(const BarColumn& column)
{
    return {column[BarColumn::kRhythmByte], column.StaffFlags(0) & NoteFlags::DotMask};
}

// Replaces only the rhythm byte and the dot bits. The other flags survive, and so does the second
// rhythm and dots pair, from which a merge restores the whole note.
void SetNote(BarColumn& column, const ContinuoFigures::Note& note)
{
    column[BarColumn::kRhythmByte] = note.rhythm;
    column.SetStaffFlags(0, (column.StaffFlags(0) & ~NoteFlags::DotMask) | note.dots);
}

bool IsContinuation(const BarColumn& column)
{
    return column[BarColumn::Staff::kSecondRhythmByte] == BarColumn::kBlank;
}
} // namespace

CNoteAttrPage10::CNoteAttrPage10(NoteAttribHost& host, QWidget* parent)
    : NoteAttribPage(host, tr("Continuo"), parent),
      m_edit(new QPlainTextEdit(this)),
      m_message(new QLabel(this)),
      m_splitList(new QComboBox),
      m_add(new QPushButton(tr("&Add"))),
      m_delete(new QPushButton(tr("&Delete"))),
      m_noteValueNames(LoadString(IDS_NOTE_VALUE_NAMES).split(QLatin1Char(';')))
{
    m_edit->setObjectName(QString::number(kFiguresEdit));
    m_figureFont = QFont(LoadString(IDS_CONTINUO_FONT));
    // Measured before setFont replaces the box's own font: an ascent of 12 gives int(16.8) = 16
    // pixels. The lower bound of 1 is there because Qt accepts only sizes above 0.
    m_figureFont.setPixelSize(std::max(1, int(kFigureFontScale * QFontMetrics(m_edit->font()).ascent())));
    m_edit->setFont(m_figureFont);
    m_edit->setTabChangesFocus(true);
    Grid().addWidget(m_edit, 0, 0, 1, kButtonsPerRow);
    m_message->setWordWrap(true);
    m_message->setMinimumHeight(kMessageLines * m_message->fontMetrics().lineSpacing());
    QSizePolicy room = m_message->sizePolicy();
    // A hidden widget normally gives up its room in the layout; this keeps the reserved lines.
    room.setRetainSizeWhenHidden(true);
    m_message->setSizePolicy(room);
    m_message->hide();
    // The figure buttons in the row under the edit box, which they must not cover.
    StartGridRow(1);
    for (const NoteAttribButton& figure : kFigureButtons) {
        auto* button = new QPushButton(this);
        NoteAttribPicture::Dress(*button, figure);
        AddToGrid(*button);
        // The lambda holds a reference into kFigureButtons, not a copy, so that table must outlive
        // the buttons.
        connect(button, &QAbstractButton::clicked, this, [this, &figure] { OnFigureButton(ContinuoFigures::Button(figure.code)); });
    }
    auto* previous = new QPushButton(tr("&Previous"), this);
    auto* next = new QPushButton(tr("&Next"), this);
    previous->setObjectName(QString::number(kPrevious));
    next->setObjectName(QString::number(kNext));
    auto* steps = new QHBoxLayout;
    steps->addWidget(previous);
    steps->addWidget(next);
    // The row count is read anew for each item, so each one lands in a fresh row under the
    // previous.
    Grid().addWidget(m_message, Grid().rowCount(), 0, 1, kButtonsPerRow);
    Grid().addLayout(steps, Grid().rowCount(), 0, 1, kButtonsPerRow);

    auto* middle = new QGroupBox(tr("Ciphers in the middle"), this);
    m_splitList->setObjectName(QString::number(kSplitList));
    m_add->setObjectName(QString::number(kAdd));
    m_delete->setObjectName(QString::number(kDelete));
    auto* middleLayout = new QHBoxLayout(middle);
    // The list and the two buttons were created without a parent; adding them to the group box's
    // layout gives them one, which then owns them.
    middleLayout->addWidget(m_splitList, 1);
    middleLayout->addWidget(m_add);
    middleLayout->addWidget(m_delete);
    Grid().addWidget(middle, Grid().rowCount(), 0, 1, kButtonsPerRow);

    connect(m_edit, &QPlainTextEdit::textChanged, this, &CNoteAttrPage10::OnChangeFigures);
    connect(previous, &QPushButton::clicked, this, &CNoteAttrPage10::OnPrevious);
    connect(next, &QPushButton::clicked, this, &CNoteAttrPage10::OnNext);
    connect(m_add, &QPushButton::clicked, this, &CNoteAttrPage10::OnAddMiddleCipher);
    connect(m_delete, &QPushButton::clicked, this, &CNoteAttrPage10::OnDeleteMiddleCipher);
}

// A page destroyed while its marker is up still takes it down; after hideEvent the flag is false
// and the host is not called twice.
CNoteAttrPage10::~CNoteAttrPage10()
{
    if (m_markerShown)
        m_host.HideContinuoMarker();
}

// The tip points up at the caret's column from below. With the caret at (100, 50), linePitch 10
// and tabLinePitch 9, halfPitch is 4, the base lies at y 105 and the tip at y 95, giving (100,
// 105), (96, 95) and (92, 105). Doubling the rounded half keeps both sides equal.
QPolygon CNoteAttrPage10::MarkerTriangle(const NoteBoxCaret& caret)
{
    const int cx = caret.position.x();
    const int cy = caret.position.y();
    const int halfPitch = caret.tabLinePitch / 2;
    const int base = cy + int(5.5 * caret.linePitch);
    const int tip = cy + int(4.5 * caret.linePitch);
    return QPolygon({QPoint(cx, base), QPoint(cx - halfPitch, tip), QPoint(cx - 2 * halfPitch, base)});
}

CBar* CNoteAttrPage10::FiguresBar() const
{
    CBar* bar = CaretBar(0);
    return bar && bar->IsStaffBar() ? bar : nullptr;
}

void CNoteAttrPage10::ShowFigures(const CBar* bar, int column)
{
    const bool inside = bar && column >= 0 && column <= bar->GetLastColumn();
    const QString figures = inside ? ContinuoFigures::Edited(bar->GetColumnText(column)) : QString();
    // Equal text is left alone, so that a refresh during typing does not move the text cursor to
    // the end.
    if (m_edit->toPlainText() == figures)
        return;
    // Without the blocker, showing the figures would fire textChanged, and OnChangeFigures would
    // store them again and mark the document modified.
    const QSignalBlocker quiet(m_edit);
    m_edit->setPlainText(figures);
    m_edit->moveCursor(QTextCursor::End);
}

void CNoteAttrPage10::ShowMarker()
{
    m_host.ShowContinuoMarker(MarkerTriangle(m_host.HostCaret()));
    m_markerShown = true;
}

void CNoteAttrPage10::UpdateContinuoMarker()
{
    // A hidden page must not put up a marker; showEvent calls this again once the page is visible.
    if (!isVisible())
        return;
    CBar* bar = FiguresBar();
    const int column = m_host.HostCaret().column;
    if (bar)
        bar->SetCurrentColumn(column);
    ShowFigures(bar, column);
    FillMiddleCipherList();
    ShowMarker();
}

void CNoteAttrPage10::showEvent(QShowEvent* event)
{
    NoteAttribPage::showEvent(event);
    UpdateContinuoMarker();
}

void CNoteAttrPage10::hideEvent(QHideEvent* event)
{
    NoteAttribPage::hideEvent(event);
    if (m_markerShown) {
        m_markerShown = false;
        m_host.HideContinuoMarker();
    }
}

// Runs on every change of the text, whether typed or handed over by OnFigureButton. The text is
// first normalised, then checked, and only text without a fault reaches the bar. Each setPlainText
// in here is made with signals blocked, or it would call this method again.
void CNoteAttrPage10::OnChangeFigures()
{
    CBar* bar = FiguresBar();
    const int column = m_host.HostCaret().column;
    if (!bar || !bar->SetCurrentColumn(column))
        return;
    // The signs typed as their buttons write them.
    const ContinuoFigures::Typed typed = ContinuoFigures::FromTyped(m_edit->toPlainText(), m_edit->textCursor().position());
    if (typed.text != m_edit->toPlainText()) {
        const QSignalBlocker quiet(m_edit);
        m_edit->setPlainText(typed.text);
        // setPlainText moves the cursor to the start, so it is set again from the position
        // FromTyped worked out for the new text.
        QTextCursor cursor = m_edit->textCursor();
        cursor.setPosition(std::clamp(typed.caret, 0, int(typed.text.size())));
        m_edit->setTextCursor(cursor);
    }
    const QString text = m_edit->toPlainText();
    const ContinuoFigures::Check check = ContinuoFigures::Checked(text);
    if (check.fault != ContinuoFigures::Fault::None) {
        const int caret = m_edit->textCursor().position();
        const QSignalBlocker quiet(m_edit);
        // The bar still holds the last accepted figures, so a refused change is undone by showing
        // them again.
        m_edit->setPlainText(ContinuoFigures::Edited(bar->GetColumnText(column)));
        QTextCursor cursor = m_edit->textCursor();
        // The cursor stood behind the refused sign: one typed at position 1 left it at 2, and 2 -
        // 1 returns it to 1. The clamp covers a stored text that is shorter.
        cursor.setPosition(std::clamp(caret - 1, 0, int(m_edit->toPlainText().size())));
        m_edit->setTextCursor(cursor);
        switch (check.fault) {
        case ContinuoFigures::Fault::Character:
            Tell(tr("\"%1\" is no figure: type digits, # for the sharp, b for the flat and + for the plus, or use the buttons").arg(check.character));
            break;
        case ContinuoFigures::Fault::LineLength: Tell(tr("A line of figures holds at most three signs")); break;
        case ContinuoFigures::Fault::TextLength: Tell(tr("The figures of a column hold at most 63 signs")); break;
        case ContinuoFigures::Fault::None: break;
        }
        return;
    }
    // Accepted text clears the message of an earlier refusal.
    Tell({});
    // The figures typed into the field at one column are one undo step.
    m_host.RunTypedStep(m_edit, [&] { bar->SetColumnText(column, ContinuoFigures::Stored(text)); });
    m_host.UpdateDocumentViews(NoteBoxHint::CaretColumn);
    m_host.MarkDocumentModified();
    m_host.RepaintView();
    ShowMarker();
}

// Insert works out the whole new text and cursor position, or gives a refusal that is shown while
// text and bar stay as they were. The accepted text then takes the same route as typing.
void CNoteAttrPage10::OnFigureButton(ContinuoFigures::Button button)
{
    m_edit->setFocus();
    ContinuoFigures::Refusal refusal = ContinuoFigures::Refusal::None;
    const std::optional<ContinuoFigures::Insertion> insertion =
        ContinuoFigures::Insert(button, m_edit->toPlainText(), m_edit->textCursor().position(), &refusal);
    if (!insertion) {
        switch (refusal) {
        case ContinuoFigures::Refusal::FullText: Tell(tr("The figures of a column hold at most 63 signs")); break;
        case ContinuoFigures::Refusal::AccidentalAfterSign:
            Tell(tr("A sharp, flat or natural goes before a figure or at the start of a line"));
            break;
        case ContinuoFigures::Refusal::PlaceOfPlus:
            Tell(tr("The plus goes at the end of a figure or at the start of a line"));
            break;
        case ContinuoFigures::Refusal::PlaceOfStroke:
            Tell(tr("The stroke goes through a 5 or a 7 at the start of a line, or stands as a struck 5 on a line of its own"));
            break;
        case ContinuoFigures::Refusal::None: break;
        }
        return;
    }
    {
        // With the signal blocked, the explicit call below is the one run of OnChangeFigures for
        // this click.
        const QSignalBlocker quiet(m_edit);
        m_edit->setPlainText(insertion->text);
    }
    OnChangeFigures();
    QTextCursor cursor = m_edit->textCursor();
    // Set last, because replacing the text moved the cursor; clamped, because OnChangeFigures may
    // have put back a shorter text.
    cursor.setPosition(std::clamp(insertion->caret, 0, int(m_edit->toPlainText().size())));
    m_edit->setTextCursor(cursor);
}

void CNoteAttrPage10::Tell(const QString& text)
{
    m_message->setText(text);
    m_message->setVisible(!text.isEmpty());
}

void CNoteAttrPage10::StepCaret(bool forward)
{
    CPiece* section = m_host.HostSection();
    if (!section)
        return;
    const int layer = section->GetCurrentLayer();
    section->SelectLayer(0);
    m_host.StepCaretColumn(forward);
    // From the last column a step forward reaches the insertion point after it; one more.
    const CBar* bar = FiguresBar();
    // With last column 3, a step from 3 gives 4, which holds no figures, so a second step follows.
    if (forward && bar && m_host.HostCaret().column > bar->GetLastColumn())
        m_host.StepCaretColumn(true);
    FillMiddleCipherList();
    // The user's layer comes back only after both the steps and the list are done.
    section->SelectLayer(layer);
    m_edit->setFocus();
}

void CNoteAttrPage10::OnPrevious() { StepCaret(false); }

void CNoteAttrPage10::OnNext() { StepCaret(true); }

// The list goes with Add, as it only chooses the split that Add makes.
void CNoteAttrPage10::SetEnabledSplitting(bool add, bool remove)
{
    m_add->setEnabled(add);
    m_splitList->setEnabled(add);
    m_delete->setEnabled(remove);
}

// Offers the splits possible for the caret's note and decides which buttons work. Outside the
// bar's columns the list stays empty and both buttons are off.
void CNoteAttrPage10::FillMiddleCipherList()
{
    m_splitList->clear();
    CBar* bar = FiguresBar();
    const int column = m_host.HostCaret().column;
    if (!bar || column < 0 || column > bar->GetLastColumn()) {
        SetEnabledSplitting(false, false);
        return;
    }
    bar->SetCurrentColumn(column);
    const BarColumn& caretColumn = *bar->GetColumn(column);
    const ContinuoFigures::Note note = NoteOf(caretColumn);
    // An unsplit note has equal first and second pairs. A split changes only the first pair of the
    // head and blanks the second rhythm byte of the added column, so a difference means there is
    // something to merge.
    const bool ordinary = caretColumn[BarColumn::Staff::kSecondRhythmByte] == note.rhythm
                          && caretColumn[BarColumn::Staff::kSecondDotsByte] == note.dots;
    const std::vector<ContinuoFigures::Split> splits = ContinuoFigures::Splits(note);
    // The row travels as item data, and OnAddMiddleCipher reads it back to make the split; a name
    // index outside the list gives an empty label.
    for (const ContinuoFigures::Split& split : splits)
        m_splitList->addItem(m_noteValueNames.value(split.nameIndex), split.row);
    if (!splits.empty())
        m_splitList->setCurrentIndex(0);
    SetEnabledSplitting(!splits.empty(), !ordinary);
}

void CNoteAttrPage10::OnAddMiddleCipher()
{
    CBar* bar = FiguresBar();
    const int column = m_host.HostCaret().column;
    if (!bar || column < 0 || column > bar->GetLastColumn() || m_splitList->currentIndex() < 0)
        return;
    // Taken after the checks and before the bar is first written, so undo returns to the unsplit
    // measure.
    m_host.SaveUndoSnapshot(kCaretMeasureSnapshot);
    BarColumn head = *bar->GetColumn(column);
    const ContinuoFigures::Note note = NoteOf(head);
    const std::optional<ContinuoFigures::SplitResult> split =
        ContinuoFigures::SplitNote(note, m_splitList->currentData().toInt());
    if (split) {
        // The head's second pair is left alone and still holds the whole note. If the column is
        // itself a continuation, its blank second byte stays too, so repeated splits still merge
        // as one chain.
        SetNote(head, split->head);
        bar->SetColumn(column, head);
        bar->InsertBlankColumn(column + 1);
        BarColumn added = *bar->GetColumn(column + 1);
        // The flags are copied first and the dots set after, since SetNote replaces only the dot
        // bits within them.
        added.SetStaffFlags(0, head.StaffFlags(0));
        SetNote(added, split->added);
        // This blank is what IsContinuation looks for; without it a merge would stop before the
        // added column.
        added[BarColumn::Staff::kSecondRhythmByte] = BarColumn::kBlank;
        bar->SetColumn(column + 1, added);
        bar->SetCurrentColumn(column + 1);
        m_host.SetCaretColumn(column + 1);
    }
    m_host.ReformatCaretMeasure();
    m_host.UpdateDocumentViews(NoteBoxHint::CaretMeasure);
    m_host.MarkDocumentModified();
    if (note.dots == 0)
        UpdateContinuoMarker();
    else
        FillMiddleCipherList();
}

// Merges the whole split note from whichever of its columns holds the caret. With the head at 2,
// continuations at 3 and 4 and the caret at 4, the search goes 4, 3, 2, the head gets its value
// back, and column 3 is deleted twice because 4 moves into its place.
void CNoteAttrPage10::OnDeleteMiddleCipher()
{
    CBar* bar = FiguresBar();
    const int column = m_host.HostCaret().column;
    if (!bar || column < 0 || column > bar->GetLastColumn())
        return;
    int head = column;
    while (head >= 0 && IsContinuation(*bar->GetColumn(head)))
        --head;
    // Without a head there is no split note to merge.
    if (head < 0)
        return;
    m_host.SaveUndoSnapshot(kCaretMeasureSnapshot);
    BarColumn restored = *bar->GetColumn(head);
    // Restores the first pair from the second, after which the two are equal and the note counts
    // as unsplit again.
    SetNote(restored, {restored[BarColumn::Staff::kSecondRhythmByte],
                       restored[BarColumn::Staff::kSecondDotsByte] & NoteFlags::DotMask});
    bar->SetColumn(head, restored);
    while (head + 1 <= bar->GetLastColumn() && IsContinuation(*bar->GetColumn(head + 1)))
        bar->DeleteColumn(head + 1);
    bar->SetCurrentColumn(head);
    m_host.SetCaretColumn(head);
    m_host.ReformatCaretMeasure();
    m_host.UpdateDocumentViews(NoteBoxHint::CaretMeasure);
    m_host.MarkDocumentModified();
    UpdateContinuoMarker();
}

bool CNoteAttrPage10::TakeKey(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_PageUp:
        OnPrevious();
        return true;
    case Qt::Key_PageDown:
        OnNext();
        return true;
    case Qt::Key_Insert:
        // The key counts as taken even when the button is disabled; otherwise the edit box would
        // act on it. The same holds for Delete below.
        if (m_add->isEnabled())
            OnAddMiddleCipher();
        return true;
    case Qt::Key_Delete:
        if (m_delete->isEnabled())
            OnDeleteMiddleCipher();
        return true;
    default:
        break;
    }
    // Beyond the four keys above, only the keypad is taken, so ordinary typing reaches the edit
    // box.
    if (!(event.modifiers() & Qt::KeypadModifier))
        return false;
    for (const KeypadFigure& figure : kKeypadFigures) {
        if (event.key() == figure.key) {
            OnFigureButton(figure.button);
            return true;
        }
    }
    return false;
}
