# Empty compiler generated dependencies file for rawview_tests.
# This may be replaced when dependencies are built.
