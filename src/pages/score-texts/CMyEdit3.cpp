#include "pages/score-texts/CMyEdit3.h"

#include "pages/score-texts/KeyboardSelection.h"
#include "render/bar-signs/StaffNameFit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QSignalBlocker>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

#include <cmath>

int CMyEdit3::s_selectionAnchor = 0;

CMyEdit3::CMyEdit3(const QColor& background, QWidget* parent) : OverlayTextEdit(background, parent)
{
    setObjectName(QStringLiteral("StaffName"));
    setUndoRedoEnabled(false);
    setWordWrapMode(QTextOption::WordWrap);
    connect(document(), &QTextDocument::contentsChanged, this, &CMyEdit3::FitName);
}

void CMyEdit3::SetNameFont(const QFont& font)
{
    const QSignalBlocker quiet(this);
    m_font = font;
    // The name's characters take the document's font, which the fitting scales.
    document()->setDefaultFont(font);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.setCharFormat(QTextCharFormat());
    setCurrentCharFormat(QTextCharFormat());
    FitName();
}

bool CMyEdit3::event(QEvent* event)
{
    // Left unclaimed, the keys reach Edit > Undo and Edit > Redo.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            event->ignore();
            return true;
        }
    }
    return OverlayTextEdit::event(event);
}

void CMyEdit3::keyPressEvent(QKeyEvent* event)
{
    if (IsShiftArrow(*event)) {
        ApplyShiftSelection(*this, s_selectionAnchor, event->key() == Qt::Key_Right);
        return;
    }
    OverlayTextEdit::keyPressEvent(event);
}

void CMyEdit3::focusOutEvent(QFocusEvent* event)
{
    OverlayTextEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        emit KeyboardLeft();
}

void CMyEdit3::resizeEvent(QResizeEvent* event)
{
    OverlayTextEdit::resizeEvent(event);
    FitName();
}

void CMyEdit3::FitName()
{
    if (m_fitting || m_font.pointSizeF() <= 0)
        return;
    m_fitting = true;
    QTextDocument& text = *document();
    const QSizeF room = viewport()->size();
    text.setTextWidth(room.width());
    // The margin that centres the name beside its staff is measured again once the name has its size.
    const qreal centring = text.rootFrame()->frameFormat().topMargin();
    const double points = m_font.pointSizeF();
    const auto sized = [&](double scale) {
        QFont font = m_font;
        font.setPointSizeF(std::max(points * scale, 1.0));
        text.setDefaultFont(font);
    };
    const double scale = StaffNameFit::Scale([&](double candidate) {
        sized(candidate);
        // The widest line as laid out, a word longer than the width too, and every line's height.
        return std::ceil(text.idealWidth()) <= room.width()
               && std::ceil(text.size().height() - centring) <= room.height();
    });
    sized(scale);
    CentreText(*this);
    m_fitting = false;
}
