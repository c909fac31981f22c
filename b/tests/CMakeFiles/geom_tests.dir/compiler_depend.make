# Empty compiler generated dependencies file for geom_tests.
# This may be replaced when dependencies are built.
