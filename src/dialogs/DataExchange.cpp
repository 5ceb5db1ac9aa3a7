/*
 * Carries values between a dialog's fields and its variables in the direction that Storing()
 * reports. When showing, a method only fills the field; when storing, it reads the field, and a
 * refusal goes through Fail, which records the field, shows the message and puts the focus there.
 * The exchanges test Failed() before they act, so after one refusal the later ones leave their
 * fields and variables alone and no second message appears.
 */
#include "dialogs/DataExchange.h"

#include "platform/MessageService.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QLocale>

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

// Six digits hide the noise of widening a float: 0.1f shows as 0.1, not as 0.10000000149.
QString DataExchange::FormatReal(double value) { return QString::number(value, 'g', kRealDigits); }

void DataExchange::Fail(QWidget& field, const QString& message)
{
    m_failedField = &field;
    ShowMessage(message, MessageButtons::Ok, MessageIcon::Warning);
    field.setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(&field))
        edit->selectAll();
}

std::optional<int> DataExchange::TypedInt(const QLineEdit& field)
{
    bool ok = false;
    const int value = field.text().trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<int> DataExchange::TypedIntInRange(const QLineEdit& field, int min, int max)
{
    const std::optional<int> value = TypedInt(field);
    return value && *value >= min && *value <= max ? value : std::nullopt;
}

std::optional<int> DataExchange::ParseInt(QLineEdit& field, int promptId)
{
    const std::optional<int> value = TypedInt(field);
    if (!value)
        Fail(field, LoadString(promptId));
    return value;
}

// True only when storing with no earlier failure, so a caller goes on to parse just then; when
// showing, it writes the text and returns false.
bool DataExchange::TakesFrom(QLineEdit& field, const QString& shown)
{
    if (Failed())
        return false;
    if (!Storing())
        field.setText(shown);
    return Storing();
}

void DataExchange::Text(QLineEdit& field, QString& value)
{
    if (Failed())
        return;
    if (Storing())
        value = field.text();
    else
        field.setText(value);
}

void DataExchange::Int(QLineEdit& field, int& value)
{
    if (!TakesFrom(field, QString::number(value)))
        return;
    if (const std::optional<int> typed = ParseInt(field, IDP_PARSE_INT))
        value = *typed;
}

// Int stores the number before MinMax checks it, so an out-of-range number is refused yet stays in
// value; IntInRange leaves value as it was.
void DataExchange::Int(QLineEdit& field, int& value, int min, int max)
{
    Int(field, value);
    MinMax(field, value, min, max);
}

void DataExchange::IntInRange(QLineEdit& field, int& value, int min, int max)
{
    if (!TakesFrom(field, QString::number(value)))
        return;
    if (const std::optional<int> typed = TypedIntInRange(field, min, max))
        value = *typed;
    else
        Fail(field, RangePrompt(IDP_PARSE_INT_RANGE, QString::number(min), QString::number(max)));
}

void DataExchange::Unsigned(QLineEdit& field, unsigned& value, unsigned min, unsigned max)
{
    if (!TakesFrom(field, QString::number(value)))
        return;
    bool ok = false;
    const QString text = field.text().trimmed();
    // A leading minus leaves ok false, so "-5" is refused with the unsigned prompt.
    const uint typed = text.startsWith(u'-') ? 0 : text.toUInt(&ok);
    if (!ok) {
        Fail(field, LoadString(IDP_PARSE_UINT));
        return;
    }
    value = typed;
    if (value < min || value > max)
        Fail(field, RangePrompt(IDP_PARSE_INT_RANGE, QString::number(min), QString::number(max)));
}

void DataExchange::Real(QLineEdit& field, float& value, double min, double max)
{
    if (!TakesFrom(field, FormatReal(value)))
        return;
    bool ok = false;
    const double typed = QLocale::c().toDouble(field.text().trimmed(), &ok);
    // Checked while still a double, since converting a number beyond float's range to float is
    // undefined.
    if (!ok || typed < -std::numeric_limits<float>::max() || typed > std::numeric_limits<float>::max()) {
        Fail(field, LoadString(IDP_PARSE_REAL));
        return;
    }
    value = float(typed);
    // The limits are narrowed too: 0.1 becomes slightly larger as a float, so against a double
    // limit of 0.1 the typed 0.1 would count as too large.
    if (value < float(min) || value > float(max))
        Fail(field, RangePrompt(IDP_PARSE_REAL_RANGE, FormatReal(min), FormatReal(max)));
}

void DataExchange::Byte(QLineEdit& field, quint8& value, int min, int max)
{
    if (!TakesFrom(field, QString::number(value)))
        return;
    const std::optional<int> typed = ParseInt(field, IDP_PARSE_BYTE);
    if (!typed)
        return;
    // Tested before the cast, which would turn 300 into 44.
    if (*typed < 0 || *typed > kByteMax) {
        Fail(field, LoadString(IDP_PARSE_BYTE));
        return;
    }
    value = quint8(*typed);
    MinMax(field, value, min, max);
}

// Any nonzero value ticks the box, but storing gives back only 0 or 1, so a 5 returns as 1.
void DataExchange::Check(QAbstractButton& box, int& value)
{
    if (Failed())
        return;
    if (Storing())
        value = box.isChecked() ? 1 : 0;
    else
        box.setChecked(value != 0);
}

void DataExchange::MinMax(QWidget& field, int value, int min, int max)
{
    // After a failed parse the user has already had a message, and when showing nothing has been
    // typed that could be refused.
    if (Failed() || !Storing())
        return;
    if (value < min || value > max)
        Fail(field, RangePrompt(IDP_PARSE_INT_RANGE, QString::number(min), QString::number(max)));
}
