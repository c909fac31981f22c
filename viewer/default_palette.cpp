#include "viewer/default_palette.h"

namespace {

using rgb = std::array<std::uint8_t, 3>;

// clang-format off
constexpr std::array<rgb, 16> standard_colours = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0x2A}, {0x00, 0x2A, 0x00}, {0x00, 0x2A, 0x2A},
    {0x2A, 0x00, 0x00}, {0x2A, 0x00, 0x2A}, {0x2A, 0x15, 0x00}, {0x2A, 0x2A, 0x2A},
    {0x15, 0x15, 0x15}, {0x15, 0x15, 0x3F}, {0x15, 0x3F, 0x15}, {0x15, 0x3F, 0x3F},
    {0x3F, 0x15, 0x15}, {0x3F, 0x15, 0x3F}, {0x3F, 0x3F, 0x15}, {0x3F, 0x3F, 0x3F},
}};
// clang-format on

constexpr std::array<std::uint8_t, 16> greys = {0x00, 0x05, 0x08, 0x0B, 0x0E, 0x11, 0x14, 0x18,
                                                0x1C, 0x20, 0x24, 0x28, 0x2D, 0x32, 0x38, 0x3F};

// Five component levels per block, from the low level to the full one; each
// block of 24 walks the colour circle blue, magenta, red, yellow, green, cyan.
constexpr std::array<std::array<std::uint8_t, 5>, 9> hue_levels = {{
    {0x00, 0x10, 0x1F, 0x2F, 0x3F},
    {0x1F, 0x27, 0x2F, 0x37, 0x3F},
    {0x2D, 0x31, 0x36, 0x3A, 0x3F},
    {0x00, 0x07, 0x0E, 0x15, 0x1C},
    {0x0E, 0x11, 0x15, 0x18, 0x1C},
    {0x14, 0x16, 0x18, 0x1A, 0x1C},
    {0x00, 0x04, 0x08, 0x0C, 0x10},
    {0x08, 0x0A, 0x0C, 0x0E, 0x10},
    {0x0B, 0x0C, 0x0D, 0x0F, 0x10},
}};

// For each of the 24 steps: which level (0..4) red, green and blue take.
constexpr std::array<std::array<std::uint8_t, 3>, 24> hue_steps = {{
    {0, 0, 4}, {1, 0, 4}, {2, 0, 4}, {3, 0, 4}, {4, 0, 4}, {4, 0, 3}, {4, 0, 2}, {4, 0, 1},
    {4, 0, 0}, {4, 1, 0}, {4, 2, 0}, {4, 3, 0}, {4, 4, 0}, {3, 4, 0}, {2, 4, 0}, {1, 4, 0},
    {0, 4, 0}, {0, 4, 1}, {0, 4, 2}, {0, 4, 3}, {0, 4, 4}, {0, 3, 4}, {0, 2, 4}, {0, 1, 4},
}};

}  // namespace

std::array<std::array<std::uint8_t, 3>, 256> default_vga_palette() {
  std::array<rgb, 256> palette{};
  int index = 0;
  for (const rgb& colour : standard_colours) palette[index++] = colour;
  for (std::uint8_t grey : greys) palette[index++] = {grey, grey, grey};
  for (const auto& levels : hue_levels) {
    for (const auto& step : hue_steps) {
      palette[index++] = {levels[step[0]], levels[step[1]], levels[step[2]]};
    }
  }
  return palette;  // the last 8 entries stay black
}
