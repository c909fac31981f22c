#pragma once
// Vector arithmetic of the renderer. Every component formula is evaluated in
// double and rounded to float once, when it is stored; a scalar argument is
// rounded to float on entry.
#include <cmath>
#include <cstdint>

struct vector {
  float x, y, z;
};

// Three signed 16-bit components on the 0..63 scale, 63 being full intensity.
struct color_triple {
  int16_t red, green, blue;
};

struct object_node;

void vec_zero(vector& v);
void vec_copy(vector& dst, const vector& src);
void vec_add(vector& dst, const vector& a, const vector& b);
void vec_sub(vector& dst, const vector& a, const vector& b);
void vec_mul(vector& dst, const vector& a, const vector& b);
void vec_negate(vector& dst, const vector& src);
void vec_scale(vector& v, double s);
// dst = (a * u + b * v) + dst, componentwise.
void vec_madd(vector& dst, double a, const vector& u, double b, const vector& v);
// dst must differ from both a and b.
void vec_cross(vector& dst, const vector& a, const vector& b);
// A vector of length exactly zero is left as it is.
void vec_normalize(vector& v);
// vec_normalize for a caller that already holds dot(v, v).
void vec_normalize_by(vector& v, double sum_of_squares);
// dst = d - 2 (d . n) n; dst may be d but not n.
void vec_reflect(vector& dst, const vector& d, const vector& n);
// The axis-aligned cube around centre reaching half_side along each axis;
// lower and upper must differ from centre.
void vec_cube(vector& lower, vector& upper, const vector& centre, float half_side);

// The dot product, summed x, y, z in double; callers round it where they
// store it. The products are exact and the first addition commutes, so a
// formula written y, x, z gives the same bits.
inline double dot(const vector& a, const vector& b) {
  return static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y +
         static_cast<double>(a.z) * b.z;
}

// Point at parameter t on the ray held in a LINE node.
void ray_point(vector& out, const object_node& line, double t);

void color_copy(color_triple& dst, const color_triple& src);

// Conversions of a real to an integer: truncation toward zero, NaN gives 0,
// values beyond the target's range saturate to its end. The 16-bit ones are
// inline: the shading runs them for every colour term.
inline int16_t trunc_to_int16(double value) {
  // One test for the usual case; NaN fails it.
  if (value > -32769.0 && value < 32768.0) return static_cast<int16_t>(value);
  if (std::isnan(value)) return 0;
  return value > 0.0 ? int16_t{32767} : int16_t{-32768};
}
int32_t trunc_to_int32(double value);
// Stores an integer into a 16-bit component, saturating.
inline int16_t saturate_int16(int64_t value) {
  if (value > 32767) return 32767;
  if (value < -32768) return -32768;
  return static_cast<int16_t>(value);
}
