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

std::optional<QString> StaffLayerCaption(const QString& layerFormat, const QString& staffFormat,
                                         const QString& staffLayerFormat, int staffCount, int staff, int layerCount,
                                         int layer)
{
    if (staffCount > 1)
        return layerCount > 1 ? FormatCaption(staffLayerFormat, {staff + 1, layer + 1})
                              : FormatCaption(staffFormat, {staff + 1});
    if (layerCount > 1)
        return FormatCaption(layerFormat, {layer + 1});
    return std::nullopt;
}
