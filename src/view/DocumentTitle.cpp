/*
 * Works on the path's text alone, so the file need not exist for a title to come out.
 */
#include "view/DocumentTitle.h"

#include <QFileInfo>

std::optional<QString> DocumentTitleForPath(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString title = dot >= 0 ? name.left(dot) : name;
    if (title.isEmpty())
        return std::nullopt;
    return title;
}
