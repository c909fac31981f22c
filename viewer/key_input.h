#pragma once

#include "viewer/screen_presenter.h"

class key_input {
 public:
  virtual ~key_input() = default;
  virtual void wait_for_key() = 0;
};

// Waits for one key in the presenter's window, when one is open, and on
// standard input: a terminal is read without echo or line editing; from any
// other input one byte stands for a key, and once it has ended only the
// window is waited on, or, without a window, nothing. With no_wait nothing
// is ever waited for.
class console_keys : public key_input {
 public:
  console_keys(screen_presenter& presenter, bool no_wait)
      : presenter_(presenter), no_wait_(no_wait) {}
  void wait_for_key() override;

 private:
  screen_presenter& presenter_;
  bool no_wait_;
  bool input_ended_ = false;
};
