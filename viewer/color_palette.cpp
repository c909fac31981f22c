#include "viewer/color_palette.h"

namespace {
bool within(std::uint8_t entry, std::uint8_t pixel, int tolerance) {
  return entry <= pixel && pixel <= entry + tolerance;
}
}  // namespace

std::optional<std::uint8_t> color_palette::match_palette(std::uint8_t red, std::uint8_t green,
                                                         std::uint8_t blue) {
  // Entries not yet given a colour are black like entry 0, which comes
  // first, so only the used ones need searching.
  for (int index = 0; index < next_entry_; ++index) {
    const std::uint8_t* entry = &entries_[index * 3];
    if (within(entry[0], red, tolerance_) && within(entry[1], green, tolerance_) &&
        within(entry[2], blue, tolerance_)) {
      return static_cast<std::uint8_t>(index);
    }
  }
  if (next_entry_ == entry_count) return std::nullopt;
  std::uint8_t* entry = &entries_[next_entry_ * 3];
  entry[0] = red;
  entry[1] = green;
  entry[2] = blue;
  return static_cast<std::uint8_t>(next_entry_++);
}

void color_palette::reset() {
  entries_.fill(0);
  next_entry_ = 1;
}
