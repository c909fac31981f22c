// vexa: reads a scene, traces it and writes a raw image (and, when asked, a PNG).
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

#include "core/fatal_error.h"
#include "core/heap.h"
#include "core/tracer_context.h"
#include "core/world.h"
#include "geom/prepare.h"
#include "render/camera.h"
#include "render/cpu_count.h"
#include "render/options.h"
#include "render/parallel_screen.h"
#include "render/png_picture.h"
#include "render/progress.h"
#include "render/raw_file.h"
#include "render/screen.h"
#include "render/statistics.h"
#include "scene/lexer.h"
#include "scene/world_commands.h"
#include "shade/list_hierarchy.h"

namespace {

void print_start_up() {
  std::fputs("vexa ray tracer 1.0\n", stdout);
  std::fputs("  -  Raw image file size at 640x480 approx. 1mb\n", stdout);
  std::fputs("  -  Command line:   vexa.exe < file.vexa\n", stdout);
  std::fputs("  -  20Mhz 386 w/387 takes approx. 20 min. to create data file\n", stdout);
  // Floating-point hardware is always present on this platform.
  std::fputs("\n>> Using 80x87 co-processor\n", stdout);
}

// Plain walks make every test they count; the accelerated ones fewer.
void report_search_work(const tracer_context& context, const search_index& index) {
  const int64_t counted = context.counters.intersect_tests;
  const int64_t executed = counted - context.search.counted_tests + context.search.executed_tests;
  const tracer_counters& c = context.counters;
  const auto rays = static_cast<double>(c.primary_rays + c.lamp_rays + c.secondary_rays);
  std::fflush(stdout);
  std::fprintf(stderr,
               "vexa: intersection tests executed %lld of %lld counted; per ray %.2f of %.2f\n",
               static_cast<long long>(executed), static_cast<long long>(counted),
               rays > 0.0 ? static_cast<double>(executed) / rays : 0.0,
               rays > 0.0 ? static_cast<double>(counted) / rays : 0.0);
  std::fprintf(stderr, "vexa: primary rays covered by bundles %llu of %lld\n",
               static_cast<unsigned long long>(context.bundle.covered_rays),
               static_cast<long long>(c.primary_rays));
  const std::size_t members = index.members.size();
  const std::size_t bytes = search_index_bytes(index);
  std::fprintf(stderr, "vexa: search index %zu bytes for %zu list members (%.1f per member)\n",
               bytes, members,
               members > 0 ? static_cast<double>(bytes) / static_cast<double>(members) : 0.0);
}

// One thread runs the plain scan loop; more share the scanlines.
tracer_counters trace(int threads, const search_index* index) {
  if (threads > 1) {
    try {
      return trace_screen_parallel(threads, index);
    } catch (const std::system_error&) {
      // No thread could be started (nothing is written before they are):
      // the plain loop does the work.
    }
  }
  tracer_context context;
  context.index = index;
  trace_screen(context);
  return context.counters;
}

// Returns false when the run completed but its PNG copy could not be saved.
bool run(std::FILE* scene, const run_options& options) {
  print_start_up();
  set_world_defaults();
  lexer_open(scene);
  parse_world();
  bound_tree(world.tree);
  prepare_tree(world.tree);
  // Built after preparation, which its bounds read; only read from here on.
  search_index index;
  if (options.accelerate) index = build_search_index(world.tree);
  std::fclose(scene);
  std::printf("  >>>> Image size:  %d wide  by  %d tall\n", world.width, world.height);
  std::fputs("\nStandard In has been closed\n", stdout);
  setup_observer();
  std::fputs("Observer has been setup\n", stdout);
  std::optional<png_picture> picture;
  if (!options.png_path.empty()) picture.emplace(world.width, world.height);
  copy_scanlines_to(picture ? &*picture : nullptr);
  if (!options.output_path.empty()) world.file_name = options.output_path.c_str();
  open_output();
  std::fputs("Begin screen trace\n", stdout);
  const search_index* const index_in_use = options.accelerate ? &index : nullptr;
  // The search report reads one context's scratch: it traces on one thread.
  tracer_context search_context;
  search_context.index = index_in_use;
  tracer_counters totals;
  if (options.search_stats) {
    trace_screen(search_context);
    totals = search_context.counters;
  } else {
    totals = trace(options.threads > 0 ? options.threads : usable_cpu_count(), index_in_use);
  }
  std::fputs("Screen trace complete\n", stdout);
  close_output();
  copy_scanlines_to(nullptr);
  print_statistics(totals);
  if (options.search_stats) report_search_work(search_context, index);
  if (!picture) return true;
  std::string reason;
  if (picture->save(options.png_path, reason)) return true;
  std::fflush(stdout);
  std::fprintf(stderr, "vexa: cannot write PNG %s: %s\n", options.png_path.c_str(), reason.c_str());
  return false;
}

// Failed writes to standard output end in status 1 with a line on
// standard error instead of passing for a complete run.
int finish_standard_output(int status) {
  const bool flushed = std::fflush(stdout) == 0;
  const int reason = errno;
  if (flushed && std::ferror(stdout) == 0) return status;
  std::fprintf(stderr, "vexa: cannot write standard output: %s\n",
               flushed ? "write error" : std::strerror(reason));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // A reader of standard output that goes away (vexa < big.vexa | head)
  // must not stop the run halfway through the picture, nor may a file-size
  // limit: both become failed writes, reported at the end.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  run_options options;
  switch (parse_options(argc, argv, options)) {
    case options_result::run:
      break;
    case options_result::exit_ok:
      return finish_standard_output(0);
    case options_result::exit_usage:
      return 2;
  }
  if (options.max_memory > 0) heap_set_memory_budget(options.max_memory);
  std::FILE* scene = stdin;
  if (!options.scene_path.empty()) {
    scene = std::fopen(options.scene_path.c_str(), "r");
    if (scene == nullptr) {
      std::fprintf(stderr, "vexa: cannot open %s: %s\n", options.scene_path.c_str(),
                   std::strerror(errno));
      return 2;
    }
  }
  // Reports while nothing has been read carry no line number.
  world.line_number = -1;
  set_progress_lines(!options.quiet);
  bool complete = false;
  try {
    complete = run(scene, options);
  } catch (const fatal_exit& failure) {
    print_fatal_report(failure);
    // What was written of the raw image file stays.
    copy_scanlines_to(nullptr);
    keep_output_after_failure();
    return finish_standard_output(1);
  }
  return finish_standard_output(complete ? 0 : 1);
}
