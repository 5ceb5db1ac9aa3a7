#include "render/bar-signs/StaffNameFit.h"

namespace {
// Halvings of the range between the least scale and 1: the scale is found to a few thousandths.
constexpr int kSteps = 10;
} // namespace

double StaffNameFit::Scale(const std::function<bool(double scale)>& fits)
{
    if (fits(1.0))
        return 1.0;
    double fitting = kLeastScale;
    double tooLarge = 1.0;
    for (int i = 0; i < kSteps; ++i) {
        const double middle = (fitting + tooLarge) / 2;
        if (fits(middle))
            fitting = middle;
        else
            tooLarge = middle;
    }
    return fitting;
}
