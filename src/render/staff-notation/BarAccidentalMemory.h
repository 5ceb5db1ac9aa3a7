// The accidentals in force in one bar of one staff while its columns are drawn: for every note
// code, the flat or sharp that a column drawn before put on it. The caller that draws the bar owns
// it, empties it at the start of the bar and enters each column after drawing it.
#pragma once

#include <QtGlobal>
#include <array>

struct BarColumn;

class BarAccidentalMemory {
public:
    // Nothing in force.
    void Clear() { m_bits.fill(0); }
    // The accidental bits (NoteFlags::Flat or NoteFlags::Sharp, or 0) in force for a note code.
    quint32 InForce(int noteCode) const { return m_bits[Index(noteCode)]; }
    // Puts a note's accidental bits in force for its code, replacing what was there.
    void Enter(int noteCode, quint32 flags);
    // Enters the notes of a drawn staff column (slots 0 to 5), unless the column is a rest, a
    // placeholder or carries an editorial accidental, which put nothing in force.
    void EnterColumn(const BarColumn& column);

private:
    // One entry per note code a column can hold (a signed byte), so that nothing is ever dropped.
    static std::size_t Index(int noteCode) { return std::size_t(quint8(noteCode)); }
    std::array<quint32, 256> m_bits{};
};
