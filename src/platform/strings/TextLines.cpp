/*
 * Converts line breaks between two forms, using LF as the common middle step.
 */
#include "platform/strings/TextLines.h"

namespace TextLines {
namespace {
constexpr QChar kLineFeed = u'\n';
constexpr QChar kReturn = u'\r';
} // namespace

QString Stored(const QString& edited)
{
    QString text = Edited(edited);
    text.replace(QChar::ParagraphSeparator, kLineFeed).replace(QChar::LineSeparator, kLineFeed);
    return text.replace(kLineFeed, kStoredBreak);
}

QString Edited(const QString& stored)
{
    QString text = stored;
    // Pairs must go first; replacing lone CRs earlier would turn CR LF into two breaks.
    text.replace(kStoredBreak, QString(kLineFeed));
    return text.replace(kReturn, kLineFeed);
}
} // namespace TextLines
