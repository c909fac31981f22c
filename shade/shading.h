#pragma once
// The shading steps that add up the colour of a hit, in the order the tracer
// calls them: ambient, lamps, transmitted, reflected, dither; a ray that
// meets nothing takes the sky instead. Colours are on the 0..63 scale and
// every step adds into out. The context carries the searches, the dither
// generator and the counters.
#include "core/color_info.h"
#include "core/object_node.h"
#include "core/tracer_context.h"
#include "core/vector.h"

void add_ambient(color_triple& out, const color_info& attributes);
// Diffuse light and highlight of every lamp that is not shadowed.
void add_lamps(tracer_context& context, color_triple& out, const color_info& attributes,
               const vector& normal, const vector& point, const object_node& ray);
// Colour seen through the surface, refracted; absorption when leaving.
void add_transmitted(tracer_context& context, color_triple& out, const color_info& attributes,
                     const vector& normal, const vector& point, const object_node& ray,
                     double weight);
// Colour seen in the mirror direction.
void add_reflected(tracer_context& context, color_triple& out, const color_info& attributes,
                   const vector& normal, const vector& point, const object_node& ray,
                   double weight);
void add_dither(tracer_context& context, color_triple& out, const color_info& attributes);
// Colour of a ray that meets nothing: zenith and horizon mixed, then dither.
void add_sky(tracer_context& context, const object_node& ray, color_triple& out);
