/*
 * Fills numbers into caption formats from left to right, searching on behind each inserted number;
 * surplus numbers are ignored, and surplus "%d" marks stay as they are.
 */
#include "view/ViewStrings.h"

QString FormatCaption(const QString& format, std::initializer_list<int> numbers)
{
    static const QString kNumber = QStringLiteral("%d");
    QString caption = format;
    qsizetype from = 0;
    for (const int number : numbers) {
        const qsizetype at = caption.indexOf(kNumber, from);
        if (at < 0)
            break;
        const QString text = QString::number(number);
        caption.replace(at, kNumber.size(), text);
        from = at + text.size();
    }
    return caption;
}
