/*
 * Holds vector, ray and number helpers in single precision. Each arithmetic routine widens its
 * operands to double, computes, and rounds once per component back to float. Scale factors passed
 * as double are first rounded to float, so a result matches what a float factor would give.
 */
#include "core/vector.h"

#include <cmath>
#include <limits>

#include "core/fatal_error.h"
#include "core/object_node.h"

void vec_zero(vector& v) { v.x = v.y = v.z = 0.0f; }

void vec_copy(vector& dst, const vector& src) { dst = src; }

void vec_add(vector& dst, const vector& a, const vector& b) {
  dst.x = static_cast<float>(static_cast<double>(a.x) + b.x);
  dst.y = static_cast<float>(static_cast<double>(a.y) + b.y);
  dst.z = static_cast<float>(static_cast<double>(a.z) + b.z);
}

void vec_sub(vector& dst, const vector& a, const vector& b) {
  dst.x = static_cast<float>(static_cast<double>(a.x) - b.x);
  dst.y = static_cast<float>(static_cast<double>(a.y) - b.y);
  dst.z = static_cast<float>(static_cast<double>(a.z) - b.z);
}

void vec_mul(vector& dst, const vector& a, const vector& b) {
  dst.x = static_cast<float>(static_cast<double>(a.x) * b.x);
  dst.y = static_cast<float>(static_cast<double>(a.y) * b.y);
  dst.z = static_cast<float>(static_cast<double>(a.z) * b.z);
}

void vec_negate(vector& dst, const vector& src) {
  dst.x = -src.x;
  dst.y = -src.y;
  dst.z = -src.z;
}

void vec_scale(vector& v, double s) {
  // Rounding s to float first means 0.1 multiplies as 0.100000001490116.
  const double f = static_cast<float>(s);
  v.x = static_cast<float>(v.x * f);
  v.y = static_cast<float>(v.y * f);
  v.z = static_cast<float>(v.z * f);
}

// Accumulates: dst += a·u + b·v, with the two products summed before dst is added.
void vec_madd(vector& dst, double a, const vector& u, double b, const vector& v) {
  const double fa = static_cast<float>(a);
  const double fb = static_cast<float>(b);
  dst.x = static_cast<float>((fa * u.x + fb * v.x) + dst.x);
  dst.y = static_cast<float>((fa * u.y + fb * v.y) + dst.y);
  dst.z = static_cast<float>((fa * u.z + fb * v.z) + dst.z);
}

// dst must not be a or b, because dst.x is written before the later components read a.x and b.x.
void vec_cross(vector& dst, const vector& a, const vector& b) {
  dst.x = static_cast<float>(static_cast<double>(a.y) * b.z - static_cast<double>(a.z) * b.y);
  dst.y = static_cast<float>(static_cast<double>(a.z) * b.x - static_cast<double>(b.z) * a.x);
  dst.z = static_cast<float>(static_cast<double>(b.y) * a.x - static_cast<double>(a.y) * b.x);
}

void vec_normalize(vector& v) { vec_normalize_by(v, dot(v, v)); }

void vec_normalize_by(vector& v, double sum_of_squares) {
  // The length is rounded to float before the divisions.
  const float len = static_cast<float>(std::sqrt(sum_of_squares));
  if (len == 0.0f) return;  // a zero vector has no direction; leave it zero
  v.x = static_cast<float>(static_cast<double>(v.x) / len);
  v.y = static_cast<float>(static_cast<double>(v.y) / len);
  v.z = static_cast<float>(static_cast<double>(v.z) / len);
}

// Gives d - 2(d·n)n, which assumes a unit n. For example, d = (1, -1, 0) and n = (0, 1, 0) give s
// = 1 and dst = (1, 1, 0).
void vec_reflect(vector& dst, const vector& d, const vector& n) {
  const float s = static_cast<float>(-dot(d, n));
  vec_copy(dst, d);
  vec_madd(dst, s, n, s, n);
}

// Sets the bounds to centre ± half_side on each axis; centre (0, 0, 0) with half_side 2 gives -2
// to 2.
void vec_cube(vector& lower, vector& upper, const vector& centre, float half_side) {
  const double half = half_side;
  lower.x = static_cast<float>(centre.x - half);
  lower.y = static_cast<float>(centre.y - half);
  lower.z = static_cast<float>(centre.z - half);
  upper.x = static_cast<float>(centre.x + half);
  upper.y = static_cast<float>(centre.y + half);
  upper.z = static_cast<float>(centre.z + half);
}

void ray_point(vector& out, const object_node& line, double t) {
  // A non-LINE node raises message 6 with code 401. t is rounded to float before use.
  if (line.type != LINE) fatal_error(6, 401);
  const double ft = static_cast<float>(t);
  const vector& o = ray_origin(line);
  const vector& d = ray_direction(line);
  out.x = static_cast<float>(o.x + d.x * ft);
  out.y = static_cast<float>(o.y + d.y * ft);
  out.z = static_cast<float>(o.z + d.z * ft);
}

void color_copy(color_triple& dst, const color_triple& src) { dst = src; }

// A saturating conversion: NaN gives 0, values at or beyond the int32 limits clamp to them, and
// others truncate toward zero, so -2.7 gives -2.
int32_t trunc_to_int32(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}
