// Helpers of the tests of the page and layout options: a view that records what the sheet asks of
// it, a document of titled sections, typing and modal runs as the user makes them.
#pragma once

#include "DialogTesting.h"
#include "support/ModalRuns.h"

#include "dialogs/base/DialogControls.h"
#include "dialogs/page-layout/CDialogPrintOpt.h"
#include "dialogs/page-layout/PageLayoutOptions.h"
#include "dialogs/page-layout/PageOptionsReceiver.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <vector>

class RecordingPageOptionsView : public PageOptionsReceiver {
public:
    void ApplyPageLayout(const CDialogPrintOpt& sheet) override { applied.push_back(sheet.Options()); }
    int PrintParity() const override { return parity; }
    void SetPrintParity(int value) override { parity = value; }

    std::vector<PageLayoutOptions> applied;
    int parity = kAllPages;
};

class PageOptionsTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        MakeSections(doc, {QStringLiteral("Fantasia"), QStringLiteral("Pavana")});
    }

    CVelmaroDoc doc;
    RecordingPageOptionsView view;
};

// The control of a page or dialog with that id; the test fails when there is none.
template <class Control>
Control& Ctl(const QWidget& parent, int id)
{
    Control* control = FindControl<Control>(parent, id);
    if (!control) {
        ADD_FAILURE() << "no control " << id;
        std::abort();
    }
    return *control;
}

// Runs the sheet as its opener does, with what the user does inside it.
inline int RunSheet(CDialogPrintOpt& sheet, std::function<void(CDialogPrintOpt&)> user)
{
    WhenModal<CDialogPrintOpt>(std::move(user));
    return sheet.DoModal();
}
