#pragma once

#include "platform/assets/prepared_image.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>

// The records of the image archive as they were first made, kept read-only
// and handed out as copies: for a process that loads the same unchanging
// archive into one picture store after another, its pictures made alike
// (the screen tests start the whole game for each test). Each copy has a
// picture of its own; the record is made once, by the first thread that
// asks for it.
class KeptImageRecords {
  public:
    KeptImageRecords();

    // Record index of the image table: made by make the first time it is
    // asked for (a make that throws keeps nothing and is tried again next
    // time), then a copy of what it made.
    PreparedImage Copy(std::size_t index, const std::function<PreparedImage()>& make);

  private:
    struct Kept {
        std::once_flag made;
        PreparedImage image;
    };
    std::unique_ptr<Kept[]> records_;
};
