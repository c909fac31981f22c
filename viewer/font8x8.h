#pragma once

#include <array>
#include <cstdint>

// Glyphs for the character codes first_glyph_code to first_glyph_code + 95.
inline constexpr int first_glyph_code = 32;
inline constexpr int font_glyph_count = 96;

extern const std::array<std::array<std::uint8_t, 8>, font_glyph_count> font8x8;
