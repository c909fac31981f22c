
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/v9/land/viewer/color_palette.cpp" "viewer/CMakeFiles/rawview_core.dir/color_palette.cpp.o" "gcc" "viewer/CMakeFiles/rawview_core.dir/color_palette.cpp.o.d"
  "/tmp/v9/land/viewer/command_line.cpp" "viewer/CMakeFiles/rawview_core.dir/command_line.cpp.o" "gcc" "viewer/CMakeFiles/rawview_core.dir/command_line.cpp.o.d"
  "/tmp/v9/land/viewer/default_palette.cpp" "viewer/CMakeFiles/rawview_core.dir/default_palette.cpp.o" "gcc" "viewer/CMakeFiles/rawview_core.dir/default_palette.cpp.o.d"
  "/tmp/v9/land/viewer/font8x8.cpp" "viewer/CMakeFiles/rawview_core.dir/font8x8.cpp.o" "gcc" "viewer/CMakeFiles/rawview_core.dir/font8x8.cpp.o.d"
  "/tmp/v9/land/viewer/graphics_kernel.cpp" "viewer/CMakeFiles/rawview_core.dir/graphics_kernel.cpp.o" "gcc" "viewer/CMakeFiles/rawview_core.dir/graphics_kernel.cpp.o.d"
  "/tmp/v9/land/viewer/key_input.cpp" "viewer/CMakeFiles/rawview_core.dir/key_input.cpp.o" "gcc" "viewer/CMakeFiles/rawview_core.dir/key_input.cpp.o.d"
  "/tmp/v9/land/viewer/png_writer.cpp" "viewer/CMakeFiles/rawview_core.dir/png_writer.cpp.o" "gcc" "viewer/CMakeFiles/rawview_core.dir/png_writer.cpp.o.d"
  "/tmp/v9/land/viewer/quantizer.cpp" "viewer/CMakeFiles/rawview_core.dir/quantizer.cpp.o" "gcc" "viewer/CMakeFiles/rawview_core.dir/quantizer.cpp.o.d"
  "/tmp/v9/land/viewer/rawview.cpp" "viewer/CMakeFiles/rawview_core.dir/rawview.cpp.o" "gcc" "viewer/CMakeFiles/rawview_core.dir/rawview.cpp.o.d"
  "/tmp/v9/land/viewer/screen_image.cpp" "viewer/CMakeFiles/rawview_core.dir/screen_image.cpp.o" "gcc" "viewer/CMakeFiles/rawview_core.dir/screen_image.cpp.o.d"
  "/tmp/v9/land/viewer/screen_presenter.cpp" "viewer/CMakeFiles/rawview_core.dir/screen_presenter.cpp.o" "gcc" "viewer/CMakeFiles/rawview_core.dir/screen_presenter.cpp.o.d"
  "/tmp/v9/land/viewer/terminal_control.cpp" "viewer/CMakeFiles/rawview_core.dir/terminal_control.cpp.o" "gcc" "viewer/CMakeFiles/rawview_core.dir/terminal_control.cpp.o.d"
  "/tmp/v9/land/viewer/terminal_presenter.cpp" "viewer/CMakeFiles/rawview_core.dir/terminal_presenter.cpp.o" "gcc" "viewer/CMakeFiles/rawview_core.dir/terminal_presenter.cpp.o.d"
  "/tmp/v9/land/viewer/text_screen.cpp" "viewer/CMakeFiles/rawview_core.dir/text_screen.cpp.o" "gcc" "viewer/CMakeFiles/rawview_core.dir/text_screen.cpp.o.d"
  "/tmp/v9/land/viewer/vga256_direct.cpp" "viewer/CMakeFiles/rawview_core.dir/vga256_direct.cpp.o" "gcc" "viewer/CMakeFiles/rawview_core.dir/vga256_direct.cpp.o.d"
  "/tmp/v9/land/viewer/vga256_drawing.cpp" "viewer/CMakeFiles/rawview_core.dir/vga256_drawing.cpp.o" "gcc" "viewer/CMakeFiles/rawview_core.dir/vga256_drawing.cpp.o.d"
  "/tmp/v9/land/viewer/vga256_driver.cpp" "viewer/CMakeFiles/rawview_core.dir/vga256_driver.cpp.o" "gcc" "viewer/CMakeFiles/rawview_core.dir/vga256_driver.cpp.o.d"
  "/tmp/v9/land/viewer/vga256_modes.cpp" "viewer/CMakeFiles/rawview_core.dir/vga256_modes.cpp.o" "gcc" "viewer/CMakeFiles/rawview_core.dir/vga256_modes.cpp.o.d"
  "/tmp/v9/land/viewer/vga_hardware.cpp" "viewer/CMakeFiles/rawview_core.dir/vga_hardware.cpp.o" "gcc" "viewer/CMakeFiles/rawview_core.dir/vga_hardware.cpp.o.d"
  "/tmp/v9/land/viewer/video_bios.cpp" "viewer/CMakeFiles/rawview_core.dir/video_bios.cpp.o" "gcc" "viewer/CMakeFiles/rawview_core.dir/video_bios.cpp.o.d"
  "/tmp/v9/land/viewer/window_presenter_sdl.cpp" "viewer/CMakeFiles/rawview_core.dir/window_presenter_sdl.cpp.o" "gcc" "viewer/CMakeFiles/rawview_core.dir/window_presenter_sdl.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
