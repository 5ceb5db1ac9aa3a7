// The title that a document's window shows for the document's file.
#pragma once

#include <QString>

#include <optional>

// The file's name without its last extension ("piece.old" for ".../piece.old.qv3"); none for a
// document without a file or a file name that is nothing but an extension.
std::optional<QString> DocumentTitleForPath(const QString& path);
