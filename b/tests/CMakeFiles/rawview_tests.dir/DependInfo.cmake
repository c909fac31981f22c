
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/v9/land/tests/viewer/color_palette_test.cpp" "tests/CMakeFiles/rawview_tests.dir/viewer/color_palette_test.cpp.o" "gcc" "tests/CMakeFiles/rawview_tests.dir/viewer/color_palette_test.cpp.o.d"
  "/tmp/v9/land/tests/viewer/command_line_test.cpp" "tests/CMakeFiles/rawview_tests.dir/viewer/command_line_test.cpp.o" "gcc" "tests/CMakeFiles/rawview_tests.dir/viewer/command_line_test.cpp.o.d"
  "/tmp/v9/land/tests/viewer/font_test.cpp" "tests/CMakeFiles/rawview_tests.dir/viewer/font_test.cpp.o" "gcc" "tests/CMakeFiles/rawview_tests.dir/viewer/font_test.cpp.o.d"
  "/tmp/v9/land/tests/viewer/graphics_kernel_test.cpp" "tests/CMakeFiles/rawview_tests.dir/viewer/graphics_kernel_test.cpp.o" "gcc" "tests/CMakeFiles/rawview_tests.dir/viewer/graphics_kernel_test.cpp.o.d"
  "/tmp/v9/land/tests/viewer/quantizer_test.cpp" "tests/CMakeFiles/rawview_tests.dir/viewer/quantizer_test.cpp.o" "gcc" "tests/CMakeFiles/rawview_tests.dir/viewer/quantizer_test.cpp.o.d"
  "/tmp/v9/land/tests/viewer/rawview_options_test.cpp" "tests/CMakeFiles/rawview_tests.dir/viewer/rawview_options_test.cpp.o" "gcc" "tests/CMakeFiles/rawview_tests.dir/viewer/rawview_options_test.cpp.o.d"
  "/tmp/v9/land/tests/viewer/rawview_run_test.cpp" "tests/CMakeFiles/rawview_tests.dir/viewer/rawview_run_test.cpp.o" "gcc" "tests/CMakeFiles/rawview_tests.dir/viewer/rawview_run_test.cpp.o.d"
  "/tmp/v9/land/tests/viewer/terminal_presenter_test.cpp" "tests/CMakeFiles/rawview_tests.dir/viewer/terminal_presenter_test.cpp.o" "gcc" "tests/CMakeFiles/rawview_tests.dir/viewer/terminal_presenter_test.cpp.o.d"
  "/tmp/v9/land/tests/viewer/terminal_run_test.cpp" "tests/CMakeFiles/rawview_tests.dir/viewer/terminal_run_test.cpp.o" "gcc" "tests/CMakeFiles/rawview_tests.dir/viewer/terminal_run_test.cpp.o.d"
  "/tmp/v9/land/tests/viewer/text_screen_test.cpp" "tests/CMakeFiles/rawview_tests.dir/viewer/text_screen_test.cpp.o" "gcc" "tests/CMakeFiles/rawview_tests.dir/viewer/text_screen_test.cpp.o.d"
  "/tmp/v9/land/tests/viewer/vga256_driver_test.cpp" "tests/CMakeFiles/rawview_tests.dir/viewer/vga256_driver_test.cpp.o" "gcc" "tests/CMakeFiles/rawview_tests.dir/viewer/vga256_driver_test.cpp.o.d"
  "/tmp/v9/land/tests/viewer/vga_hardware_test.cpp" "tests/CMakeFiles/rawview_tests.dir/viewer/vga_hardware_test.cpp.o" "gcc" "tests/CMakeFiles/rawview_tests.dir/viewer/vga_hardware_test.cpp.o.d"
  "/tmp/v9/land/tests/viewer/viewer_test_support.cpp" "tests/CMakeFiles/rawview_tests.dir/viewer/viewer_test_support.cpp.o" "gcc" "tests/CMakeFiles/rawview_tests.dir/viewer/viewer_test_support.cpp.o.d"
  "/tmp/v9/land/tests/viewer/window_test.cpp" "tests/CMakeFiles/rawview_tests.dir/viewer/window_test.cpp.o" "gcc" "tests/CMakeFiles/rawview_tests.dir/viewer/window_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/tmp/v9/land/b/viewer/CMakeFiles/rawview_core.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
