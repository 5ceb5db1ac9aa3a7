// The music of a document as Undo must bring it back, without what the layout writes into it.
#pragma once

#include "model/document/VelmaroDoc.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <memory>
#include <string>

// The document read from its archive bytes, without what the layouts compute each time
// (LaidOutValues) and without the system breaks: an edit lays the other measures of its line out
// again, page editing mode whole sections at the printer's scale, and the page layout places the
// system breaks anew and marks its sections laid out.
std::unique_ptr<CVelmaroDoc> Music(const QByteArray& bytes);

// Where two documents' music differs first.
std::string FirstDifference(const QByteArray& found, const QByteArray& wanted);

// Success when both archives hold the same music, else where they differ.
::testing::AssertionResult SameMusic(const QByteArray& found, const QByteArray& wanted);
