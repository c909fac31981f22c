# Empty dependencies file for shade_tests.
# This may be replaced when dependencies are built.
