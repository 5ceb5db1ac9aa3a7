// The picture of the selected measures (the whole current section when nothing is selected) that
// the program hands to other programs: as SVG and as an image at the screen's resolution, both
// carrying the picture's physical size. The clipboard and Save as Meta File use it.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class CVelmaroView;

namespace SelectionPicture {

// The largest side of the image, in pixels; a larger picture is scaled down to it.
constexpr int kMaxImageSide = 16384;

// The picture's physical size in hundredths of a millimetre: its extent in thousandths of an inch
// divided by the document's display scale factors. Empty when there is no music.
QSize HiMetricSize(CVelmaroView& view);
// The picture as an SVG document, one thousandth of an inch to a unit of its view box, its width
// and height the physical size; empty when the view's section has no music.
QByteArray Svg(CVelmaroView& view);
// The picture at the screen's resolution on white, its resolution set so that it measures the
// physical size; a null image when there is no music.
QImage Image(CVelmaroView& view);
// Writes the picture as SVG (a path ending in ".svg") or as a PNG image; false when there is no
// picture or the file cannot be written.
bool Save(CVelmaroView& view, const QString& path);

} // namespace SelectionPicture
