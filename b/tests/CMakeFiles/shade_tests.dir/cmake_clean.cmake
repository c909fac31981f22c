file(REMOVE_RECURSE
  "CMakeFiles/shade_tests.dir/vexa/shade/accelerated_walk_test.cpp.o"
  "CMakeFiles/shade_tests.dir/vexa/shade/accelerated_walk_test.cpp.o.d"
  "CMakeFiles/shade_tests.dir/vexa/shade/pattern_test.cpp.o"
  "CMakeFiles/shade_tests.dir/vexa/shade/pattern_test.cpp.o.d"
  "CMakeFiles/shade_tests.dir/vexa/shade/shading_test.cpp.o"
  "CMakeFiles/shade_tests.dir/vexa/shade/shading_test.cpp.o.d"
  "CMakeFiles/shade_tests.dir/vexa/shade/trace_test.cpp.o"
  "CMakeFiles/shade_tests.dir/vexa/shade/trace_test.cpp.o.d"
  "shade_tests"
  "shade_tests.pdb"
  "shade_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/shade_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
