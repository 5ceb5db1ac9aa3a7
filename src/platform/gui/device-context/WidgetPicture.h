// A window's picture saved as its file's name says: a PNG image, one PDF page or an SVG drawing of
// the window's size, painted through the window's own paint (PDF and SVG as drawings, not pixels),
// for people and tests to look at.
#pragma once

#include <QString>

#include <optional>

class QWidget;

enum class PictureFileKind { Png, Pdf, Svg };

// The kind of picture a path's extension names (without regard to case), or none.
std::optional<PictureFileKind> PictureFileKindOf(const QString& path);
// Saves the widget with its children as a picture; false for a path of no picture kind or when the
// file cannot be written.
bool SaveWidgetPicture(QWidget& widget, const QString& path);
