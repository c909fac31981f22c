#pragma once
// A true-colour copy of the picture, kept while the raw image file is
// written and saved as a PNG at the end of a complete run.
#include <cstdint>
#include <string>
#include <vector>

class png_picture {
 public:
  // The picture's size as the raw file's header gives it; every pixel
  // starts black, so scanlines outside FIRST_SCAN..LAST_SCAN stay black.
  png_picture(int width, int height);

  // Scanlines outside 0..height-1 are not part of the picture and are
  // dropped.
  void put_scanline(int y, const uint8_t* red, const uint8_t* green, const uint8_t* blue);

  // Writes the PNG through a temporary file beside it, renamed into place
  // only once complete. False with a reason when it fails (or the picture
  // has no pixels); nothing is left behind then.
  bool save(const std::string& path, std::string& reason) const;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& rgb() const { return rgb_; }

 private:
  int width_;
  int height_;
  std::vector<uint8_t> rgb_;  // 8-bit red, green, blue per pixel, row by row
};

// A 0..63 intensity on the 0..255 scale, rounded to the nearest value
// (63 is odd, so there are no ties); values above 63 count as 63.
uint8_t intensity_to_8bit(uint8_t value);
