#pragma once

#include <functional>
#include <string>
#include <variant>

namespace engine {

// The argument of a named message: none, a bool or a string.
using MessageArg = std::variant<std::monostate, bool, std::string>;

// A named-message receiver. A handler without an argument also receives messages that carry one.
using MessageHandler = std::variant<std::function<void()>, std::function<void(bool)>,
                                    std::function<void(const std::string&)>>;

}  // namespace engine
