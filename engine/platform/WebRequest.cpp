/*
 * Serves a fetch by turning the address into a local path and reading that file whole; if either
 * step fails, it returns at once with the reason and no data.
 */
#include "engine/platform/WebRequest.h"

#include <optional>

#include "engine/platform/detail/Address.h"
#include "engine/platform/detail/FileIo.h"

namespace engine {

namespace {

WebRequest::Response Failure(std::string error) {
    return {false, {}, std::move(error)};
}

}  // namespace

WebRequest::Response WebRequest::Get(std::string_view url) {
    std::string error;
    const std::optional<std::string> path = detail::LocalFilePath(url, error);
    if (!path) {
        return Failure(std::move(error));
    }
    std::optional<std::string> data = detail::ReadWholeFile(*path, error);
    if (!data) {
        // LocalFilePath puts this prefix on its own errors, so only the file error gets it here.
        return Failure("WebRequest: " + error);
    }
    return {true, std::move(*data), {}};
}

}  // namespace engine
