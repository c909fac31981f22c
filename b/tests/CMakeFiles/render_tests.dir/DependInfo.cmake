
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/v9/land/tests/vexa/render/accelerated_run_test.cpp" "tests/CMakeFiles/render_tests.dir/vexa/render/accelerated_run_test.cpp.o" "gcc" "tests/CMakeFiles/render_tests.dir/vexa/render/accelerated_run_test.cpp.o.d"
  "/tmp/v9/land/tests/vexa/render/camera_test.cpp" "tests/CMakeFiles/render_tests.dir/vexa/render/camera_test.cpp.o" "gcc" "tests/CMakeFiles/render_tests.dir/vexa/render/camera_test.cpp.o.d"
  "/tmp/v9/land/tests/vexa/render/command_line_test.cpp" "tests/CMakeFiles/render_tests.dir/vexa/render/command_line_test.cpp.o" "gcc" "tests/CMakeFiles/render_tests.dir/vexa/render/command_line_test.cpp.o.d"
  "/tmp/v9/land/tests/vexa/render/doc_pictures_test.cpp" "tests/CMakeFiles/render_tests.dir/vexa/render/doc_pictures_test.cpp.o" "gcc" "tests/CMakeFiles/render_tests.dir/vexa/render/doc_pictures_test.cpp.o.d"
  "/tmp/v9/land/tests/vexa/render/memory_budget_test.cpp" "tests/CMakeFiles/render_tests.dir/vexa/render/memory_budget_test.cpp.o" "gcc" "tests/CMakeFiles/render_tests.dir/vexa/render/memory_budget_test.cpp.o.d"
  "/tmp/v9/land/tests/vexa/render/output_file_test.cpp" "tests/CMakeFiles/render_tests.dir/vexa/render/output_file_test.cpp.o" "gcc" "tests/CMakeFiles/render_tests.dir/vexa/render/output_file_test.cpp.o.d"
  "/tmp/v9/land/tests/vexa/render/output_safety_test.cpp" "tests/CMakeFiles/render_tests.dir/vexa/render/output_safety_test.cpp.o" "gcc" "tests/CMakeFiles/render_tests.dir/vexa/render/output_safety_test.cpp.o.d"
  "/tmp/v9/land/tests/vexa/render/raw_file_test.cpp" "tests/CMakeFiles/render_tests.dir/vexa/render/raw_file_test.cpp.o" "gcc" "tests/CMakeFiles/render_tests.dir/vexa/render/raw_file_test.cpp.o.d"
  "/tmp/v9/land/tests/vexa/render/run_test.cpp" "tests/CMakeFiles/render_tests.dir/vexa/render/run_test.cpp.o" "gcc" "tests/CMakeFiles/render_tests.dir/vexa/render/run_test.cpp.o.d"
  "/tmp/v9/land/tests/vexa/render/scenes_test.cpp" "tests/CMakeFiles/render_tests.dir/vexa/render/scenes_test.cpp.o" "gcc" "tests/CMakeFiles/render_tests.dir/vexa/render/scenes_test.cpp.o.d"
  "/tmp/v9/land/tests/vexa/render/screen_test.cpp" "tests/CMakeFiles/render_tests.dir/vexa/render/screen_test.cpp.o" "gcc" "tests/CMakeFiles/render_tests.dir/vexa/render/screen_test.cpp.o.d"
  "/tmp/v9/land/tests/vexa/render/statistics_test.cpp" "tests/CMakeFiles/render_tests.dir/vexa/render/statistics_test.cpp.o" "gcc" "tests/CMakeFiles/render_tests.dir/vexa/render/statistics_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/tmp/v9/land/b/tests/CMakeFiles/vexa_test_support.dir/DependInfo.cmake"
  "/tmp/v9/land/b/CMakeFiles/vexa_core.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
