// The measure clipboard on the system clipboard. Copy, Cut and Copy Section put their bytes (a
// kind word, then the archive of the measures or the section) under a private type, so that they
// paste into any document of this program or of another instance of it; Copy to Clipboard puts the
// selection's picture beside them for other programs. While this program owns the clipboard, a
// measure copy keeps the picture it put there and a picture copy keeps the measures.
#pragma once

#include <QByteArray>
#include <QImage>

namespace SelectionClipboard {

// The type under which the measure bytes travel.
inline constexpr char kMimeType[] = "application/x-velmaro-selection";
inline constexpr char kSvgMimeType[] = "image/svg+xml";
inline constexpr char kPngMimeType[] = "image/png";

// Puts the measure bytes on the clipboard; empty bytes take this program's measures off it.
void PutMeasures(const QByteArray& bytes);
// Puts the selection's picture on the clipboard as SVG and as a PNG image.
void PutPicture(const QByteArray& svg, const QImage& image);
// The measure bytes the clipboard offers; empty when it offers none.
QByteArray Measures();
// Whether the clipboard offers measure bytes, as the clipboard last told of its changes: the
// update handlers ask this, which costs no round trip to the clipboard's owner.
bool OffersMeasures();

} // namespace SelectionClipboard
