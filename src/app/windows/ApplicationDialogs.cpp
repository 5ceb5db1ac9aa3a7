/*
 * Opens the application's dialogs for the edit views and hands back what the user chose. The usual
 * path builds a dialog on the stack, fills it from the caller's values, runs it until it closes
 * and returns its values after OK or nullopt after Cancel, leaving the caller to apply them. Some
 * dialogs work on the document, the view or the application directly while they are open. The
 * attribute boxes and the printing progress window are different: they are shown without waiting,
 * and the caller gets an object to go on working with.
 */
#include "app/windows/ApplicationDialogs.h"

#include "app/windows/CMainFrame.h"
#include "app/CVelmaroApp.h"
#include "app/windows/PrintDialogRun.h"
#include "dialogs/base/OptionSheet.h"
#include "dialogs/measure-attributes/CBarAttribDialog.h"
#include "dialogs/midi/CMIDIOptPage1.h"
#include "dialogs/note-attributes/CNoteAttribDialog.h"
#include "dialogs/page-layout/CDialogPrintOpt.h"
#include "dialogs/page-layout/CMyPrintingDialog.h"
#include "dialogs/page-layout/CPrintOptPage4.h"
#include "dialogs/page-layout/FontsSheet.h"
#include "dialogs/page-layout/PrinterSetupDialog.h"
#include "dialogs/section-options/CDialogOpts.h"
#include "dialogs/section-options/COptsPage6.h"
#include "dialogs/section-options/NotationStyleSheet.h"
#include "dialogs/small/CAnnotationText.h"
#include "dialogs/small/CDialogColours.h"
#include "dialogs/small/CDialogGoBar.h"
#include "dialogs/small/CDialogGoSection.h"
#include "dialogs/small/CDialogGroupStaff.h"
#include "dialogs/small/CDialogSectionSelector.h"
#include "dialogs/small/CDialogSteps.h"
#include "dialogs/small/CDialogSwapSections.h"
#include "dialogs/small/CTranscriptionOpt.h"
#include "view/CVelmaroView.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QPointer>
#include <QPrinter>

namespace {
// The picture files that Add Staff Picture offers.
const char* const kStaffPictureFilter = QT_TRANSLATE_NOOP("ApplicationDialogs",
    "Windows Bitmap (*.bmp)|*.bmp|Windows or OS/2 DIB (*.dib)|*.dib|Windows Enhanced Metafile (*.emf)|*.emf|"
    "CompuServe Graphic Interchange (*.gif)|*.gif|Windows Icon (*.ico)|*.ico|JPEG Format (*.jpg)|*.jpg|"
    "Portable Network Graphics (*.png)|*.png|Scalable Vector Graphics (*.svg)|*.svg|"
    "Windows Metafile (*.wmf)|*.wmf|All Files (*.*)|*.*||");
// Qt adds this suffix to a typed name that has none.
const char* const kStaffPictureExtension = "jpg";
// The file Save Selection as SVG writes.
const char* const kSelectionPictureFilter = QT_TRANSLATE_NOOP("ApplicationDialogs", "SVG Pictures (*.svg)");
const char* const kSelectionPictureExtension = "svg";

// A filter of "name|patterns|" pairs as the file dialog's list of filters.
QStringList FilterList(const QString& pairs)
{
    // The closing "||" leaves empty parts at the end. "A (*.a)|*.a||" splits into "A (*.a)",
    // "*.a", "" and "", of which only the first is kept.
    const QStringList parts = pairs.split(u'|');
    QStringList filters;
    // Steps from name to name. The pattern parts are dropped, because Qt reads the patterns from
    // the brackets in the name itself. A last name without a pattern part after it is left out.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (!parts[i].isEmpty())
            filters.append(parts[i]);
    }
    return filters;
}

const QString kPrintToFileName = QStringLiteral("Output.pdf");
// Shared by Print and PrintFromPreview, so a flag added here shows up in both. PrintFromPreview
// adds the selection choice on top.
const QAbstractPrintDialog::PrintDialogOptions kPrintOptions =
    QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCollateCopies
    | QAbstractPrintDialog::PrintShowPageSize;

