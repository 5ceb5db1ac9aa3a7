// One tablature column while it is drawn: its geometry (line pitch, baselines, the shift of letters
// set between the lines), its notes by screen line, and the drawing steps every format shares. The
// same steps measure the ink of the notes instead of drawing them (TabColumnInk).
#pragma once

#include "model/bars/BarColumn.h"
#include "render/BarDrawParams.h"
#include "render/tablature/OrnamentPlace.h"
#include "render/tablature/TabColumnInk.h"

#include <QString>
#include <optional>

class CBar;
class TabFormatDrawing;

// Draws in the tablature colour while a note flagged as coloured is drawn.
class ColouredNote {
public:
    ColouredNote(DeviceContext& dc, quint32 flags, ColorRef colour);

private:
    std::optional<ScopedTextColor> m_colour;
};

class TabColumnPainter {
public:
    struct Note {
        int character = BarColumn::kBlank;
        quint32 flags = 0;
        bool Holds() const { return character != BarColumn::kBlank; }
    };

    TabColumnPainter(CBar& bar, DeviceContext& dc, const BarDrawParams& params, int x, int y);

    // Steps of the column, in drawing order.
    void DrawRhythmPosition();
    // The bar line with repeat dots that a rhythm position may carry; true when the column is one.
    bool DrawInnerBarLine();
    void DrawRhythmPositionSign();
    void DrawCourses();
    // What DrawCourses would draw, measured instead: the ink of each screen line's note without
    // its fingerings and ornaments.
    std::vector<TabLineInk> MeasureCourses();

    // ---- For the formats ----
    const BarDrawParams& Params() const { return m_params; }
    const TabFormatDrawing& Format() const { return m_format; }
    int X() const { return m_x; }
    int Y() const { return m_y; }
    int Pitch() const { return m_p; }
    // Line y0: the top line, lowered to where the characters' lines start.
    int Y0() const { return m_y0; }
    // Letters set between the lines move with the lines by this much (French only).
    int SpaceShift() const { return m_s; }
    int StaffLineVariant() const { return m_params.staffLineVariant; }
    // Baseline of the characters of a screen line.
    int Baseline(int line) const;
    // A coordinate a number of line pitches from another, truncated as a whole.
    int Pitches(double from, double pitches) const { return int(from + pitches * m_p); }

    Note At(int line) const;
    bool HoldsNote(int line) const { return At(line).Holds(); }
    // The note of a stored position, as the format shows it.
    Note AtPosition(int position) const;
    // The stored position of the note a line shows (German notes keep their course), or -1.
    int ShownPosition(int line) const;
    // The character stored for the note a line shows (blank when none), before any conversion.
    int StoredCharacter(int line) const;

    bool HasFace(QStringView face) const { return m_params.tabFace == face; }
    bool IsStandardFace() const { return m_params.tabFace == m_params.standardTabFace; }
    bool LuteFont() const { return m_params.luteTabFont; }

    // Text in the font of the device context (the tablature font), centred on x, on baseline y.
    void Text(int x, int y, const QString& text);
    // The same, in brackets when the note's flags carry the bracket ornament: brackets taller than
    // the room between the lines over and under it are drawn a size smaller, beside the
    // character's ink and centred on it, so that they keep clear of those lines' characters.
    void Text(int x, int y, const QString& text, quint32 flags);
    // The ink that Text draws.
    QRectF TextInk(int x, int y, const QString& text) const;
    // A short horizontal line through y from x - halfWidth to x + halfWidth line pitches, in the
    // line colour.
    void ShortLine(int y, double halfWidth);
    // A line of a width in the line colour.
    void Line(QPoint from, QPoint to, int width);
    // The fingering marks and ornament of a note drawn at (x, y).
    void Fingerings(const Note& note, int x, int y, int format, int line);

    // Draws in the tablature colour while a note flagged as coloured is drawn.
    [[nodiscard]] ColouredNote Coloured(const Note& note);

    static QString CharText(int code) { return QString(QChar(char16_t(code))); }

private:
    void DrawFermataAbove(int value, int y);
    // While measuring: widens the ink of the line being drawn by a box of a text or a line.
    void AddInk(const QRectF& ink, bool text);
    // The size of the rhythm signs: the line pitch, or the tablature pitch over rows of letters.
    int RhythmSize() const;

    CBar& m_bar;
    DeviceContext& m_dc;
    const BarDrawParams& m_params;
    const TabFormatDrawing& m_format;
    const int m_x;
    const int m_y;
    const int m_p;
    const int m_y0;
    const int m_s;
    const quint8 m_rhythm;
    const quint32 m_rhythmFlags;
    // While measuring: the inks found so far, and the screen line whose note is being drawn.
    std::vector<TabLineInk>* m_inks = nullptr;
    int m_line = 0;
    // Each text and line of a note as measured, for the ornaments of a column that has them; the
    // signs drawn in the column so far.
    struct InkPart {
        int line = 0;
        QRectF box;
        bool text = false;
    };
    std::vector<InkPart> m_parts;
    std::vector<QRectF> m_signs;
};
