// Where the clef, the key and the meter in force at a bar of a layer were set: the nearest bar at
// or before it that sets one. Layout and drawing ask this of every measure; walking back to the
// last sign each time makes a long section cost the square of its length, the more so in
// tablature, which sets no clef or key at all, so that every walk goes back to the first bar.
//
// While a Scope lives on the calling thread, the answers are carried forward from bar to bar and
// kept per layer until the outermost scope ends; without one every question walks back. A scope
// spans a read of the music (a page walk, a print job, a paint), never an edit: the one change
// made inside, the layout settling its clef and meter placeholders, calls Forget.
#pragma once

#include "model/sections/Piece.h"

namespace SignsInForce {

enum class Sign { Clef, Key, Meter };

// The bar field that sets each sign: a clef 1 to 9 (0 and tablature's -1 leave the clef in
// force), a key code, a meter code other than the placeholder that keeps only a meter's room.
bool SetsClef(const CBar& bar);
bool SetsKey(const CBar& bar);
bool SetsMeter(const CBar& bar);

// The index of the nearest bar at or before `bar` (taken as the layer's last beyond it) that sets
// the sign; -1 when none does or `bar` is below 0.
int SetAt(const BarLayer& layer, Sign sign, int bar);

// Keeps the answers on this thread while it lives; scopes nest, the outermost keeps them.
class Scope {
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    bool m_outermost;
};

// The signs of a section's bars from `bar` on changed inside a scope: what was kept from there
// is found anew.
void Forget(const CPiece& section, int bar);

// A number of the outermost scope living on this thread, new for each; 0 outside every scope.
// Other answers read from the music may be kept under it for as long as the scope lives.
quint64 ScopeSerial();

} // namespace SignsInForce
