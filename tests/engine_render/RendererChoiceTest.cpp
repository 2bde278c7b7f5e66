/*
 * Checks which renderer is picked for a choice on a given machine, and how the choice is read from
 * text. Each case pairs a choice with a pretended machine, whose probe answers variable and path
 * lookups from memory, so devices can be present or absent at will. One parameterized test hands
 * that probe to the pick and compares the result with the case; the parser is tested apart.
 */
#include "engine/render/RendererChoice.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::RendererChoice;

struct Machine {
    std::map<std::string, std::string> environment;
    std::set<std::string> paths;

    engine::GraphicsProbe Probe() const {
        // Both lambdas hold this, and the first returns a pointer into the map, so the machine
        // must outlive the probe and stay unchanged meanwhile. An unset variable gives null, as
        // getenv does.
        return {[this](const char* name) -> const char* {
                    const auto found = environment.find(name);
                    return found != environment.end() ? found->second.c_str() : nullptr;
                },
                [this](const char* path) { return paths.count(path) > 0; }};
    }
};

struct PickCase {
    const char* name;
    RendererChoice choice;
    Machine machine;
    bool software;
};

class RendererPickTest : public testing::TestWithParam<PickCase> {};

TEST_P(RendererPickTest, PicksTheRendererThatStartsFastest) {
    const PickCase& c = GetParam();
    const engine::RendererPick pick = engine::PickRenderer(c.choice, c.machine.Probe());
    EXPECT_EQ(pick.software, c.software);
    EXPECT_FALSE(pick.reason.empty());
}

const Machine GPU{{}, {"/dev/dri/renderD128"}};
const Machine NVIDIA{{}, {"/dev/nvidia0"}};
const Machine NO_DEVICE{};

// Under Auto, variables outweigh devices: llvmpipe gives software although card0 exists, and
// SDL_RENDER_DRIVER prevents it with no device at all. LIBGL_ALWAYS_SOFTWARE counts by its value:
// "0" leaves the GPU in use. Case names become test names, so they must be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, RendererPickTest,
    testing::Values(PickCase{"AutoWithADriDevice", RendererChoice::Auto, GPU, false},
                    PickCase{"AutoWithAnNvidiaDevice", RendererChoice::Auto, NVIDIA, false},
                    PickCase{"AutoWithoutADevice", RendererChoice::Auto, NO_DEVICE, true},
                    PickCase{"AutoWithGlForcedToSoftware",
                             RendererChoice::Auto,
                             {{{"LIBGL_ALWAYS_SOFTWARE", "1"}}, {"/dev/dri/renderD128"}},
                             true},
                    PickCase{"AutoWithSoftwareForcedOff",
                             RendererChoice::Auto,
                             {{{"LIBGL_ALWAYS_SOFTWARE", "0"}}, {"/dev/dri/renderD128"}},
                             false},
                    PickCase{"AutoWithLlvmpipe",
                             RendererChoice::Auto,
                             {{{"GALLIUM_DRIVER", "llvmpipe"}}, {"/dev/dri/card0"}},
                             true},
                    PickCase{"AutoWithAHardwareGallium",
                             RendererChoice::Auto,
                             {{{"GALLIUM_DRIVER", "radeonsi"}}, {"/dev/dri/card0"}},
                             false},
                    PickCase{"AutoLeavesSdlsOwnChoiceToSdl",
                             RendererChoice::Auto,
                             {{{"SDL_RENDER_DRIVER", "opengl"}}, {}},
                             false},
                    PickCase{"SoftwareAsAskedOnAGpu", RendererChoice::Software, GPU, true},
                    PickCase{"AcceleratedAsAskedWithoutADevice", RendererChoice::Accelerated,
                             NO_DEVICE, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RendererChoice, ParsesTheThreeNamesOnly) {
    EXPECT_EQ(engine::ParseRendererChoice("auto"), RendererChoice::Auto);
    EXPECT_EQ(engine::ParseRendererChoice("software"), RendererChoice::Software);
    EXPECT_EQ(engine::ParseRendererChoice("accelerated"), RendererChoice::Accelerated);
    // Matching is exact: a capital or a shortened form gives no value, not a default.
    for (const char* bad : {"", "Software", "opengl", "soft"}) {
        EXPECT_FALSE(engine::ParseRendererChoice(bad).has_value()) << bad;
    }
}

}  // namespace
