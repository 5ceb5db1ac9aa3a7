/*
 * Shows the application's modal dialogs on behalf of its callers and hands the choices back as
 * values. Most requests build a dialog on the stack, run it and copy its values out before it
 * goes; an empty optional tells the caller that nothing was chosen. Storing the result is left to
 * the caller, except for the paper background, which also reaches the application object while its
 * dialog is still open.
 */
#include "app/ApplicationDialogs.h"

#include "app/CVelmaroApp.h"
#include "dialogs/CDialogColours.h"
#include "dialogs/CDialogGoBar.h"
#include "dialogs/CDialogGoSection.h"
#include "dialogs/CMIDIOptPage1.h"
#include "dialogs/PrinterSetupDialog.h"

std::optional<PaperBackgroundValues> ApplicationDialogs::PaperBackground(QWidget* parent,
                                                                         const PaperBackgroundValues& values)
{
    // Only paperBack is passed on live; the complete set of values reaches the caller through the
    // return value, after OK.
    CPaperDialog dialog(values, parent);
    // The edit windows take every choice at once; Cancel reports the first one again.
    QObject::connect(&dialog, &CPaperDialog::Chosen, &dialog,
                     [this](const PaperBackgroundValues& chosen) { m_app.PaperBack = chosen.paperBack; });
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Values();
}

std::optional<PrinterSettings> ApplicationDialogs::PrinterSetup(QWidget* parent, const PrinterSettings& printer)
{
    return RunPrinterSetupDialog(printer, parent);
}

// The application runs the file choice itself, so the parent window is not used.
QStringList ApplicationDialogs::InsertFiles(QWidget*) { return m_app.ChooseInsertFiles(); }

namespace {

// Runs a dialog that hands its values back: the values after OK, none after Cancel.
template <class Dialog, class Values>
std::optional<Values> Run(const Values& values, QWidget* parent)
{
    // A dialog type used here needs a constructor taking the values and the parent, and a Values()
    // that returns them as edited.
    Dialog dialog(values, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Values();
}

} // namespace

std::optional<MidiDeviceValues> ApplicationDialogs::MidiDevice(QWidget* parent, const MidiDeviceValues& values)
{
    // Only the dialog type is named; the values type is deduced from the argument.
    return Run<CMIDIDeviceDialog>(values, parent);
}

std::optional<MidiTempoValues> ApplicationDialogs::MidiTempo(QWidget* parent, const MidiTempoValues& values)
{
    return Run<CDialogMIDITempo>(values, parent);
}

std::optional<MidiOptionsValues> ApplicationDialogs::MidiOptions(QWidget* parent, const MidiOptionsValues& values)
{
    return Run<CMIDIOptPage1>(values, parent);
}

std::optional<int> ApplicationDialogs::GoToMeasure(QWidget* parent)
{
    CDialogGoBar dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Bar;
}

std::optional<int> ApplicationDialogs::GoToSection(QWidget* parent, const CVelmaroDoc& doc)
{
    CDialogGoSection dialog(doc, parent);
    // A negative section means none was picked, so even OK then gives no result. Section 0 is a
    // valid choice.
    if (dialog.exec() != QDialog::Accepted || dialog.Section < 0)
        return std::nullopt;
    return dialog.Section;
}

// Returns a full set of colours rather than an optional: the dialog's fields are read back
// whichever way it closes.
DisplayColours ApplicationDialogs::EditWindowColours(QWidget* parent, const DisplayColours& colours)
{
    CDialogColours dialog(parent);
    dialog.BackgroundColour = colours.background;
    dialog.SymbolColour = colours.symbol;
    dialog.DimmedSymbolColour = colours.dimmedNote;
    dialog.HiddenNoteColour = colours.hiddenNote;
    dialog.SelectionColour = colours.selection;
    dialog.exec();
    // Starts from the colours passed in, so anything the dialog does not edit keeps its value.
    DisplayColours chosen = colours;
    chosen.background = dialog.BackgroundColour;
    chosen.symbol = dialog.SymbolColour;
    chosen.dimmedNote = dialog.DimmedSymbolColour;
    chosen.hiddenNote = dialog.HiddenNoteColour;
    chosen.selection = dialog.SelectionColour;
    return chosen;
}
