# CMake generated Testfile for 
# Source directory: /tmp/v9/land/viewer
# Build directory: /tmp/v9/land/b/viewer
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
