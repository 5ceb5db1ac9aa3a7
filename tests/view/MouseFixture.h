// The mouse on a laid-out window of real music: button events sent to the window as the window
// system sends them, at points given in the window's logical units; a Note Attributes box that
// arms what the test says; and a mouse pointer that follows the view's moves of it, or stays put
// as it does on some platforms.
#pragma once

#include "EditWindowTestSupport.h"
#include "EditingFixture.h"

#include "dialogs/attribute-boxes/AttributeBox.h"
#include "model/tablature/StaffLinesOption.h"
#include "platform/gui/device-context/InformationContext.h"
#include "platform/gui/desktop/PointerMover.h"

#include <QMouseEvent>

#include <memory>
#include <vector>

// Stands in for the Note Attributes box: its armed sign and span kind are the test's.
class FakeNoteBox : public AttributeBox {
public:
    void UpdatePages() override { ++updates; }
    int ArmedSpanKind() const override { return spanKind; }
    quint32 ArmedNoteCode() const override { return noteCode; }

    int spanKind = 0;
    quint32 noteCode = 0;
    int updates = 0;
};

// Records where the view put the pointer; the pointer goes there only when `follows`.
class FakePointerMover : public PointerMover {
public:
    bool MoveTo(QPoint global) override
    {
        moves.push_back(global);
        return follows;
    }

    bool follows = true;
    std::vector<QPoint> moves;
};

// A French tablature staff over a texted voice, four bars.
inline std::unique_ptr<CPiece> TabOverVoice()
{
    using namespace edit_fixtures;
    auto piece = MakeSection(u"TM", 4, QStringLiteral("Air"));
    piece->tabFormat = TabFormat::French;
    for (int i = 0; i < 4; ++i) {
        SetTab(piece->BarAt(0, 0, i), {"3a.c.a.", "-..a...", "3.c....", "-a....."});
        SetStaff(piece->BarAt(1, 0, i), kTreble, {N('3', 4, 0, "la"), N('3', 3, 0, "la"), N('2', 2, 0, "la")});
    }
    SetMeter(*piece, 0, kMeterC);
    return piece;
}

// Italian tablature on five lines over a continuo bass, four bars.
inline std::unique_ptr<CPiece> ItalianWithContinuo()
{
    using namespace edit_fixtures;
    auto piece = MakeSection(u"TM", 4, QStringLiteral("Toccata"));
    piece->tabFormat = TabFormat::Italian;
    piece->Staff(0).linesOption = StaffLinesOption::Five;
    piece->Staff(1).type = 0x10;
    SetClefAndKey(*piece, 1, 0, kBass, 0);
    for (int i = 0; i < 4; ++i) {
        SetTab(piece->BarAt(0, 0, i), {"3a.c.a.", "-..a...", "3.c....", "-a....."});
        SetStaff(piece->BarAt(1, 0, i), kBass, {N('2', 4), N('2', 2)});
    }
    SetMeter(*piece, 0, kMeterC);
    return piece;
}

struct MouseFixture : EditWindowFixtureOn<EditingFixture> {
    MouseFixture() : previousMover(PointerMover::Install(std::unique_ptr<PointerMover>(mover))) {}
    ~MouseFixture() override
    {
        // The windows hold the fake box and go before it does.
        frames.clear();
        PointerMover::Install(std::move(previousMover));
    }

    // A laid-out, painted window on the document.
    CVelmaroView* OpenPainted(std::unique_ptr<CVelmaroDoc> doc, int width = 1200, int height = 500)
    {
        CVelmaroView* view = Open(std::move(doc), width, height);
        view->setFocus();
        Paint(view);
        return view;
    }
    static void Paint(CVelmaroView* view)
    {
        view->viewport()->repaint();
        QCoreApplication::processEvents();
    }
    // Arms the view's Note Attributes box with a sign and a span kind.
    FakeNoteBox& Box(CVelmaroView* view)
    {
        view->NoteBox = &box;
        return box;
    }

    // A context of the view's window as its handlers prepare one.
    static std::unique_ptr<InformationContext> WindowDC(CVelmaroView* view)
    {
        DeviceInfo device;
        device.dpiX = view->LogPixelsX;
        device.dpiY = view->LogPixelsY;
        device.pixels = view->viewport()->size();
        device.physicalPixels = device.pixels;
        auto dc = std::make_unique<InformationContext>(device);
        view->OnPrepareDC(*dc);
        if (view->PageMode)
            dc->OffsetViewportOrg(0, -view->ScrollY);
        return dc;
    }
    // A context whose pixels are the logical units themselves (y downwards), so that a point lies
    // exactly where the test puts it.
    static std::unique_ptr<InformationContext> ExactDC(CVelmaroView* view)
    {
        DeviceInfo device;
        device.pixels = view->viewport()->size();
        auto dc = std::make_unique<InformationContext>(device);
        dc->SetMapMode(MapMode::Anisotropic);
        dc->SetWindowExt(1, 1);
        dc->SetViewportExt(1, -1);
        return dc;
    }
    static QPoint Pixel(CVelmaroView* view, QPoint logical) { return WindowDC(view)->LPtoDP(logical); }

    static void Send(CVelmaroView* view, QEvent::Type type, QPoint logical, Qt::MouseButton button,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPoint pixel = Pixel(view, logical);
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(pixel), QPointF(view->viewport()->mapToGlobal(pixel)), button, held,
                          modifiers);
        QCoreApplication::sendEvent(view->viewport(), &event);
    }
    static void Press(CVelmaroView* view, QPoint logical, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Send(view, QEvent::MouseButtonPress, logical, Qt::LeftButton, modifiers);
    }
    static void Move(CVelmaroView* view, QPoint logical, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPoint pixel = Pixel(view, logical);
        QMouseEvent event(QEvent::MouseMove, QPointF(pixel), QPointF(view->viewport()->mapToGlobal(pixel)),
                          Qt::NoButton, Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(view->viewport(), &event);
    }
    static void Release(CVelmaroView* view, QPoint logical, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Send(view, QEvent::MouseButtonRelease, logical, Qt::LeftButton, modifiers);
    }
    static void Click(CVelmaroView* view, QPoint logical, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Press(view, logical, modifiers);
        Release(view, logical, modifiers);
    }

    // Where things stand in the window's line record.
    static int StaffTop(CVelmaroView* view, int staff) { return view->CurrentPageLine->StaffY(staff); }
    static int MeasureStart(CVelmaroView* view, int measure) { return view->CurrentPageLine->MeasureX(measure); }
    // The x where a column's cell begins: the threshold of the column before it lies half its
    // width and half a pitch further on.
    static double ColumnCell(CVelmaroView* view, int staff, int measure, int column)
    {
        const CBar& bar = view->CurrentSection->BarAt(staff, view->CurrentSection->Staff(staff).currentLayer, measure);
        double x = MeasureStart(view, measure) + bar.GetStartSpace(float(view->TabLinePitch)) - 0.5 * view->TabLinePitch;
        for (int j = 0; j < column; ++j)
            x += bar.GetColumnWidth(j) * view->ViewSpacingUnit.Unit;
        return x;
    }
    // A point on the middle of a column's glyph.
    static int ColumnX(CVelmaroView* view, int staff, int measure, int column)
    {
        return int(ColumnCell(view, staff, measure, column) + view->TabLinePitch / 2);
    }

    FakeNoteBox box;
    FakePointerMover* mover = new FakePointerMover;
    std::unique_ptr<PointerMover> previousMover;
};
