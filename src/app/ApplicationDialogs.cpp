#include "app/ApplicationDialogs.h"

#include "app/CVelmaroApp.h"
#include "dialogs/CBarAttribDialog.h"
#include "dialogs/CNoteAttribDialog.h"
#include "dialogs/CDialogOpts.h"
#include "dialogs/CDialogPrintOpt.h"
#include "dialogs/CMIDIOptPage1.h"
#include "dialogs/COptsPage6.h"
#include "dialogs/FontsSheet.h"
#include "dialogs/NotationStyleSheet.h"
#include "dialogs/PrinterSetupDialog.h"
#include "view/CVelmaroView.h"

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

AttributeBox* ApplicationDialogs::OpenAttributeBox(CVelmaroView& view, const AttributeBoxRequest& request)
{
    AttributeBoxWindow* box = nullptr;
    AttributeBox* opened = nullptr;
    if (request.kind == AttributeBoxKind::Measure) {
        auto* measureBox = new CBarAttribDialog(view.MeasureAttributesHost(), &view, m_app.VirtualScreen);
        box = measureBox;
        opened = measureBox;
    } else {
        auto* noteBox = new CNoteAttribDialog(view.NoteAttributesHost(), &view, m_app.VirtualScreen,
                                              request.staffKind, request.continuoType);
        box = noteBox;
        opened = noteBox;
    }
    box->setWindowTitle(request.caption);
    box->show();
    return opened;
}

std::optional<SectionOptions> ApplicationDialogs::EditSectionOptions(QWidget* parent, CVelmaroDoc& doc,
                                                                     SectionOptionsReceiver& view)
{
    CDialogOpts sheet(doc, view, CDialogOpts::Mode::Editing, parent);
    sheet.AddInstrumentPage(new COptsPage6(doc));
    if (sheet.DoModal() != QDialog::Accepted)
        return std::nullopt;
    return sheet.Options();
}

std::optional<SectionOptions> ApplicationDialogs::DefineSection(QWidget* parent, const SectionOptions& values)
{
    CDialogOpts sheet(parent);
    sheet.AddInstrumentPage(new COptsPage6(COptsPage6::Binding::Unbound));
    sheet.SetOptions(values);
    if (sheet.DoModal() != QDialog::Accepted)
        return std::nullopt;
    return sheet.Options();
}

std::optional<PageLayoutOptions> ApplicationDialogs::EditPageLayout(QWidget* parent, CVelmaroDoc& doc,
                                                                    PageOptionsReceiver& view,
                                                                    const PageLayoutOptions& values)
{
    CDialogPrintOpt sheet(doc, view, parent);
    sheet.Options() = values;
    if (sheet.DoModal() != QDialog::Accepted)
        return std::nullopt;
    return sheet.Options();
}

std::optional<StyleOptions> ApplicationDialogs::EditNotationStyles(QWidget* parent, CVelmaroDoc& doc,
                                                                   int sectionIndex)
{
    NotationStyleSheet sheet(doc, sectionIndex, parent);
    if (sheet.DoModal() != QDialog::Accepted)
        return std::nullopt;
    return sheet.Values();
}

std::optional<PageLayoutOptions> ApplicationDialogs::EditFonts(QWidget* parent, CVelmaroDoc& doc,
                                                               const PageLayoutOptions& values)
{
    FontsSheet sheet(doc, values, parent);
    if (sheet.DoModal() != QDialog::Accepted)
        return std::nullopt;
    return sheet.Values();
}

std::optional<CAltLetters::Flags> ApplicationDialogs::EditAlternativeLetters(QWidget* parent,
                                                                             const QString& tablatureFamily,
                                                                             const CAltLetters::Flags& documentFlags)
{
    CAltLetters dialog(tablatureFamily, parent);
    dialog.Boxes = CAltLetters::BoxesFromDocumentFlags(documentFlags);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return CAltLetters::DocumentFlagsFromBoxes(dialog.Boxes);
}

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
