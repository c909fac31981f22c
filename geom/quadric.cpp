// Every slot of the quadric surface A x^2 + B y^2 + C z^2 = D, held in its
// own frame: centred at quadric_origin, with its y axis along DIR, cut off by
// the box from quadric_min to quadric_max (relative to the origin).
#include "geom/quadric.h"

#include <cmath>
#include <cstddef>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/fatal_error.h"

namespace {
float to_float(double value) { return static_cast<float>(value); }

// DIR exactly (0, 1, 0): the quadric's axes are the world axes. Prepare
// works it out once; a node it has not seen counts as upright.
bool is_upright(const object_node& node) { return (quadric_flags(node) & QUADRIC_TURNED) == 0; }

// Expresses a world vector in the quadric's frame: a turn about y that brings
// DIR into the x-y plane, then one about z that lays it on +y. s and d may be
// the same vector.
void turn(const vector& s, vector& d, double sin1, double cos1, double sin2, double cos2) {
  const double sx = s.x, sy = s.y, sz = s.z;
  const float a = to_float(sx * cos1 + sz * sin1);
  const float b = to_float(sz * cos1 - sx * sin1);
  d.x = to_float(a * sin2 - sy * cos2);
  d.y = to_float(a * cos2 + sy * sin2);
  d.z = b;
}

// The inverse of turn: from the quadric's frame back to world axes.
void turn_back(const vector& s, vector& d, double sin1, double cos1, double sin2, double cos2) {
  const double sx = s.x, sy = s.y, sz = s.z;
  const float a = to_float(sx * sin2 + sy * cos2);
  const float y = to_float(sy * sin2 - sx * cos2);
  d.x = to_float(a * cos1 - sz * sin1);
  d.z = to_float(a * sin1 + sz * cos1);
  d.y = y;
}

void turn_into_frame(const object_node& node, const vector& s, vector& d) {
  turn(s, d, node.turn_sin1, node.turn_cos1, node.turn_sin2, node.turn_cos2);
}

void turn_out_of_frame(const object_node& node, const vector& s, vector& d) {
  turn_back(s, d, node.turn_sin1, node.turn_cos1, node.turn_sin2, node.turn_cos2);
}

// The turns that only move components and flip signs: DIR along a world
// axis (or so near +y that the turn rounds to nothing). Kept in the bits of
// quadric_flags above QUADRIC_TURNED.
enum class axis_turn : int16_t {
  none,
  along_x,
  against_x,
  along_z,
  against_z,
  against_y,
  rounded_away
};
constexpr int AXIS_TURN_SHIFT = 1;
constexpr int16_t AXIS_TURN_BITS = 7;

axis_turn axis_turn_of(const object_node& node) {
  return static_cast<axis_turn>((quadric_flags(node) >> AXIS_TURN_SHIFT) & AXIS_TURN_BITS);
}

// The ray in the quadric's frame: o' and d' of the test.
struct frame_ray {
  vector origin;
  vector direction;
};

// turn_along_axis below gives what turn gives for a finite vector when the
// sines and cosines are 0 and +-1: every product is exact and every sum adds
// a zero, so only moves and sign flips remain. A zero may come out with the
// other sign; nothing in the test tells the two apart.
#if defined(__SSE2__)
__m128 lanes_of(const vector& v) { return _mm_setr_ps(v.x, v.y, v.z, 0.0f); }
vector vector_of(__m128 lanes) {
  return {_mm_cvtss_f32(lanes), _mm_cvtss_f32(_mm_shuffle_ps(lanes, lanes, 1)),
          _mm_cvtss_f32(_mm_shuffle_ps(lanes, lanes, 2))};
}

// Lanes 0 to 2 of a vector field of a node (loc, vect1, lower or upper).
// The load takes 16 bytes: lane 3 is the first float of the node's next
// field, which no use reads.
__m128 field_lanes(const vector& field) { return _mm_loadu_ps(&field.x); }
static_assert(offsetof(object_node, upper) + sizeof(vector) + sizeof(float) <= sizeof(object_node));

// The lanes in the order first, second, third, then negated where a sign
// is -0.0.
template <int first, int second, int third>
__m128 reordered(__m128 v, float sign_x, float sign_y, float sign_z) {
  const __m128 moved = _mm_shuffle_ps(v, v, _MM_SHUFFLE(3, third, second, first));
  return _mm_xor_ps(moved, _mm_setr_ps(sign_x, sign_y, sign_z, 0.0f));
}

__m128 turn_along_axis(axis_turn kind, __m128 v) {
  constexpr float FLIP = -0.0f;
  constexpr float KEEP = 0.0f;
  switch (kind) {
    case axis_turn::along_x:  // (-y, x, z)
      return reordered<1, 0, 2>(v, FLIP, KEEP, KEEP);
    case axis_turn::against_x:  // (-y, -x, -z)
      return reordered<1, 0, 2>(v, FLIP, FLIP, FLIP);
    case axis_turn::along_z:  // (-y, z, -x)
      return reordered<1, 2, 0>(v, FLIP, KEEP, FLIP);
    case axis_turn::against_z:  // (-y, -z, x)
      return reordered<1, 2, 0>(v, FLIP, FLIP, KEEP);
    case axis_turn::against_y:  // (-x, -y, z)
      return reordered<0, 1, 2>(v, FLIP, FLIP, KEEP);
    case axis_turn::rounded_away:
    case axis_turn::none:
      break;
  }
  return v;
}

vector turn_along_axis(axis_turn kind, const vector& v) {
  return vector_of(turn_along_axis(kind, lanes_of(v)));
}
#else
vector turn_along_axis(axis_turn kind, const vector& v) {
  switch (kind) {
    case axis_turn::along_x:
      return {-v.y, v.x, v.z};
    case axis_turn::against_x:
      return {-v.y, -v.x, -v.z};
    case axis_turn::along_z:
      return {-v.y, v.z, -v.x};
    case axis_turn::against_z:
      return {-v.y, -v.z, v.x};
    case axis_turn::against_y:
      return {-v.x, -v.y, v.z};
    case axis_turn::rounded_away:
    case axis_turn::none:
      break;
  }
  return v;
}
#endif

bool is_unit_or_zero(float value) { return value == 0.0f || value == 1.0f || value == -1.0f; }

// The axis turn that equals this node's turn on every finite vector, if one
// does: each sine and cosine pair must be a 0 and a +-1, and the world axes
// must land where the axis turn puts them.
axis_turn find_axis_turn(const object_node& node) {
  const bool exact = is_unit_or_zero(node.turn_sin1) && is_unit_or_zero(node.turn_cos1) &&
                     (node.turn_sin1 == 0.0f) != (node.turn_cos1 == 0.0f) &&
                     is_unit_or_zero(node.turn_sin2) && is_unit_or_zero(node.turn_cos2) &&
                     (node.turn_sin2 == 0.0f) != (node.turn_cos2 == 0.0f);
  if (!exact) return axis_turn::none;
  for (const axis_turn kind :
       {axis_turn::along_x, axis_turn::against_x, axis_turn::along_z, axis_turn::against_z,
        axis_turn::against_y, axis_turn::rounded_away}) {
    bool same = true;
    for (const vector axis : {vector{1, 0, 0}, vector{0, 1, 0}, vector{0, 0, 1}}) {
      vector turned;
      turn_into_frame(node, axis, turned);
      const vector moved = turn_along_axis(kind, axis);
      same = same && turned.x == moved.x && turned.y == moved.y && turned.z == moved.z;
    }
    if (same) return kind;
  }
  return axis_turn::none;
}

// The point at t on the ray o + t d, as ray_point computes it.
vector point_along(const vector& o, const vector& d, float t) {
  const double ft = t;
  return {to_float(o.x + d.x * ft), to_float(o.y + d.y * ft), to_float(o.z + d.z * ft)};
}

bool within_limits(const object_node& node, const vector& p) {
  const vector& lo = quadric_min(node);
  const vector& hi = quadric_max(node);
  return lo.x <= p.x && p.x <= hi.x && lo.y <= p.y && p.y <= hi.y && lo.z <= p.z && p.z <= hi.z;
}

// What the first steps of the test make of a ray.
enum class first_steps : uint8_t { turned_away, go_on, turn_fully };

// Whether the ray, once in the quadric's frame, starts outside a slab of the
// limits and does not head towards it; then every point ahead is outside
// the limits, as o'.k + t d'.k rounds to o'.k or beyond it. Most rays that
// reach a quadric's test are turned away here, on no predictable axis, so
// the three axes are tested together and without branches where the
// processor allows. frame_ray_screen sets r only for a ray that goes on;
// it leaves the turns that need every product to the caller.
#if defined(__SSE2__)
bool leaves_limits(const object_node& node, __m128 o, __m128 d) {
  const __m128 zero = _mm_setzero_ps();
  const __m128 below =
      _mm_and_ps(_mm_cmplt_ps(o, field_lanes(quadric_min(node))), _mm_cmple_ps(d, zero));
  const __m128 above =
      _mm_and_ps(_mm_cmpgt_ps(o, field_lanes(quadric_max(node))), _mm_cmpge_ps(d, zero));
  constexpr int AXES = 7;
  return (_mm_movemask_ps(_mm_or_ps(below, above)) & AXES) != 0;
}

bool leaves_limits(const object_node& node, const frame_ray& r) {
  return leaves_limits(node, lanes_of(r.origin), lanes_of(r.direction));
}

bool are_finite(__m128 o, __m128 d) {
  const __m128 largest = _mm_set1_ps(std::numeric_limits<float>::max());
  const __m128 sign = _mm_set1_ps(-0.0f);
  const __m128 finite = _mm_and_ps(_mm_cmple_ps(_mm_andnot_ps(sign, o), largest),
                                   _mm_cmple_ps(_mm_andnot_ps(sign, d), largest));
  constexpr int AXES = 7;
  return (_mm_movemask_ps(finite) & AXES) == AXES;
}

first_steps frame_ray_screen(const object_node& line, const object_node& node, frame_ray& r) {
  __m128 o = _mm_sub_ps(field_lanes(ray_origin(line)), field_lanes(quadric_origin(node)));
  __m128 d = field_lanes(ray_direction(line));
  if (!is_upright(node)) {
    const axis_turn kind = axis_turn_of(node);
    if (kind == axis_turn::none || !are_finite(o, d)) return first_steps::turn_fully;
    o = turn_along_axis(kind, o);
    d = turn_along_axis(kind, d);
  }
  if (leaves_limits(node, o, d)) return first_steps::turned_away;
  r = {vector_of(o), vector_of(d)};
  return first_steps::go_on;
}
#else
bool leaves_limits(const object_node& node, const frame_ray& r) {
  const vector& lo = quadric_min(node);
  const vector& hi = quadric_max(node);
  const vector& o = r.origin;
  const vector& d = r.direction;
  const bool x = (o.x < lo.x && d.x <= 0.0f) || (o.x > hi.x && d.x >= 0.0f);
  const bool y = (o.y < lo.y && d.y <= 0.0f) || (o.y > hi.y && d.y >= 0.0f);
  const bool z = (o.z < lo.z && d.z <= 0.0f) || (o.z > hi.z && d.z >= 0.0f);
  return x || y || z;
}

bool is_finite(const vector& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

first_steps frame_ray_screen(const object_node& line, const object_node& node, frame_ray& r) {
  vec_sub(r.origin, ray_origin(line), quadric_origin(node));
  vec_copy(r.direction, ray_direction(line));
  if (!is_upright(node)) {
    const axis_turn kind = axis_turn_of(node);
    if (kind == axis_turn::none || !is_finite(r.origin) || !is_finite(r.direction))
      return first_steps::turn_fully;
    r = {turn_along_axis(kind, r.origin), turn_along_axis(kind, r.direction)};
  }
  return leaves_limits(node, r) ? first_steps::turned_away : first_steps::go_on;
}
#endif

// Steps 2 onwards of the test, on the ray in the quadric's frame. Inlined in
// both callers: through a call, the ray's six floats go by memory.
[[gnu::always_inline]] inline int16_t nearest_root_within_limits(const object_node& node,
                                                                 const frame_ray& r, float& dist) {
  const vector& o = r.origin;
  const vector& d = r.direction;
  const vector& abc = quadric_abc(node);
  const double a = abc.x, b = abc.y, c = abc.z;
  const float k0 =
      to_float(a * (static_cast<double>(o.x) * o.x) - quadric_d(node) +
               b * (static_cast<double>(o.y) * o.y) + c * (static_cast<double>(o.z) * o.z));
  const float k1 = to_float(((a * o.x) * d.x + (b * o.y) * d.y + (c * o.z) * d.z) * 2.0);
  const float k2 =
      to_float(a * (static_cast<double>(d.x) * d.x) + b * (static_cast<double>(d.y) * d.y) +
               c * (static_cast<double>(d.z) * d.z));
  float t1;
  float t2;
  if (k2 == 0.0f) {
    // Along an asymptotic direction the equation is linear: one root at most.
    if (k1 == 0.0f) return 0;
    t1 = to_float(-static_cast<double>(k0) / k1);
    t2 = t1;
  } else {
    const float disc =
        to_float(static_cast<double>(k1) * k1 - (static_cast<double>(k2) * 4.0) * k0);
    if (disc < 0.0f) return 0;  // a touching ray (disc 0) goes on
    const float s = to_float(std::sqrt(static_cast<double>(disc)));
    const double twice_k2 = static_cast<double>(k2) + k2;
    t1 = to_float((-static_cast<double>(k1) + s) / twice_k2);
    t2 = to_float((-static_cast<double>(k1) - s) / twice_k2);
  }
  dist = t1;
  if (!within_limits(node, point_along(o, d, t1))) dist = -1.0f;
  if (!within_limits(node, point_along(o, d, t2))) t2 = -1.0f;
  if (!(dist > 0.001) && !(t2 > 0.001)) return 0;
  if (!(dist > 0.001)) dist = t2;
  // k2 may be negative (hyperboloids), so either root can be the nearer.
  if (dist > t2 && t2 > 0.001) dist = t2;
  return dist > 0.001 ? 1 : 0;
}

// The test with every product of the turn made. Out of line: it is the
// rare case, and a small quadratic_intersect keeps its fast paths short.
[[gnu::noinline]] int16_t fully_turned_test(const object_node& line, const object_node& node,
                                            float& dist) {
  frame_ray r;
  vec_sub(r.origin, ray_origin(line), quadric_origin(node));
  turn_into_frame(node, ray_direction(line), r.direction);
  turn_into_frame(node, r.origin, r.origin);
  if (leaves_limits(node, r)) return 0;
  return nearest_root_within_limits(node, r, dist);
}
}  // namespace

int16_t quadratic_intersect(const object_node& line, const object_node& node, float& dist) {
  if (line.type != LINE) fatal_error(6, 311);
  if (node.type != QUADRATIC) fatal_error(6, 312);
  frame_ray r;
  switch (frame_ray_screen(line, node, r)) {
    case first_steps::turned_away:
      return 0;
    case first_steps::turn_fully:
      return fully_turned_test(line, node, dist);
    case first_steps::go_on:
      break;
  }
  return nearest_root_within_limits(node, r, dist);
}

void quadratic_normal(vector& out, const object_node& node, const vector& point) {
  if (node.type != QUADRATIC) fatal_error(6, 503);
  vector rel;
  vec_sub(rel, point, quadric_origin(node));
  const vector& abc = quadric_abc(node);
  const double a = abc.x, b = abc.y, c = abc.z;
  if (is_upright(node)) {
    out.x = to_float(a * rel.x);
    out.y = to_float(b * rel.y);
    out.z = to_float(c * rel.z);
  } else {
    turn_into_frame(node, rel, rel);
    const vector gradient{to_float(a * rel.x), to_float(b * rel.y), to_float(c * rel.z)};
    turn_out_of_frame(node, gradient, out);
  }
  vec_normalize(out);
}

void quadratic_extent(vector& lower, vector& upper, const object_node& node) {
  if (node.type != QUADRATIC) fatal_error(6, 106);
  vec_add(lower, quadric_min(node), quadric_origin(node));
  vec_add(upper, quadric_max(node), quadric_origin(node));
}

void quadratic_surface_pos(const object_node& node, const vector& point, float& u, float& v) {
  // The pattern lies in the world's x-y plane whatever DIR is.
  vector rel;
  vec_sub(rel, point, quadric_origin(node));
  u = rel.x;
  v = rel.y;
}

void quadratic_prepare(object_node& node) {
  if (node.type != QUADRATIC) fatal_error(6, 903);
  vector& dir = quadric_axis(node);
  vec_normalize(dir);
  if (dir.x == 0.0f && dir.y == 0.0f && dir.z == 0.0f) dir = {0.0f, 1.0f, 0.0f};
  const double dx = dir.x, dy = dir.y, dz = dir.z;

  if (dx == 0.0 && dz == 0.0) {
    node.turn_cos1 = 1.0f;
    node.turn_sin1 = 0.0f;
  } else {
    node.turn_sin1 = to_float(dz / std::sqrt(dx * dx + dz * dz));
    const double sin1 = node.turn_sin1;
    node.turn_cos1 = to_float(std::sqrt(1.0 - sin1 * sin1));
    // The cosine takes the sign of dx, or the first turn would swing DIR
    // away from the x-y plane instead of into it.
    if (dx < 0.0) node.turn_cos1 = -node.turn_cos1;
  }
  const double q = to_float(dx * node.turn_cos1 + dz * node.turn_sin1);

  if (dy == 0.0 && q == 0.0) {
    node.turn_cos2 = 0.0f;
    node.turn_sin2 = 0.0f;
  } else {
    node.turn_sin2 = to_float(dy / std::sqrt(dy * dy + q * q));
    const double sin2 = node.turn_sin2;
    node.turn_cos2 = to_float(std::sqrt(1.0 - sin2 * sin2));
  }
  const bool upright = dir.x == 0.0f && dir.y == 1.0f && dir.z == 0.0f;
  quadric_flags(node) = upright ? 0 : QUADRIC_TURNED;
  if (!upright) {
    const auto kind = static_cast<int16_t>(find_axis_turn(node));
    quadric_flags(node) = static_cast<int16_t>(quadric_flags(node) | (kind << AXIS_TURN_SHIFT));
  }
}

void quadratic_resize(object_node& node, const vector& scale) {
  if (node.type != QUADRATIC) fatal_error(6, 1403);
  // Position and limits scale; the coefficients keep the surface's shape.
  vec_mul(quadric_max(node), quadric_max(node), scale);
  vec_mul(quadric_min(node), quadric_min(node), scale);
  vec_mul(quadric_origin(node), quadric_origin(node), scale);
}
