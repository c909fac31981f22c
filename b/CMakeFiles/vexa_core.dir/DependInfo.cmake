
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/v9/land/core/color_info.cpp" "CMakeFiles/vexa_core.dir/core/color_info.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/core/color_info.cpp.o.d"
  "/tmp/v9/land/core/fatal_error.cpp" "CMakeFiles/vexa_core.dir/core/fatal_error.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/core/fatal_error.cpp.o.d"
  "/tmp/v9/land/core/heap.cpp" "CMakeFiles/vexa_core.dir/core/heap.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/core/heap.cpp.o.d"
  "/tmp/v9/land/core/memory_limit.cpp" "CMakeFiles/vexa_core.dir/core/memory_limit.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/core/memory_limit.cpp.o.d"
  "/tmp/v9/land/core/object_node.cpp" "CMakeFiles/vexa_core.dir/core/object_node.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/core/object_node.cpp.o.d"
  "/tmp/v9/land/core/tracer_context.cpp" "CMakeFiles/vexa_core.dir/core/tracer_context.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/core/tracer_context.cpp.o.d"
  "/tmp/v9/land/core/vector.cpp" "CMakeFiles/vexa_core.dir/core/vector.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/core/vector.cpp.o.d"
  "/tmp/v9/land/core/world.cpp" "CMakeFiles/vexa_core.dir/core/world.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/core/world.cpp.o.d"
  "/tmp/v9/land/geom/bbox.cpp" "CMakeFiles/vexa_core.dir/geom/bbox.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/geom/bbox.cpp.o.d"
  "/tmp/v9/land/geom/fillers.cpp" "CMakeFiles/vexa_core.dir/geom/fillers.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/geom/fillers.cpp.o.d"
  "/tmp/v9/land/geom/flat.cpp" "CMakeFiles/vexa_core.dir/geom/flat.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/geom/flat.cpp.o.d"
  "/tmp/v9/land/geom/hit_bound.cpp" "CMakeFiles/vexa_core.dir/geom/hit_bound.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/geom/hit_bound.cpp.o.d"
  "/tmp/v9/land/geom/object_ops.cpp" "CMakeFiles/vexa_core.dir/geom/object_ops.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/geom/object_ops.cpp.o.d"
  "/tmp/v9/land/geom/placement.cpp" "CMakeFiles/vexa_core.dir/geom/placement.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/geom/placement.cpp.o.d"
  "/tmp/v9/land/geom/prepare.cpp" "CMakeFiles/vexa_core.dir/geom/prepare.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/geom/prepare.cpp.o.d"
  "/tmp/v9/land/geom/quadric.cpp" "CMakeFiles/vexa_core.dir/geom/quadric.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/geom/quadric.cpp.o.d"
  "/tmp/v9/land/geom/sphere.cpp" "CMakeFiles/vexa_core.dir/geom/sphere.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/geom/sphere.cpp.o.d"
  "/tmp/v9/land/render/camera.cpp" "CMakeFiles/vexa_core.dir/render/camera.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/render/camera.cpp.o.d"
  "/tmp/v9/land/render/options.cpp" "CMakeFiles/vexa_core.dir/render/options.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/render/options.cpp.o.d"
  "/tmp/v9/land/render/output_file.cpp" "CMakeFiles/vexa_core.dir/render/output_file.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/render/output_file.cpp.o.d"
  "/tmp/v9/land/render/png_picture.cpp" "CMakeFiles/vexa_core.dir/render/png_picture.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/render/png_picture.cpp.o.d"
  "/tmp/v9/land/render/progress.cpp" "CMakeFiles/vexa_core.dir/render/progress.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/render/progress.cpp.o.d"
  "/tmp/v9/land/render/raw_file.cpp" "CMakeFiles/vexa_core.dir/render/raw_file.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/render/raw_file.cpp.o.d"
  "/tmp/v9/land/render/screen.cpp" "CMakeFiles/vexa_core.dir/render/screen.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/render/screen.cpp.o.d"
  "/tmp/v9/land/render/statistics.cpp" "CMakeFiles/vexa_core.dir/render/statistics.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/render/statistics.cpp.o.d"
  "/tmp/v9/land/scene/attributes.cpp" "CMakeFiles/vexa_core.dir/scene/attributes.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/scene/attributes.cpp.o.d"
  "/tmp/v9/land/scene/instances.cpp" "CMakeFiles/vexa_core.dir/scene/instances.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/scene/instances.cpp.o.d"
  "/tmp/v9/land/scene/lexer.cpp" "CMakeFiles/vexa_core.dir/scene/lexer.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/scene/lexer.cpp.o.d"
  "/tmp/v9/land/scene/objects.cpp" "CMakeFiles/vexa_core.dir/scene/objects.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/scene/objects.cpp.o.d"
  "/tmp/v9/land/scene/parameter_list.cpp" "CMakeFiles/vexa_core.dir/scene/parameter_list.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/scene/parameter_list.cpp.o.d"
  "/tmp/v9/land/scene/patterns.cpp" "CMakeFiles/vexa_core.dir/scene/patterns.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/scene/patterns.cpp.o.d"
  "/tmp/v9/land/scene/world_commands.cpp" "CMakeFiles/vexa_core.dir/scene/world_commands.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/scene/world_commands.cpp.o.d"
  "/tmp/v9/land/shade/accelerated_walk.cpp" "CMakeFiles/vexa_core.dir/shade/accelerated_walk.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/shade/accelerated_walk.cpp.o.d"
  "/tmp/v9/land/shade/list_hierarchy.cpp" "CMakeFiles/vexa_core.dir/shade/list_hierarchy.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/shade/list_hierarchy.cpp.o.d"
  "/tmp/v9/land/shade/pattern_eval.cpp" "CMakeFiles/vexa_core.dir/shade/pattern_eval.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/shade/pattern_eval.cpp.o.d"
  "/tmp/v9/land/shade/shading.cpp" "CMakeFiles/vexa_core.dir/shade/shading.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/shade/shading.cpp.o.d"
  "/tmp/v9/land/shade/trace.cpp" "CMakeFiles/vexa_core.dir/shade/trace.cpp.o" "gcc" "CMakeFiles/vexa_core.dir/shade/trace.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
