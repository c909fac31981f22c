file(REMOVE_RECURSE
  "../rawview"
  "../rawview.pdb"
  "CMakeFiles/rawview.dir/main.cpp.o"
  "CMakeFiles/rawview.dir/main.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/rawview.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
