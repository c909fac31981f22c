file(REMOVE_RECURSE
  "CMakeFiles/geom_tests.dir/vexa/geom/hit_bound_test.cpp.o"
  "CMakeFiles/geom_tests.dir/vexa/geom/hit_bound_test.cpp.o.d"
  "CMakeFiles/geom_tests.dir/vexa/geom/intersect_test.cpp.o"
  "CMakeFiles/geom_tests.dir/vexa/geom/intersect_test.cpp.o.d"
  "CMakeFiles/geom_tests.dir/vexa/geom/normal_test.cpp.o"
  "CMakeFiles/geom_tests.dir/vexa/geom/normal_test.cpp.o.d"
  "CMakeFiles/geom_tests.dir/vexa/geom/prepare_test.cpp.o"
  "CMakeFiles/geom_tests.dir/vexa/geom/prepare_test.cpp.o.d"
  "CMakeFiles/geom_tests.dir/vexa/geom/surface_test.cpp.o"
  "CMakeFiles/geom_tests.dir/vexa/geom/surface_test.cpp.o.d"
  "geom_tests"
  "geom_tests.pdb"
  "geom_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/geom_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
