// Checks that every glyph code the drawing emitted in a music font exists in that font.
// Drawing tests Record() their recording contexts over sample bars, then expect Missing() empty.
#pragma once

#include "platform/gui/fonts/MusicFonts.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"

#include <QString>
#include <QStringList>

#include <set>
#include <utility>

class GlyphCoverage {
public:
    // Collects the (family, code) of every glyph drawn in a music font.
    void Record(const RecordingDeviceContext& dc)
    {
        for (const DrawnText& t : dc.Texts()) {
            if (!MusicFonts::IsMusicFamily(t.font.faceName))
                continue;
            for (const QChar c : t.text)
                m_used.emplace(t.font.faceName, c.unicode() & 0xFF);
        }
    }

    // "family code" of every used glyph its font lacks.
    QStringList Missing() const
    {
        QStringList missing;
        for (const auto& [family, code] : m_used) {
            if (!MusicFonts::HasCode(family, quint8(code)))
                missing << QStringLiteral("%1 %2").arg(family).arg(code);
        }
        return missing;
    }

    size_t UsedCount() const { return m_used.size(); }

private:
    std::set<std::pair<QString, int>> m_used;
};
