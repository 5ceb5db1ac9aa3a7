// The dialogs that the edit views open through ViewDialogs, as the application shows them.
#pragma once

#include "view/options/ViewDialogs.h"

class CVelmaroApp;

// Implements the dialog interface of the views, so that view code can ask for a dialog without
// knowing its class. The object keeps no state between calls apart from the reference to the
// application. An empty optional, an empty string or false tells the caller that there is nothing
// to apply.
class ApplicationDialogs : public ViewDialogs {
public:
    // The application is held by reference and has to outlive this object.
    explicit ApplicationDialogs(CVelmaroApp& app) : m_app(app) {}

    std::optional<PaperBackgroundValues> PaperBackground(QWidget* parent,
                                                         const PaperBackgroundValues& values) override;
    std::optional<PrinterSettings> PrinterSetup(QWidget* parent, const PrinterSettings& printer) override;
    QStringList InsertFiles(QWidget* parent) override;
    // Gives the values back without applying them; the same goes for the MIDI dialogs.
    std::optional<PageSetupValues> PageSetup(QWidget* parent, const PageSetupValues& values) override;
    // The page limits are passed on to the print dialog. The result is false when there is nothing
    // to print.
    bool Print(QWidget* parent, QPrinter& printer, int minPage, int maxPage) override;
    QString PrintToFile(QWidget* parent, const QString& offered) override;
    bool PrintFromPreview(QWidget* parent, QPrinter& printer, int minPage, int maxPage) override;
    std::optional<SectionOptions> PreviewSectionOptions(QWidget* parent, CVelmaroDoc& doc,
                                                        SectionOptionsReceiver& preview) override;
    bool PrintSelection(QWidget* parent, CVelmaroDoc& doc, PageOptionsReceiver& view) override;
    // Printing lasts as long as the returned object: destroying it closes the dialog and enables
    // the main window.
    std::unique_ptr<PrintProgress> Printing(QWidget* parent, const PrintingTexts& texts) override;
    // The number of half steps, positive for the upper part of the dialog's list and 0 for no
    // shift.
    std::optional<int> TransposeSteps(QWidget* parent) override;
    // Has no way to report Cancel, unlike its neighbours, and returns values in each case.
    TranscriptionOptionValues TranscriptionOptions(QWidget* parent) override;
    std::optional<QString> SectionAnnotations(QWidget* parent, const QString& text) override;
    // The Measure Attributes and the Note Attributes box.
    bool HasAttributeBox(AttributeBoxKind) const override { return true; }
    // Returns while the box is still open. The view owns the box, so the caller must not delete
    // it.
    AttributeBox* OpenAttributeBox(CVelmaroView& view, const AttributeBoxRequest& request) override;
    std::optional<SectionOptions> EditSectionOptions(QWidget* parent, CVelmaroDoc& doc,
                                                     SectionOptionsReceiver& view) override;
    std::optional<SectionOptions> DefineSection(QWidget* parent, const SectionOptions& values) override;
    std::optional<PageLayoutOptions> EditPageLayout(QWidget* parent, CVelmaroDoc& doc, PageOptionsReceiver& view,
                                                    const PageLayoutOptions& values) override;
    std::optional<StyleOptions> EditNotationStyles(QWidget* parent, CVelmaroDoc& doc, int sectionIndex) override;
    std::optional<PageLayoutOptions> EditFonts(QWidget* parent, CVelmaroDoc& doc,
                                               const PageLayoutOptions& values) override;
    std::optional<CAltLetters::Flags> EditAlternativeLetters(QWidget* parent, const QString& tablatureFamily,
                                                             const CAltLetters::Flags& documentFlags) override;
    std::optional<NumericMeterValues> VerificationMeter(QWidget* parent, const NumericMeterValues& values) override;
    // An empty string means that no file was chosen, here and in SelectionPictureFile.
    QString StaffPictureFile(QWidget* parent) override;
    QString SelectionPictureFile(QWidget* parent, const QString& suggested) override;
    std::optional<BarSelectionValues> BarSelection(QWidget* parent, const BarSelectionValues& values) override;
    void ReorderSections(QWidget* parent, CVelmaroDoc& doc) override;
    std::optional<std::vector<int>> SelectSections(QWidget* parent, const CVelmaroDoc& doc) override;
    // The callback may run several times before this returns, and it must not be empty.
    void GroupStaves(QWidget* parent, CVelmaroDoc& doc, CPiece& section, const std::function<void()>& changed) override;
    std::optional<MidiDeviceValues> MidiDevice(QWidget* parent, const MidiDeviceValues& values) override;
    std::optional<MidiTempoValues> MidiTempo(QWidget* parent, const MidiTempoValues& values) override;
    std::optional<MidiOptionsValues> MidiOptions(QWidget* parent, const MidiOptionsValues& values) override;
    std::optional<int> GoToMeasure(QWidget* parent) override;
    std::optional<int> GoToSection(QWidget* parent, const CVelmaroDoc& doc) override;
    // Returns a full set of colours in each case, including the ones that the dialog does not
    // offer.
    DisplayColours EditWindowColours(QWidget* parent, const DisplayColours& colours) override;

private:
    CVelmaroApp& m_app;
};
