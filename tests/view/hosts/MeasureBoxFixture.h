// A view with its Measure Attributes box open, for the tests of the box and its pages: the pages
// shown as the user clicks their tabs, controls reached by their ids, and the Meter dialog and the
// font chooser answered by script.
#pragma once

#include "view/EditingFixture.h"

#include "dialogs/attribute-boxes/CMyPropertySheet.h"
#include "dialogs/base/CommandIds.h"
#include "dialogs/base/DialogControls.h"
#include "dialogs/measure-attributes/CBarAttribDialog.h"
#include "dialogs/measure-attributes/MeasureBoxPrompts.h"
#include "model/tablature/InstrumentTuningSheet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>

#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// A lute and a two-layer voice, four measures: the lute's measures hold four chords, each layer of
// the voice two notes. voiceFirst puts the voice on staff 0, else the lute.
inline std::unique_ptr<CVelmaroDoc> LuteAndVoice(bool voiceFirst)
{
    using namespace edit_fixtures;
    constexpr int kMeasures = 4;
    auto piece = MakeSection(voiceFirst ? u"MT" : u"TM", kMeasures, QStringLiteral("Duo"));
    const int voice = voiceFirst ? 0 : 1;
    piece->SelectStaff(voice);
    piece->AddLayer();
    for (int i = 0; i < kMeasures; ++i) {
        SetTab(piece->BarAt(1 - voice, 0, i), {"3a.....", "3.a....", "3..a...", "3...a.."});
        for (int l = 0; l < 2; ++l)
            SetStaff(piece->BarAt(voice, l, i), kTreble, {N('4', 3), N('4', 4)});
    }
    piece->SelectStaff(0);
    return LaidOutDocument(std::move(piece));
}

struct ScriptedBoxPrompts : MeasureBoxPrompts {
    std::optional<std::pair<int, int>> AskMeter(QWidget*, int numerator, int denominator) override
    {
        meterAsked.emplace_back(numerator, denominator);
        return meterAnswer;
    }
    std::optional<DocumentFont> ChooseFont(QWidget*, const DocumentFont& font, int resolution) override
    {
        fontAsked.push_back(font);
        fontResolution = resolution;
        return fontAnswer;
    }

    std::vector<std::pair<int, int>> meterAsked;
    std::optional<std::pair<int, int>> meterAnswer;
    std::vector<DocumentFont> fontAsked;
    int fontResolution = 0;
    std::optional<DocumentFont> fontAnswer;
};

// The "Instrument Tuning" sheet answered by script: the staff asked for and the tuning chosen.
struct ScriptedTuningSheet : InstrumentTuningSheet {
    std::optional<StaffTuning> Choose(const QString& title, CPiece&, int staff) override
    {
        titles << title;
        staves.push_back(staff);
        if (answers.empty())
            return std::nullopt;
        const std::optional<StaffTuning> answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QStringList titles;
    std::vector<int> staves;
    std::deque<std::optional<StaffTuning>> answers;
};

class ScopedTuningSheet {
public:
    ScopedTuningSheet()
        : m_sheet(new ScriptedTuningSheet),
          m_previous(InstrumentTuningSheet::Install(std::unique_ptr<InstrumentTuningSheet>(m_sheet)))
    {
    }
    ~ScopedTuningSheet() { InstrumentTuningSheet::Install(std::move(m_previous)); }
    ScriptedTuningSheet* operator->() { return m_sheet; }

private:
    ScriptedTuningSheet* m_sheet;
    std::unique_ptr<InstrumentTuningSheet> m_previous;
};

struct MeasureBoxFixture : EditingFixture {
    enum Tab { Endings, Meter, Text, KeyClef, Notes };

    CVelmaroView* view = nullptr;
    CBarAttribDialog* box = nullptr;
    ScriptedBoxPrompts* prompts = nullptr;

    CPiece& Section() { return Doc().GetSection(0); }
    CBar& Bar(int staff, int layer, int measure) { return Section().BarAt(staff, layer, measure); }

    // Opens a window on the document and its box with F2's command.
    void OpenWithBox(std::unique_ptr<CVelmaroDoc> doc)
    {
        // The windows of an earlier document go before it does.
        frames.clear();
        dialogs->boxes.offered = true;
        dialogs->boxes.realMeasureBox = true;
        view = Open(std::move(doc));
        ASSERT_TRUE(Run(view, ID_VIEW_MEASURE_ATTRIBUTES));
        box = dynamic_cast<CBarAttribDialog*>(view->MeasureBox);
        ASSERT_NE(box, nullptr);
        auto scripted = std::make_unique<ScriptedBoxPrompts>();
        prompts = scripted.get();
        box->SetPrompts(std::move(scripted));
        QCoreApplication::processEvents();
    }
    // The user clicks a page's tab.
    QWidget* ShowTab(Tab tab)
    {
        box->Sheet()->Pages()->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        return box->Sheet()->Pages()->widget(tab);
    }
    template <class Control = QAbstractButton>
    Control* Find(Tab tab, int id)
    {
        auto* control = FindControl<Control>(*box->Sheet()->Pages()->widget(tab), id);
        EXPECT_NE(control, nullptr) << "control " << id;
        return control;
    }
    void Click(Tab tab, int id) { Find(tab, id)->click(); }
    // The caret moves, and the view refreshes its boxes as it does after every caret move.
    void Caret(int staff, int measure, int column)
    {
        PutCaret(view, staff, measure, column);
        view->MeasureBox->UpdatePages();
    }
};
