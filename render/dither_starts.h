#pragma once
// Where the dither generator stands when each scanline begins. A pixel makes
// as many draws as its ray tree meets dithering surfaces (three each), which
// depends on the hits and their attributes, never on colours or lamps. So
// counting the draws of every scanline, without lighting anything, fixes the
// start state of each one before any is traced in full.
#include <cstdint>
#include <vector>

#include "core/tracer_context.h"

// Whether any surface the tracer may shade (an object, a pattern shape, the
// sky) has a DITHER above 0.
bool scene_can_dither();

// The generator state at the start of scanline first_scan + i, counted with
// `threads` workers searching through `index` (none: the plain walk). When
// counting a scanline fails (the full trace will fail there too), the states
// end with that scanline's: later ones are never needed.
std::vector<int16_t> count_dither_starts(int threads, const search_index* index = nullptr);
