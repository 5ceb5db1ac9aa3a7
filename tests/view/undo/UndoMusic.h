// The music of a document as Undo must bring it back, without what the layout writes into it.
#pragma once

#include "model/document/VelmaroDoc.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <memory>
#include <string>

// The document read from its archive bytes exactly as they were stored.
std::unique_ptr<CVelmaroDoc> ReadDocument(const QByteArray& bytes);

// The document read from its archive bytes, without what the layouts compute each time
// (LaidOutValues): an edit lays the other measures of its line out again, and page editing mode
// whole sections at the printer's scale. The system breaks stay, as Undo must give them back, but
// in a section whose layout is not valid: the page layout places those anew from the music the
// next time it lays the section out (a file keeps them as they stood when it was last laid out).
std::unique_ptr<CVelmaroDoc> Music(const QByteArray& bytes);

// The archive bytes with every section settled as the measure layout settles each bar index it
// lays out (MeasureSettling): a change that makes measures settle differently leaves them to the
// first layout after it, and a look may be that layout.
QByteArray Settled(const QByteArray& bytes);

// Where two documents' music differs first. Where either document's layout of a section is not
// valid, that section's breaks are left out of both.
std::string FirstDifference(const QByteArray& found, const QByteArray& wanted);

// Success when both archives hold the same music, else where they differ.
::testing::AssertionResult SameMusic(const QByteArray& found, const QByteArray& wanted);

// The same, with every system break left out: what the page layout moves as the music it lays out
// asks, where a look is the first layout after an edit that widened a measure.
::testing::AssertionResult SameMusicApartFromBreaks(const QByteArray& found, const QByteArray& wanted);
