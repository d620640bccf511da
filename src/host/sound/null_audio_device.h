#pragma once

#include "host/sound/null_backend.h"
#include "host/sound/sound_library.h"

#include <memory>
#include <string>

namespace host::sound {

// The audio device of a machine without sound: it always opens, and what the
// game plays is kept by the NullBackend it opens.
class NullAudioDevice final : public AudioDevice {
  public:
    std::unique_ptr<Backend> open(std::string& error) override;

    // The backend opened last, or null before the first open.
    NullBackend* opened() const { return opened_; }

  private:
    NullBackend* opened_ = nullptr;
};

} // namespace host::sound
