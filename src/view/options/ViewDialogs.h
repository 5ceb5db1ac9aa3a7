// The dialogs that the edit view opens. Each takes a plain record of values in and hands the values
// back after OK (none after Cancel); the dialogs themselves live in src/dialogs/ and know nothing of
// the view. The application installs the real dialogs, as it installs the message service; tests
// install answers by script. While none is installed the commands that open a dialog are disabled.
//
// Adding a dialog: declare its record beside the dialog in src/dialogs/ (the dialog takes the
// record in and gives it back, e.g. `GoToMeasureValues Values() const`), add one method here,
//     virtual std::optional<GoToMeasureValues> GoToMeasure(QWidget* parent, const GoToMeasureValues& values) = 0;
// open the dialog in the application's ApplicationDialogs (src/app/), answer it in
// ScriptedViewDialogs (view/options/ScriptedViewDialogs.h, which the tests and velmaro-command install) and
// give it its row in velmaro-command's table of dialogs (tools/velmaro-command/DialogAnswers.cpp).
// The view's command calls ViewDialogs::Installed()->GoToMeasure and its update handler disables
// the command while Installed() is nullptr.
#pragma once

#include "dialogs/measure-attributes/CCustTempo.h"
#include "dialogs/midi/CDialogMIDITempo.h"
#include "dialogs/midi/CMIDIDeviceDialog.h"
#include "dialogs/midi/MidiOptionsValues.h"
#include "dialogs/page-layout/CMyPageSetupDialog.h"
#include "dialogs/page-layout/PageLayoutOptions.h"
#include "dialogs/section-options/SectionOptions.h"
#include "dialogs/small/CAltLetters.h"
#include "dialogs/small/CDialogBarSel.h"
#include "dialogs/small/CPaperDialog.h"
#include "dialogs/small/CTranscriptionOpt.h"
#include "pages/printing/PrintLoop.h"
#include "platform/services/PrinterSettings.h"
#include "view/drawing/DisplayColours.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AttributeBox;
class CPiece;
class CVelmaroDoc;
class CVelmaroView;
class PageOptionsReceiver;
class QPrinter;
class QWidget;
class SectionOptionsReceiver;

// The floating boxes that F2 and F3 show and hide.
enum class AttributeBoxKind { Measure, Note };

// What a floating box is opened with: its kind and caption, the kind of the caret's staff
// (StaffAttributes) and, for the Note Attributes box, the staff's continuo type.
struct AttributeBoxRequest {
    AttributeBoxKind kind = AttributeBoxKind::Measure;
    QString caption;
    int staffKind = 0;
    int continuoType = 0;
};

