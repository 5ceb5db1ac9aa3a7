// The edit window as a picture: what a view's window shows, painted through its own paint, saved
// as a PNG image, one PDF page or an SVG drawing, for people and tests to look at.
#pragma once

#include <QImage>
#include <QString>

class CVelmaroView;

// Paints the view's window (with its overlay windows) and returns the picture.
QImage EditWindowImage(CVelmaroView& view);
// Saves the picture to path as its extension says (".png", ".pdf" or ".svg"; WidgetPicture). False
// for another extension or when the file cannot be written.
bool SaveEditWindowPicture(CVelmaroView& view, const QString& path);
