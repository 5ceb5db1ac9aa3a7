// The ink of a recorded drawing, item by item: every glyph run, line of text, line and shape that
// reached the surface, as the outline the surface fills (glyphs by their font outlines, lines by
// their pen), cut by the clip box in force, and the element of the music it belongs to, as the
// drawing marks it with groups. Logical units, y upwards.
#pragma once

#include "platform/gui/device-context/InkBoxes.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"
#include "render/DrawnElement.h"

#include <QHash>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRectF>
#include <QStringList>

#include <optional>
#include <vector>

namespace ink_check {

struct InkItem {
    QPainterPath shape;
    QRectF box;
    // Kind and place, the place filled in from the groups around it.
    DrawnElement element;
    // Items with one id are one element (the calls of its innermost group with a kind); an item
    // outside such a group is an element of its own.
    int elementId = 0;
    size_t call = 0;
    // What was drawn: glyph codes, a text, a line's ends.
    QString what;
    // Where in its measure the column the item belongs to sounds, when the document was given.
    std::optional<int> onset;
};

namespace detail {

inline QRectF Rect(const DcRect& r)
{
    return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)).normalized();
}

inline bool Inks(ColorRef colour) { return colour != kWhite; }

inline QString Glyphs(const QString& text, const LogFont& font)
{
    if (!Font(font).IsMusicFont())
        return QStringLiteral("\"%1\"").arg(text.left(24));
    QStringList codes;
    for (const QChar c : text)
        codes << QString::number(c.unicode());
    return QStringLiteral("%1 %2 (%3)")
        .arg(codes.size() == 1 ? QStringLiteral("glyph") : QStringLiteral("glyphs"), codes.join(u' '), font.faceName);
}

// A point of the page in millimetres from the drawing's origin (a printed page's printable top left
// corner), y downwards, as one measures on paper.
inline QString Point(QPointF p)
{
    constexpr double kMillimetresPerUnit = 0.0254;
    return QStringLiteral("%1/%2").arg(p.x() * kMillimetresPerUnit, 0, 'f', 1).arg(-p.y() * kMillimetresPerUnit, 0, 'f', 1);
}

// Text outlines by font, alignment and text, drawn at the origin: a page draws the same glyphs
// again and again.
class Outlines {
public:
    QPainterPath At(const DrawnText& text)
    {
        const LogFont& f = text.font;
        const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                                .arg(f.faceName)
                                .arg(f.height)
                                .arg(f.width)
                                .arg(f.weight)
                                .arg(f.italic)
                                .arg(f.escapement)
                                .arg(text.align)
                                .arg(text.text);
        auto found = m_outlines.constFind(key);
        if (found == m_outlines.cend()) {
            DrawnText atOrigin = text;
            atOrigin.at = {};
            found = m_outlines.insert(key, TextOutline(atOrigin));
        }
        return found->translated(text.at);
    }

private:
    QHash<QString, QPainterPath> m_outlines;
};

class ItemReader {
public:
    // `pixel`: a device pixel in logical units, the width of the thinnest pen.
    ItemReader(const RecordingDeviceContext& dc, double pixel, Outlines& outlines)
        : m_dc(dc), m_pixel(pixel), m_outlines(outlines)
    {
    }

    std::vector<InkItem> Read()
    {
        const std::vector<DcCall>& calls = m_dc.Calls();
        for (m_call = 0; m_call < calls.size(); ++m_call)
            Take(calls[m_call]);
        return std::move(m_items);
    }

private:
    struct Group {
        DrawnElement element;
        int id = 0;
    };

    void Take(const DcCall& call)
    {
        switch (call.op) {
        case DcOp::BeginGroup: Begin(call); return;
        case DcOp::EndGroup:
            if (!m_groups.empty())
                m_groups.pop_back();
            return;
        case DcOp::BeginPath: m_pathOpen = true; return;
        case DcOp::EndPath: m_pathOpen = false; return;
        case DcOp::FillPath:
        case DcOp::StrokePath:
        case DcOp::StrokeAndFillPath: Shape(call, call.path, call.pathStroked, call.pathFilled, QStringLiteral("path")); return;
        default: break;
        }
        // Shapes drawn while a path is open go into the path.
        if (m_pathOpen)
            return;
        switch (call.op) {
        case DcOp::TextOut:
            if (!call.text.isEmpty())
                Text({call.text, {call.args[0], call.args[1]}, call.font, call.textColor, call.textAlign});
            return;
        case DcOp::DrawText:
            if (!(unsigned(call.args[4]) & DrawTextFlag::CalcRect)) {
                for (const DrawnText& line : call.texts)
                    Text(line);
            }
            return;
        case DcOp::DrawTextRange: TextLines(call); return;
        case DcOp::LineTo: Line(call, {QPointF(call.position), QPointF(call.args[0], call.args[1])}, false); return;
        case DcOp::Polyline: Line(call, Points(call.args), false); return;
        case DcOp::Polygon: Line(call, Points(call.args), true); return;
        case DcOp::Rectangle: {
            const QPolygonF corners{QPointF(call.args[0], call.args[1]), QPointF(call.args[2], call.args[1]),
                                    QPointF(call.args[2], call.args[3]), QPointF(call.args[0], call.args[3])};
            Line(call, corners, true);
            return;
        }
        case DcOp::PolyBezier:
        case DcOp::PolyBezierTo:
        case DcOp::Arc: Shape(call, call.path, true, false, QStringLiteral("curve")); return;
        case DcOp::FillRect:
            if (call.args[4] >= 0 && Inks(ColorRef(call.args[4]))) {
                QPainterPath box;
                box.addRect(Rect({call.args[0], call.args[1], call.args[2], call.args[3]}));
                Add(box, QStringLiteral("filled box"));
            }
            return;
        case DcOp::StretchPicture: {
            QPainterPath box;
            box.addRect(Rect({call.args[0], call.args[1], call.args[2], call.args[3]}));
            Add(box, QStringLiteral("picture"));
            return;
        }
        default: return;
        }
    }

