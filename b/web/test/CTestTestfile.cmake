# CMake generated Testfile for 
# Source directory: /tmp/v9/land/web/test
# Build directory: /tmp/v9/land/b/web/test
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[playground_build]=] "/tmp/v9/land/web/build.sh" "/tmp/v9/land/b/playground")
set_tests_properties([=[playground_build]=] PROPERTIES  ENVIRONMENT "WEB_BUILD_DIR=/tmp/v9/land/b/playground-build" FIXTURES_SETUP "playground" TIMEOUT "1200" _BACKTRACE_TRIPLES "/tmp/v9/land/web/test/CMakeLists.txt;14;add_test;/tmp/v9/land/web/test/CMakeLists.txt;0;")
add_test([=[playground_driver]=] "/usr/bin/npm" "ci" "--no-audit" "--no-fund" "--loglevel=error")
set_tests_properties([=[playground_driver]=] PROPERTIES  FIXTURES_SETUP "playground" TIMEOUT "600" WORKING_DIRECTORY "/tmp/v9/land/web" _BACKTRACE_TRIPLES "/tmp/v9/land/web/test/CMakeLists.txt;19;add_test;/tmp/v9/land/web/test/CMakeLists.txt;0;")
add_test([=[playground]=] "/usr/bin/node" "--test" "/tmp/v9/land/web/test/playground.test.mjs")
set_tests_properties([=[playground]=] PROPERTIES  ENVIRONMENT "VEXA=/tmp/v9/land/b/vexa;RAWVIEW=/tmp/v9/land/b/rawview;PLAYGROUND_DIST=/tmp/v9/land/b/playground;CHROMIUM=/usr/bin/chromium;PLAYGROUND_SCREENSHOT=/tmp/v9/land/b/playground.png" FIXTURES_REQUIRED "playground" TIMEOUT "900" _BACKTRACE_TRIPLES "/tmp/v9/land/web/test/CMakeLists.txt;24;add_test;/tmp/v9/land/web/test/CMakeLists.txt;0;")
