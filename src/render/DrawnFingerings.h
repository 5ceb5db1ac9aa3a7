// Where a drawing put the fingering marks that stand at a place of their own (the left hand's on
// tablature, both hands' on staff notation), so that the mouse can take a mark by its ink: each
// mark with the bar, column and note it belongs to and the box of its ink in the device's pixels.
// A surface that wants them hands a list to the bar drawings through BarDrawParams.
#pragma once

#include <QPoint>
#include <QRect>
#include <QStringView>

#include <optional>
#include <vector>

class CBar;
class DeviceContext;

struct DrawnFingering {
    const CBar* bar = nullptr;
    int column = 0;
    // Tablature: the note's course line; staff notation: the note's slot in its column.
    int note = 0;
    // Staff notation's right-hand fingering (p, i, m, a); else the left hand's.
    bool rightHand = false;
    QRect pixels;
    // Where the drawing moved the mark off its stored place (onto it, it would be lost in its
    // chord), the offset of the place it shows at, in tenths of the line pitch as stored.
    std::optional<QPoint> shownOffset;
};

class DrawnFingerings {
public:
    // Notes a mark drawn with dc's font as the bars draw music signs: centred on x, standing on y.
    void Add(const DeviceContext& dc, QStringView glyph, int x, int y, DrawnFingering mark);
    // The same for a glyph drawn by its single-byte code.
    void Add(const DeviceContext& dc, int code, int x, int y, DrawnFingering mark);
    // The mark whose ink (with a pixel or two around it) lies under a pixel; the one drawn last
    // where several do.
    std::optional<DrawnFingering> At(QPoint pixel) const;
    void Clear() { m_marks.clear(); }
    const std::vector<DrawnFingering>& Marks() const { return m_marks; }

private:
    std::vector<DrawnFingering> m_marks;
};
