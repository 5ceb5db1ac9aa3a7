/*
 * Joins an edit field and a spin control into one number input. Typing and stepping both end in
 * ValueEdited with a value clamped to the range, while SetValue itself neither clamps nor emits.
 * It can rewrite the text during typing because textEdited does not fire for setText.
 */
#include "dialogs/controls/ClampedNumberEdit.h"

#include "dialogs/base/DialogControls.h"
#include "dialogs/controls/UpDownControl.h"

#include <QHBoxLayout>
#include <QLineEdit>

#include <algorithm>
#include <climits>

ClampedNumberEdit::ClampedNumberEdit(int editId, int spinId, int minimum, int maximum, QWidget* parent)
    : QWidget(parent),
      m_edit(MakeEdit(*this, editId)),
      m_spin(new UpDownControl(this)),
      m_minimum(minimum),
      m_maximum(maximum)
{
    SetControlId(*m_spin, spinId);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit);
    layout->addWidget(m_spin);
    connect(m_edit, &QLineEdit::textEdited, this, &ClampedNumberEdit::OnTextEdited);
    connect(m_spin, &UpDownControl::Stepped, this, &ClampedNumberEdit::OnStepped);
}

// Reads an optional minus and the digits after it: "12ab" gives 12, while "-", empty text and
// digits too many for a long long give nothing. 3000000000 becomes INT_MAX.
std::optional<int> ClampedNumberEdit::LeadingNumber(QStringView text)
{
    qsizetype end = 0;
    if (end < text.size() && text[end] == u'-')
        ++end;
    while (end < text.size() && text[end].isDigit())
        ++end;
    bool ok = false;
    const long long value = text.left(end).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return int(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

void ClampedNumberEdit::SetValue(int value) { m_edit->setText(QString::number(value)); }

std::optional<int> ClampedNumberEdit::Value() const { return LeadingNumber(m_edit->text()); }

void ClampedNumberEdit::OnTextEdited(const QString& text)
{
    const std::optional<int> typed = LeadingNumber(text);
    if (!typed)
        return;
    const int value = std::clamp(*typed, m_minimum, m_maximum);
    // In a range of 1 to 16, a typed 20 is rewritten as 16; a number within the range leaves the
    // text untouched.
    if (value != *typed)
        SetValue(value);
    emit ValueEdited(value);
}

void ClampedNumberEdit::OnStepped(int delta)
{
    // A field without a number counts as 0, so in a range of 5 to 10 a step of 1 gives 5.
    const int value = std::clamp(Value().value_or(0) + delta, m_minimum, m_maximum);
    SetValue(value);
    emit ValueEdited(value);
}
