#pragma once

#include "platform/assets/kept_image_records.h"

#include <memory>

namespace apptest {

// The image archive's records, each decoded once for every game this test
// program starts; each game gets its own copies.
inline std::shared_ptr<KeptImageRecords> sharedDecodedImages() {
    static const auto kept = std::make_shared<KeptImageRecords>();
    return kept;
}

} // namespace apptest
