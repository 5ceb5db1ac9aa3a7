/*
 * Moves values between variables and dialog fields, one field per call, in the direction set at
 * construction. The number methods first go through TakesFrom, which shows the value and ends the
 * call when loading or when the field is greyed; otherwise the text is parsed, checked and either
 * assigned or passed to Refuse. Refusing an enabled field records it in m_failedField, which turns
 * the later exchange calls into no-ops, so the order of the calls decides which bad field is
 * reported. The static Enable methods work outside such a pass, as controls are greyed.
 */
#include "dialogs/base/DataExchange.h"

#include "platform/services/MessageService.h"
#include "platform/strings/StringIds.h"
#include "platform/strings/StringTable.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>
#include <limits>

namespace {
// Significant digits of a number shown in a field, as many as a 32-bit float holds.
constexpr int kRealDigits = std::numeric_limits<float>::digits10;
constexpr int kByteMax = 255;

QString RangePrompt(int promptId, const QString& min, const QString& max)
{
    return LoadString(promptId).arg(min, max);
}
} // namespace

// Six digits hide the noise of widening a float: 0.1f is 0.10000000149 as a double and shows as
// 0.1. Large values turn to exponents, 1234567 to 1.23457e+06.
QString DataExchange::FormatReal(double value) { return QString::number(value, 'g', kRealDigits); }

void DataExchange::Fail(QWidget& field, const QString& message)
{
    // Set before the message, so that Failed() already holds for anything that runs while it is
    // shown.
    m_failedField = &field;
    ShowMessage(message, MessageButtons::Ok, MessageIcon::Warning);
    field.setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(&field))
        edit->selectAll();
}

void DataExchange::Refuse(QWidget& field, const QString& message)
{
    // A disabled field is not the user's to put right, and a message about it would leave him
    // stuck: it keeps the value it had.
    if (field.isEnabledTo(field.window()))
        Fail(field, message);
}

// The bounds are 64-bit because both int and unsigned ranges come here, negative minimums and
// 4294967295 alike.
void DataExchange::RefuseRange(QWidget& field, qint64 min, qint64 max)
{
    Refuse(field, RangePrompt(IDP_PARSE_INT_RANGE, QString::number(min), QString::number(max)));
}

// Measured against the window: a field in a greyed group counts as disabled, but a window disabled
// as a whole does not grey its fields here.
bool DataExchange::Keeps(const QWidget& field) { return !field.isEnabledTo(field.window()); }

