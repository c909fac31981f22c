#pragma once
// Fixture whose every test starts from a fresh world; Base is ::testing::Test
// or a ::testing::TestWithParam<...>.
#include <gtest/gtest.h>

#include "tests/vexa/support/support.h"

template <class Base = ::testing::Test>
class world_test : public Base {
 protected:
  void SetUp() override { reset_world(); }
};
