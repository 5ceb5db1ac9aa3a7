// The signs over and under the columns of a staff-notation staff (the notes' ornaments and
// dynamics, the marks over the columns) kept apart as the drawing keeps them (HeldSigns), told
// from the bars without drawing: how far they reach once placed, for the room of the staff and for
// its column texts.
#pragma once

#include "render/layout/StaffRoom.h"
#include "render/staff-notation/SignStack.h"

#include <QHash>
#include <QRectF>
#include <QString>

#include <map>
#include <vector>

class SignReach {
public:
    // emSteps: steps of one em of the staff-notation font; stepsPerWidth: steps (half pitches) per
    // unit of column width as drawn, 0 when not known (every column of a measure then counts as
    // standing over the others).
    SignReach(double emSteps, double stepsPerWidth);

    // A sign of the column `column` of layer `layer` in measure `measure`, `offset` column widths
    // from the measure's first column: its glyphs drawn on baseline step -raise (steps under the top
    // line), over its notes or under them, moving away from them or staying.
    void Add(int measure, int layer, int column, int kind, double offset, const QString& glyphs, double raise,
             bool above, bool moves);
    // A measure's width in column widths (its widest layer), which puts the measure after it further
    // right.
    void SetWidth(int measure, double width);
    // How far the signs reach once placed, measure after measure as the drawing places them.
    StaffRoom::StepReach Reach();

private:
    QRectF InkInEms(const QString& glyphs);

    double m_emSteps = 0;
    double m_stepsPerWidth = 0;
    std::map<int, std::vector<SignStack::Sign>> m_measures;
    std::map<int, double> m_widths;
    QHash<QString, QRectF> m_inks;
};
