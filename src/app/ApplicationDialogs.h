// The dialogs that the edit views open through ViewDialogs, as the application shows them.
#pragma once

#include "view/ViewDialogs.h"

class CVelmaroApp;

// Answers the view layer's dialog requests on behalf of the application. CVelmaroApp installs one
// in its constructor and uninstalls it in its destructor, so the reference held here stays valid
// for as long as views can reach the dialogs.
class ApplicationDialogs : public ViewDialogs {
public:
    explicit ApplicationDialogs(CVelmaroApp& app) : m_app(app) {}

    std::optional<PaperBackgroundValues> PaperBackground(QWidget* parent,
                                                         const PaperBackgroundValues& values) override;
    std::optional<PrinterSettings> PrinterSetup(QWidget* parent, const PrinterSettings& printer) override;
    QStringList InsertFiles(QWidget* parent) override;
    std::optional<MidiDeviceValues> MidiDevice(QWidget* parent, const MidiDeviceValues& values) override;
    std::optional<MidiTempoValues> MidiTempo(QWidget* parent, const MidiTempoValues& values) override;
    std::optional<MidiOptionsValues> MidiOptions(QWidget* parent, const MidiOptionsValues& values) override;
    std::optional<int> GoToMeasure(QWidget* parent) override;
    std::optional<int> GoToSection(QWidget* parent, const CVelmaroDoc& doc) override;
    // Unlike the optional results above, this one has no empty value: the caller gets a full set
    // of colours back whatever the user does.
    DisplayColours EditWindowColours(QWidget* parent, const DisplayColours& colours) override;

private:
    CVelmaroApp& m_app;
};
