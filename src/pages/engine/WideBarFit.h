// Print preparation's check that every bar of a section fits the page's width: with right
// justified bars, a bar of the first staff wider than the page at the section's spacing unit
// shrinks the unit until it fits; a section of one tablature staff whose unit would fall below 100
// keeps its unit and is laid out without right justification instead. The section itself is left
// as it is: the page layout keeps the fit.
#pragma once

class CPiece;

struct WideBarMetrics {
    // Lengths in page units: the page's width within its margins, the line unit L and the
    // tablature pitch p (negative).
    int pageWidth = 0;
    int lineUnit = 0;
    int tabPitch = 0;
    // The tablature font's closing flourish is the wide one.
    bool wideFlourish = false;
};

enum class WideBarFit { Fits, SpacingShrunk, JustificationOff };

// Checks the bars at `unit` (the section's print spacing unit, at least 1), which is lowered when
// the spacing shrinks.
WideBarFit FitWideBars(CPiece& section, const WideBarMetrics& metrics, int& unit);
