/*
 * Loads a text from the string table and fills its "%d" places from left to right; surplus numbers
 * are dropped and surplus places stay in the text.
 */
#include "model/sections/SectionStrings.h"

#include "platform/strings/StringTable.h"

QString SectionText(int id, std::initializer_list<int> numbers)
{
    static const QLatin1StringView kNumber("%d");
    QString text = LoadString(id);
    qsizetype from = 0;
    for (const int number : numbers) {
        const qsizetype at = text.indexOf(kNumber, from);
        if (at < 0)
            break;
        const QString digits = QString::number(number);
        text.replace(at, kNumber.size(), digits);
        from = at + digits.size();
    }
    return text;
}
