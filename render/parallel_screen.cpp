#include "render/parallel_screen.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <vector>

#include "core/world.h"
#include "render/dither_starts.h"
#include "render/progress.h"
#include "render/raw_file.h"
#include "render/scanline.h"
#include "render/worker_team.h"

namespace {

// Scanlines traced ahead of the writer, per worker: enough to keep workers
// busy past a slow scanline, few enough to bound the memory held.
constexpr int LINES_AHEAD_PER_WORKER = 8;

struct traced_line {
  scanline_pixels pixels;
  bool done = false;
  std::exception_ptr failure;
  int16_t end_state = DITHER_START;  // the generator after the scanline
};

// The scanlines in flight: a ring of slots, scanline i in slot i % size.
class line_queue {
 public:
  line_queue(int lines, int slots) : lines_(lines), slots_(static_cast<std::size_t>(slots)) {
    for (traced_line& slot : slots_) slot.pixels = make_scanline_pixels();
  }

  // The next scanline to trace, once its slot is free; -1 when none is left.
  int take() {
    std::unique_lock<std::mutex> lock(mutex_);
    slot_free_.wait(lock, [&] { return next_ >= lines_ || next_ < written_ + slot_count(); });
    if (next_ >= lines_) return -1;
    return next_++;
  }

  traced_line& slot(int i) { return slots_[static_cast<std::size_t>(i) % slots_.size()]; }

  void finish(int i, std::exception_ptr failure, int16_t end_state) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      traced_line& line = slot(i);
      line.done = true;
      line.failure = std::move(failure);
      line.end_state = end_state;
      // Nothing after a failing scanline is ever written.
      if (line.failure) lines_ = std::min(lines_, i + 1);
    }
    line_done_.notify_all();
    slot_free_.notify_all();
  }

  // Waits until scanline i has been traced.
  traced_line& wait_for(int i) {
    std::unique_lock<std::mutex> lock(mutex_);
    line_done_.wait(lock, [&] { return slot(i).done; });
    return slot(i);
  }

  void release(int i) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      slot(i).done = false;
      written_ = i + 1;
    }
    slot_free_.notify_all();
  }

  // No more scanlines are handed out (the writer stops early).
  void close() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      lines_ = std::min(lines_, next_);
    }
    slot_free_.notify_all();
  }

 private:
  int slot_count() const { return static_cast<int>(slots_.size()); }

  std::mutex mutex_;
  std::condition_variable slot_free_;
  std::condition_variable line_done_;
  int lines_;
  int next_ = 0;
  int written_ = 0;
  std::vector<traced_line> slots_;
};

// Closes the queue when the writer leaves, so that the workers stop.
struct queue_closer {
  line_queue& queue;
  ~queue_closer() { queue.close(); }
};

void write_line(int y, const scanline_pixels& pixels) {
  write_scanline(static_cast<int16_t>(y), pixels.red.data(), pixels.green.data(),
                 pixels.blue.data());
}

}  // namespace

tracer_counters trace_screen_parallel(int threads, const search_index* index) {
  // The plain loop takes its ray from the heap: a spent heap fails here alike.
  object_node& tail_ray = *create_ray();
  const int lines = world.last_scan < world.first_scan ? 0 : world.last_scan - world.first_scan + 1;
  const int workers = std::max(1, std::min(threads, lines));
  const std::vector<int16_t> starts = count_dither_starts(workers, index);
  const int known = static_cast<int>(starts.size());

  std::vector<tracer_counters> worker_counters(static_cast<std::size_t>(workers));
  line_queue queue(known, workers * LINES_AHEAD_PER_WORKER);
  int16_t state_after = DITHER_START;
  {
    worker_team team(workers, [&](int worker) {
      // Each worker's context stays on its own stack, away from the others'.
      tracer_context context;
      context.index = index;
      object_node ray = make_ray();
      for (int i = queue.take(); i >= 0; i = queue.take()) {
        context.dither_state = starts[static_cast<std::size_t>(i)];
        std::exception_ptr failure;
        try {
          trace_scanline(context, ray, world.first_scan + i, queue.slot(i).pixels);
        } catch (...) {
          failure = std::current_exception();
        }
        queue.finish(i, failure, context.dither_state);
      }
      worker_counters[static_cast<std::size_t>(worker)] = context.counters;
    });
    const queue_closer closer{queue};
    for (int i = 0; i < known; ++i) {
      const int y = world.first_scan + i;
      traced_line& line = queue.wait_for(i);
      report_scanline_progress(y);
      if (line.failure) std::rethrow_exception(line.failure);
      write_line(y, line.pixels);
      state_after = line.end_state;
      queue.release(i);
    }
  }

  tracer_counters totals;
  for (const tracer_counters& counters : worker_counters) totals += counters;

  // Counting failed at scanline `known - 1`, so tracing it in full fails too
  // and this is never reached; should it be, the rest is traced in order.
  tracer_context tail;
  tail.index = index;
  tail.dither_state = state_after;
  scanline_pixels pixels = make_scanline_pixels();
  for (int i = known; i < lines; ++i) {
    const int y = world.first_scan + i;
    report_scanline_progress(y);
    trace_scanline(tail, tail_ray, y, pixels);
    write_line(y, pixels);
  }
  totals += tail.counters;
  return totals;
}
