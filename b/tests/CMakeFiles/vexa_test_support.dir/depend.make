# Empty dependencies file for vexa_test_support.
# This may be replaced when dependencies are built.
