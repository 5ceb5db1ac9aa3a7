#include "pages/score-texts/CMyEdit.h"

#include "model/bars/Bar.h"
#include "model/document/DocumentFont.h"
#include "pages/score-texts/KeyboardSelection.h"
#include "pages/score-texts/ScoreTextHost.h"
#include "platform/services/ReportedCall.h"
#include "platform/strings/TextLines.h"
#include "render/layout/PageUnits.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr int kBoldWeight = 700;
// The room beyond the text, in average characters, so that the next letters typed show at once.
constexpr int kRoomCharacters = 3;
// The pixels between the window's frame and its text.
constexpr qreal kTextMargin = 2;

bool IsClipboardKey(const QKeyEvent& key)
{
    return key.modifiers().testFlag(Qt::ControlModifier)
           && (key.key() == Qt::Key_C || key.key() == Qt::Key_V || key.key() == Qt::Key_X);
}
} // namespace

int CMyEdit::s_selectionAnchor = 0;

CMyEdit::CMyEdit(ScoreTextHost& ownerView, QWidget* parent) : QTextEdit(parent), m_ownerView(ownerView)
{
    setObjectName(QStringLiteral("LyricsEditor"));
    setAcceptRichText(false);
    // The lines stand whole and centred; the window grows with them and never scrolls.
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(kTextMargin);
    QTextOption centred = document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    document()->setDefaultTextOption(centred);
    // The characters take the window's font: the document's lyrics font at its height in the view,
    // until the drawing hands over the font it draws the syllables in.
    const DocumentFont& lyrics = m_ownerView.LyricsFont();
    QFont font;
    font.setFamilies({lyrics.faceName.left(DocumentFont::kFaceNameBytes - 1)});
    font.setItalic(lyrics.italic != 0);
    font.setWeight(lyrics.weight >= kBoldWeight ? QFont::Bold : QFont::Normal);
    const int pixels = m_ownerView.LyricsFontPixels();
    font.setPointSizeF(pixels > 0 ? double(pixels) * PageUnits::kPointsPerInch / logicalDpiY()
                                  : PageUnits::kDefaultFontPoints);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, m_ownerView.BackgroundColour());
    setPalette(colours);
    m_changes = connect(this, &QTextEdit::textChanged, this, [this] {
        RunReported([&] {
            FitToText();
            OnChange();
        });
    });
}

CMyEdit::~CMyEdit() { disconnect(m_changes); }

QString CMyEdit::StoredText() const { return TextLines::Stored(document()->toRawText()); }

void CMyEdit::ShowStoredText(const QString& stored)
{
    if (TextLines::Stored(stored) == StoredText())
        return;
    const int suspended = std::exchange(m_textSyncSuspended, 1);
    // Where the selection stood, as numbers: a cursor would follow the text replaced.
    const int anchor = textCursor().anchor();
    const int position = textCursor().position();
    const QString shown = TextLines::Edited(stored);
    setPlainText(shown);
    QTextCursor restored = textCursor();
    const int length = int(shown.size());
    restored.setPosition(std::min(anchor, length));
    restored.setPosition(std::min(position, length), QTextCursor::KeepAnchor);
    setTextCursor(restored);
    m_textSyncSuspended = suspended;
}

void CMyEdit::SetShownFont(QFont face, double pixels)
{
    face.setPointSizeF(std::max(pixels, 1.0) * PageUnits::kPointsPerInch / logicalDpiY());
    if (face == font())
        return;
    setFont(face);
    FitToText();
}

void CMyEdit::PlaceOver(const QRect& syllable)
{
    if (syllable == m_syllable)
        return;
    m_syllable = syllable;
    FitToText();
    raise();
}

void CMyEdit::FitToText()
{
    if (m_syllable.isNull())
        return;
    // The widest line as the window lays it out, unbroken.
    QTextDocument& text = *document();
    const QSizeF laidOut = text.size();
    qreal widest = 0;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i)
            widest = std::max(widest, layout->lineAt(i).naturalTextWidth());
    }
    const qreal room = kRoomCharacters * QFontMetricsF(font(), this).averageCharWidth();
    const int frame = 2 * frameWidth();
    const int width = int(std::ceil(widest + room + 2 * text.documentMargin() + cursorWidth())) + frame;
    const int height = int(std::ceil(laidOut.height())) + frame;
    QRect placed(0, 0, std::max(width, m_syllable.width()), std::max(height, m_syllable.height()));
    placed.moveTopLeft(QPoint(m_syllable.center().x() - placed.width() / 2, m_syllable.top()));
    if (placed != geometry())
        setGeometry(placed);
}

bool CMyEdit::PreTranslateKey(const QKeyEvent& key)
{
    if (IsClipboardKey(key)) {
        switch (key.key()) {
        case Qt::Key_C: copy(); break;
        case Qt::Key_V: paste(); break;
        default: cut(); break;
        }
        return false;
    }
    if (IsShiftArrow(key)) {
        ApplyShiftSelection(*this, s_selectionAnchor, key.key() == Qt::Key_Right);
        return true;
    }
    return false;
}

void CMyEdit::keyPressEvent(QKeyEvent* event)
{
    // The clipboard keys were handled here; they go no further into the window.
    const bool clipboardKey = IsClipboardKey(*event);
    if (PreTranslateKey(*event) || clipboardKey)
        return;
    QTextEdit::keyPressEvent(event);
}

void CMyEdit::OnChange()
{
    if (m_textSyncSuspended)
        return;
    // The caret's column of the caret's measure, looked up now: a measure that was replaced or
    // deleted meanwhile is never written, nor a column the measure has not, nor a tablature measure.
    CBar* bar = m_ownerView.CaretBar();
    const int column = m_ownerView.CaretColumn();
    if (!bar || !bar->IsStaffBar() || column < 0 || column > bar->GetLastColumn())
        return;
    // The editor shows what the column holds: a change of its format alone stores nothing.
    const QString text = StoredText();
    if (TextLines::Stored(bar->GetColumnText(column)) == text)
        return;
    m_ownerView.RunTypedChange(this, [&] {
        bar->SetCurrentColumn(column);
        bar->SetCurrentColumnText(text);
        m_ownerView.FormatCaretMeasure();
        m_ownerView.SetModified();
    });
    m_ownerView.UpdateCaretMeasure();
}
