#include "pages/score-texts/CMyEdit.h"

#include "model/bars/Bar.h"
#include "model/document/DocumentFont.h"
#include "pages/score-texts/KeyboardSelection.h"
#include "pages/score-texts/ScoreTextHost.h"
#include "platform/services/ReportedCall.h"
#include "platform/gui/rich-text/RichTextFormats.h"
#include "render/layout/PageUnits.h"

#include <QKeyEvent>
#include <QTextCharFormat>

namespace {
constexpr int kBoldWeight = 700;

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
    // The default format is the document's lyrics font at its height in the view.
    const DocumentFont& font = m_ownerView.LyricsFont();
    const int pixels = m_ownerView.LyricsFontPixels();
    QTextCharFormat format;
    RichTextFormats::SetFontFace(format, {font.faceName.left(DocumentFont::kFaceNameBytes - 1), font.charSet, 0});
    format.setFontPointSize(pixels > 0 ? double(pixels) * PageUnits::kPointsPerInch / logicalDpiY()
                                      : PageUnits::kDefaultFontPoints);
    format.setFontItalic(font.italic != 0);
    format.setFontWeight(font.weight >= kBoldWeight ? QFont::Bold : QFont::Normal);
    setCurrentCharFormat(format);
    QFont defaultFont = format.font();
    document()->setDefaultFont(defaultFont);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, m_ownerView.BackgroundColour());
    setPalette(colours);
    m_changes = connect(this, &QTextEdit::textChanged, this, [this] { RunReported([&] { OnChange(); }); });
}

CMyEdit::~CMyEdit() { disconnect(m_changes); }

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
    const QString text = toPlainText();
    if (bar->GetColumnText(column) == text)
        return;
    m_ownerView.RunTypedChange(this, [&] {
        bar->SetCurrentColumn(column);
        bar->SetCurrentColumnText(text);
        m_ownerView.FormatCaretMeasure();
        m_ownerView.SetModified();
    });
    m_ownerView.UpdateCaretMeasure();
}
