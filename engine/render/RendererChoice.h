#pragma once
// Which SDL renderer a window gets. An accelerated (OpenGL) renderer only pays where a graphics
// device does the drawing: with Mesa's software drivers (llvmpipe, softpipe) it starts in
// 140-190 ms and draws no faster than SDL's own software renderer, which starts at once.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class RendererChoice {
    Auto,         // software when the system has no graphics device, else accelerated
    Software,     // SDL's software renderer
    Accelerated,  // an accelerated renderer, software when none can be made
};

// "auto", "software" or "accelerated"; anything else is empty.
std::optional<RendererChoice> ParseRendererChoice(std::string_view text);

// What the machine tells about its graphics: an environment variable's value (null when not
// set) and whether a path exists.
struct GraphicsProbe {
    std::function<const char*(const char*)> environment;
    std::function<bool(const char*)> exists;
};
// The probe of this machine.
GraphicsProbe SystemGraphicsProbe();

struct RendererPick {
    bool software = false;
    std::string reason;  // for the log
};

// Auto on Linux: software when GL is forced to software (LIBGL_ALWAYS_SOFTWARE, GALLIUM_DRIVER
// llvmpipe or softpipe) or when there is neither a DRI device nor an NVIDIA one, so GL could only
// be a software one. SDL_RENDER_DRIVER, SDL's own choice, is left to SDL. Elsewhere accelerated.
RendererPick PickRenderer(RendererChoice choice, const GraphicsProbe& probe);

}  // namespace engine
