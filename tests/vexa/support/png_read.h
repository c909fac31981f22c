#pragma once
// Decodes a PNG for the tests that check vexa's --png pictures.
#include <cstdint>
#include <string>
#include <vector>

struct decoded_png {
  unsigned width = 0;
  unsigned height = 0;
  std::vector<uint8_t> rgb;  // 8-bit red, green, blue per pixel; empty when unreadable
};

decoded_png read_png(const std::string& path);