// The printing dialog over the window that prints, the main window disabled meanwhile. The dialog
// has no parent, so that it stays enabled while the main window is not.
class PrintingProgress final : public PrintProgress {
public:
    // The main window is disabled for as long as this object lives. Either widget may be null:
    // without a main window nothing is disabled, and without a window to print over the dialog is
    // not moved.
    PrintingProgress(QWidget* mainWindow, QWidget* over, const PrintingTexts& texts) : m_mainWindow(mainWindow)
    {
        m_dialog.SetDocumentName(texts.document);
        m_dialog.SetPrinterName(texts.printer);
        m_dialog.SetPortText(texts.port);
        if (m_mainWindow)
            m_mainWindow->setEnabled(false);
        // Sizing comes after the texts, which it has to fit, and before the move, which uses the
        // size to centre the dialog. Over a frame centred at (500, 400), a dialog of 200 by 100
        // has its own centre at (99, 49) and goes to (401, 351).
        m_dialog.adjustSize();
        if (const QWidget* window = over ? over->window() : nullptr)
            m_dialog.move(window->frameGeometry().center() - m_dialog.rect().center());
        m_dialog.show();
    }
    // Ending the progress is the destructor's work, so the main window is enabled again even when
    // printing is left early by a return or an exception.
    ~PrintingProgress() override
    {
        m_dialog.hide();
        if (m_mainWindow)
            m_mainWindow->setEnabled(true);
    }
    // A second object would enable the main window when it went, while the first was still
    // printing.
    PrintingProgress(const PrintingProgress&) = delete;
    PrintingProgress& operator=(const PrintingProgress&) = delete;

    void SetPage(int page) override { m_dialog.SetPage(page); }
    bool ContinuePrinting() override { return m_dialog.ContinuePrinting(); }

private:
    // Turns null by itself if the main window is destroyed during printing, which is why the
    // destructor tests it again.
    QPointer<QWidget> m_mainWindow;
    CMyPrintingDialog m_dialog;
};

// Runs a dialog that hands its values back: the values after OK, none after Cancel.
template <class Dialog, class Values>
std::optional<Values> Run(const Values& values, QWidget* parent)
{
    // Callers name just the dialog class; the type of the values follows from the argument. The
    // class needs a constructor taking the values and a parent, and a Values() function that
    // returns the same type.
    Dialog dialog(values, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Values();
}

} // namespace

// The choice travels two ways: paperBack goes into the application on each Chosen signal while the
// dialog is open, and the full values go to the caller after OK. After Cancel the caller gets
// nullopt, and the application keeps the paper reported last.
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

// The parent goes unused, since the application object makes the choice without being given one.
QStringList ApplicationDialogs::InsertFiles(QWidget*) { return m_app.ChooseInsertFiles(); }

// Shows the box without waiting for it to close. The box is made with new and not deleted here; it
// belongs to the view, and the caller gets a pointer for further work with it.
AttributeBox* ApplicationDialogs::OpenAttributeBox(CVelmaroView& view, const AttributeBoxRequest& request)
{
    // Both pointers refer to the same box. The first gives access to its window functions, the
    // second is the interface that the caller receives.
    AttributeBoxWindow* box = nullptr;
    AttributeBox* opened = nullptr;
    if (request.kind == AttributeBoxKind::Measure) {
        auto* measureBox = new CBarAttribDialog(view.MeasureAttributesHost(), &view, m_app.VirtualScreen);
        box = measureBox;
        opened = measureBox;
    } else {
        // Each kind other than Measure ends up here. Only this box takes the staff kind and the
        // continuo type of the request.
        auto* noteBox = new CNoteAttribDialog(view.NoteAttributesHost(), &view, m_app.VirtualScreen,
                                              request.staffKind, request.continuoType);
        box = noteBox;
        opened = noteBox;
    }
    box->setWindowTitle(request.caption);
    box->show();
    return opened;
}

// The list in the dialog runs downwards from the largest step up, so the index is subtracted from
// the maximum. Were the maximum 12, index 0 would give 12, index 12 would give 0 and index 15
// would give -3.
std::optional<int> ApplicationDialogs::TransposeSteps(QWidget* parent)
{
    CDialogSteps dialog(parent);
    // A negative index means that no row is chosen. It counts as Cancel, as otherwise -1 would
    // give one step more than the maximum.
    if (dialog.exec() != QDialog::Accepted || dialog.Index < 0)
        return std::nullopt;
    return CDialogSteps::kMaxHalfSteps - dialog.Index;
}

TranscriptionOptionValues ApplicationDialogs::TranscriptionOptions(QWidget* parent)
{
    CTranscriptionOpt dialog(parent);
    // The result is not looked at: the caller gets the dialog's values however it was closed and
    // cannot tell OK from Cancel.
    dialog.exec();
    return dialog.Values();
}

