// The modal dialogs that the Measure Attributes pages open: the numeric "Meter" dialog and the
// font chooser. The box runs the real ones; tests install answers of their own.
#pragma once

#include "model/document/DocumentFont.h"

#include <optional>
#include <utility>

class QWidget;

class MeasureBoxPrompts {
public:
    virtual ~MeasureBoxPrompts() = default;

    // The "Meter" dialog offering numerator / denominator: the pair chosen, none after Cancel.
    virtual std::optional<std::pair<int, int>> AskMeter(QWidget* parent, int numerator, int denominator);
    // The font chooser on the printer's resolution (font.height in its units), sizes 6 to 36
    // points with effects: the font chosen, none after Cancel.
    virtual std::optional<DocumentFont> ChooseFont(QWidget* parent, const DocumentFont& font, int resolution);
};
