# Empty dependencies file for rawview_core.
# This may be replaced when dependencies are built.
