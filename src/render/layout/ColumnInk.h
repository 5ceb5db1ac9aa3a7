// The ink of a column as the bars draw it, for the measure layout: how far a drawing recorded about
// x = 0 reaches to either side, and the reaches kept across layouts under all that a column's
// drawing depends on (every line of a page is laid out by a layout of its own).
#pragma once

#include <QByteArray>

#include <optional>
#include <utility>

class RecordingDeviceContext;

namespace ColumnInk {
// How far the drawing reaches left and right of x = 0, logical units: its texts by their glyphs'
// outlines (each measured once for its font, text and alignment), its lines and rectangles.
std::pair<double, double> ReachOf(const RecordingDeviceContext& dc);
// The reach kept under a key, if there is one.
std::optional<std::pair<double, double>> Kept(const QByteArray& key);
// Keeps a reach under a key and gives it back.
std::pair<double, double> Keep(const QByteArray& key, std::pair<double, double> reach);
} // namespace ColumnInk
