#pragma once

#include <string_view>

namespace engine {

// The kind of device the game runs on.
enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

std::string_view ToString(RuntimePlatform platform);

}  // namespace engine
