#include "engine/platform/WebRequest.h"

#include <charconv>
#include <optional>

#include "engine/platform/detail/FileIo.h"

namespace engine {

namespace {

constexpr std::string_view FILE_SCHEME = "file://";
constexpr std::string_view LOCAL_HOST = "localhost";

std::optional<std::string> PercentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        unsigned value = 0;
        const char* begin = text.data() + i + 1;
        if (i + 2 >= text.size() || std::from_chars(begin, begin + 2, value, 16).ptr != begin + 2) {
            return std::nullopt;
        }
        out += static_cast<char>(value);
        i += 2;
    }
    return out;
}

WebRequest::Response Failure(std::string error) {
    return {false, {}, std::move(error)};
}

}  // namespace

WebRequest::Response WebRequest::Get(std::string_view url) {
    if (url.substr(0, FILE_SCHEME.size()) != FILE_SCHEME) {
        const std::size_t colon = url.find(':');
        const std::string scheme(colon == std::string_view::npos ? url : url.substr(0, colon));
        return Failure("WebRequest: \"" + scheme +
                       "\" addresses are not supported (no network); only file:// is");
    }
    std::string_view rest = url.substr(FILE_SCHEME.size());
    if (rest.substr(0, LOCAL_HOST.size()) == LOCAL_HOST) {
        rest.remove_prefix(LOCAL_HOST.size());
    }
    if (rest.empty() || rest.front() != '/') {
        return Failure("WebRequest: \"" + std::string(url) + "\" does not name a local file");
    }
    const std::optional<std::string> path = PercentDecoded(rest);
    if (!path || path->find('\0') != std::string::npos) {
        return Failure("WebRequest: \"" + std::string(url) + "\" has a bad % escape");
    }
    std::string error;
    std::optional<std::string> data = detail::ReadWholeFile(*path, error);
    if (!data) {
        return Failure("WebRequest: " + error);
    }
    return {true, std::move(*data), {}};
}

}  // namespace engine
