file(REMOVE_RECURSE
  "CMakeFiles/render_tests.dir/vexa/render/accelerated_run_test.cpp.o"
  "CMakeFiles/render_tests.dir/vexa/render/accelerated_run_test.cpp.o.d"
  "CMakeFiles/render_tests.dir/vexa/render/camera_test.cpp.o"
  "CMakeFiles/render_tests.dir/vexa/render/camera_test.cpp.o.d"
  "CMakeFiles/render_tests.dir/vexa/render/command_line_test.cpp.o"
  "CMakeFiles/render_tests.dir/vexa/render/command_line_test.cpp.o.d"
  "CMakeFiles/render_tests.dir/vexa/render/doc_pictures_test.cpp.o"
  "CMakeFiles/render_tests.dir/vexa/render/doc_pictures_test.cpp.o.d"
  "CMakeFiles/render_tests.dir/vexa/render/memory_budget_test.cpp.o"
  "CMakeFiles/render_tests.dir/vexa/render/memory_budget_test.cpp.o.d"
  "CMakeFiles/render_tests.dir/vexa/render/output_file_test.cpp.o"
  "CMakeFiles/render_tests.dir/vexa/render/output_file_test.cpp.o.d"
  "CMakeFiles/render_tests.dir/vexa/render/output_safety_test.cpp.o"
  "CMakeFiles/render_tests.dir/vexa/render/output_safety_test.cpp.o.d"
  "CMakeFiles/render_tests.dir/vexa/render/raw_file_test.cpp.o"
  "CMakeFiles/render_tests.dir/vexa/render/raw_file_test.cpp.o.d"
  "CMakeFiles/render_tests.dir/vexa/render/run_test.cpp.o"
  "CMakeFiles/render_tests.dir/vexa/render/run_test.cpp.o.d"
  "CMakeFiles/render_tests.dir/vexa/render/scenes_test.cpp.o"
  "CMakeFiles/render_tests.dir/vexa/render/scenes_test.cpp.o.d"
  "CMakeFiles/render_tests.dir/vexa/render/screen_test.cpp.o"
  "CMakeFiles/render_tests.dir/vexa/render/screen_test.cpp.o.d"
  "CMakeFiles/render_tests.dir/vexa/render/statistics_test.cpp.o"
  "CMakeFiles/render_tests.dir/vexa/render/statistics_test.cpp.o.d"
  "render_tests"
  "render_tests.pdb"
  "render_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/render_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
