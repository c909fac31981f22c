file(REMOVE_RECURSE
  "CMakeFiles/rawview_tests.dir/viewer/color_palette_test.cpp.o"
  "CMakeFiles/rawview_tests.dir/viewer/color_palette_test.cpp.o.d"
  "CMakeFiles/rawview_tests.dir/viewer/command_line_test.cpp.o"
  "CMakeFiles/rawview_tests.dir/viewer/command_line_test.cpp.o.d"
  "CMakeFiles/rawview_tests.dir/viewer/font_test.cpp.o"
  "CMakeFiles/rawview_tests.dir/viewer/font_test.cpp.o.d"
  "CMakeFiles/rawview_tests.dir/viewer/graphics_kernel_test.cpp.o"
  "CMakeFiles/rawview_tests.dir/viewer/graphics_kernel_test.cpp.o.d"
  "CMakeFiles/rawview_tests.dir/viewer/quantizer_test.cpp.o"
  "CMakeFiles/rawview_tests.dir/viewer/quantizer_test.cpp.o.d"
  "CMakeFiles/rawview_tests.dir/viewer/rawview_options_test.cpp.o"
  "CMakeFiles/rawview_tests.dir/viewer/rawview_options_test.cpp.o.d"
  "CMakeFiles/rawview_tests.dir/viewer/rawview_run_test.cpp.o"
  "CMakeFiles/rawview_tests.dir/viewer/rawview_run_test.cpp.o.d"
  "CMakeFiles/rawview_tests.dir/viewer/terminal_presenter_test.cpp.o"
  "CMakeFiles/rawview_tests.dir/viewer/terminal_presenter_test.cpp.o.d"
  "CMakeFiles/rawview_tests.dir/viewer/terminal_run_test.cpp.o"
  "CMakeFiles/rawview_tests.dir/viewer/terminal_run_test.cpp.o.d"
  "CMakeFiles/rawview_tests.dir/viewer/text_screen_test.cpp.o"
  "CMakeFiles/rawview_tests.dir/viewer/text_screen_test.cpp.o.d"
  "CMakeFiles/rawview_tests.dir/viewer/vga256_driver_test.cpp.o"
  "CMakeFiles/rawview_tests.dir/viewer/vga256_driver_test.cpp.o.d"
  "CMakeFiles/rawview_tests.dir/viewer/vga_hardware_test.cpp.o"
  "CMakeFiles/rawview_tests.dir/viewer/vga_hardware_test.cpp.o.d"
  "CMakeFiles/rawview_tests.dir/viewer/viewer_test_support.cpp.o"
  "CMakeFiles/rawview_tests.dir/viewer/viewer_test_support.cpp.o.d"
  "CMakeFiles/rawview_tests.dir/viewer/window_test.cpp.o"
  "CMakeFiles/rawview_tests.dir/viewer/window_test.cpp.o.d"
  "rawview_tests"
  "rawview_tests.pdb"
  "rawview_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/rawview_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
