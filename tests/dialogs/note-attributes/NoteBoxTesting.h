// The Note Attributes box's tests: a view that records what the box asks of it, over a section
// built in code with a tablature staff and a staff-notation staff, and the box over it.
#pragma once

#include "dialogs/DialogTesting.h"

#include "dialogs/attribute-boxes/CMyPropertySheet.h"
#include "dialogs/note-attributes/CNoteAttribDialog.h"
#include "dialogs/note-attributes/NoteAttribHost.h"
#include "model/bars/Bar.h"
#include "model/bars/BarLayout.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"

#include <QAbstractButton>

#include <memory>
#include <optional>
#include <vector>

class RecordingNoteHost : public NoteAttribHost {
public:
    QWidget* HostWindow() override { return &window; }
    CPiece* HostSection() override { return section; }
    NoteBoxCaret HostCaret() const override { return caret; }
    bool SetNoteAttribute(int code) override
    {
        codes.push_back(code);
        return takesAttributes;
    }
    void ToggleOrnamentSide() override { ++sideToggles; }
    void StepCaretColumn(bool forward) override
    {
        // Past the measure's end the real caret goes on into the next measure.
        caret.column = std::max(0, caret.column + (forward ? 1 : -1));
        steps.push_back(forward);
    }
    void SetCaretColumn(int column) override { caret.column = column; }
    void SaveUndoSnapshot(int mode) override { snapshots.push_back(mode); }
    bool RunCaretMeasureStep(const std::function<bool()>& change) override
    {
        if (!change())
            return false;
        snapshots.push_back(kCaretMeasureSnapshot);
        return true;
    }
    void RunTypedStep(const QObject*, const std::function<void()>& change) override
    {
        change();
        ++typedSteps;
    }
    void ReformatCaretMeasure() override { ++reformats; }
    void MarkDocumentModified() override { ++modified; }
    void UpdateDocumentViews(int hint) override { hints.push_back(hint); }
    void RepaintView() override { ++repaints; }
    void SetMeasureDisplacementOff() override { displacementMode = 0; }
    void ReturnFocusToView() override { ++focusReturns; }
    void ShowContinuoMarker(const QPolygon& triangle) override { marker = triangle; }
    void HideContinuoMarker() override { marker.reset(); }
    void RunCommand(int id) override { commands.push_back(id); }
    void BoxClosed() override { ++closes; }

    QWidget window;
    CPiece* section = nullptr;
    NoteBoxCaret caret;
    std::vector<int> codes;
    // Whether the note at the caret takes the codes.
    bool takesAttributes = true;
    int sideToggles = 0;
    std::vector<bool> steps;
    std::vector<int> snapshots;
    int reformats = 0;
    // Changes typed into a field, each run as a typed step.
    int typedSteps = 0;
    int modified = 0;
    std::vector<int> hints;
    int repaints = 0;
    int displacementMode = 1;
    int focusReturns = 0;
    std::optional<QPolygon> marker;
    std::vector<int> commands;
    int closes = 0;
};

class NoteBoxTest : public DialogTest {
protected:
    static constexpr int kTab = 0;
    static constexpr int kStaff = 1;
    static constexpr int kTreble = 1;

    void SetUp() override
    {
        DialogTest::SetUp();
        section = std::make_unique<CPiece>(QString(), QString(), QString());
        section->AddStaff(StaffAttributes::StaffNotation);
        // A slur on each staff, for the tools that pick spans.
        for (int staff : {kTab, kStaff})
            section->BarAt(staff, 0, 0).AddSpan(0, 2, 1, 0, SpanKind::Slur, 1, 0, 0, 0, 0);
        host.section = section.get();
        host.caret.spacingUnit = 10.0f;
        host.caret.linePitch = 20;
        host.caret.tabLinePitch = 30;
        host.caret.position = QPoint(500, 1000);
        MoveCaret(kTab, 0, 0, 2);
    }

    // The caret to a place, as the view moves it, telling an open box.
    void MoveCaret(int staff, int measure, int column, int line)
    {
        section->SelectStaff(staff);
        section->SelectBar(measure);
        host.caret.staff = staff;
        host.caret.measure = measure;
        host.caret.column = column;
        host.caret.line = line;
        if (box) {
            box->UpdatePages();
            box->RefreshContinuoPage();
        }
    }

    CNoteAttribDialog& OpenBox()
    {
        box = std::make_unique<CNoteAttribDialog>(host, &host.window, QRect(0, 0, 1920, 1080),
                                                  section->GetCurrentStaffKind(), section->GetContinuoType());
        // The test keeps the box after it closed.
        box->setAttribute(Qt::WA_DeleteOnClose, false);
        box->show();
        QCoreApplication::processEvents();
        return *box;
    }

    // Makes a staff-notation staff a continuo staff, its bars with the second rhythm line.
    void MakeContinuo(int staff)
    {
        section->Staff(staff).type = 0x10;
        for (auto& bar : section->Layer(staff, 0))
            bar->SetSecondRhythm(true);
    }

    CBar& Bar(int staff, int layer = 0, int measure = 0) { return section->BarAt(staff, layer, measure); }
    // A letter on every course of the tablature's first column, for the ornaments that need one.
    void PutTabChord()
    {
        CBar& bar = Bar(kTab);
        if (bar.GetLastColumn() < 0)
            bar.AppendBlankColumn();
        for (int position = BarColumn::Tab::kFirstCourse; position <= BarColumn::Tab::kSixthCourse; ++position)
            (*bar.GetColumn(0))[position] = 'a';
    }

    // Clicks a button of a page by its control id.
    static void Click(QWidget& page, int control)
    {
        auto* button = page.findChild<QAbstractButton*>(QString::number(control));
        ASSERT_NE(button, nullptr) << control;
        button->click();
    }

    static QStringList Captions(const CNoteAttribDialog& dialog)
    {
        QStringList captions;
        for (const NoteAttribPage* page : dialog.ShownPages())
            captions << page->Caption();
        return captions;
    }

    RecordingNoteHost host;
    std::unique_ptr<CPiece> section;
    std::unique_ptr<CNoteAttribDialog> box;
};
