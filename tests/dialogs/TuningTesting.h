// Helpers of the tuning dialogs' tests: tunings by their pitches, and clicks on rows of a list.
#pragma once

#include "model/tablature/StaffTuning.h"

#include <QListWidget>
#include <QTest>

#include <initializer_list>

// A tuning of these course pitches, course 1 first, without octave strings.
inline StaffTuning Tuning(std::initializer_list<int> pitches)
{
    StaffTuning tuning;
    size_t course = 0;
    for (const int pitch : pitches)
        tuning.pitch.at(course++) = quint8(pitch);
    return tuning;
}

// The user clicks a row of a shown list.
inline void ClickRow(QListWidget& list, int row)
{
    QListWidgetItem* item = list.item(row);
    list.scrollToItem(item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(item).center());
}
