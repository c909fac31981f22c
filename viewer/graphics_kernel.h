#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "viewer/driver_interface.h"
#include "viewer/video_bios.h"

using detect_routine = std::int16_t (*)(video_bios& bios);

enum graph_result : int {
  graph_ok = 0,
  graph_no_init = -1,
  graph_not_detected = -2,
  graph_file_not_found = -3,
  graph_invalid_driver = -4,
  graph_invalid_mode = -10,
  graph_error = -11,
};

inline constexpr int detect_driver = 0;

// The graphics layer between the viewer and a display driver. It does no
// drawing itself: every operation goes to the driver's entry.
class graphics_kernel {
 public:
  graphics_kernel(video_bios& bios, std::FILE* console) : bios_(bios), console_(console) {}

  // Makes a driver known under a name (at most 8 characters count) with its
  // detect routine; returns its driver number.
  int installuserdriver(std::string_view name, detect_routine detect);
  // Takes a driver image carried by the program; its header must be sound
  // and name a driver already installed. Returns the driver number or an
  // error.
  int registerfarbgidriver(bgi_driver& image);
  // Driver detect_driver asks every installed driver's detect routine.
  void initgraph(int& driver, int& mode, std::string_view path);
  void setgraphmode(int mode);
  void putpixel(int x, int y, int colour);
  void outtextxy(int x, int y, std::string_view text);
  void restorecrtmode();

  int graphresult();
  bool initialized() const { return initialized_; }
  int getmaxx() const;
  int getmaxy() const;

  // Where the device block's information record starts; the driver keeps
  // its status record copy in the bytes before it.
  static constexpr std::size_t info_record_offset = status_copy_size;

 private:
  struct installed_driver {
    std::array<char, 8> name{};
    detect_routine detect = nullptr;
    bgi_driver* image = nullptr;
  };

  driver_reply call(std::uint16_t function, const driver_call& arguments = {});
  driver_reply call(std::uint16_t function, std::int16_t a, std::int16_t b = 0, std::int16_t c = 0,
                    std::int16_t d = 0);
  // Whether the active driver numbers a mode so.
  bool has_mode(int mode);
  void enter_mode(int mode);
  void set_defaults();
  void require_graphics();

  video_bios& bios_;
  std::FILE* console_;
  std::vector<installed_driver> drivers_;
  bgi_driver* active_ = nullptr;
  bool initialized_ = false;
  std::uint8_t saved_video_mode_ = text_mode;
  std::int16_t max_colour_ = 0;
  int result_ = graph_ok;
  std::array<std::uint8_t, info_record_offset + 32> device_block_{};
};
