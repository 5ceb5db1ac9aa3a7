/*
 * Tests the passage of values between controls and variables in both directions. Storing reads the
 * fields; the first refused entry shows a message, marks the exchange as failed and makes it pass
 * over the fields that follow. Loading writes the values out without checking them. A failure
 * sticks to its DataExchange, so the loops make a new one for each case.
 */
#include "dialogs/DialogTesting.h"

#include "dialogs/base/DataExchange.h"

#include <QCheckBox>
#include <QLineEdit>

#include <optional>

namespace {

class DataExchangeTest : public DialogTest {
protected:
    // Declared first, because members are initialised in order and the two fields are created as
    // its children; it also deletes them.
    QWidget dialog;
    QLineEdit* field = new QLineEdit(&dialog);
    QLineEdit* later = new QLineEdit(&dialog);
};

TEST_F(DataExchangeTest, EachKindRefusesWhatItCannotHoldWithTheFrameworksMessage)
{
    // Int with limits has one message for text that is no integer and another for a number out of
    // range, while IntInRange and Byte use the range message for both. 3000000000 is above the int
    // limit 2147483647 and so counts as no integer.
    enum Kind { Int, IntRange, IntInRange, Unsigned, Real, Byte };
    const struct {
        Kind kind;
        const char* typed;
        const char* message; // empty: accepted
    } cases[] = {
        {Int, " -17 ", ""},
        {Int, "", "Enter an integer."},
        {Int, "1.5", "Enter an integer."},
        {Int, "3000000000", "Enter an integer."},
        {IntRange, "50", ""},
        {IntRange, "51", "Enter an integer between 0 and 50."},
        {IntRange, "-1", "Enter an integer between 0 and 50."},
        {IntInRange, " 0 ", ""},
        {IntInRange, "51", "Enter an integer between 0 and 50."},
        {IntInRange, "x", "Enter an integer between 0 and 50."},
        {IntInRange, "", "Enter an integer between 0 and 50."},
        {Unsigned, "7", ""},
        {Unsigned, "-7", "Enter a positive integer."},
        {Unsigned, "300", "Enter an integer between 1 and 255."},
        {Real, "10", ""},
        {Real, "0.25", ""},
        {Real, "10.5", "Enter a number between 0 and 10."},
        {Real, "1,5", "Enter a number."},
        {Real, "", "Enter a number."},
        {Byte, "200", ""},
        {Byte, "201", "Enter an integer between 0 and 200."},
        {Byte, "256", "Enter an integer between 0 and 200."},
        {Byte, "-1", "Enter an integer between 0 and 200."},
        {Byte, "x", "Enter an integer between 0 and 200."},
    };
    for (const auto& c : cases) {
        field->setText(QString::fromUtf8(c.typed));
        later->setText(QStringLiteral("5"));
        int value = 0;
        int laterValue = 0;
        unsigned count = 0;
        float real = 0;
        // The range has to be checked before the number is narrowed: 256 cut to eight bits would
        // be 0 and pass as lying within 0 to 200.
        quint8 byte = 0;
        DataExchange dx(DataExchange::Direction::Store);
        switch (c.kind) {
        case Int: dx.Int(*field, value); break;
        case IntRange: dx.Int(*field, value, 0, 50); break;
        case IntInRange: dx.IntInRange(*field, value, 0, 50); break;
        case Unsigned: dx.Unsigned(*field, count, 1, 255); break;
        case Real: dx.Real(*field, real, 0.0, 10.0); break;
        case Byte: dx.Byte(*field, byte, 0, 200); break;
        }
        // Runs on the same exchange to show whether it stopped: 5 arrives after an accepted entry,
        // 0 stays after a refused one.
        dx.Int(*later, laterValue);
        const QString expected = QString::fromUtf8(c.message);
        EXPECT_EQ(Said(), expected.isEmpty() ? QStringList() : QStringList{expected}) << c.typed;
        EXPECT_EQ(dx.Failed(), !expected.isEmpty()) << c.typed;
        EXPECT_EQ(dx.FailedField(), expected.isEmpty() ? nullptr : field) << c.typed;
        EXPECT_EQ(laterValue, expected.isEmpty() ? 5 : 0) << "the exchange stops at the refused field: " << c.typed;
    }
}

TEST_F(DataExchangeTest, TheRefusedFieldGetsTheFocusWithItsTextSelected)
{
    dialog.show();
    field->setText(QStringLiteral("abc"));
    int value = 3;
    DataExchange dx(DataExchange::Direction::Store);
    dx.Int(*field, value, 0, 9);
    EXPECT_EQ(Said(), QStringList{QStringLiteral("Enter an integer.")});
    EXPECT_EQ(value, 3) << "a refused entry leaves the value as it was";
    // Asking the dialog for its focus widget works even if its window is not the active one,
    // unlike hasFocus() on the field.
    EXPECT_EQ(dialog.focusWidget(), field);
    EXPECT_EQ(field->selectedText(), QStringLiteral("abc"));
}

TEST_F(DataExchangeTest, AnIntegerRefusedByItsRangeLeavesTheValueAsItWas)
{
    for (const char* typed : {"12", "ten"}) {
        field->setText(QString::fromLatin1(typed));
        int value = 3;
        DataExchange dx(DataExchange::Direction::Store);
        dx.IntInRange(*field, value, 0, 9);
        EXPECT_EQ(value, 3) << typed;
        EXPECT_EQ(Said(), QStringList{QStringLiteral("Enter an integer between 0 and 9.")}) << typed;
    }
}

// Needs no DataExchange object: the limits 0 and 9 belong to the range, blanks around a number are
// ignored, and a refusal is just an empty optional. The messages are checked once, after all
// cases.
TEST_F(DataExchangeTest, TheTypedIntegerIsReadWithoutAWord)
{
    const struct {
        const char* typed;
        std::optional<int> read;
    } cases[] = {{" 7 ", 7}, {"0", 0}, {"9", 9}, {"10", std::nullopt}, {"-1", std::nullopt}, {"1", 1},
                 {"", std::nullopt}, {"1.5", std::nullopt}, {"3000000000", std::nullopt}};
    for (const auto& c : cases) {
        field->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(DataExchange::TypedIntInRange(*field, 0, 9), c.read) << c.typed;
    }
    EXPECT_TRUE(Said().isEmpty());
}

TEST_F(DataExchangeTest, LoadingShowsTheValues)
{
    int value = -4;
    // Widened to double, 0.1f is about 0.100000001, so the field has to be written with a float's
    // precision to show 0.1.
    float real = 0.1f;
    quint8 byte = 200;
    int ticked = 1;
    QCheckBox box(&dialog);
    QLineEdit realField(&dialog);
    QLineEdit byteField(&dialog);
    DataExchange dx(DataExchange::Direction::Load);
    dx.Int(*field, value, 0, 9);
    dx.Real(realField, real, 0, 10);
    dx.Byte(byteField, byte, 0, 200);
    dx.Check(box, ticked);
    EXPECT_EQ(field->text(), QStringLiteral("-4")) << "loading checks nothing";
    EXPECT_EQ(realField.text(), QStringLiteral("0.1"));
    EXPECT_EQ(byteField.text(), QStringLiteral("200"));
    EXPECT_TRUE(box.isChecked());
    EXPECT_TRUE(Said().isEmpty());
}

// A greyed field is neither taken nor refused: its value stays as stored whatever it shows, an
// entry that would be refused included. A box taken as it shows keeps a stored value other than 1.
TEST_F(DataExchangeTest, AGreyedFieldKeepsItsValueAndATickedBoxAnyValueButZero)
{
    QCheckBox box(&dialog);
    int number = 3;
    QString text = QStringLiteral("kept");
    float real = 0.5f;
    int ticked = 1;
    field->setText(QStringLiteral("7"));
    later->setText(QStringLiteral("99999"));
    box.setChecked(false);
    // The list type is spelled out because the pointers are of different classes, from which no
    // common type could be deduced.
    for (QWidget* greyed : std::initializer_list<QWidget*>{field, later, &box})
        greyed->setEnabled(false);
    DataExchange dx(DataExchange::Direction::Store);
    dx.Int(*field, number, 0, 9);
    dx.Text(*field, text);
    // 99999 lies outside 0 to 2, so only the greyed state keeps it from being refused; although
    // this is a store, the field is then rewritten with the kept 0.5.
    dx.Real(*later, real, 0.0, 2.0);
    dx.Check(box, ticked);
    EXPECT_FALSE(dx.Failed());
    EXPECT_TRUE(Said().isEmpty());
    EXPECT_EQ(number, 3);
    EXPECT_EQ(text, QStringLiteral("kept"));
    EXPECT_EQ(real, 0.5f);
    EXPECT_EQ(ticked, 1);
    EXPECT_EQ(later->text(), QStringLiteral("0.5")) << "the field shows again the value it keeps";

    box.setEnabled(true);
    // A tick over a stored 2 keeps the 2 and a tick over 0 gives 1, while a cleared box gives 0
    // whatever was stored.
    const struct {
        int stored;
        bool shown;
        int taken;
    } boxes[] = {{2, true, 2}, {2, false, 0}, {0, true, 1}, {1, false, 0}, {0, false, 0}};
    for (const auto& c : boxes) {
        int value = c.stored;
        box.setChecked(c.shown);
        DataExchange store(DataExchange::Direction::Store);
        store.Check(box, value);
        EXPECT_EQ(value, c.taken) << c.stored << " shown " << c.shown;
    }
}

} // namespace
