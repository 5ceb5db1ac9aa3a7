// The picture of the selected measures (the whole current section when nothing is selected) that
// the program hands to other programs: as SVG at its own size in inches, and as an image at the
// screen's resolution. The clipboard and Save as Meta File use it.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class CVelmaroView;

namespace SelectionPicture {

// The largest side of the image, in pixels; a larger picture is scaled down to it.
constexpr int kMaxImageSide = 16384;

// The picture as an SVG document, one thousandth of an inch to a unit; empty when the view's
// section has no music.
QByteArray Svg(CVelmaroView& view);
// The picture at the screen's resolution on white; a null image when there is no music.
QImage Image(CVelmaroView& view);
// Writes the picture as SVG (a path ending in ".svg") or as a PNG image; false when there is no
// picture or the file cannot be written.
bool Save(CVelmaroView& view, const QString& path);

} // namespace SelectionPicture
