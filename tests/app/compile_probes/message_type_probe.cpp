// Compiled by the build's tests, not linked: with PROBE 0 a message type's
// constant takes its number from the list; each other PROBE declares a type
// the list lacks, which must not compile.
#include "app/shell/dialog/message_types.h"

#if PROBE == 0
constexpr std::int32_t kProbe = message_type::listed("kBonus");
#elif PROBE == 1
constexpr std::int32_t kProbe = message_type::listed("kGift");
#elif PROBE == 2
constexpr std::int32_t kProbe = message_type::listed("kbonus");
#endif

static_assert(kProbe == message_type::kBonus || PROBE != 0);
