// The view's dialogs answered by script, for the view's tests and for velmaro-command: each dialog
// keeps the values it was opened with and answers from its queue, Cancel once the queue is empty.
#pragma once

#include "dialogs/attribute-boxes/AttributeBox.h"
#include "dialogs/measure-attributes/CBarAttribDialog.h"
#include "dialogs/note-attributes/CNoteAttribDialog.h"
#include "dialogs/section-options/SectionOptionsReceiver.h"
#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"
#include "view/CVelmaroView.h"
#include "view/options/ViewDialogs.h"

#include <QPrinter>
#include <QRect>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

template <class In, class Out = In>
struct DialogScript {
    // One answer: the values handed back, none for Cancel, or values made from those the dialog
    // was opened with (none again for Cancel).
    class Reply {
    public:
        using Make = std::function<std::optional<Out>(const In&)>;

        Reply(std::nullopt_t) {}
        Reply(Out values) : m_make([values = std::move(values)](const In&) { return std::optional<Out>(values); }) {}
        Reply(Make make) : m_make(std::move(make)) {}

        std::optional<Out> operator()(const In& shown) const { return m_make ? m_make(shown) : std::nullopt; }

    private:
        Make m_make;
    };

    std::vector<In> asked;
    std::deque<Reply> answers;

    std::optional<Out> Answer(const In& values)
    {
        asked.push_back(values);
        if (answers.empty())
            return std::nullopt;
        const Reply reply = answers.front();
        answers.pop_front();
        return reply(values);
    }
};

// What the user sets in the print dialog: a page range (none: all pages), the copies and their
// collation, a PDF file to print to.
struct PrintChoice {
    int fromPage = 0;
    int toPage = 0;
    int copies = 1;
    bool collate = true;
    QString file;
};

// The printing dialog of a job: the pages it showed; Cancel after so many pages (0: never).
class ScriptedPrintProgress : public PrintProgress {
public:
    ScriptedPrintProgress(std::vector<int>& pages, int cancelAfter) : m_pages(pages), m_cancelAfter(cancelAfter) {}
    void SetPage(int page) override { m_pages.push_back(page); }
    bool ContinuePrinting() override { return m_cancelAfter == 0 || int(m_pages.size()) < m_cancelAfter; }

private:
    std::vector<int>& m_pages;
    int m_cancelAfter;
};

// A floating box that does nothing but exist: a window of its own over the view.
class StandInBox : public QWidget, public AttributeBox {
public:
    explicit StandInBox(QWidget* view) : QWidget(view, Qt::Tool) {}
    void UpdatePages() override {}
};

// The boxes: offered or not; a box that fails to be made; every request.
struct BoxScript {
    bool offered = false;
    bool failing = false;
    // The real Measure Attributes box in place of a stand-in, on this virtual screen.
    bool realMeasureBox = false;
    bool realNoteBox = false;
    QRect virtualScreen{0, 0, 1920, 1080};
    std::vector<AttributeBoxRequest> opened;
};

