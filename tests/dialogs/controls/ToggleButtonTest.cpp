/*
 * Clicks toggle buttons that share a button group and checks which stay pressed. The groups are
 * made non-exclusive, so Qt releases nothing by itself and the release of the others comes from
 * the toggle button's own click. After a click at most one button of the group is pressed, and a
 * second click on it leaves none.
 */
#include "dialogs/controls/CToggleButton.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The buttons of a group, pressed ('1') or released ('0'), in order.
std::string States(const QButtonGroup& group)
{
    std::string states;
    for (const QAbstractButton* button : group.buttons())
        states += button->isChecked() ? '1' : '0';
    return states;
}

TEST(ToggleButton, AClickFlipsTheButtonAndReleasesTheOthersOfItsGroup)
{
    struct Case {
        std::vector<int> clicks;
        const char* states;
    };
    const Case cases[] = {
        {{}, "000"},
        {{0}, "100"},
        {{0, 0}, "000"},          // pressed twice: released again, none pressed
        {{0, 2}, "001"},
        {{0, 2, 1}, "010"},
        {{0, 2, 2}, "000"},
        {{1, 1, 1}, "010"},
    };
    for (const Case& c : cases) {
        QWidget page;
        QButtonGroup group;
        // An exclusive group would not let its pressed button go, and {0, 0} could not end at
        // "000".
        group.setExclusive(false);
        for (int i = 0; i < 3; ++i)
            group.addButton(new CToggleButton(QString::number(i), &page));
        // The clicks {0, 2, 1} pass through "100" and "001" to "010".
        for (const int index : c.clicks)
            group.buttons()[index]->click();
        EXPECT_EQ(States(group), c.states) << ::testing::PrintToString(c.clicks);
    }
}

TEST(ToggleButton, ReleasesTheRadioButtonsOfItsGroupAndAloneFlipsOnlyItself)
{
    QWidget page;
    QButtonGroup group;
    group.setExclusive(false);
    auto* radio = new QRadioButton(&page);
    auto* toggle = new CToggleButton(QStringLiteral("t"), &page);
    group.addButton(radio);
    group.addButton(toggle);
    radio->setChecked(true);
    toggle->click();
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_FALSE(radio->isChecked());

    CToggleButton alone(QStringLiteral("a"));
    alone.click();
    EXPECT_TRUE(alone.isChecked());
    alone.click();
    EXPECT_FALSE(alone.isChecked());
}

} // namespace
