/*
 * Adds up the colour of a ray's hit on the 0..63 scale: ambient, lamps, refracted and mirrored
 * secondary rays, and dither, or the sky when the ray meets nothing. Every term goes through
 * add_term, so sums saturate to 16 bits instead of wrapping. Lamps send shadow rays through
 * find_nearest in shadow mode, whose filter tints the light. The transmitted and reflected steps
 * trace child rays one level deeper through trace_ray, weighted by the share they bring. The
 * context's entry_point links a transmitted call that enters an object to the later one that
 * leaves it.
 */
#include "shade/shading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/dither.h"
#include "core/fatal_error.h"
#include "core/world.h"
#include "shade/trace.h"

namespace {

// Components below this value get only non-negative noise in add_dither, so dark colours are never
// pushed further down.
constexpr int16_t DITHER_FLOOR = 10;

// Every ray starts as a copy of this one: copying it costs less than clearing
// a node in place.
const object_node blank_ray = make_ray();

// Adds an integer term to a component; the sum saturates to 16 bits.
void add_term(int16_t& component, int64_t term) {
  // The sum is widened to 64 bits before saturating: for example, 32000 plus 1000 gives 32767
  // rather than wrapping to a negative value.
  component = saturate_int16(static_cast<int64_t>(component) + term);
}

// True only when all three components are strictly below world.color_threshold; one component at
// or above it keeps the step.
bool below_threshold(const color_triple& c) {
  return c.red < world.color_threshold && c.green < world.color_threshold &&
         c.blue < world.color_threshold;
}

int16_t largest(const color_triple& c) {
  int16_t m = c.red;
  if (c.green > m) m = c.green;
  if (c.blue > m) m = c.blue;
  return m;
}

// out += (share * seen) / 63 per component, in integer arithmetic.
void add_share(color_triple& out, const color_triple& share, const color_triple& seen) {
  // Integer division truncates: a share of 21 and a seen value of 30 add 630/63 = 10; a share of
  // 63 passes the seen value unchanged.
  add_term(out.red, static_cast<int64_t>(share.red) * seen.red / 63);
  add_term(out.green, static_cast<int64_t>(share.green) * seen.green / 63);
  add_term(out.blue, static_cast<int64_t>(share.blue) * seen.blue / 63);
}

// A ray continuing the given one from a point on a surface.
object_node secondary_ray(const object_node& ray, const vector& point) {
  // The child starts from blank_ray, so its direction and inside flag must still be set by the
  // caller; the depth lets trace_ray stop past MAX_RAY_DEPTH.
  object_node next = blank_ray;
  ray_origin(next) = point;
  next.depth = static_cast<int16_t>(ray.depth + 1);
  return next;
}

// What a secondary ray sees; its weight is the incoming one scaled by the
// largest component of the share it will bring.
color_triple trace_secondary(tracer_context& context, const object_node& ray, float w_in,
                             const color_triple& share) {
  // For example, w_in 0.8 and a largest share component of 21 give a weight of about 0.267;
  // trace_ray returns black once the weight falls below world.threshold.
  const float w = static_cast<float>(static_cast<double>(w_in) * largest(share) / 63.0);
  color_triple seen;
  trace_ray(context, ray, seen, w);
  // The ray is counted even when trace_ray returned early for low weight or depth.
  ++context.counters.secondary_rays;
  return seen;
}

void add_diffuse(color_triple& out, const color_info& attributes, const vector& n, const vector& l,
                 const object_node& lamp, const vector& filter, double root_len2) {
  const float cs = static_cast<float>(dot(n, l));
  // The negated test also rejects a NaN cosine, not only a light from behind the surface.
  if (!(cs > 0.0f)) return;
  // The light falls off linearly: root_len2 is the point-to-lamp distance, so k is lamp_dist times
  // the cosine divided by that distance.
  const float k = static_cast<float>(static_cast<double>(lamp_dist(lamp)) * cs / root_len2);
  const color_triple& color = lamp_color(lamp);
  const color_triple& diff = attributes.diff;
  add_term(out.red,
           trunc_to_int16(static_cast<double>(color.red) * filter.x * k * diff.red / 63.0));
  add_term(out.green,
           trunc_to_int16(static_cast<double>(color.green) * filter.y * k * diff.green / 63.0));
  add_term(out.blue,
           trunc_to_int16(static_cast<double>(color.blue) * filter.z * k * diff.blue / 63.0));
}

// The highlight takes the lamp's colour; to_lamp is negated in place.
void add_highlight(color_triple& out, const color_info& attributes, const vector& n,
                   vector& to_lamp, const object_node& lamp, const vector& filter,
                   const object_node& ray, double root_len2) {
  // Because of this negation, add_highlight must run after add_diffuse for the same lamp;
  // add_lamps rebuilds to_lamp with vec_sub before the next lamp.
  vec_negate(to_lamp, to_lamp);
  vector r;
  vec_reflect(r, to_lamp, n);
  const float h = static_cast<float>(-dot(ray_direction(ray), r));
  if (!(h > 0.0f)) return;
  // h raised to sreflect, times lamp_dist over the distance, is then scaled by reflect/63.
  float k = static_cast<float>(
      std::pow(static_cast<double>(h), static_cast<double>(attributes.sreflect)) * lamp_dist(lamp) /
      root_len2);
  k = static_cast<float>(attributes.reflect / 63.0 * k);
  const color_triple& color = lamp_color(lamp);
  add_term(out.red, trunc_to_int16(static_cast<double>(k) * filter.x * color.red));
  add_term(out.green, trunc_to_int16(static_cast<double>(k) * filter.y * color.green));
  add_term(out.blue, trunc_to_int16(static_cast<double>(k) * filter.z * color.blue));
}

}  // namespace