class ScriptedViewDialogs : public ViewDialogs {
public:
    std::optional<PaperBackgroundValues> PaperBackground(QWidget*, const PaperBackgroundValues& values) override
    {
        return paperBackground.Answer(values);
    }
    std::optional<PrinterSettings> PrinterSetup(QWidget*, const PrinterSettings& printer) override
    {
        return printerSetup.Answer(printer);
    }
    QStringList InsertFiles(QWidget*) override { return insertFiles.Answer({}).value_or(QStringList()); }
    std::optional<PageSetupValues> PageSetup(QWidget*, const PageSetupValues& values) override
    {
        return pageSetup.Answer(values);
    }
    bool Print(QWidget*, QPrinter& printer, int minPage, int maxPage) override
    {
        printFilesOffered.push_back(printer.outputFileName());
        const std::optional<PrintChoice> choice = print.Answer({minPage, maxPage});
        if (!choice)
            return false;
        if (choice->fromPage != 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(choice->fromPage, choice->toPage);
        }
        printer.setCopyCount(choice->copies);
        printer.setCollateCopies(choice->collate);
        if (!choice->file.isEmpty())
            printer.setOutputFileName(choice->file);
        return true;
    }
    bool PrintFromPreview(QWidget* parent, QPrinter& printer, int minPage, int maxPage) override
    {
        const int asked = int(print.asked.size());
        if (!Print(parent, printer, minPage, maxPage))
            return false;
        if (print.asked.size() > size_t(asked) && selectionChosen)
            printer.setPrintRange(QPrinter::Selection);
        return true;
    }
    std::optional<SectionOptions> PreviewSectionOptions(QWidget*, CVelmaroDoc& doc, SectionOptionsReceiver& preview) override
    {
        const int index = preview.CurrentSectionIndex();
        previewSectionOptionsSections.push_back(index);
        SectionOptions values = SectionOptions::FromSection(doc, index);
        return previewSectionOptions.Answer(values);
    }
    bool PrintSelection(QWidget*, CVelmaroDoc& doc, PageOptionsReceiver&) override
    {
        const std::optional<std::function<void(CVelmaroDoc&)>> choice = printSelection.Answer({});
        if (choice && *choice)
            (*choice)(doc);
        return choice.has_value();
    }
    QString PrintToFile(QWidget*, const QString& offered) override
    {
        return printToFile.Answer(offered).value_or(QString());
    }
    std::unique_ptr<PrintProgress> Printing(QWidget*, const PrintingTexts& texts) override
    {
        printing.push_back(texts);
        return std::make_unique<ScriptedPrintProgress>(progressPages, cancelAfterPages);
    }
    std::optional<int> TransposeSteps(QWidget*) override { return transposeSteps.Answer({}); }
    // Closing the dialog without an answer keeps the values it opens with.
    TranscriptionOptionValues TranscriptionOptions(QWidget*) override
    {
        return transcriptionOptions.Answer({}).value_or(TranscriptionOptionValues());
    }
    std::optional<QString> SectionAnnotations(QWidget*, const QString& text) override
    {
        return sectionAnnotations.Answer(text);
    }
    bool HasAttributeBox(AttributeBoxKind) const override { return boxes.offered; }
    AttributeBox* OpenAttributeBox(CVelmaroView& view, const AttributeBoxRequest& request) override;
    // The values the sheet shows: the view's current section's, with its Instrument page.
    std::optional<SectionOptions> EditSectionOptions(QWidget*, CVelmaroDoc& doc, SectionOptionsReceiver& view) override
    {
        const int index = view.CurrentSectionIndex();
        SectionOptions values = SectionOptions::FromSection(doc, index);
        values.instrument = InstrumentPageValues::FromSection(doc.GetSection(index));
        return sectionOptions.Answer(values);
    }
    std::optional<SectionOptions> DefineSection(QWidget*, const SectionOptions& values) override
    {
        return newSection.Answer(values);
    }
    std::optional<PageLayoutOptions> EditPageLayout(QWidget*, CVelmaroDoc& doc, PageOptionsReceiver&,
                                                    const PageLayoutOptions& values) override
    {
        pageLayoutSections.push_back(doc.GetCurrentSectionIndex());
        return pageLayout.Answer(values);
    }
    std::optional<StyleOptions> EditNotationStyles(QWidget*, CVelmaroDoc& doc, int sectionIndex) override
    {
        return notationStyles.Answer(StyleOptions::FromSection(doc.GetSection(sectionIndex)));
    }
    std::optional<PageLayoutOptions> EditFonts(QWidget*, CVelmaroDoc&, const PageLayoutOptions& values) override
    {
        return fonts.Answer(values);
    }
    std::optional<CAltLetters::Flags> EditAlternativeLetters(QWidget*, const QString&,
                                                             const CAltLetters::Flags& documentFlags) override
    {
        return alternativeLetters.Answer(documentFlags);
    }
    std::optional<NumericMeterValues> VerificationMeter(QWidget*, const NumericMeterValues& values) override
    {
        return verificationMeter.Answer(values);
    }
    std::optional<BarSelectionValues> BarSelection(QWidget*, const BarSelectionValues& values) override
    {
        return barSelection.Answer(values);
    }
    // Each change the script names is made to the document's sections.
    void ReorderSections(QWidget*, CVelmaroDoc& doc) override
    {
        if (const std::optional<std::function<void(CVelmaroDoc&)>> change = reorderSections.Answer({}))
            (*change)(doc);
    }
    // Opened with the number of sections.
    std::optional<std::vector<int>> SelectSections(QWidget*, const CVelmaroDoc& doc) override
    {
        return selectSections.Answer(doc.GetLastSectionIndex() + 1);
    }
    QString StaffPictureFile(QWidget*) override { return staffPictureFile.Answer({}).value_or(QString()); }
    QString SelectionPictureFile(QWidget*, const QString& suggested) override
    {
        return selectionPictureFile.Answer(suggested).value_or(QString());
    }
    // Each change the script names is made to the section's groups, and told.
    void GroupStaves(QWidget*, CVelmaroDoc&, CPiece& section, const std::function<void()>& changed) override
    {
        if (const std::optional<std::function<void(CPiece&)>> change = groupStaves.Answer({})) {
            (*change)(section);
            changed();
        }
    }
    std::optional<MidiDeviceValues> MidiDevice(QWidget*, const MidiDeviceValues& values) override
    {
        return midiDevice.Answer(values);
    }
    std::optional<MidiTempoValues> MidiTempo(QWidget*, const MidiTempoValues& values) override
    {
        return midiTempo.Answer(values);
    }
    std::optional<MidiOptionsValues> MidiOptions(QWidget*, const MidiOptionsValues& values) override
    {
        return midiOptions.Answer(values);
    }
    std::optional<int> GoToMeasure(QWidget*) override { return goToMeasure.Answer({}); }
    std::optional<int> GoToSection(QWidget*, const CVelmaroDoc&) override { return goToSection.Answer({}); }
    // Without an answer the colours stay as shown, as when the dialog is closed untouched.
    DisplayColours EditWindowColours(QWidget*, const DisplayColours& colours) override
    {
        return editWindowColours.Answer(colours).value_or(colours);
    }