std::optional<int> DataExchange::TypedInt(const QLineEdit& field)
{
    bool ok = false;
    // Empty text and numbers beyond an int, such as 3000000000, leave ok false and so read as no
    // integer.
    const int value = field.text().trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<int> DataExchange::TypedIntInRange(const QLineEdit& field, int min, int max)
{
    const std::optional<int> value = TypedInt(field);
    return value && *value >= min && *value <= max ? value : std::nullopt;
}

bool DataExchange::TakesFrom(QLineEdit& field, const QString& shown)
{
    if (Failed())
        return false;
    // A disabled field shows again the value it keeps.
    if (!Storing() || Keeps(field)) {
        field.setText(shown);
        return false;
    }
    return true;
}

void DataExchange::Text(QLineEdit& field, QString& value)
{
    if (Failed())
        return;
    if (!Storing() || Keeps(field))
        field.setText(value);
    else
        value = field.text();
}

void DataExchange::Int(QLineEdit& field, int& value)
{
    if (!TakesFrom(field, QString::number(value)))
        return;
    if (const std::optional<int> typed = TypedInt(field))
        value = *typed;
    else
        Refuse(field, LoadString(IDP_PARSE_INT));
}

void DataExchange::Int(QLineEdit& field, int& value, int min, int max)
{
    if (!TakesFrom(field, QString::number(value)))
        return;
    const std::optional<int> typed = TypedInt(field);
    if (!typed)
        Refuse(field, LoadString(IDP_PARSE_INT));
    else if (*typed < min || *typed > max)
        RefuseRange(field, min, max);
    else
        value = *typed;
}

void DataExchange::IntInRange(QLineEdit& field, int& value, int min, int max, const QString& message)
{
    if (!TakesFrom(field, QString::number(value)))
        return;
    if (const std::optional<int> typed = TypedIntInRange(field, min, max))
        value = *typed;
    else if (message.isEmpty())
        RefuseRange(field, min, max);
    else
        Refuse(field, message);
}

void DataExchange::Unsigned(QLineEdit& field, unsigned& value, unsigned min, unsigned max)
{
    if (!TakesFrom(field, QString::number(value)))
        return;
    bool ok = false;
    const QString text = field.text().trimmed();
    // A leading minus leaves ok false, so "-5" gets the message for text that is no unsigned
    // number, not the range message.
    const uint typed = text.startsWith(u'-') ? 0 : text.toUInt(&ok);
    if (!ok)
        Refuse(field, LoadString(IDP_PARSE_UINT));
    else if (typed < min || typed > max)
        RefuseRange(field, min, max);
    else
        value = typed;
}

void DataExchange::Real(QLineEdit& field, float& value, double min, double max)
{
    if (!TakesFrom(field, FormatReal(value)))
        return;
    bool ok = false;
    // The C locale matches FormatReal, so a shown number reads back with its decimal point
    // whatever the user's locale.
    const double typed = QLocale::c().toDouble(field.text().trimmed(), &ok);
    // The float limits are tested on the double, before it is narrowed: 1e39 is refused here. The
    // range is then compared in float, so that a typed 0.1 meets a bound of 0.1 exactly, though
    // float(0.1) is slightly above the double.
    if (!ok || typed < -std::numeric_limits<float>::max() || typed > std::numeric_limits<float>::max())
        Refuse(field, LoadString(IDP_PARSE_REAL));
    else if (float(typed) < float(min) || float(typed) > float(max))
        Refuse(field, RangePrompt(IDP_PARSE_REAL_RANGE, FormatReal(min), FormatReal(max)));
    else
        value = float(typed);
}

void DataExchange::Byte(QLineEdit& field, quint8& value, int min, int max)
{
    if (!TakesFrom(field, QString::number(value)))
        return;
    // The field names the values it takes, not all that a byte could hold.
    const int low = std::max(min, 0);
    // Clamping to 0..255 keeps the cast to quint8 lossless: a range of -10 to 300 is checked, and
    // named in the message, as 0 to 255.
    const int high = std::min(max, kByteMax);
    if (const std::optional<int> typed = TypedIntInRange(field, low, high))
        value = quint8(*typed);
    else
        RefuseRange(field, low, high);
}

void DataExchange::Check(QAbstractButton& box, int& value)
{
    if (Failed())
        return;
    // Storing compares truth, not numbers: a value of 2 under a ticked box stays 2, and becomes 0
    // once the box is unticked.
    if (!Storing())
        box.setChecked(value != 0);
    else if (!Keeps(box) && box.isChecked() != (value != 0))
        value = box.isChecked() ? 1 : 0;
}

void DataExchange::Enable(QAbstractButton& box, int& value, bool enabled)
{
    // Taken before the box is greyed, since Check no longer reads a disabled box. One already
    // disabled is not read again.
    if (!enabled && box.isEnabled() && box.isChecked() != (value != 0))
        value = box.isChecked() ? 1 : 0;
    box.setEnabled(enabled);
}

void DataExchange::Enable(QLineEdit& field, int& value, int min, int max, bool enabled)
{
    // With a range of 1 to 10 and a value of 5, a typed 7 is stored, while a typed 12 is replaced
    // by 5 without a message.
    if (!enabled && field.isEnabled()) {
        if (const std::optional<int> typed = TypedIntInRange(field, min, max))
            value = *typed;
        else
            field.setText(QString::number(value));
    }
    field.setEnabled(enabled);
}

// Call it after the exchange that filled value: it leaves the variable as it is and reports only
// through Failed(). If that exchange was refused, no second message follows.
void DataExchange::MinMax(QWidget& field, int value, int min, int max)
{
    if (Failed() || !Storing())
        return;
    if (value < min || value > max)
        RefuseRange(field, min, max);
}

void DataExchange::Require(QWidget& field, bool holds, const QString& message)
{
    if (!Failed() && Storing() && !holds)
        Refuse(field, message);
}
