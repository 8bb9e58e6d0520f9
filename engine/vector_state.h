#pragma once

namespace pixmora {

// Clears the upper halves of the processor's vector registers, where the
// processor has them (x86-64 with AVX), and does nothing elsewhere.
//
// Code built for AVX that returns without clearing them, as some of the
// toolkit's painting does, leaves every later plain SSE instruction waiting
// on those halves: the column loops, built for any x86-64, then take about
// twice as long in the window as on their own. The engine clears them before
// a walk and after each message it shows.
void ClearUpperVectorState();

} // namespace pixmora