    DialogScript<PaperBackgroundValues> paperBackground;
    DialogScript<PrinterSettings> printerSetup;
    // Opened without values.
    DialogScript<std::monostate, QStringList> insertFiles;
    DialogScript<PageSetupValues> pageSetup;
    // Opened with the first and the last page.
    DialogScript<std::pair<int, int>, PrintChoice> print;
    // The file offered to the Print to File dialog, and the file the print dialog was opened with.
    DialogScript<QString, QString> printToFile;
    std::vector<QString> printFilesOffered;
    // The preview's print dialog answers Selection while this is set.
    bool selectionChosen = false;
    DialogScript<SectionOptions> previewSectionOptions;
    // The view's current section as each preview Section Options sheet opened.
    std::vector<int> previewSectionOptionsSections;
    // OK runs the change of the print flags on the document.
    DialogScript<std::monostate, std::function<void(CVelmaroDoc&)>> printSelection;
    // The printing dialogs shown, the pages they showed, and the pages after which Cancel is pressed.
    std::vector<PrintingTexts> printing;
    std::vector<int> progressPages;
    int cancelAfterPages = 0;
    // Opened without values.
    DialogScript<std::monostate, int> transposeSteps;
    DialogScript<std::monostate, TranscriptionOptionValues> transcriptionOptions;
    DialogScript<QString> sectionAnnotations;
    BoxScript boxes;
    DialogScript<SectionOptions> sectionOptions;
    DialogScript<SectionOptions> newSection;
    DialogScript<PageLayoutOptions> pageLayout;
    // The document's current section as each Page & Layout Options sheet opened.
    std::vector<int> pageLayoutSections;
    DialogScript<StyleOptions> notationStyles;
    DialogScript<PageLayoutOptions> fonts;
    DialogScript<CAltLetters::Flags> alternativeLetters;
    DialogScript<NumericMeterValues> verificationMeter;
    DialogScript<std::monostate, QString> staffPictureFile;
    // Opened with the file name suggested.
    DialogScript<QString> selectionPictureFile;
    DialogScript<std::monostate, std::function<void(CPiece&)>> groupStaves;
    DialogScript<BarSelectionValues> barSelection;
    DialogScript<std::monostate, std::function<void(CVelmaroDoc&)>> reorderSections;
    DialogScript<int, std::vector<int>> selectSections;
    DialogScript<MidiDeviceValues> midiDevice;
    DialogScript<MidiTempoValues> midiTempo;
    DialogScript<MidiOptionsValues> midiOptions;
    // Opened without values: the number typed, the section chosen.
    DialogScript<std::monostate, int> goToMeasure;
    DialogScript<std::monostate, int> goToSection;
    DialogScript<DisplayColours> editWindowColours;
};

inline AttributeBox* ScriptedViewDialogs::OpenAttributeBox(CVelmaroView& view, const AttributeBoxRequest& request)
{
    boxes.opened.push_back(request);
    if (boxes.failing)
        return nullptr;
    if (boxes.realMeasureBox && request.kind == AttributeBoxKind::Measure) {
        auto* box = new CBarAttribDialog(view.MeasureAttributesHost(), &view, boxes.virtualScreen);
        box->setWindowTitle(request.caption);
        box->show();
        return box;
    }
    if (boxes.realNoteBox && request.kind == AttributeBoxKind::Note) {
        auto* box = new CNoteAttribDialog(view.NoteAttributesHost(), &view, boxes.virtualScreen, request.staffKind,
                                          request.continuoType);
        box->setWindowTitle(request.caption);
        box->show();
        return box;
    }
    auto* box = new StandInBox(&view);
    box->show();
    return box;
}

// Installs scripted dialogs for the lifetime of the guard and puts the previous ones back.
class ScopedScriptedDialogs {
public:
    ScopedScriptedDialogs()
        : m_dialogs(new ScriptedViewDialogs), m_previous(ViewDialogs::Install(std::unique_ptr<ViewDialogs>(m_dialogs)))
    {
    }
    ~ScopedScriptedDialogs() { ViewDialogs::Install(std::move(m_previous)); }
    ScopedScriptedDialogs(const ScopedScriptedDialogs&) = delete;
    ScopedScriptedDialogs& operator=(const ScopedScriptedDialogs&) = delete;

    ScriptedViewDialogs* operator->() { return m_dialogs; }

private:
    ScriptedViewDialogs* m_dialogs;
    std::unique_ptr<ViewDialogs> m_previous;
};
