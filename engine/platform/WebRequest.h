#pragma once

#include <string>
#include <string_view>

namespace engine {

// Fetches a whole resource by address, waiting until it is done. Only "file://" addresses are
// served (packaged files); this build has no network, so other schemes fail with an error.
class WebRequest {
public:
    struct Response {
        bool ok = false;
        std::string data;   // the bytes, when ok
        std::string error;  // why not, when not ok
    };

    // "file:///abs/path" or "file://localhost/abs/path"; %XX escapes are decoded.
    static Response Get(std::string_view url);
};

}  // namespace engine