void add_ambient(color_triple& out, const color_info& attributes) {
  // For example, amb {63,63,63} with diff {20,10,0} adds {20,10,0}.
  add_share(out, attributes.amb, attributes.diff);
}

void add_lamps(tracer_context& context, color_triple& out, const color_info& attributes,
               const vector& normal, const vector& point, const object_node& ray) {
  // to_lamp aliases the shadow ray's direction. Before normalising, its length equals the distance
  // to the lamp, so parameter 1.0 is the lamp itself; this is why shadow mode counts only hits
  // below 1.0.
  object_node s = blank_ray;
  ray_origin(s) = point;
  vector& to_lamp = ray_direction(s);
  const bool lit_diffuse =
      attributes.diff.red > 0 || attributes.diff.green > 0 || attributes.diff.blue > 0;
  // A highlight of strength 0 adds 0 (or a NaN, which truncates to 0) to
  // every component: only its power would be paid for.
  const bool highlight = attributes.sreflect > 0.0f && attributes.reflect != 0;

  for (const object_node* lamp = world.lamps; lamp != nullptr; lamp = lamp->next) {
    if (lamp->type != LAMP) fatal_error(6, 601);
    vec_sub(to_lamp, lamp_position(*lamp), point);
    vector filter{1.0f, 1.0f, 1.0f};
    if (world.shadows == 1) {
      float distance = 0.0f;
      // With top 1, the search resets the context's search state. A non-null result means an
      // opaque object stopped the light; transparent hits only scale filter.
      const bool blocked = find_nearest(context, world.tree, s, distance, 1, 1, &filter) != nullptr;
      ++context.counters.lamp_rays;
      if (blocked) continue;
    }

    const double sum = dot(to_lamp, to_lamp);
    const float len2 = static_cast<float>(sum);
    const double root_len2 = std::sqrt(static_cast<double>(len2));
    // The distance is taken from the unnormalised vector first, then the direction is made unit
    // length for the cosine and the reflection.
    vec_normalize_by(to_lamp, sum);
    if (lit_diffuse) add_diffuse(out, attributes, normal, to_lamp, *lamp, filter, root_len2);
    if (highlight) add_highlight(out, attributes, normal, to_lamp, *lamp, filter, ray, root_len2);
  }
}

