# CMake generated Testfile for 
# Source directory: /tmp/v9/land/tests
# Build directory: /tmp/v9/land/b/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/tmp/v9/land/b/tests/geom_tests[1]_include.cmake")
include("/tmp/v9/land/b/tests/scene_tests[1]_include.cmake")
include("/tmp/v9/land/b/tests/shade_tests[1]_include.cmake")
include("/tmp/v9/land/b/tests/render_tests[1]_include.cmake")
include("/tmp/v9/land/b/tests/rawview_tests[1]_include.cmake")
add_test([=[install_tree]=] "bash" "/tmp/v9/land/tests/install/check_install.sh" "/tmp/v9/land/b" "/tmp/v9/land")
set_tests_properties([=[install_tree]=] PROPERTIES  _BACKTRACE_TRIPLES "/tmp/v9/land/tests/CMakeLists.txt;33;add_test;/tmp/v9/land/tests/CMakeLists.txt;0;")
add_test([=[deb_package]=] "bash" "/tmp/v9/land/tests/install/check_deb.sh" "/tmp/v9/land/b")
set_tests_properties([=[deb_package]=] PROPERTIES  _BACKTRACE_TRIPLES "/tmp/v9/land/tests/CMakeLists.txt;36;add_test;/tmp/v9/land/tests/CMakeLists.txt;0;")
