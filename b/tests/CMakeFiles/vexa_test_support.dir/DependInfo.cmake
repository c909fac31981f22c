
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/v9/land/tests/vexa/support/fatal.cpp" "tests/CMakeFiles/vexa_test_support.dir/vexa/support/fatal.cpp.o" "gcc" "tests/CMakeFiles/vexa_test_support.dir/vexa/support/fatal.cpp.o.d"
  "/tmp/v9/land/tests/vexa/support/png_read.cpp" "tests/CMakeFiles/vexa_test_support.dir/vexa/support/png_read.cpp.o" "gcc" "tests/CMakeFiles/vexa_test_support.dir/vexa/support/png_read.cpp.o.d"
  "/tmp/v9/land/tests/vexa/support/run.cpp" "tests/CMakeFiles/vexa_test_support.dir/vexa/support/run.cpp.o" "gcc" "tests/CMakeFiles/vexa_test_support.dir/vexa/support/run.cpp.o.d"
  "/tmp/v9/land/tests/vexa/support/scene_generator.cpp" "tests/CMakeFiles/vexa_test_support.dir/vexa/support/scene_generator.cpp.o" "gcc" "tests/CMakeFiles/vexa_test_support.dir/vexa/support/scene_generator.cpp.o.d"
  "/tmp/v9/land/tests/vexa/support/world.cpp" "tests/CMakeFiles/vexa_test_support.dir/vexa/support/world.cpp.o" "gcc" "tests/CMakeFiles/vexa_test_support.dir/vexa/support/world.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/tmp/v9/land/b/CMakeFiles/vexa_core.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
