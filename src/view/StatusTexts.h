// The texts that the edit view gives the main window's status panes and its section tabs' tooltips.
#pragma once

#include <QString>

namespace StatusTexts {

// The section pane: the title, or the subtitle when the title is empty, with every line break
// as one blank and at most 255 characters; empty when both are, so that the pane never shows
// another section's title.
QString Section(const QString& title, const QString& subtitle);

// The position pane: "s. <staff> " with more than one staff, "l. <layer> " with more than one
// layer on that staff, then "b. <bar number>" (the abbreviations in the language in force);
// indices count from 0, the bar number is measure + offset + 1. At most 17 characters.
QString Position(int staffCount, int staff, int layerCount, int layer, int measure, int barNumberOffset);

// The page pane: "p. <number>" (in the language in force), at most 6 characters.
QString Page(const QString& number);

// A section tab's tooltip: the non-empty headings on their own lines, at most 255 characters;
// "Untitled" when all three are empty.
QString SectionTooltip(const QString& title, const QString& subtitle, const QString& author);

} // namespace StatusTexts