// An empty text after OK comes back as an empty string, which is not the same as the nullopt of
// Cancel. Callers have to test for a value, not for empty text.
std::optional<QString> ApplicationDialogs::SectionAnnotations(QWidget* parent, const QString& text)
{
    CAnnotationText dialog(parent);
    dialog.Text = text;
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Text;
}

std::optional<SectionOptions> ApplicationDialogs::EditSectionOptions(QWidget* parent, CVelmaroDoc& doc,
                                                                     SectionOptionsReceiver& view)
{
    CDialogOpts sheet(doc, view, CDialogOpts::Mode::Editing, parent);
    // Pages have to be added before DoModal, which returns only when the sheet is closed.
    sheet.AddInstrumentPage(new COptsPage6(doc));
    if (sheet.DoModal() != QDialog::Accepted)
        return std::nullopt;
    return sheet.Options();
}

// Works without a document or a receiver, for a section that is described by the given values
// alone. For that reason the instrument page is made unbound, and the values are set once that
// page is in place.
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
    // Options() gives access to the sheet's own set, so this assignment replaces the starting
    // values. It has to come before DoModal; the same set is read back after OK.
    sheet.Options() = values;
    if (sheet.DoModal() != QDialog::Accepted)
        return std::nullopt;
    return sheet.Options();
}

