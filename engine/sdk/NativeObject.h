#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdk {

// An object of the device's native layer (the Java side of an Android app), reached by method
// name with string arguments, the way a phone's bridge hands them over.
class NativeObject {
public:
    virtual ~NativeObject() = default;

    virtual void Call(std::string_view method, const std::vector<std::string>& arguments) = 0;
    virtual std::int32_t CallInt(std::string_view method,
                                 const std::vector<std::string>& arguments) = 0;
};

}  // namespace engine::sdk
