/*
 * Measures how far a recorded column drawing extends to either side of x = 0, and sets up the
 * values such a drawing is made with. Text outlines are costly, so each is measured once at the
 * origin, kept per thread, and moved to where the text stands.
 */
#include "render/layout/ColumnInk.h"

#include "platform/gui/device-context/InkBoxes.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>

namespace {
// The ink of each text drawn, at the origin.
thread_local ColumnInk::Kept<QRectF> t_glyphInks;

QRectF TextInk(const DrawnText& text)
{
    // The position is left out of the key, so the same text drawn elsewhere finds the same ink.
    QByteArray key;
    {
        QDataStream out(&key, QIODevice::WriteOnly);
        const LogFont& f = text.font;
        out << f.faceName << f.height << f.width << f.weight << f.italic << f.charSet << text.text << text.align;
    }
    const QRectF* found = t_glyphInks.Find(key);
    if (!found) {
        DrawnText atOrigin = text;
        atOrigin.at = {0, 0};
        found = &t_glyphInks.Keep(key, TextInkBox(atOrigin));
    }
    return found->isEmpty() ? QRectF() : found->translated(text.at);
}
} // namespace

namespace ColumnInk {

std::pair<double, double> ReachOf(const RecordingDeviceContext& dc)
{
    // Starting from zero keeps both reaches from going negative: ink from 3 to 8 gives 0 and 8.
    double left = 0.0;
    double right = 0.0;
    const auto add = [&](const QRectF& ink) {
        if (ink.isEmpty())
            return;
        left = std::max(left, -ink.left());
        right = std::max(right, ink.right());
    };
    for (const DrawnText& text : dc.Texts())
        add(TextInk(text));
    for (const DrawnLine& line : dc.Lines())
        add(LineInkBox(line));
    // The corners may come in either order. Only x counts; the height of 1 keeps the box from
    // being empty.
    for (const DcCall& call : dc.CallsOf(DcOp::Rectangle))
        add(QRectF(QPointF(std::min(call.args[0], call.args[2]), 0), QPointF(std::max(call.args[0], call.args[2]), 1)));
    return {left, right};
}

BarDrawParams MeasuredParams(const CPiece& section, const CVelmaroDoc& doc, double roomUnit, int tabPitch)
{
    BarDrawParams p;
    p.TakeSectionStyles(section);
    p.TakeDocumentStyles(doc);
    p.spacingUnit = float(roomUnit);
    p.tabPitch = tabPitch;
    return p;
}

} // namespace ColumnInk