std::optional<StyleOptions> ApplicationDialogs::EditNotationStyles(QWidget* parent, CVelmaroDoc& doc,
                                                                   int sectionIndex)
{
    // No starting values come from the caller; the sheet is given the document and the index of
    // the section instead.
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

// The dialog's check boxes and the document's flags are two different forms of the same choice.
// They are converted on the way in and back on the way out, so a change to one conversion needs
// the matching change in the other.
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

std::optional<NumericMeterValues> ApplicationDialogs::VerificationMeter(QWidget* parent,
                                                                       const NumericMeterValues& values)
{
    // The same dialog class serves other uses; this mode selects the one for checking measure
    // lengths.
    CCustTempo dialog(CCustTempo::VerifyMeasureLength, parent);
    dialog.Numerator = values.numerator;
    dialog.Denominator = values.denominator;
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return NumericMeterValues{dialog.Numerator, dialog.Denominator};
}

QString ApplicationDialogs::StaffPictureFile(QWidget* parent)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The whole string is translated first and split afterwards, so a translation has to keep the
    // "|" pairs and the patterns in brackets.
    dialog.setNameFilters(FilterList(QCoreApplication::translate("ApplicationDialogs", kStaffPictureFilter)));
    dialog.setDefaultSuffix(QString::fromLatin1(kStaffPictureExtension));
    // The list is tested because constFirst needs at least one entry. Cancel and an empty list
    // both give an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString ApplicationDialogs::SelectionPictureFile(QWidget* parent, const QString& suggested)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // This one filter is already in the form Qt expects, so it does not go through FilterList.
    dialog.setNameFilter(QCoreApplication::translate("ApplicationDialogs", kSelectionPictureFilter));
    dialog.setDefaultSuffix(QString::fromLatin1(kSelectionPictureExtension));
    // Without a suggestion the name field is left as the dialog sets it up.
    if (!suggested.isEmpty())
        dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

std::optional<BarSelectionValues> ApplicationDialogs::BarSelection(QWidget* parent, const BarSelectionValues& values)
{
    CDialogBarSel dialog(parent);
    dialog.LeftBar = values.leftBar;
    dialog.RightBar = values.rightBar;
    dialog.TopStaff = values.topStaff;
    dialog.BottomStaff = values.bottomStaff;
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The values are matched by position, so this order has to follow the order of the fields in
    // BarSelectionValues: left, right, top, bottom.
    return BarSelectionValues{dialog.LeftBar, dialog.RightBar, dialog.TopStaff, dialog.BottomStaff};
}

// The dialog gets the document itself to work on, and the caller is not told whether it was closed
// with OK or Cancel.
void ApplicationDialogs::ReorderSections(QWidget* parent, CVelmaroDoc& doc)
{
    CDialogSwapSections dialog(doc, parent);
    dialog.exec();
}

// Nullopt stands for Cancel alone; after OK the flags are returned as they are, even if nothing is
// marked.
std::optional<std::vector<int>> ApplicationDialogs::SelectSections(QWidget* parent, const CVelmaroDoc& doc)
{
    CDialogSectionSelector dialog(doc, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.CopyFlags;
}

void ApplicationDialogs::GroupStaves(QWidget* parent, CVelmaroDoc& doc, CPiece& section,
                                     const std::function<void()>& changed)
{
    CDialogGroupStaff dialog(doc, section, parent);
    // Runs the callback at each change while the dialog is still open, not once at the end. The
    // reference stays valid because exec returns before this function does. The callback must not
    // be empty, since calling an empty std::function throws.
    QObject::connect(&dialog, &CDialogGroupStaff::GroupsChanged, &dialog, [&changed] { changed(); });
    dialog.exec();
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

std::optional<int> ApplicationDialogs::GoToMeasure(QWidget* parent)
{
    CDialogGoBar dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Returned as the dialog holds it. No document is passed in, so the number is not checked
    // against the measures that exist.
    return dialog.Bar;
}

std::optional<int> ApplicationDialogs::GoToSection(QWidget* parent, const CVelmaroDoc& doc)
{
    CDialogGoSection dialog(doc, parent);
    // Sections count from 0, so 0 is a valid answer, while a negative number means that none was
    // chosen and is treated like Cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.Section < 0)
        return std::nullopt;
    return dialog.Section;
}

DisplayColours ApplicationDialogs::EditWindowColours(QWidget* parent, const DisplayColours& colours)
{
    CDialogColours dialog(parent);
    dialog.BackgroundColour = colours.background;
    dialog.SymbolColour = colours.symbol;
    dialog.DimmedSymbolColour = colours.dimmedNote;
    dialog.HiddenNoteColour = colours.hiddenNote;
    dialog.SelectionColour = colours.selection;
    dialog.exec();
    // Starts from the given colours because the dialog has no field for the selection shade, which
    // is therefore passed through unchanged. The other five are overwritten whichever way the
    // dialog was closed.
    DisplayColours chosen = colours;
    chosen.background = dialog.BackgroundColour;
    chosen.symbol = dialog.SymbolColour;
    chosen.dimmedNote = dialog.DimmedSymbolColour;
    chosen.hiddenNote = dialog.HiddenNoteColour;
    chosen.selection = dialog.SelectionColour;
    return chosen;
}

std::optional<PageSetupValues> ApplicationDialogs::PageSetup(QWidget* parent, const PageSetupValues& values)
{
    return Run<CMyPageSetupDialog>(values, parent);
}

bool ApplicationDialogs::Print(QWidget* parent, QPrinter& printer, int minPage, int maxPage)
{
    // The whole document or a range of its pages, copies collated or not, or a PDF file; there is
    // no selection to print. The printer's Properties stay available.
    return RunPrintDialog(parent, printer, kPrintOptions, minPage, maxPage);
}

bool ApplicationDialogs::PrintFromPreview(QWidget* parent, QPrinter& printer, int minPage, int maxPage)
{
    // The selection is the page the preview shows.
    return RunPrintDialog(parent, printer, kPrintOptions | QAbstractPrintDialog::PrintSelection, minPage, maxPage);
}

std::optional<SectionOptions> ApplicationDialogs::PreviewSectionOptions(QWidget* parent, CVelmaroDoc& doc,
                                                                        SectionOptionsReceiver& preview)
{
    // The same sheet as for EditSectionOptions, but in preview mode and with the preview as the
    // receiver.
    CDialogOpts sheet(doc, preview, CDialogOpts::Mode::Preview, parent);
    sheet.AddInstrumentPage(new COptsPage6(doc));
    if (sheet.DoModal() != QDialog::Accepted)
        return std::nullopt;
    return sheet.Options();
}

// A sheet with a single page, which is given the document and the view. The caller learns only
// whether it was closed with OK.
bool ApplicationDialogs::PrintSelection(QWidget* parent, CVelmaroDoc& doc, PageOptionsReceiver& view)
{
    OptionSheet sheet(QObject::tr("Print Selection"), OptionSheet::ApplyButton::Left, parent);
    sheet.AddPage(new CPrintOptPage4(doc, &view));
    return sheet.exec() == QDialog::Accepted;
}

QString ApplicationDialogs::PrintToFile(QWidget* parent, const QString& offered)
{
    // Returns an empty string after Cancel. An empty offer is replaced by the default file name.
    return QFileDialog::getSaveFileName(parent, QObject::tr("Print to File"), offered.isEmpty() ? kPrintToFileName : offered,
                                        QObject::tr("PDF Files (*.pdf);;All Files (*)"));
}

std::unique_ptr<PrintProgress> ApplicationDialogs::Printing(QWidget* parent, const PrintingTexts& texts)
{
    // The main frame is the window that gets disabled, while the parent only decides where the
    // dialog is centred. The caller has to keep the object until printing is over.
    return std::make_unique<PrintingProgress>(m_app.MainFrame(), parent, texts);
}
