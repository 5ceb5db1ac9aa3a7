#include "render/staff-notation/SignReach.h"

#include "model/document/DocumentStringIds.h"
#include "model/document/MusicFontCharset.h"
#include "platform/strings/StringTable.h"
#include "render/BarDrawParams.h"
#include "render/GlyphInk.h"

#include <algorithm>

namespace {
// The glyphs are measured at this height, as a font stores it (an em of this many units, y upwards).
constexpr int kMeasuredEm = -1000;
// Signs keep a tenth of a pitch (a fifth of a step) apart, as drawn.
constexpr double kGapSteps = 0.2;
} // namespace

SignReach::SignReach(double emSteps, double stepsPerWidth) : m_emSteps(emSteps), m_stepsPerWidth(stepsPerWidth) {}

QRectF SignReach::InkInEms(const QString& glyphs)
{
    const auto known = m_inks.constFind(glyphs);
    if (known != m_inks.constEnd())
        return *known;
    BarDrawParams params;
    params.musicCharSet = MusicFontCharset();
    const Font font(params.MusicFontDescription(LoadString(IDS_STAFF_NOTATION_FONT), kMeasuredEm));
    const QRectF ink = GlyphInk(font, glyphs, {0, 0}, kMeasuredEm);
    const double em = -kMeasuredEm;
    const QRectF inEms(ink.left() / em, ink.top() / em, ink.width() / em, ink.height() / em);
    m_inks.insert(glyphs, inEms);
    return inEms;
}

void SignReach::Add(int measure, int layer, int column, int kind, double offset, const QString& glyphs, double raise,
                    bool above, bool moves)
{
    // In steps: x to the right, y upwards from the top line.
    const QRectF em = InkInEms(glyphs);
    SignStack::Sign sign;
    sign.order = {measure, layer, column, kind};
    sign.ink = QRectF(offset * m_stepsPerWidth + em.left() * m_emSteps, raise + em.top() * m_emSteps,
                      em.width() * m_emSteps, em.height() * m_emSteps);
    sign.step = !moves ? 0 : above ? 1 : -1;
    m_measures[measure].push_back(sign);
}

void SignReach::SetWidth(int measure, double width)
{
    double& known = m_widths[measure];
    known = std::max(known, width);
}

StaffRoom::StepReach SignReach::Reach()
{
    StaffRoom::StepReach reach;
    std::vector<QRectF> before;
    int last = -2;
    for (auto& [measure, signs] : m_measures) {
        // The signs of the measure before, as far left of this one as its columns are wide; none
        // when the columns' width is not known.
        if (measure != last + 1 || m_stepsPerWidth == 0)
            before.clear();
        for (QRectF& box : before)
            box.translate(-m_widths[last] * m_stepsPerWidth, 0);
        SignStack::Resolve(signs, before, kGapSteps);
        before.clear();
        for (const SignStack::Sign& sign : signs) {
            const QRectF placed = sign.Placed();
            before.push_back(placed);
            reach.Add({-placed.bottom(), -placed.top()});
        }
        last = measure;
    }
    return reach;
}
