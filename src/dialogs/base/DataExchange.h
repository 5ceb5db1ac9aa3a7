// Stands in for the framework's dialog data exchange: moves a page's or dialog's values into its
// controls, or takes them back with validation. Storing stops at the first field that does not
// hold a value of its kind or lies outside its range: the framework's message is shown, the field
// gets the focus with its text selected, and the later fields are left alone; a refused value is
// never stored. A disabled (greyed) field is neither taken nor refused: its value stays as it was
// stored, which the field shows again. A check box is the same, but keeps what it shows.
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class QAbstractButton;
class QLineEdit;
class QWidget;

class DataExchange {
public:
    enum class Direction { Load, Store };

    explicit DataExchange(Direction direction) : m_direction(direction) {}

    bool Storing() const { return m_direction == Direction::Store; }
    // A field was refused; nothing further is exchanged.
    bool Failed() const { return m_failedField != nullptr; }
    QWidget* FailedField() const { return m_failedField; }

    void Text(QLineEdit& field, QString& value);
    // Any integer.
    void Int(QLineEdit& field, int& value);
    void Int(QLineEdit& field, int& value, int min, int max);
    // An integer within min to max. Anything else, text that is no integer included, is refused
    // with the range message (or the message given), and value keeps what it held.
    void IntInRange(QLineEdit& field, int& value, int min, int max, const QString& message = {});
    // An integer of 0 or more.
    void Unsigned(QLineEdit& field, unsigned& value, unsigned min, unsigned max);
    // A number, shown with six significant digits.
    void Real(QLineEdit& field, float& value, double min, double max);
    // An integer of 0 to 255 that must also lie in min to max; anything else is refused with the
    // message that names the range the field takes.
    void Byte(QLineEdit& field, quint8& value, int min, int max);
    // A check box: 1 ticked, 0 not; a ticked box keeps any other value that is not 0.
    void Check(QAbstractButton& box, int& value);
    // When storing, refuses a value already taken from field that lies outside min to max (not
    // when the field is disabled).
    void MinMax(QWidget& field, int value, int min, int max);
    // When storing, refuses field with message unless what was taken from it holds (not when the
    // field is disabled).
    void Require(QWidget& field, bool holds, const QString& message);

    // The text a number shows in its field.
    static QString FormatReal(double value);
    // The integer a field holds (blanks around it allowed) when it lies within min to max; none
    // otherwise. Shows nothing, for checks while the user types.
    static std::optional<int> TypedIntInRange(const QLineEdit& field, int min, int max);

    // Greys a control or gives it back. A control greyed keeps what it shows: what the user gave
    // it before is taken as its value, and an entry it cannot take gives way to the value it
    // keeps. A check box keeps a value other than 1 that it shows ticked.
    static void Enable(QAbstractButton& box, int& value, bool enabled);
    static void Enable(QLineEdit& field, int& value, int min, int max, bool enabled);

private:
    // Shows the message, gives the field the focus and stops the exchange.
    void Fail(QWidget& field, const QString& message);
    // Fails an enabled field.
    void Refuse(QWidget& field, const QString& message);
    // Refuses with the message that names the integer range min to max.
    void RefuseRange(QWidget& field, qint64 min, qint64 max);
    // A disabled field keeps the value stored.
    static bool Keeps(const QWidget& field);
    // Shows the value in the field when loading or when the field is disabled; true when the
    // field's text is to be stored.
    bool TakesFrom(QLineEdit& field, const QString& shown);
    // The integer that field holds, blanks around it allowed.
    static std::optional<int> TypedInt(const QLineEdit& field);

    Direction m_direction;
    QWidget* m_failedField = nullptr;
};
