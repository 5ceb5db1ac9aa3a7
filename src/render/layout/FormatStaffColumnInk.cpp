// What a staff-notation column draws about its x: the column is drawn as the bars draw it, on a
// recording context, with the clef, key, stem mode and accidentals in force where it stands, and
// the ink of its glyphs and lines read from there: heads beside seconds, accidentals, dots, stems
// with their flags, ledger lines, rests with their lines, grace notes, and the signs over, under and
// beside its notes (ornaments, dynamics, fingerings): a column takes the room its signs need, so that
// they keep off the next column's notes and the bar lines. Its texts find their places by themselves.
#include "render/layout/MeasureFormatter.h"

#include "model/bars/Bar.h"
#include "model/bars/BarLayout.h"
#include "model/bars/NoteFlags.h"
#include "model/document/DocumentStringIds.h"
#include "model/document/MusicFontCharset.h"
#include "model/sections/LayerStemModes.h"
#include "model/sections/Piece.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"
#include "platform/strings/StringTable.h"
#include "render/layout/ColumnInk.h"
#include "render/layout/MeasureDrawingRules.h"
#include "render/staff-notation/StaffChord.h"
#include "render/staff-notation/StaffColumnArgs.h"
#include "render/staff-notation/StaffDrawState.h"
#include "render/staff-notation/StaffGlyphs.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <array>

namespace {
// The reaches of the columns drawn, kept across layouts.
thread_local ColumnInk::Kept<std::pair<double, double>> t_reaches;
constexpr int kStemUp = LayerStemModes::FixedUp;
constexpr int kStemDown = LayerStemModes::FixedDown;

template <class T>
void Append(QByteArray& key, const T& values)
{
    key.append(reinterpret_cast<const char*>(values.data()), qsizetype(sizeof(values)));
}

} // namespace

const BarDrawParams& MeasureFormatter::StaffParams()
{
    if (!m_staffParams) {
        BarDrawParams p = ColumnInk::MeasuredParams(m_section, m_doc, m_roomUnit, m_tabPitch);
        p.linePitch = p.staffPitch = -int(StaffPitch());
        p.musicFont = *m_staffFont;
        p.tabFontHeight = m_staffFont->Description().height;
        p.staffFontFace = LoadString(IDS_STAFF_NOTATION_FONT);
        p.musicCharSet = MusicFontCharset();
        m_staffParams.emplace(p);
    }
    return *m_staffParams;
}

std::pair<double, double> MeasureFormatter::StaffColumnInk(const FormatEvent& event, int index, const BarColumn& column)
{
    const CBar& bar = BarOf(event, index);
    const int layout = bar.GetLayout();
    StaffColumnArgs args;
    args.clef = MeasureDrawingRules::ClefInForce(m_section, event.staff, event.layer, index);
    args.key = MeasureDrawingRules::KeyInBar(m_section, event.staff, event.layer, index);
    args.continuo = (m_section.Staff(event.staff).type >> 4) != 0;
    args.stemMode = LayerStemModes::InBar(m_section, event.staff, event.layer, index);
    args.tiedSlots = event.tiedSlots;
    if (event.mark != FormatEvent::AccidentalClash)
        args.accidentalsBeside = AccidentalsBesideOf(m_section, event.staff, event.layer, index, event.column, false);
    args.drawMarks = false;

    // A beamed column's stem runs to the beam, on the side its group decides: its notes are
    // measured with a stem of their own and no flags, on either side unless the layer fixes it.
    BarColumn drawn = column;
    const bool beamed = drawn.StaffFlags(0) & NoteFlags::BeamMask;
    if (beamed && drawn.RhythmSign() > StaffGlyphs::kQuarterSign)
        drawn[BarColumn::kRhythmByte] = StaffGlyphs::kQuarterSign;
    drawn.SetStaffFlags(0, drawn.StaffFlags(0) & ~NoteFlags::BeamMask);
    const bool eitherSide = beamed && args.stemMode == LayerStemModes::Free;

    if (m_staffInkDrawing.isEmpty()) {
        // What the drawing of a column depends on besides the column and where it stands.
        const double pitch = StaffPitch();
        QDataStream out(&m_staffInkDrawing, QIODevice::WriteOnly);
        const LogFont& font = m_staffFont->Description();
        out << font.faceName << font.height << font.weight << font.charSet << pitch << m_tabPitch
            << m_section.mensStyle;
    }
    QByteArray key = m_staffInkDrawing;
    key.append(reinterpret_cast<const char*>(drawn.bytes.data()), BarColumn::kSize);
    const std::array<int, 6> place = {layout, args.clef, args.key, args.continuo, eitherSide ? -1 : args.stemMode,
                                      int(args.tiedSlots)};
    Append(key, place);
    Append(key, event.inForce);
    key.append(char(args.accidentalsBeside.columns));
    for (const int step : args.accidentalsBeside.steps)
        key.append(char(step));
    if (const std::pair<double, double>* kept = t_reaches.Find(key))
        return *kept;

    const BarDrawParams& params = StaffParams();
    std::unique_ptr<CBar>& measured = m_staffColumns[layout == BarLayout::StaffTwoRhythms ? 1 : 0];
    if (!measured) {
        measured = std::make_unique<CBar>(layout);
        measured->AppendBlankColumn();
    }
    measured->SetColumn(0, drawn);
    measured->SetCurrentColumn(0);
    BarAccidentalMemory memory;
    for (int slot = 0; slot < StaffChord::kSlots; ++slot) {
        const quint8 code = drawn[BarColumn::Staff::NoteByte(slot)];
        if (code != BarColumn::kBlank)
            memory.Restore(qint8(code), event.inForce[size_t(slot)]);
    }
    args.accidentals = &memory;
    args.headWidth = NoteHeadWidth(*m_staffFont, params.staffStyle);

    RecordingDeviceContext dc;
    dc.SelectFont(*m_staffFont);
    const std::array<int, 2> modes = {eitherSide ? kStemUp : args.stemMode, kStemDown};
    for (int i = 0; i < (eitherSide ? 2 : 1); ++i) {
        args.stemMode = modes[size_t(i)];
        StaffDrawState state;
        measured->DrawStaffColumn(dc, params, args, state, 0, 0);
    }
    return t_reaches.Keep(key, ColumnInk::ReachOf(dc));
}
