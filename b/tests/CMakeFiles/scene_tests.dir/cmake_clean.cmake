file(REMOVE_RECURSE
  "CMakeFiles/scene_tests.dir/vexa/scene/error_reports_test.cpp.o"
  "CMakeFiles/scene_tests.dir/vexa/scene/error_reports_test.cpp.o.d"
  "CMakeFiles/scene_tests.dir/vexa/scene/instances_test.cpp.o"
  "CMakeFiles/scene_tests.dir/vexa/scene/instances_test.cpp.o.d"
  "CMakeFiles/scene_tests.dir/vexa/scene/lexer_test.cpp.o"
  "CMakeFiles/scene_tests.dir/vexa/scene/lexer_test.cpp.o.d"
  "CMakeFiles/scene_tests.dir/vexa/scene/objects_test.cpp.o"
  "CMakeFiles/scene_tests.dir/vexa/scene/objects_test.cpp.o.d"
  "CMakeFiles/scene_tests.dir/vexa/scene/parameter_list_test.cpp.o"
  "CMakeFiles/scene_tests.dir/vexa/scene/parameter_list_test.cpp.o.d"
  "CMakeFiles/scene_tests.dir/vexa/scene/patterns_test.cpp.o"
  "CMakeFiles/scene_tests.dir/vexa/scene/patterns_test.cpp.o.d"
  "CMakeFiles/scene_tests.dir/vexa/scene/world_commands_test.cpp.o"
  "CMakeFiles/scene_tests.dir/vexa/scene/world_commands_test.cpp.o.d"
  "scene_tests"
  "scene_tests.pdb"
  "scene_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/scene_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
