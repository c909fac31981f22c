file(REMOVE_RECURSE
  "CMakeFiles/vexa.dir/render/main.cpp.o"
  "CMakeFiles/vexa.dir/render/main.cpp.o.d"
  "vexa"
  "vexa.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vexa.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
