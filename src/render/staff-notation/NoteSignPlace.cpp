#include "render/staff-notation/NoteSignPlace.h"

#include <algorithm>
#include <cmath>

namespace NoteSignPlace {
namespace {
namespace SG = StaffGlyphs;

// Ornaments beyond the stem's end or the top note, in steps.
constexpr double kBeyondStem = 2.5;
constexpr double kDynamicsOnStaff = 1.0;
constexpr double kDynamicsAboveNote = 1.7;
constexpr int kLineRuleBelowLimit = 7;

// Signs that stand on either side of the note take its stem's side in a voice of several, or when
// the note asks for it.
bool OnStemSide(const Column& n) { return n.voice || (n.flags & SG::Bits::OrnamentOnStemSide); }
} // namespace

double Raise(const SG::Ornament& o, const Column& n)
{
    const int a = n.top;
    const int e = n.stemReach;
    const bool up = n.stemUp;
    switch (o.place) {
    case SG::OrnamentPlace::BeyondStem: return up ? e - a + kBeyondStem : kBeyondStem - a;
    case SG::OrnamentPlace::Dynamics:
        if (a <= e && up)
            return e - a + kBeyondStem;
        return a > 0 ? kDynamicsOnStaff : kDynamicsAboveNote - a;
    case SG::OrnamentPlace::AtTopNote: return -a;
    case SG::OrnamentPlace::BySide: {
        const bool onStemSide = OnStemSide(n);
        const bool above = onStemSide ? up : !up;
        // Beyond the stem's end on its side; over the top note or under the bottom one on the other.
        const int q = onStemSide ? (up ? a - e : n.bottom + e) : (above ? a : n.bottom);
        const bool evenStep = q % 2 == 0;
        if (above)
            return o.above - q + (o.lineRule && evenStep && q > 0 ? 1 : 0);
        return -q - o.below - (o.lineRule && evenStep && q < kLineRuleBelowLimit ? 1 : 0);
    }
    case SG::OrnamentPlace::None: break;
    }
    return 0;
}

bool Above(const SG::Ornament& o, const Column& n)
{
    if (o.place != SG::OrnamentPlace::BySide)
        return true;
    return OnStemSide(n) ? n.stemUp : !n.stemUp;
}

int StemReachOf(quint8 sign, bool beamed)
{
    if (!beamed)
        return kStemReach;
    const int levels = std::max(0, int(sign) - int(SG::kFirstBeamedSign));
    return kStemReach + int(std::ceil(levels * kBeamLevelSteps + kBeamSlopeSteps));
}

bool Moves(const SG::Ornament& o)
{
    return o.place != SG::OrnamentPlace::None && o.place != SG::OrnamentPlace::AtTopNote;
}

} // namespace NoteSignPlace
