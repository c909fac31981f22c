
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/v9/land/tests/vexa/shade/accelerated_walk_test.cpp" "tests/CMakeFiles/shade_tests.dir/vexa/shade/accelerated_walk_test.cpp.o" "gcc" "tests/CMakeFiles/shade_tests.dir/vexa/shade/accelerated_walk_test.cpp.o.d"
  "/tmp/v9/land/tests/vexa/shade/pattern_test.cpp" "tests/CMakeFiles/shade_tests.dir/vexa/shade/pattern_test.cpp.o" "gcc" "tests/CMakeFiles/shade_tests.dir/vexa/shade/pattern_test.cpp.o.d"
  "/tmp/v9/land/tests/vexa/shade/shading_test.cpp" "tests/CMakeFiles/shade_tests.dir/vexa/shade/shading_test.cpp.o" "gcc" "tests/CMakeFiles/shade_tests.dir/vexa/shade/shading_test.cpp.o.d"
  "/tmp/v9/land/tests/vexa/shade/trace_test.cpp" "tests/CMakeFiles/shade_tests.dir/vexa/shade/trace_test.cpp.o" "gcc" "tests/CMakeFiles/shade_tests.dir/vexa/shade/trace_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/tmp/v9/land/b/tests/CMakeFiles/vexa_test_support.dir/DependInfo.cmake"
  "/tmp/v9/land/b/CMakeFiles/vexa_core.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
