// Helpers of the tests of the Section Options sheet: a view that records what the sheet asks of
// it and moves between sections as the editing view does, a document whose sections carry
// settings other than the defaults, and modal runs as the user makes them.
#pragma once

#include "dialogs/PageOptionsTesting.h"

#include "dialogs/section-options/CDialogOpts.h"
#include "dialogs/section-options/SectionOptions.h"
#include "dialogs/section-options/SectionOptionsReceiver.h"
#include "model/sections/StaffAttributes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

#include <vector>

class RecordingSectionView : public SectionOptionsReceiver {
public:
    explicit RecordingSectionView(CVelmaroDoc& doc) : m_doc(doc) {}

    void ApplySectionOptions(const SectionOptions& options) override
    {
        applied.push_back(options);
        appliedTo.push_back(section);
    }
    int CurrentSectionIndex() const override { return section; }
    // As the view: it refuses sections outside the document, every move while refusing is set,
    // and in the preview sections that do not print.
    void GoToSection(int index, bool renderPage) override
    {
        moves.push_back({index, renderPage});
        if (refusing || index < 0 || index > m_doc.GetLastSectionIndex())
            return;
        if (inPreview && !m_doc.GetSection(index).printThisSection)
            return;
        section = index;
        m_doc.SetCurrentSection(index);
    }
    bool PlaysAnimated() const override { return playsAnimated; }
    void RedrawAllViews() override { ++redraws; }
    void PreviewSectionChanged(bool applied) override { sectionChanges.push_back(applied); }
    void PreviewRearrange(int sectionIndex) override { rearranged.push_back(sectionIndex); }

    struct Move {
        int index;
        bool renderPage;
        bool operator==(const Move&) const = default;
    };
    std::vector<SectionOptions> applied;
    std::vector<int> appliedTo;
    std::vector<Move> moves;
    std::vector<bool> sectionChanges;
    std::vector<int> rearranged;
    int section = 0;
    int redraws = 0;
    bool refusing = false;
    bool inPreview = false;
    bool playsAnimated = false;

private:
    CVelmaroDoc& m_doc;
};

class SectionOptionsTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        MakeSections(doc, {QStringLiteral("Fantasia"), QStringLiteral("Pavana"), QStringLiteral("Gagliarda")});
    }

    // Gives section i a staff-notation staff of layers after its tablature staff, and settings
    // other than a new section's.
    void Furnish(int i, int layers = 2)
    {
        CPiece& s = doc.GetSection(i);
        s.SelectStaff(0);
        s.AddStaff(StaffAttributes::StaffNotation);
        s.SelectStaff(1);
        for (int layer = 1; layer < layers; ++layer)
            s.AddLayer();
        s.SelectStaff(0);
        s.subtitle = QStringLiteral("a 4");
        s.startOnNewPage = 1;
        s.hideFirstPageNumber = 1;
        s.blankPagesAfter = 2;
        s.tabFormat = 2;
        s.customStemStyle = 0;
        s.lettersOnSpaces = 0;
        s.directSign = 1;
        s.fermataOverRhythm = 1;
        s.tempoMarkings = 1;
        s.tabStyle = 5;
        s.mensStyle = 2;
        s.rhythmicRelation = 1;
        s.scalingFactors = {1.75f, 1.5f, 1.25f, 1.125f, 1.0f, 1.0f, 1.0f, 1.0f};
        s.minimumSpacing = 350;
        s.barsPerSystem = 4;
        s.brokenBarLines = 0;
        s.justifyLastBar = 1;
        s.firstSystemIndent = 125;
        s.endingsLineHeight = 7;
        s.slurThickness = 3;
        s.Staff(0).gap = 160;
        s.Staff(0).linesOption = 1;
        s.Staff(0).attributes |= StaffAttributes::FatterSlurs;
        s.Staff(1).gap = 80;
        s.Staff(1).type = 0x11;
        s.SetLayerStemMode(1, 0, 1, 1);
        s.SetLayerStemMode(1, 1, 2, 0);
        s.barNumberingBase = 5;
        s.barNumberingOffset = -2;
        s.firstBarMarked = 3;
        s.numberEveryGroup = 1;
        s.numberInBox = 1;
    }

    // The sheet as the F5 command opens it, on the view's current section.
    std::unique_ptr<CDialogOpts> Sheet(CDialogOpts::Mode mode = CDialogOpts::Mode::Editing)
    {
        return std::make_unique<CDialogOpts>(doc, view, mode);
    }

    static QStringList TabTitles(const CDialogOpts& sheet)
    {
        QStringList titles;
        for (int i = 0; i < sheet.Tabs()->count(); ++i)
            titles << sheet.Tabs()->tabText(i);
        return titles;
    }

    // Shows every page once, as a user looking through the sheet does.
    static void VisitEveryPage(CDialogOpts& sheet)
    {
        for (int tab = 0; tab < sheet.Tabs()->count(); ++tab)
            sheet.Tabs()->setCurrentIndex(tab);
        sheet.Tabs()->setCurrentIndex(0);
    }

    CVelmaroDoc doc;
    RecordingSectionView view{doc};
};

// Runs the sheet as its opener does, with what the user does inside it once the sheet is the
// active window (so that fields are left when another control takes the focus).
inline int RunSheet(CDialogOpts& sheet, std::function<void(CDialogOpts&)> user)
{
    WhenModal<CDialogOpts>([user = std::move(user)](CDialogOpts& s) {
        s.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&s));
        user(s);
    });
    return sheet.DoModal();
}

// The user presses a key with modifiers on the widget that has the focus in a dialog.
inline void PressKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&widget, Qt::Key(key), modifiers);
}
