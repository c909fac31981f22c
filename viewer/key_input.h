#pragma once

#include "viewer/screen_presenter.h"

// Waiting for one key: from the terminal when standard input is one (no
// echo, no line editing), or in the presenter's window; otherwise one byte
// of standard input is taken, and at its end nothing is waited for.
class key_input {
 public:
  virtual ~key_input() = default;
  virtual void wait_for_key() = 0;
};

class console_keys : public key_input {
 public:
  explicit console_keys(screen_presenter& presenter) : presenter_(presenter) {}
  void wait_for_key() override;

 private:
  screen_presenter& presenter_;
};
