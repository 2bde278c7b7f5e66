#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/sdk/NativeObject.h"

namespace engine::sdk {

// Our stand-in for a phone's native bridge: native classes are looked up by their full name
// and give their objects through a static method without arguments. A build for a phone
// registers the classes its native part packages; this desktop build packages none, so every
// lookup finds nothing unless a test registers a class. Main thread only.
class NativeBridge {
public:
    // A class's static methods that give an object, by method name ("instance").
    using StaticObjectMethod = std::function<std::shared_ptr<NativeObject>(std::string_view)>;

    static void RegisterClass(std::string className, StaticObjectMethod method);
    static void UnregisterClass(std::string_view className);
    static bool HasClass(std::string_view className);

    // The object the class's static method gives; null when the class is not there or the
    // method gives nothing.
    static std::shared_ptr<NativeObject> CallStaticObject(std::string_view className,
                                                          std::string_view method);
};

}  // namespace engine::sdk
