file(REMOVE_RECURSE
  "CMakeFiles/intersect_bench.dir/intersect_bench.cpp.o"
  "CMakeFiles/intersect_bench.dir/intersect_bench.cpp.o.d"
  "intersect_bench"
  "intersect_bench.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/intersect_bench.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
