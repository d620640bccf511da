#pragma once

namespace host::runtime {

// For a class that lists its running fields once as (member, field of its
// taken state) pairs: takeField copies a member aside, putField puts it back.
inline constexpr auto takeField = [](const auto& member, auto& taken) { taken = member; };
inline constexpr auto putField = [](auto& member, const auto& taken) { member = taken; };

} // namespace host::runtime
