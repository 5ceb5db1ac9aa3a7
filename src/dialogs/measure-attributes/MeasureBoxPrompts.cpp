/*
 * Runs each modal dialog with the caller's values as its starting point and returns what the user
 * settled on; every way of closing other than OK gives an empty optional, so the caller can tell a
 * cancelled dialog from one confirmed without a change.
 */
#include "dialogs/measure-attributes/MeasureBoxPrompts.h"

#include "dialogs/measure-attributes/CCustTempo.h"
#include "dialogs/page-layout/FontChooser.h"

namespace {
constexpr int kSmallestTextSize = 6;
constexpr int kLargestTextSize = 36;
} // namespace

std::optional<std::pair<int, int>> MeasureBoxPrompts::AskMeter(QWidget* parent, int numerator, int denominator)
{
    CCustTempo dialog(CCustTempo::MeterPage, parent);
    dialog.Numerator = numerator;
    dialog.Denominator = denominator;
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return std::pair(dialog.Numerator, dialog.Denominator);
}

std::optional<DocumentFont> MeasureBoxPrompts::ChooseFont(QWidget* parent, const DocumentFont& font, int resolution)
{
    FontChooser chooser(font, resolution, kSmallestTextSize, kLargestTextSize, FontChooser::Effects, parent);
    if (chooser.exec() != QDialog::Accepted)
        return std::nullopt;
    return chooser.Font();
}
