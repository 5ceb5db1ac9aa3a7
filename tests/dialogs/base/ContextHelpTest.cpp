/*
 * Checks the help texts that a right-click brings up on the option pages. The first test goes
 * through the control ids of nine pages and asks for each whether the string table has a text,
 * whether the page has the control and what ControlAt() finds at its middle. The second sends the
 * clicks themselves and watches both the Shown signal and the window Qt opens for the text.
 */
#include "dialogs/PageOptionsTesting.h"

#include "dialogs/base/ContextHelp.h"
#include "dialogs/page-layout/CPrintOptPage1.h"
#include "dialogs/page-layout/CPrintOptPage3.h"
#include "dialogs/page-layout/CPrintOptPage4.h"
#include "dialogs/page-layout/CPrintOptPage5.h"
#include "dialogs/section-options/COptsPage1.h"
#include "dialogs/section-options/COptsPage2.h"
#include "dialogs/section-options/COptsPage3.h"
#include "dialogs/section-options/COptsPage4.h"
#include "dialogs/section-options/COptsPage5.h"
#include "platform/strings/StringTable.h"

#include <QContextMenuEvent>
#include <QSignalSpy>
#include <QWhatsThis>

#include <algorithm>

namespace {

class ContextHelpTest : public PageOptionsTest {
protected:
    // The user right-clicks the middle of a control.
    static void RightClick(QWidget& control)
    {
        const QPoint middle = control.rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, middle, control.mapToGlobal(middle));
        QCoreApplication::sendEvent(&control, &event);
    }

    // Whether a "What's This" text is on show; hides it.
    static bool TextShown()
    {
        QCoreApplication::processEvents();
        // Qt's window for these texts is of a private class, so it is recognised by its class
        // name. The answer is taken before hideText(), which clears the way for the next check.
        const auto windows = QApplication::topLevelWidgets();
        const bool shown = std::any_of(windows.cbegin(), windows.cend(), [](const QWidget* window) {
            return window->isVisible() && QLatin1String(window->metaObject()->className()) == QLatin1String("QWhatsThat");
        });
        QWhatsThis::hideText();
        return shown;
    }
};

TEST_F(ContextHelpTest, EveryListedControlOfEveryPageHasItsText)
{
    const std::pair<OptionPage*, QList<int>> pages[] = {
        {new CPrintOptPage1(doc, &view), {358, 473, 407, 421, 332, 357, 476}},
        {new CPrintOptPage5(doc, &view), {200, 286, 278, 281, 282, 279, 280, 287, 283, 284, 285, 596, 531, 532, 505}},
        {new CPrintOptPage3(doc, &view), {32772, 32774, 32770, 32778, 32779, 32773, 32776, 595, 1106}},
        {new CPrintOptPage4(doc, &view), {296, 297, 298, 299}},
        {new COptsPage1(&doc), {201, 268, 202, 275, 276, 300, 301, 1087}},
        {new COptsPage2(&doc), {203, 326, 364, 543, 592, 591, 1002, 356, 509, 508, 1034}},
        {new COptsPage3(&doc), {506, 377, 324, 438, 437, 598, 431, 423, 424, 425, 426, 427, 428, 429, 1034}},
        {new COptsPage4(&doc), {359, 325, 1037, 420, 511, 470, 422, 435, 434, 433, 360, 363, 446, 294, 474, 1079}},
        {new COptsPage5(&doc), {273, 274, 445, 447, 448, 449, 1034}},
    };
    for (const auto& [page, ids] : pages) {
        const std::unique_ptr<OptionPage> owned(page);
        page->show();
        ASSERT_NE(page->Help(), nullptr);
        for (const int id : ids) {
            EXPECT_TRUE(StringTable::Instance().Has(ContextHelp::kTextBase + id)) << id;
            // Looked up within this page, since an id can occur on several, as 1034 does on three.
            QWidget& control = Ctl<QWidget>(*page, id);
            // ControlAt() takes page coordinates, and a control may be nested deeper, so its
            // middle is mapped up to the page. A disabled control has a text too, but the expected
            // answer for it is null.
            const QPoint middle = control.mapTo(page, control.rect().center());
            EXPECT_EQ(page->Help()->ControlAt(middle), control.isEnabled() ? &control : nullptr) << id;
        }
    }
}

TEST_F(ContextHelpTest, ARightClickOnAnEnabledListedControlShowsItsText)
{
    CPrintOptPage1 page(doc, &view);
    // Set before show(), because a page fills its controls from its variables when it is first
    // shown.
    page.SystemsAligned = 1; // disables "Systems per page"
    page.NoteSpacing = 100;
    page.show();
    QSignalSpy shown(page.Help(), &ContextHelp::Shown);
    RightClick(Ctl<QWidget>(page, CPrintOptPage1::IDC_GAP_BETWEEN_SYSTEMS));
    EXPECT_TRUE(TextShown());
    ASSERT_EQ(shown.size(), 1);
    // takeFirst() empties the spy, so the isEmpty() check at the end sees only the two later
    // clicks.
    EXPECT_EQ(shown.takeFirst().at(0).toInt(), CPrintOptPage1::IDC_GAP_BETWEEN_SYSTEMS);

    QWidget& perPage = Ctl<QWidget>(page, CPrintOptPage1::IDC_SYSTEMS_PER_PAGE);
    ASSERT_FALSE(perPage.isEnabled());
    // Qt does not let a disabled widget handle the click, and its parent gets it instead, so the
    // event is sent to the page at the control's place.
    const QPoint middle = perPage.mapTo(&page, perPage.rect().center());
    QContextMenuEvent onDisabled(QContextMenuEvent::Mouse, middle, page.mapToGlobal(middle));
    QCoreApplication::sendEvent(&page, &onDisabled);
    RightClick(Ctl<QWidget>(page, CPrintOptPage1::IDC_PRINT_ODD_ONLY));
    EXPECT_FALSE(TextShown()) << "a disabled control, or one outside the list, shows nothing";
    EXPECT_TRUE(shown.isEmpty());
}

} // namespace
