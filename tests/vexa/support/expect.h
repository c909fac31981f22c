/*
 * Compares vectors and colour triples component by component with EXPECT_EQ, so floats must match
 * exactly, with no tolerance.
 */
#pragma once
// Exact, component by component comparisons of vectors and colour triples.
#include <gtest/gtest.h>

#include "core/vector.h"

inline void expect_vector(const vector& got, float x, float y, float z) {
  EXPECT_EQ(got.x, x);
  EXPECT_EQ(got.y, y);
  EXPECT_EQ(got.z, z);
}

// Delegates to the three-float form, so a failure names the component that differs.
inline void expect_vector(const vector& got, const vector& want) {
  expect_vector(got, want.x, want.y, want.z);
}

inline void expect_triple(const color_triple& got, int red, int green, int blue) {
  EXPECT_EQ(got.red, red);
  EXPECT_EQ(got.green, green);
  EXPECT_EQ(got.blue, blue);
}
