// What a picture button of the attribute boxes shows, as the tables of buttons give it: codes of
// one of our music fonts, or the name of one of the boxes' SVG pictures (ButtonPicture draws it).
#pragma once

#include <string_view>

// The font of a picture's glyphs: the staff-notation font, the standard tablature font, the
// figure font.
enum class PictureFont { Notation, Tablature, Continuo };

struct PictureSpec {
    PictureFont font = PictureFont::Notation;
    // Single-byte codes of the font.
    std::string_view glyphs;
    // The codes drawn at one point (a digit in its circle) instead of side by side.
    bool stacked = false;
    // The name of an SVG picture; the glyphs are not used then.
    std::string_view svg;
};

namespace Picture {
constexpr PictureSpec Glyphs(std::string_view codes) { return {PictureFont::Notation, codes, false, {}}; }
constexpr PictureSpec Stacked(std::string_view codes) { return {PictureFont::Notation, codes, true, {}}; }
constexpr PictureSpec Letters(std::string_view codes) { return {PictureFont::Tablature, codes, false, {}}; }
constexpr PictureSpec Figure(std::string_view codes) { return {PictureFont::Continuo, codes, false, {}}; }
constexpr PictureSpec Svg(std::string_view name) { return {PictureFont::Notation, {}, false, name}; }
} // namespace Picture
