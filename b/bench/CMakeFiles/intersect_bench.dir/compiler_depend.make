# Empty compiler generated dependencies file for intersect_bench.
# This may be replaced when dependencies are built.
