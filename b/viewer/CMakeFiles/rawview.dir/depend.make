# Empty dependencies file for rawview.
# This may be replaced when dependencies are built.
