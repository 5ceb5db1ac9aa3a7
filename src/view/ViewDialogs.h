// The dialogs that the edit view opens. Each takes a plain record of values in and hands the values
// back after OK (none after Cancel); the dialogs themselves live in src/dialogs/ and know nothing of
// the view. The application installs the real dialogs, as it installs the message service; tests
// install answers by script. While none is installed the commands that open a dialog are disabled.
//
// Adding a dialog: declare its record beside the dialog in src/dialogs/ (the dialog takes the
// record in and gives it back, e.g. `GoToMeasureValues Values() const`), add one method here,
//     virtual std::optional<GoToMeasureValues> GoToMeasure(QWidget* parent, const GoToMeasureValues& values) = 0;
// open the dialog in the application's ApplicationDialogs (src/app/), answer it in
// ScriptedViewDialogs (view/ScriptedViewDialogs.h, which the tests and velmaro-command install) and
// give it its row in velmaro-command's table of dialogs (tools/velmaro-command/DialogAnswers.cpp).
// The view's command calls ViewDialogs::Installed()->GoToMeasure and its update handler disables
// the command while Installed() is nullptr.
#pragma once

#include "dialogs/CDialogMIDITempo.h"
#include "dialogs/CMIDIDeviceDialog.h"
#include "dialogs/CPaperDialog.h"
#include "dialogs/MidiOptionsValues.h"
#include "platform/PrinterSettings.h"
#include "view/DisplayColours.h"

#include <QStringList>

#include <memory>
#include <optional>

class CVelmaroDoc;
class QWidget;

class ViewDialogs {
public:
    virtual ~ViewDialogs() = default;

    // Options > Paper Background: the edit window's paper.
    virtual std::optional<PaperBackgroundValues> PaperBackground(QWidget* parent,
                                                                 const PaperBackgroundValues& values) = 0;
    // File > Printer Setup: the printer's paper and orientation.
    virtual std::optional<PrinterSettings> PrinterSetup(QWidget* parent, const PrinterSettings& printer) = 0;
    // Edit > Insert File: the document files whose sections are inserted, as chosen; none after
    // Cancel.
    virtual QStringList InsertFiles(QWidget* parent) = 0;
    // Options > MIDI Device: the output device playback uses.
    virtual std::optional<MidiDeviceValues> MidiDevice(QWidget* parent, const MidiDeviceValues& values) = 0;
    // "MIDI Tempo": a tempo change at the caret's measure.
    virtual std::optional<MidiTempoValues> MidiTempo(QWidget* parent, const MidiTempoValues& values) = 0;
    // Options > MIDI Options: the section's MIDI settings and the playback options.
    virtual std::optional<MidiOptionsValues> MidiOptions(QWidget* parent, const MidiOptionsValues& values) = 0;
    // View > Go To Measure: the measure number as the user typed it.
    virtual std::optional<int> GoToMeasure(QWidget* parent) = 0;
    // View > Go To Section: the index of the section chosen among the document's.
    virtual std::optional<int> GoToSection(QWidget* parent, const CVelmaroDoc& doc) = 0;
    // Options > Edit Window Colours: the five colours as the dialog leaves them, however it
    // closes (the selection shade is not the dialog's).
    virtual DisplayColours EditWindowColours(QWidget* parent, const DisplayColours& colours) = 0;

    // The dialogs in use, nullptr while none are installed.
    static ViewDialogs* Installed();
    // Installs dialogs (nullptr removes them) and returns the previous ones.
    static std::unique_ptr<ViewDialogs> Install(std::unique_ptr<ViewDialogs> dialogs);
};
