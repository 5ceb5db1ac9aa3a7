// Edit views that play on the tests' recording device by their stepped clock.
#pragma once

#include "RecordingOutputDevices.h"
#include "view/EditingFixture.h"

#include "view/playback/CPlayMIDI.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

struct PlaybackFixture : EditingFixture {
    std::shared_ptr<RecordingOutputDevices::Shared> out = std::make_shared<RecordingOutputDevices::Shared>();
    ScopedMidiOutputDevices devices{std::make_unique<RecordingOutputDevices>(out)};

    // Moves the music on to its next event that is due, and hands the view what was played. The
    // clock is only stepped while a playback runs, whose timing thread then sleeps on it.
    bool Step(CVelmaroView* view)
    {
        if (!view->Player)
            return false;
        const std::optional<qint64> next = out->clock.NextDeadline();
        if (!next)
            return false;
        out->clock.AdvanceTo(*next);
        QCoreApplication::processEvents();
        return true;
    }
    // Hands the view what the playback sent so far.
    void Settle()
    {
        out->clock.Settle();
        QCoreApplication::processEvents();
    }
    // Plays until the playback ends, is held or (with a measure) highlights that measure.
    void PlayOn(CVelmaroView* view, int untilMeasure = -1)
    {
        if (view->Player)
            Settle();
        while ((untilMeasure < 0 || view->MeasureSelection.FirstMeasure != untilMeasure) && Step(view)) {
        }
    }
    // Every measure highlighted in turn while the playback plays on to its end or its hold.
    std::vector<int> HighlightedMeasures(CVelmaroView* view)
    {
        std::vector<int> measures;
        const auto note = [&] {
            const int measure = view->MeasureSelection.FirstMeasure;
            if (measure >= 0 && (measures.empty() || measures.back() != measure))
                measures.push_back(measure);
        };
        if (view->Player)
            Settle();
        note();
        while (Step(view))
            note();
        return measures;
    }
    // The current section's bytes as the view lays it out once it has drawn (the drawing learns
    // the fonts' metrics, which the layout then uses).
    static QByteArray LaidOutBytes(CVelmaroView* view)
    {
        view->FormatMeasures(-1, 0);
        return Bytes(*view->CurrentSection);
    }
    size_t SentCount() const { return out->recording.Messages().size(); }
};
