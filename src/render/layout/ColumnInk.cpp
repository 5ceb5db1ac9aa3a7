#include "render/layout/ColumnInk.h"

#include "platform/gui/device-context/InkBoxes.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"

#include <QDataStream>
#include <QHash>
#include <QIODevice>

#include <algorithm>

namespace {
// Reaches and glyph inks are kept up to this many each.
constexpr qsizetype kKept = 16384;
thread_local QHash<QByteArray, std::pair<double, double>> t_reaches;
thread_local QHash<QByteArray, QRectF> t_glyphInks;

QRectF TextInk(const DrawnText& text)
{
    QByteArray key;
    {
        QDataStream out(&key, QIODevice::WriteOnly);
        const LogFont& f = text.font;
        out << f.faceName << f.height << f.width << f.weight << f.italic << f.charSet << text.text << text.align;
    }
    auto found = t_glyphInks.constFind(key);
    if (found == t_glyphInks.cend()) {
        if (t_glyphInks.size() >= kKept)
            t_glyphInks.clear();
        DrawnText atOrigin = text;
        atOrigin.at = {0, 0};
        found = t_glyphInks.insert(key, TextInkBox(atOrigin));
    }
    return found->isEmpty() ? QRectF() : found->translated(text.at);
}
} // namespace

namespace ColumnInk {

std::pair<double, double> ReachOf(const RecordingDeviceContext& dc)
{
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
    for (const DcCall& call : dc.CallsOf(DcOp::Rectangle))
        add(QRectF(QPointF(std::min(call.args[0], call.args[2]), 0), QPointF(std::max(call.args[0], call.args[2]), 1)));
    return {left, right};
}

std::optional<std::pair<double, double>> Kept(const QByteArray& key)
{
    const auto found = t_reaches.constFind(key);
    if (found == t_reaches.cend())
        return std::nullopt;
    return *found;
}

std::pair<double, double> Keep(const QByteArray& key, std::pair<double, double> reach)
{
    if (t_reaches.size() >= kKept)
        t_reaches.clear();
    return *t_reaches.insert(key, reach);
}

} // namespace ColumnInk
