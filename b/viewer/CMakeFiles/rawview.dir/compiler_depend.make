# Empty compiler generated dependencies file for rawview.
# This may be replaced when dependencies are built.
