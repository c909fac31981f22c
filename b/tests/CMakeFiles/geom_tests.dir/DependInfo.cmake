
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/v9/land/tests/vexa/geom/hit_bound_test.cpp" "tests/CMakeFiles/geom_tests.dir/vexa/geom/hit_bound_test.cpp.o" "gcc" "tests/CMakeFiles/geom_tests.dir/vexa/geom/hit_bound_test.cpp.o.d"
  "/tmp/v9/land/tests/vexa/geom/intersect_test.cpp" "tests/CMakeFiles/geom_tests.dir/vexa/geom/intersect_test.cpp.o" "gcc" "tests/CMakeFiles/geom_tests.dir/vexa/geom/intersect_test.cpp.o.d"
  "/tmp/v9/land/tests/vexa/geom/normal_test.cpp" "tests/CMakeFiles/geom_tests.dir/vexa/geom/normal_test.cpp.o" "gcc" "tests/CMakeFiles/geom_tests.dir/vexa/geom/normal_test.cpp.o.d"
  "/tmp/v9/land/tests/vexa/geom/prepare_test.cpp" "tests/CMakeFiles/geom_tests.dir/vexa/geom/prepare_test.cpp.o" "gcc" "tests/CMakeFiles/geom_tests.dir/vexa/geom/prepare_test.cpp.o.d"
  "/tmp/v9/land/tests/vexa/geom/surface_test.cpp" "tests/CMakeFiles/geom_tests.dir/vexa/geom/surface_test.cpp.o" "gcc" "tests/CMakeFiles/geom_tests.dir/vexa/geom/surface_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/tmp/v9/land/b/tests/CMakeFiles/vexa_test_support.dir/DependInfo.cmake"
  "/tmp/v9/land/b/CMakeFiles/vexa_core.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
