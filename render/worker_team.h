#pragma once
// A fixed number of threads running one task, joined when the team goes out
// of scope (also while an exception leaves the scope that made it).
#include <functional>
#include <thread>
#include <vector>

class worker_team {
 public:
  // Starts `count` threads, each calling task(worker number); fewer when the
  // system refuses more, but at least one (else it throws). Tasks take their
  // work from a shared queue, so any number of them gets it done.
  worker_team(int count, const std::function<void(int)>& task);
  ~worker_team();
  worker_team(const worker_team&) = delete;
  worker_team& operator=(const worker_team&) = delete;

  // Waits for every thread to finish.
  void join();

 private:
  std::vector<std::thread> threads_;
};
