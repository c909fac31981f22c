
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/v9/land/tests/vexa/scene/error_reports_test.cpp" "tests/CMakeFiles/scene_tests.dir/vexa/scene/error_reports_test.cpp.o" "gcc" "tests/CMakeFiles/scene_tests.dir/vexa/scene/error_reports_test.cpp.o.d"
  "/tmp/v9/land/tests/vexa/scene/instances_test.cpp" "tests/CMakeFiles/scene_tests.dir/vexa/scene/instances_test.cpp.o" "gcc" "tests/CMakeFiles/scene_tests.dir/vexa/scene/instances_test.cpp.o.d"
  "/tmp/v9/land/tests/vexa/scene/lexer_test.cpp" "tests/CMakeFiles/scene_tests.dir/vexa/scene/lexer_test.cpp.o" "gcc" "tests/CMakeFiles/scene_tests.dir/vexa/scene/lexer_test.cpp.o.d"
  "/tmp/v9/land/tests/vexa/scene/objects_test.cpp" "tests/CMakeFiles/scene_tests.dir/vexa/scene/objects_test.cpp.o" "gcc" "tests/CMakeFiles/scene_tests.dir/vexa/scene/objects_test.cpp.o.d"
  "/tmp/v9/land/tests/vexa/scene/parameter_list_test.cpp" "tests/CMakeFiles/scene_tests.dir/vexa/scene/parameter_list_test.cpp.o" "gcc" "tests/CMakeFiles/scene_tests.dir/vexa/scene/parameter_list_test.cpp.o.d"
  "/tmp/v9/land/tests/vexa/scene/patterns_test.cpp" "tests/CMakeFiles/scene_tests.dir/vexa/scene/patterns_test.cpp.o" "gcc" "tests/CMakeFiles/scene_tests.dir/vexa/scene/patterns_test.cpp.o.d"
  "/tmp/v9/land/tests/vexa/scene/world_commands_test.cpp" "tests/CMakeFiles/scene_tests.dir/vexa/scene/world_commands_test.cpp.o" "gcc" "tests/CMakeFiles/scene_tests.dir/vexa/scene/world_commands_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/tmp/v9/land/b/tests/CMakeFiles/vexa_test_support.dir/DependInfo.cmake"
  "/tmp/v9/land/b/CMakeFiles/vexa_core.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
