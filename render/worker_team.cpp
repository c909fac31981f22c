#include "render/worker_team.h"

#include <system_error>

worker_team::worker_team(int count, const std::function<void(int)>& task) {
  threads_.reserve(static_cast<std::size_t>(count));
  for (int worker = 0; worker < count; ++worker) {
    try {
      threads_.emplace_back(task, worker);
    } catch (const std::system_error&) {
      // The system gives no more threads: the ones running share the work.
      if (threads_.empty()) throw;
      break;
    }
  }
}

worker_team::~worker_team() { join(); }

void worker_team::join() {
  for (std::thread& thread : threads_) {
    if (thread.joinable()) thread.join();
  }
}
