// How a staff's name fits its place in the indent of a section's first system, alike on the page
// and in the window where the user edits it: its lines break between words only, and the name is
// made smaller, keeping its proportions, until its widest word and all its lines fit the place.
#pragma once

#include <functional>

namespace StaffNameFit {

// No name is made smaller than this share of its font's size.
constexpr double kLeastScale = 1.0 / 16;

// The largest scale of the name's font, at most 1, at which `fits` holds for the name broken into
// lines at that scale; kLeastScale when none does.
double Scale(const std::function<bool(double scale)>& fits);

} // namespace StaffNameFit
