/*
 * Turns a setting's text into a renderer choice and decides whether a window gets the software
 * renderer, with a short reason for the log. The decision reads the machine through the two
 * functions of a probe, so it runs the same on real or made-up answers. Its tests are ordered and
 * the first match returns: an explicit choice, then SDL's own variable, then the Linux checks,
 * then accelerated.
 */
#include "engine/render/RendererChoice.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

bool IsSet(const GraphicsProbe& probe, const char* name) {
    const char* value = probe.environment(name);
    return value != nullptr && *value != '\0';
}

// The call sits in the Linux branch of PickRenderer, so on other systems the attribute keeps the
// compiler from warning.
[[maybe_unused]] bool IsSoftwareGallium(const char* driver) {
    return driver != nullptr &&
           (std::string_view(driver) == "llvmpipe" || std::string_view(driver) == "softpipe" ||
            std::string_view(driver) == "swrast");
}

}  // namespace

std::optional<RendererChoice> ParseRendererChoice(std::string_view text) {
    if (text == "auto") {
        return RendererChoice::Auto;
    }
    if (text == "software") {
        return RendererChoice::Software;
    }
    if (text == "accelerated") {
        return RendererChoice::Accelerated;
    }
    return std::nullopt;
}

GraphicsProbe SystemGraphicsProbe() {
    return {[](const char* name) -> const char* { return std::getenv(name); },
            [](const char* path) {
                // With an error code the check returns false on failure instead of throwing.
                std::error_code error;
                return std::filesystem::exists(path, error);
            }};
}

RendererPick PickRenderer(RendererChoice choice, const GraphicsProbe& probe) {
    if (choice == RendererChoice::Software) {
        return {true, "software, as asked"};
    }
    if (choice == RendererChoice::Accelerated) {
        return {false, "accelerated, as asked"};
    }
    if (IsSet(probe, "SDL_RENDER_DRIVER")) {
        return {false, "SDL_RENDER_DRIVER chooses"};
    }
#ifdef __linux__
    // A value of "0" counts as not forced and falls through to the next checks.
    const char* always = probe.environment("LIBGL_ALWAYS_SOFTWARE");
    if (always != nullptr && *always != '\0' && std::string_view(always) != "0") {
        return {true, "software: LIBGL_ALWAYS_SOFTWARE is set"};
    }
    if (IsSoftwareGallium(probe.environment("GALLIUM_DRIVER"))) {
        return {true, "software: GALLIUM_DRIVER is a software one"};
    }
    const bool device = probe.exists("/dev/dri/renderD128") || probe.exists("/dev/dri/card0") ||
                        probe.exists("/dev/dri/card1") || probe.exists("/dev/nvidia0");
    if (!device) {
        return {true, "software: no graphics device, OpenGL would be a software one"};
    }
#endif
    return {false, "accelerated"};
}

}  // namespace engine
