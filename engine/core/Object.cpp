/*
 * Gives each object a unique id and its own liveness token.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> nextInstanceId{1};
}  // namespace

Object::Object() : instanceId_(nextInstanceId++), alive_(std::make_shared<char>(0)) {}

}  // namespace engine
