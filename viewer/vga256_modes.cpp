/*
 * Builds at compile time the three mode entries (stored name, BIOS mode number, status record) and
 * folds any requested number onto a table index.
 */
#include "viewer/vga256_modes.h"

namespace {

constexpr std::array<std::uint8_t, 13> stored(const char (&name)[12]) {
  std::array<std::uint8_t, 13> bytes{};
  // A leading 13, then name[0..10]; the literal's terminator is not copied, so the last byte stays
  // zero.
  bytes[0] = 13;
  for (int i = 0; i < 11; ++i) bytes[i + 1] = static_cast<std::uint8_t>(name[i]);
  return bytes;
}

constexpr std::array<std::uint8_t, status_record_size> status_record(int highest_x, int highest_y,
                                                                     int aspect) {
  // Words are stored low byte first, and the highest x and y each appear twice: 639 gives 0x7F,
  // then 0x02.
  auto low = [](int v) { return static_cast<std::uint8_t>(v & 0xFF); };
  auto high = [](int v) { return static_cast<std::uint8_t>((v >> 8) & 0xFF); };
  // clang-format off
  return {0,    0,    low(highest_x), high(highest_x), low(highest_y), high(highest_y),
          low(highest_x), high(highest_x), low(highest_y), high(highest_y),
          low(9000), high(9000), low(7000), high(7000), low(aspect), high(aspect),
          8,    8,    0x90, 0x90};
  // clang-format on
}

constexpr std::array<vga256_mode, vga256_mode_count> modes = {{
    {stored("DVGA320x200"), 0x13, status_record(319, 199, 10000)},
    {stored("DVGA640x480"), 0x2E, status_record(639, 479, 10000)},
    {stored("DVGA800x600"), 0x30, status_record(799, 599, 7696)},
}};

}  // namespace

const vga256_mode& vga256_mode_entry(int mode) {
  return modes[vga256_mode_number(static_cast<std::int16_t>(mode))];
}

int vga256_mode_number(std::int16_t requested) {
  // Numbers such as -1 or 7 fold to 2, so vga256_mode_entry never indexes past the table.
  return requested == 0 || requested == 1 ? requested : 2;
}
