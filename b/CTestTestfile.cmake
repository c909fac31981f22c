# CMake generated Testfile for 
# Source directory: /tmp/v9/land
# Build directory: /tmp/v9/land/b
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("viewer")
subdirs("tests")
subdirs("web/test")
subdirs("bench")
