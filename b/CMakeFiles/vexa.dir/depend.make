# Empty dependencies file for vexa.
# This may be replaced when dependencies are built.