void add_transmitted(tracer_context& context, color_triple& out, const color_info& attributes,
                     const vector& normal, const vector& point, const object_node& ray,
                     double weight) {
  const float w_in = static_cast<float>(weight);
  // The fatal checks that follow are reached only for surfaces that transmit.
  if (below_threshold(attributes.trans)) return;
  if (ray.type != LINE) fatal_error(6, 602);
  // An index of zero would divide by zero when the ray enters.
  if (attributes.index == 0.0f) fatal_error(13, 603);

  const bool leaving = ray.inside != 0;
  float ratio;
  float len = 0.0f;
  if (leaving) {
    ratio = static_cast<float>(static_cast<double>(attributes.index) / world.outside_index);
    vector travelled;
    vec_sub(travelled, point, context.entry_point);
    len = static_cast<float>(std::sqrt(dot(travelled, travelled)));
  } else {
    ratio = static_cast<float>(static_cast<double>(world.outside_index) / attributes.index);
    // The entry point is kept for the matching exit, which measures the path length inside the
    // object from it.
    context.entry_point = point;
  }

  object_node t = secondary_ray(ray, point);
  // The part of the direction along the normal stays, the part across it is
  // multiplied by ratio; no total internal reflection.
  vector dn;
  vec_negate(dn, ray_direction(ray));
  const float c1 = static_cast<float>(dot(normal, dn));
  vector across{0.0f, 0.0f, 0.0f};
  vec_madd(across, -c1, normal, 1.0, dn);
  // With ratio 1 the across part is scaled to zero, so the direction passes through unchanged.
  vec_scale(across, 1.0 - ratio);
  vec_add(ray_direction(t), ray_direction(ray), across);
  vec_normalize(ray_direction(t));
  t.inside = leaving ? 0 : 1;

  // The seen colour is added unscaled: the transmission share only sets the child's weight.
  const color_triple seen = trace_secondary(context, t, w_in, attributes.trans);
  add_term(out.red, seen.red);
  add_term(out.green, seen.green);
  add_term(out.blue, seen.blue);

  if (leaving) {
    // Everything gathered at the exit point is dimmed by the distance
    // travelled inside, never below 0 through this step.
    const vector& density = attributes.density;
    // For example, density 0.1, length 5 and red 40 give q = 20, so red drops to 20; when density
    // times length reaches 1, the component drops to 0.
    const int16_t q_red = trunc_to_int16(static_cast<double>(density.x) * len * out.red);
    const int16_t q_green = trunc_to_int16(static_cast<double>(density.y) * len * out.green);
    const int16_t q_blue = trunc_to_int16(static_cast<double>(density.z) * len * out.blue);
    add_term(out.red, -static_cast<int64_t>(std::min(out.red, q_red)));
    add_term(out.green, -static_cast<int64_t>(std::min(out.green, q_green)));
    add_term(out.blue, -static_cast<int64_t>(std::min(out.blue, q_blue)));
  }
}

void add_reflected(tracer_context& context, color_triple& out, const color_info& attributes,
                   const vector& normal, const vector& point, const object_node& ray,
                   double weight) {
  const float w_in = static_cast<float>(weight);
  if (ray.type != LINE) fatal_error(6, 604);
  if (below_threshold(attributes.mirror)) return;

  object_node r = secondary_ray(ray, point);
  vec_reflect(ray_direction(r), ray_direction(ray), normal);
  // The reflected ray stays on the same side of the surface, so it keeps the incoming inside flag.
  r.inside = ray.inside;

  // Unlike transmission, the seen colour is scaled by the mirror share.
  add_share(out, attributes.mirror, trace_secondary(context, r, w_in, attributes.mirror));
}

void add_dither(tracer_context& context, color_triple& out, const color_info& attributes) {
  const int64_t amplitude = attributes.dither;
  if (amplitude == 0) return;
  // In counting mode only the three draws a real call would take are tallied; the colour and the
  // generator are left untouched.
  if (context.counting_draws) {
    context.dither_draws += 3;
    return;
  }
  int64_t r[3];
  r[0] = dither_random(context.dither_state);
  r[1] = dither_random(context.dither_state);
  r[2] = dither_random(context.dither_state);
  int16_t* const components[3] = {&out.red, &out.green, &out.blue};
  for (int k = 0; k < 3; ++k) {
    int16_t& c = *components[k];
    // Dark components only grow.
    const int64_t noise = c < DITHER_FLOOR ? std::llabs(r[k]) : r[k];
    // The product is formed in 64 bits before dividing by 63.
    add_term(c, amplitude * noise / 63);
  }
}

void add_sky(tracer_context& context, const object_node& ray, color_triple& out) {
  if (ray.type != LINE) fatal_error(6, 605);
  const object_node* sky = world.sky;
  // With no sky, out stays as the caller left it; trace_ray has zeroed it.
  if (sky == nullptr) return;
  if (sky->type != SKY) fatal_error(6, 606);

  const vector& d = ray_direction(ray);
  const double xx = static_cast<double>(d.x) * d.x;
  const double yy = static_cast<double>(d.y) * d.y;
  const double zz = static_cast<double>(d.z) * d.z;
  const float s = static_cast<float>(xx + yy + zz);
  // z and h are the squared y part and the squared horizontal part of the direction over its
  // squared length, so they sum to 1: straight up gives pure zenith, a level ray pure horizon.
  const float z = static_cast<float>(yy / s);
  const float h = static_cast<float>((xx + zz) / s);
  const color_triple& zenith = world.zenith_color;
  const color_triple& horizon = world.horizon_color;
  add_term(out.red, trunc_to_int16(static_cast<double>(z) * zenith.red +
                                   static_cast<double>(h) * horizon.red));
  add_term(out.green, trunc_to_int16(static_cast<double>(z) * zenith.green +
                                     static_cast<double>(h) * horizon.green));
  add_term(out.blue, trunc_to_int16(static_cast<double>(z) * zenith.blue +
                                    static_cast<double>(h) * horizon.blue));
  // The noise uses the sky object's own dither amplitude.
  add_dither(context, out, sky->cinfo);
}
