/*
 * Builds short display strings from plain values, without keeping any state. Each function first
 * assembles its whole text and then cuts it from the right to its pane's or tooltip's limit, so
 * the end of a long text is what gets lost. The words around the numbers are translated at each
 * call.
 */
#include "view/StatusTexts.h"

#include "platform/strings/StringTable.h"
#include "view/ViewStrings.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
constexpr qsizetype kSectionPaneLength = 255;
constexpr qsizetype kPositionPaneLength = 17;
constexpr qsizetype kPagePaneLength = 6;
constexpr qsizetype kTooltipLength = 255;

QString OneLine(QString text)
{
    // The pair goes first; otherwise "\r\n" would become two blanks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\n', u' ');
    text.replace(u'\r', u' ');
    return text;
}
} // namespace

QString StatusTexts::Section(const QString& title, const QString& subtitle)
{
    const QString& heading = title.isEmpty() ? subtitle : title;
    return OneLine(heading).left(kSectionPaneLength);
}

QString StatusTexts::Position(int staffCount, int staff, int layerCount, int layer, int measure, int barNumberOffset)
{
    QStringList parts;
    if (staffCount > 1)
        parts << QCoreApplication::translate("StatusTexts", "s. %1", "staff number").arg(staff + 1);
    if (layerCount > 1)
        parts << QCoreApplication::translate("StatusTexts", "l. %1", "layer number").arg(layer + 1);
    // With 3 staves, 2 layers, staff 1, layer 0, measure 11 and offset 0 the text is "s. 2 l. 1 b.
    // 12".
    parts << QCoreApplication::translate("StatusTexts", "b. %1", "bar number").arg(measure + barNumberOffset + 1);
    return parts.join(u' ').left(kPositionPaneLength);
}

QString StatusTexts::Page(const QString& number)
{
    return QCoreApplication::translate("StatusTexts", "p. %1", "page number").arg(number).left(kPagePaneLength);
}

QString StatusTexts::SectionTooltip(const QString& title, const QString& subtitle, const QString& author)
{
    QStringList lines;
    for (const QString* heading : {&title, &subtitle, &author}) {
        if (!heading->isEmpty())
            lines.append(*heading);
    }
    if (lines.isEmpty())
        return LoadString(IDS_UNTITLED);
    return lines.join(u'\n').left(kTooltipLength);
}
