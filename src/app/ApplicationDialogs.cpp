#include "app/ApplicationDialogs.h"

#include "app/CVelmaroApp.h"
#include "dialogs/CBarAttribDialog.h"
#include "dialogs/CMIDIOptPage1.h"
#include "dialogs/PrinterSetupDialog.h"

std::optional<PaperBackgroundValues> ApplicationDialogs::PaperBackground(QWidget* parent,
                                                                         const PaperBackgroundValues& values)
{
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

QStringList ApplicationDialogs::InsertFiles(QWidget*) { return m_app.ChooseInsertFiles(); }

AttributeBox* ApplicationDialogs::MeasureAttributesBox(MeasureBoxHost& host, QWidget* owner)
{
    return new CBarAttribDialog(host, owner, m_app.VirtualScreen);
}

namespace {

// Runs a dialog that hands its values back: the values after OK, none after Cancel.
template <class Dialog, class Values>
std::optional<Values> Run(const Values& values, QWidget* parent)
{
    Dialog dialog(values, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Values();
}

} // namespace

std::optional<MidiDeviceValues> ApplicationDialogs::MidiDevice(QWidget* parent, const MidiDeviceValues& values)
{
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
