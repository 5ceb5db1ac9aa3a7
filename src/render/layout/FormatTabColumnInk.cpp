// What a tablature column draws at a measure's edges: the column is drawn as the bars draw it, on a
// recording context, and the ink of its glyphs and lines read from there, so that a rhythm sign's
// flags, a letter's lines and signs keep clear of the bar lines whatever the format and style.
#include "render/layout/MeasureFormatter.h"

#include "model/bars/Bar.h"
#include "model/bars/NoteFlags.h"
#include "model/document/DocumentStringIds.h"
#include "model/document/MusicFontCharset.h"
#include "model/document/VelmaroDoc.h"
#include "model/sections/Piece.h"
#include "model/tablature/TabFormat.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"
#include "platform/strings/StringTable.h"
#include "render/layout/ColumnInk.h"
#include "render/layout/LyricsFont.h"
#include "render/layout/PageUnits.h"
#include "render/tablature/GermanTabLayout.h"
#include "render/tablature/OrnamentPlace.h"
#include "render/tablature/RhythmGlyphs.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <tuple>

namespace {
// The inks of the columns drawn, kept across layouts.
thread_local ColumnInk::Kept<MeasureFormatter::TabInk> t_inks;
} // namespace

const BarDrawParams& MeasureFormatter::TabParams(int staff)
{
    if (!m_tabParams) {
        BarDrawParams p = ColumnInk::MeasuredParams(m_section, m_doc, m_roomUnit, m_tabPitch);
        p.linePitch = TabFormat::IsGerman(m_section.tabFormat) ? GermanTabLayout::RowPitch(m_tabPitch) : m_tabPitch;
        p.staffPitch = -int(StaffPitch());
        const Font& tablature =
            m_tabFont.emplace(FontDescription(m_doc.tablatureFont, int(m_tabPitch / PageUnits::kTabPitchOfFontHeight)));
        p.tabFace = tablature.Description().faceName;
        p.tabFontHeight = tablature.Description().height;
        p.luteTabFont = IsLuteTablatureFont(tablature);
        p.musicFont = SignFont();
        if (RhythmGlyphs::DrawsSmallSigns(m_section.tabStyle, p.customStems, p.luteTabFont)) {
            LogFont small = SignFont().Description();
            small.height = int(small.height / RhythmGlyphs::kSmallSignsDivisor);
            p.musicFont = Font(small);
        }
        p.stemHeight = StemHeight(p.musicFont);
        p.standardTabFace = LoadString(IDS_TABLATURE_FONT_FACE);
        p.staffFontFace = LoadString(IDS_STAFF_NOTATION_FONT);
        p.musicCharSet = MusicFontCharset();
        m_tabParams.emplace(p);
        m_tabColumn = std::make_unique<CBar>();
        m_tabColumn->AppendBlankColumn();
    }
    m_tabParams->staffLineVariant = m_section.GetStaffOption(staff);
    return *m_tabParams;
}

MeasureFormatter::TabInk MeasureFormatter::TabColumnInk(int staff, const BarColumn& column)
{
    if (m_tabInkDrawing.isEmpty()) {
        // What the drawing of a column depends on besides the column.
        QDataStream out(&m_tabInkDrawing, QIODevice::WriteOnly);
        const DocumentFont& font = m_doc.tablatureFont;
        out << font.faceName << font.weight << font.italic << font.charSet << m_tabPitch << m_roomUnit
            << m_section.tabFormat << m_section.tabStyle << m_section.customStemStyle << m_section.fermataOverRhythm
            << m_section.lettersOnSpaces << m_section.rhythmicRelation;
        for (const int letter : m_doc.alternativeLetters)
            out << letter;
    }
    QByteArray key = m_tabInkDrawing;
    key.append(reinterpret_cast<const char*>(column.bytes.data()), BarColumn::kSize);
    key.append(char(m_section.GetStaffOption(staff)));
    if (const TabInk* kept = t_inks.Find(key))
        return *kept;
    BarDrawParams params = TabParams(staff);
    std::vector<DrawnOrnament> ornaments;
    params.drawnOrnaments = &ornaments;
    // Beams run on to the next column, between the columns; the stem alone is measured.
    BarColumn drawn = column;
    const quint32 rhythm = drawn.TabFlags(0);
    if (rhythm & NoteFlags::BeamMask)
        drawn.SetTabFlags(0, (rhythm & ~NoteFlags::BeamMask) | NoteFlags::BeamEnd);
    m_tabColumn->SetColumn(0, drawn);
    m_tabColumn->SetCurrentColumn(0);
    RecordingDeviceContext dc;
    dc.SelectFont(*m_tabFont);
    m_tabColumn->DrawTabColumn(dc, params, 0, 0);
    TabInk ink;
    std::tie(ink.left, ink.right) = ColumnInk::ReachOf(dc);
    // An ornament beside its character is read with it as long as the next character beside it
    // stands further away.
    for (const auto& [sign, own] : ornaments) {
        const bool left = !own.isEmpty() && sign.right() < own.left();
        const bool right = !own.isEmpty() && sign.left() > own.right();
        ink.ornamentLeft = std::max(ink.ornamentLeft, -sign.left() + (left ? own.left() - sign.right() : 0.0));
        ink.ornamentRight = std::max(ink.ornamentRight, sign.right() + (right ? sign.left() - own.right() : 0.0));
    }
    return t_inks.Keep(key, ink);
}
