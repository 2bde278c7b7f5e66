/*
 * Keeps a table from class name to a function that gives objects, and answers static calls by
 * looking the class up and passing the method name on.
 */
#include "engine/sdk/NativeBridge.h"

#include <map>
#include <utility>

namespace engine::sdk {

namespace {

// The transparent std::less<> lets a string_view be looked up without building a string.
std::map<std::string, NativeBridge::StaticObjectMethod, std::less<>>& Classes() {
    static std::map<std::string, NativeBridge::StaticObjectMethod, std::less<>> classes;
    return classes;
}

}  // namespace

void NativeBridge::RegisterClass(std::string className, StaticObjectMethod method) {
    // Registering a name again replaces its method.
    Classes()[std::move(className)] = std::move(method);
}

void NativeBridge::UnregisterClass(std::string_view className) {
    if (auto it = Classes().find(className); it != Classes().end()) {
        Classes().erase(it);
    }
}

bool NativeBridge::HasClass(std::string_view className) {
    return Classes().contains(className);
}

std::shared_ptr<NativeObject> NativeBridge::CallStaticObject(std::string_view className,
                                                             std::string_view method) {
    const auto it = Classes().find(className);
    // An empty function would throw when called, so it counts as a missing class.
    if (it == Classes().end() || !it->second) {
        return nullptr;
    }
    return it->second(method);
}

}  // namespace engine::sdk
