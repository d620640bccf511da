#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace testsupport {

// Counts the steps of a wait that only the test's own answers end (a click
// that lands, a window closed, a flag cleared). Past the limit the test
// fails, naming what was waited for, and every further step throws, so the
// game's loop is broken off instead of running until the test is killed.
class WaitBound {
  public:
    WaitBound(std::string waitedFor, long limit) : waitedFor_(std::move(waitedFor)), limit_(limit) {}

    void step() {
        if (++steps_ <= limit_) return;
        if (steps_ == limit_ + 1)
            ADD_FAILURE() << "gave up after " << limit_ << " steps waiting for " << waitedFor_;
        throw std::runtime_error("gave up waiting for " + waitedFor_);
    }
    void restart() {
        if (steps_ <= limit_) steps_ = 0;
    }

  private:
    std::string waitedFor_;
    long limit_;
    long steps_ = 0;
};

} // namespace testsupport
