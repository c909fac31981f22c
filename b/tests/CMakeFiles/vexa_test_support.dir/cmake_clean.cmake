file(REMOVE_RECURSE
  "CMakeFiles/vexa_test_support.dir/vexa/support/fatal.cpp.o"
  "CMakeFiles/vexa_test_support.dir/vexa/support/fatal.cpp.o.d"
  "CMakeFiles/vexa_test_support.dir/vexa/support/png_read.cpp.o"
  "CMakeFiles/vexa_test_support.dir/vexa/support/png_read.cpp.o.d"
  "CMakeFiles/vexa_test_support.dir/vexa/support/run.cpp.o"
  "CMakeFiles/vexa_test_support.dir/vexa/support/run.cpp.o.d"
  "CMakeFiles/vexa_test_support.dir/vexa/support/scene_generator.cpp.o"
  "CMakeFiles/vexa_test_support.dir/vexa/support/scene_generator.cpp.o.d"
  "CMakeFiles/vexa_test_support.dir/vexa/support/world.cpp.o"
  "CMakeFiles/vexa_test_support.dir/vexa/support/world.cpp.o.d"
  "libvexa_test_support.a"
  "libvexa_test_support.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vexa_test_support.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