// What the printing dialog tells of a job: the document, the printer and where the pages go
// ("on" the printer, or "to" a file).
struct PrintingTexts {
    QString document;
    QString printer;
    QString port;
};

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
    // Verify Measure Length, when no measure up to the first one checked has a meter: the meter to
    // check against (the "Meter" dialog in its form for the check); none after Cancel.
    virtual std::optional<NumericMeterValues> VerificationMeter(QWidget* parent, const NumericMeterValues& values) = 0;
    // Edit > Staves > Add Staff Picture: the picture file chosen; empty after Cancel.
    virtual QString StaffPictureFile(QWidget* parent) = 0;
    // File > Save Selection as SVG: the SVG file the selection picture is saved as, the dialog
    // starting at `suggested` (empty: no suggestion); empty after Cancel.
    virtual QString SelectionPictureFile(QWidget* parent, const QString& suggested) = 0;
    // Edit > Staves > Group Staves: the "Staff Groups" dialog on a section, which changes the
    // section's groups itself and calls `changed` after each change.
    virtual void GroupStaves(QWidget* parent, CVelmaroDoc& doc, CPiece& section, const std::function<void()>& changed) = 0;
    // Edit > Set Selection: the "Bar Selection" dialog's measure and staff numbers.
    virtual std::optional<BarSelectionValues> BarSelection(QWidget* parent, const BarSelectionValues& values) = 0;
    // Edit > Sections > Reorder Sections: the "Reorder Sections" dialog, which moves the document's
    // sections itself.
    virtual void ReorderSections(QWidget* parent, CVelmaroDoc& doc) = 0;
    // Copy Sections in a New Document: the "Section Selection" dialog; one flag per section
    // (1: copy it) after OK.
    virtual std::optional<std::vector<int>> SelectSections(QWidget* parent, const CVelmaroDoc& doc) = 0;
    // File > Page Setup: the document's paper, orientation, margins and lateral-margin switch.
    virtual std::optional<PageSetupValues> PageSetup(QWidget* parent, const PageSetupValues& values) = 0;
    // File > Print: the print dialog over the job's printer, which takes the printer, the range
    // (minPage to maxPage, no selection), the copies, the collation and a file to print to, as
    // chosen; false after Cancel.
    virtual bool Print(QWidget* parent, QPrinter& printer, int minPage, int maxPage) = 0;
    // The PDF file a job to a file goes to when the print dialog named none: the "Print to File"
    // file dialog, offering `offered` (when not empty); empty after Cancel.
    virtual QString PrintToFile(QWidget* parent, const QString& offered) = 0;
    // The progress of a job while it prints: the modeless printing dialog with its Cancel, the
    // main window disabled, until the object goes.
    virtual std::unique_ptr<PrintProgress> Printing(QWidget* parent, const PrintingTexts& texts) = 0;
    // The print preview's Print: the print dialog as for File > Print, offering the Selection too
    // (the page the preview shows); false after Cancel.
    virtual bool PrintFromPreview(QWidget* parent, QPrinter& printer, int minPage, int maxPage) = 0;
    // The print preview's Section Options: the sheet in preview mode on the view's current
    // section, with its Rearrange button and its reports of the section moves to the preview;
    // its Apply hands the pages' values to the preview meanwhile. The values after OK.
    virtual std::optional<SectionOptions> PreviewSectionOptions(QWidget* parent, CVelmaroDoc& doc,
                                                                SectionOptionsReceiver& preview) = 0;
    // The print preview's Print Selection: the Print Selection page alone, without Help or Apply,
    // which sets the sections' print flags as the user moves them; true after OK.
    virtual bool PrintSelection(QWidget* parent, CVelmaroDoc& doc, PageOptionsReceiver& view) = 0;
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

    // Transpose Section and Transpose Staff: the "Transpose" dialog; the half steps chosen, 12 up
    // to 12 down.
    virtual std::optional<int> TransposeSteps(QWidget* parent) = 0;
    // Tablature to Mensural: the "Transcription Options" dialog, which has only OK; its values as
    // they stand when it closes, however it was closed.
    virtual TranscriptionOptionValues TranscriptionOptions(QWidget* parent) = 0;
    // Edit > Sections > Section Annotations: the "Section annotations" dialog on a section's
    // annotation; the text after OK.
    virtual std::optional<QString> SectionAnnotations(QWidget* parent, const QString& text) = 0;

    // View > Measure Attributes Box and Note Attributes Box: whether boxes of the kind are
    // offered, and a new box over the view: a window of its own (a QWidget) that goes with the
    // view; nullptr when it could not be made. The view closes it with close() and forgets it once
    // the window is destroyed.
    virtual bool HasAttributeBox(AttributeBoxKind kind) const = 0;
    virtual AttributeBox* OpenAttributeBox(CVelmaroView& view, const AttributeBoxRequest& request) = 0;
    // Options > Section Options: the sheet bound to the view, on the view's current section of
    // the document, with the Instrument page; its Apply hands the pages' values to the view
    // meanwhile. The values after OK.
    virtual std::optional<SectionOptions> EditSectionOptions(QWidget* parent, CVelmaroDoc& doc,
                                                             SectionOptionsReceiver& view) = 0;
    // File > New without the default template: the Section Options sheet unbound, with the
    // Instrument page, on the values of the section being defined. The values after OK.
    virtual std::optional<SectionOptions> DefineSection(QWidget* parent, const SectionOptions& values) = 0;
    // Options > Page & Layout Options: the sheet on the values of the document, whose current
    // section is the view's; its Apply hands them to the view meanwhile. The values after OK.
    virtual std::optional<PageLayoutOptions> EditPageLayout(QWidget* parent, CVelmaroDoc& doc,
                                                            PageOptionsReceiver& view,
                                                            const PageLayoutOptions& values) = 0;
    // Options > Tablature & Notation Style: the Styles page alone on a section of the document.
    virtual std::optional<StyleOptions> EditNotationStyles(QWidget* parent, CVelmaroDoc& doc, int sectionIndex) = 0;
    // Options > Fonts: the Fonts page alone on the values of the document, whose current section
    // is the view's.
    virtual std::optional<PageLayoutOptions> EditFonts(QWidget* parent, CVelmaroDoc& doc,
                                                       const PageLayoutOptions& values) = 0;
    // Options > Alternative Tablature symbols: the document's seven flags, the pictures drawn in
    // the tablature font of that family.
    virtual std::optional<CAltLetters::Flags> EditAlternativeLetters(QWidget* parent, const QString& tablatureFamily,
                                                                     const CAltLetters::Flags& documentFlags) = 0;

    // The dialogs in use, nullptr while none are installed.
    static ViewDialogs* Installed();
    // Installs dialogs (nullptr removes them) and returns the previous ones.
    static std::unique_ptr<ViewDialogs> Install(std::unique_ptr<ViewDialogs> dialogs);
};
