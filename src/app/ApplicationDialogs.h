// The dialogs that the edit views open through ViewDialogs, as the application shows them.
#pragma once

#include "view/ViewDialogs.h"

class CVelmaroApp;

class ApplicationDialogs : public ViewDialogs {
public:
    explicit ApplicationDialogs(CVelmaroApp& app) : m_app(app) {}

    std::optional<PaperBackgroundValues> PaperBackground(QWidget* parent,
                                                         const PaperBackgroundValues& values) override;
    std::optional<PrinterSettings> PrinterSetup(QWidget* parent, const PrinterSettings& printer) override;
    QStringList InsertFiles(QWidget* parent) override;
    AttributeBox* MeasureAttributesBox(MeasureBoxHost& host, QWidget* owner) override;
    std::optional<MidiDeviceValues> MidiDevice(QWidget* parent, const MidiDeviceValues& values) override;
    std::optional<MidiTempoValues> MidiTempo(QWidget* parent, const MidiTempoValues& values) override;
    std::optional<MidiOptionsValues> MidiOptions(QWidget* parent, const MidiOptionsValues& values) override;

private:
    CVelmaroApp& m_app;
};
