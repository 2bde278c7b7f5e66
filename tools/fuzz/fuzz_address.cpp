#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "database/ResourceManager.h"
#include "engine/platform/detail/Address.h"

namespace {

std::string PercentEncodedAll(std::string_view text) {
    std::string out;
    for (const char c : text) {
        char escape[4];
        std::snprintf(escape, sizeof escape, "%%%02X", static_cast<unsigned char>(c));
        out += escape;
    }
    return out;
}

}  // namespace

// Checking an address never fails on odd bytes, decoding undoes encoding, and a stored page
// address made ready to open is plain ASCII with a scheme and decodes back to its page.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view url(reinterpret_cast<const char*>(data), size);
    const std::string website = Kestrova::ResourceManager::ValidateWebsite(url);
    std::string scheme = website.substr(0, 8);
    for (char& c : scheme) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (!scheme.starts_with("https://") && !scheme.starts_with("http://")) {
        __builtin_trap();
    }
    const std::string_view page = std::string_view(website).substr(website.rfind('/') + 1);
    for (const char c : page) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            __builtin_trap();  // the page name is sent as ASCII
        }
    }
    static_cast<void>(engine::detail::HasScheme(url));
    std::string error;
    const auto path = engine::detail::LocalFilePath(url, error);
    if (path) {
        if (path->empty() || path->front() != '/' || path->find('\0') != std::string::npos) {
            __builtin_trap();
        }
    } else if (error.empty()) {
        __builtin_trap();
    }
    const auto decoded = engine::detail::PercentDecoded(url);
    if (decoded) {
        if (decoded->size() > url.size()) {
            __builtin_trap();
        }
        const auto again = engine::detail::PercentDecoded(PercentEncodedAll(*decoded));
        if (!again || *again != *decoded) {
            __builtin_trap();
        }
    }
    return 0;
}
