#pragma once
// Fixture whose every test starts from a fresh world and a fresh tracer
// context; Base is ::testing::Test or a ::testing::TestWithParam<...>.
#include <gtest/gtest.h>

#include "core/tracer_context.h"

#include "tests/vexa/support/support.h"

template <class Base = ::testing::Test>
class world_test : public Base {
 protected:
  void SetUp() override { reset_world(); }

  // Fresh world and context within one test.
  void restart() {
    reset_world();
    context = tracer_context{};
  }

  tracer_context context;
};
