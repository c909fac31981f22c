# Empty dependencies file for scene_tests.
# This may be replaced when dependencies are built.