    void Begin(const DcCall& call)
    {
        const Group outer = m_groups.empty() ? Group{} : m_groups.back();
        const std::optional<DrawnElement> read = DrawnElement::Read(call.args);
        if (!read) {
            m_groups.push_back(outer);
            return;
        }
        Group group{{read->kind == ElementKind::None ? outer.element.kind : read->kind, outer.element.place.Within(read->place)},
                    read->kind == ElementKind::None ? outer.id : NextId()};
        m_groups.push_back(group);
    }

    int NextId() { return ++m_lastId; }

    static QPolygonF Points(const std::vector<int>& args)
    {
        QPolygonF points;
        for (size_t i = 0; i + 1 < args.size(); i += 2)
            points << QPointF(args[i], args[i + 1]);
        return points;
    }

    QPainterPath Stroke(const QPainterPath& path, const Pen& pen) const
    {
        QPainterPathStroker stroker;
        stroker.setWidth(std::max(double(pen.width), m_pixel));
        stroker.setCapStyle(pen.cap == PenCap::Square ? Qt::SquareCap : pen.cap == PenCap::Flat ? Qt::FlatCap : Qt::RoundCap);
        stroker.setJoinStyle(pen.join == PenJoin::Miter   ? Qt::MiterJoin
                             : pen.join == PenJoin::Bevel ? Qt::BevelJoin
                                                          : Qt::RoundJoin);
        return stroker.createStroke(path);
    }

    bool Strokes(const Pen& pen) const { return pen.style != PenStyle::Null && Inks(pen.color); }
    bool Fills(const Brush& brush) const { return !brush.hollow && Inks(brush.color); }

    void Text(const DrawnText& text)
    {
        if (!Inks(text.color) || text.text.trimmed().isEmpty())
            return;
        Add(m_outlines.At(text), detail::Glyphs(text.text, text.font));
    }

    void TextLines(const DcCall& call)
    {
        for (const DrawnTextLine& line : call.lines) {
            QPainterPath glyphs;
            for (const InkBox& g : line.glyphs)
                glyphs.addRect(QRectF(QPointF(g.left, g.top), QPointF(g.right, g.bottom)).normalized());
            // Each line of a rich text is an element of its own: lines of one text may not meet.
            Add(glyphs, QStringLiteral("\"%1\"").arg(line.text.trimmed().left(24)), NextId());
        }
    }

    void Line(const DcCall& call, const QPolygonF& points, bool closed)
    {
        if (points.size() < 2)
            return;
        QPainterPath ink;
        if (closed && Fills(call.brush))
            ink.addPolygon(points);
        if (Strokes(call.pen)) {
            QPainterPath line;
            line.addPolygon(points);
            if (closed)
                line.closeSubpath();
            ink = ink.united(Stroke(line, call.pen));
        }
        QStringList ends;
        for (const QPointF& p : points)
            ends << Point(p);
        Add(ink, QStringLiteral("%1 %2").arg(closed ? QStringLiteral("shape") : QStringLiteral("line"), ends.join(u'-')));
    }

    void Shape(const DcCall& call, const QPainterPath& path, bool stroked, bool filled, const QString& what)
    {
        if (path.isEmpty())
            return;
        QPainterPath ink;
        if (filled && Fills(call.brush))
            ink = path;
        if (stroked && Strokes(call.pen))
            ink = ink.united(Stroke(path, call.pen));
        const QRectF bounds = path.boundingRect();
        Add(ink, QStringLiteral("%1 %2-%3").arg(what, Point(bounds.topLeft()), Point(bounds.bottomRight())));
    }

    void Add(QPainterPath ink, const QString& what, int ownId = 0)
    {
        if (ink.isEmpty())
            return;
        const QRectF clip = Rect(m_dc.Calls()[m_call].clipBox);
        QRectF box = ink.boundingRect();
        if (!clip.intersects(box))
            return;
        if (!clip.contains(box)) {
            QPainterPath visible;
            visible.addRect(clip);
            ink = ink.intersected(visible);
            box = ink.boundingRect();
            if (box.isEmpty())
                return;
        }
        const Group group = m_groups.empty() ? Group{} : m_groups.back();
        const int id = ownId != 0 ? ownId : group.id != 0 ? group.id : NextId();
        m_items.push_back({ink, box, group.element, id, m_call, what, std::nullopt});
    }

    const RecordingDeviceContext& m_dc;
    const double m_pixel;
    Outlines& m_outlines;
    std::vector<InkItem> m_items;
    std::vector<Group> m_groups;
    size_t m_call = 0;
    int m_lastId = 0;
    bool m_pathOpen = false;
};

} // namespace detail

// Every item of ink of a recorded drawing; `outlines` keeps the glyphs' outlines for the next.
inline std::vector<InkItem> InkItemsOf(const RecordingDeviceContext& dc, detail::Outlines& outlines)
{
    const int perInch = UnitsPerInch(dc.GetMapMode());
    const double pixel = perInch > 0 && dc.Device().dpiX > 0 ? double(perInch) / dc.Device().dpiX : 1.0;
    return detail::ItemReader(dc, pixel, outlines).Read();
}

} // namespace ink_check
