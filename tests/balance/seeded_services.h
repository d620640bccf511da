#pragma once

#include "host/runtime/random.h"
#include "platform/services/silent_services.h"

#include <cstdint>

// Silent services drawing from the runtime's generator with a chosen seed;
// the generator is reachable so that draws can be put back.
class SeededServices : public SilentServices {
  public:
    explicit SeededServices(std::uint32_t seed) : random_(seed) {}
    float Rnd() override { return random_.next(); }
    host::runtime::LinearRandom& draws() { return random_; }

  private:
    host::runtime::LinearRandom random_;
};
