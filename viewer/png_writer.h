#pragma once

#include <string>

#include "viewer/screen_image.h"

// Writes the image as an 8-bit RGB PNG; false when the file cannot be
// written.
bool write_png(const std::string& path, const rgb_image& image);
