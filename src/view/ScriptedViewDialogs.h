// The view's dialogs answered by script, for the view's tests and for velmaro-command: each dialog
// keeps the values it was opened with and answers from its queue, Cancel once the queue is empty.
#pragma once

#include "view/ViewDialogs.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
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
    DialogScript<MidiDeviceValues> midiDevice;
    DialogScript<MidiTempoValues> midiTempo;
    DialogScript<MidiOptionsValues> midiOptions;
    // Opened without values: the number typed, the section chosen.
    DialogScript<std::monostate, int> goToMeasure;
    DialogScript<std::monostate, int> goToSection;
    DialogScript<DisplayColours> editWindowColours;
};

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
