#pragma once

#include <array>
#include <cstdint>
#include <optional>

// The picture's colours reduced to at most 256 colour register entries.
// Entry 0 is black for the whole run; an entry keeps the exact colour of
// the pixel that created it.
class color_palette {
 public:
  static constexpr int TOLERANCE = 15;
  static constexpr int entry_count = 256;

  explicit color_palette(int tolerance = TOLERANCE) : tolerance_(tolerance) {}

  // Index of the first entry that each component of the colour equals or
  // exceeds by at most the tolerance; else a new entry for the colour.
  // Empty when all 255 entries after black are taken.
  std::optional<std::uint8_t> match_palette(std::uint8_t red, std::uint8_t green,
                                            std::uint8_t blue);

  void reset();
  // Number of entries in use, black included.
  int next_entry() const { return next_entry_; }
  int tolerance() const { return tolerance_; }
  // Red, green and blue of every entry, as the colour registers take them.
  const std::array<std::uint8_t, entry_count * 3>& table() const { return entries_; }

 private:
  int tolerance_;
  std::array<std::uint8_t, entry_count * 3> entries_{};
  int next_entry_ = 1;
};
