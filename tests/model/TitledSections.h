// Documents whose sections carry given titles, for the tests that add, move, list or copy
// sections.
#pragma once

#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"

#include <QStringList>

#include <gtest/gtest.h>

// Makes doc a new document with one section per title, in order.
inline void MakeSections(CVelmaroDoc& doc, const QStringList& titles)
{
    ASSERT_TRUE(doc.OnNewDocument());
    for (qsizetype i = 1; i < titles.size(); ++i)
        ASSERT_NE(doc.AddSection(), nullptr);
    for (qsizetype i = 0; i < titles.size(); ++i)
        doc.GetSection(int(i)).title = titles[i];
}

// The sections' titles in document order.
inline QStringList Titles(const CVelmaroDoc& doc)
{
    QStringList titles;
    for (int i = 0; i <= doc.GetLastSectionIndex(); ++i)
        titles << doc.GetSection(i).title;
    return titles;
}
