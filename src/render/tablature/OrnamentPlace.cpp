#include "render/tablature/OrnamentPlace.h"

#include "render/GlyphInk.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace OrnamentPlace {
namespace {
// The room an ornament leaves between it and everything around it but its own character.
double Room(const QRectF& ink, const OrnamentSurroundings& around)
{
    double room = std::numeric_limits<double>::max();
    for (const std::vector<QRectF>* boxes : {&around.letters, &around.signs}) {
        for (const QRectF& box : *boxes) {
            if (!box.isEmpty())
                room = std::min(room, Gap(ink, box));
        }
    }
    return room;
}

// Read with its own character: every other one stands clearly further away.
bool ReadWithOwn(const QRectF& ink, const OrnamentSurroundings& around, double margin)
{
    if (around.own.isEmpty())
        return true;
    const double own = Distance(ink, around.own);
    return std::all_of(around.letters.begin(), around.letters.end(),
                       [&](const QRectF& letter) { return Distance(ink, letter) >= own + margin; });
}

// How far an ornament's ink moves to stand beside its character, on its right or left, clear of the
// character and of whatever else of the column stands there at its height.
int BesideDx(const QRectF& ink, bool right, int pitch, const OrnamentSurroundings& around)
{
    const double gap = kBesideGap * std::abs(pitch);
    const double clearance = kClearance * std::abs(pitch);
    const double width = ink.width();
    double edge = right ? around.own.right() : around.own.left();
    // Widened by each box at the sign's height that the sign would reach.
    for (bool widened = true; widened;) {
        widened = false;
        const double outer = right ? edge + gap + width : edge - gap - width;
        const QRectF reach(QPointF(std::min(around.own.left(), outer), ink.top()),
                           QPointF(std::max(around.own.right(), outer), ink.bottom()));
        for (const std::vector<QRectF>* boxes : {&around.letters, &around.signs}) {
            for (const QRectF& box : *boxes) {
                if (Gap(reach, box) >= clearance || (right ? box.right() <= edge : box.left() >= edge))
                    continue;
                edge = right ? box.right() : box.left();
                widened = true;
            }
        }
    }
    return right ? int(std::ceil(edge + gap - ink.left())) : int(std::floor(edge - gap - ink.right()));
}
} // namespace

double Gap(const QRectF& a, const QRectF& b)
{
    const double dx = std::max({0.0, a.left() - b.right(), b.left() - a.right()});
    const double dy = std::max({0.0, a.top() - b.bottom(), b.top() - a.bottom()});
    return std::hypot(dx, dy);
}

double Distance(const QRectF& sign, const QRectF& letter)
{
    return Gap(QRectF(sign.center(), sign.center()), letter);
}

PlacedOrnament Choose(const Font& font, int glyph, QPoint table, bool rightFirst, int pitch,
                      const OrnamentSurroundings& around)
{
    const QRectF ink = GlyphInk(font, QString(QChar(char16_t(glyph))), table, pitch);
    std::vector<PlacedOrnament> places{{table, ink, false}};
    if (!around.own.isEmpty() && !ink.isEmpty()) {
        // Beside the character: its ink's middle at the character's middle, or in the middle of the
        // room the characters over and under it leave beside it.
        const double middle = around.own.center().y();
        double low = around.own.top() - std::abs(pitch);
        double high = around.own.bottom() + std::abs(pitch);
        for (const QRectF& letter : around.letters) {
            if (letter.center().y() < middle)
                low = std::max(low, letter.bottom());
            else
                high = std::min(high, letter.top());
        }
        for (const bool right : {rightFirst, !rightFirst}) {
            for (const double y : {middle, (low + high) / 2}) {
                const int dy = int(std::lround(y - ink.center().y()));
                const int dx = BesideDx(ink.translated(0, dy), right, pitch, around);
                places.push_back({table + QPoint(dx, dy), ink.translated(dx, dy), true});
            }
        }
    }
    // The first place that is clear and read with its own character; else the roomiest of those
    // read with it, else the roomiest of all.
    const double clearance = kClearance * std::abs(pitch);
    const double margin = kNearerBy * std::abs(pitch);
    const auto clearOfOwn = [&](const PlacedOrnament& place) {
        return around.own.isEmpty() || Gap(place.ink, around.own) >= clearance;
    };
    for (const PlacedOrnament& place : places) {
        if (clearOfOwn(place) && Room(place.ink, around) >= clearance && ReadWithOwn(place.ink, around, margin))
            return place;
    }
    const PlacedOrnament* best = nullptr;
    double bestRoom = 0.0;
    for (const bool readWithOwn : {true, false}) {
        for (const PlacedOrnament& place : places) {
            const double room = Room(place.ink, around);
            const bool read = !readWithOwn || ReadWithOwn(place.ink, around, 0.0);
            if (clearOfOwn(place) && read && (!best || room > bestRoom)) {
                best = &place;
                bestRoom = room;
            }
        }
        if (best)
            return *best;
    }
    return places.front();
}

} // namespace OrnamentPlace
