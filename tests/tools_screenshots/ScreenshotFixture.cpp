/*
 * Runs the screenshot tool in a headless engine and keeps what it sends out where a test can check
 * it. SetUp starts the driver and loads a scene with a filled canvas and a receiver; AddTool then
 * attaches a tool to its own root object and steps one frame so that it starts. From there a test
 * sets input flags or presses keys and calls RunUntilIdle, while messages collect in static lists
 * and finished pictures in the fixture's own list. ReadPngSize checks the files themselves.
 */
#include "ScreenshotFixture.h"

#include <array>
#include <cstdint>
#include <fstream>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace screenshot_test {

namespace {

// Records the two messages the tool sends, as a screen controller would receive them.
class MessageRecorder final : public engine::Component {
protected:
    void Awake() override {
        RegisterMessage("OnLanguageChange",
                        std::function<void(const std::string&)>(
                            [](const std::string& name) { Languages().push_back(name); }));
        RegisterMessage("OnResolutionChange",
                        std::function<void(const std::string&)>(
                            [](const std::string& size) { Sizes().push_back(size); }));
    }

public:
    // The list is static, so tests can read it without finding the component, but it also outlives
    // the scene and has to be emptied before each test.
    static std::vector<std::string>& Languages() {
        static std::vector<std::string> names;
        return names;
    }
    static std::vector<std::string>& Sizes() {
        static std::vector<std::string> sizes;
        return sizes;
    }
};

void BuildScene(engine::Scene& scene) {
    engine::GameObject& canvas = scene.CreateRoot("Canvas");
    engine::RectTransform::Of(canvas).Stretch();
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& fill = canvas.CreateChild("Fill");
    engine::RectTransform::Of(fill).Stretch();
    fill.AddComponent<engine::Image>().SetColor(engine::Color::FromHex(0x3366CC));
    scene.CreateRoot("Receiver").AddComponent<MessageRecorder>();
}

// Joins four bytes with the most significant first: 00 00 00 5A gives 90. The caller keeps `at` at
// 20 or below, since at + 3 must stay inside the 24 bytes.
std::uint32_t BigEndian(const std::array<unsigned char, 24>& bytes, std::size_t at) {
    return (static_cast<std::uint32_t>(bytes[at]) << 24) |
           (static_cast<std::uint32_t>(bytes[at + 1]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 8) | bytes[at + 3];
}

}  // namespace

PngSize ReadPngSize(const std::filesystem::path& file) {
    std::array<unsigned char, 24> header{};
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    constexpr std::array<unsigned char, 8> SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // A missing file or one shorter than 24 bytes leaves the stream failed, so it gives 0 x 0 just
    // as a wrong signature does.
    if (!in || !std::equal(SIGNATURE.begin(), SIGNATURE.end(), header.begin())) {
        return {};
    }
    // The signature takes 8 bytes and the first chunk's length and type 8 more, so the width
    // starts at 16 and the height at 20.
    return {static_cast<int>(BigEndian(header, 16)), static_cast<int>(BigEndian(header, 20))};
}

void ScreenshotFixture::SetUp() {
    languageMessages().clear();
    resolutionMessages().clear();
    engine::testing::EngineOptions options;
    options.width = 72;
    options.height = 128;
    options.dataDir = folder.path() / "data";
    // At 0.05 seconds a frame, the tool's 0.2 second interval spans about four frames.
    options.stepSeconds = 1.f / 20.f;
    driver = engine::testing::HeadlessDriver::Start(options);
    ASSERT_NE(driver, nullptr);
    engine::SceneManager::RegisterScene(SCENE, &BuildScene);
    ASSERT_TRUE(driver->LoadScene(SCENE));
}

void ScreenshotFixture::TearDown() {
    // The driver goes while `pictures` still exists, because the tool's callback writes to that
    // list.
    driver.reset();
    // The time scale is global and the tool sets it to 0 while cycling, so a test that stops
    // halfway would otherwise freeze the next one.
    engine::Time::SetTimeScale(1.f);
}

ScreenshotScript& ScreenshotFixture::AddTool(
    const std::function<void(ScreenshotScript&)>& configure) {
    engine::GameObject& host = engine::GameObject::Create("ScreenshotTool");
    auto& tool = host.AddComponent<ScreenshotScript>();
    tool.screenshotSaveFolder = (folder.path() / "shots").string();
    tool.saveRelativePath = false;
    tool.onLangChangeObjects = {"Receiver"};
    tool.onResChangeObjects = {"Receiver"};
    tool.timeAutoInterval = 0.2f;
    tool.onCaptureFinished = [this](const std::filesystem::path& file, bool written) {
        pictures.push_back({file, written});
    };
    // Runs after the defaults above, so a test can override any of them, and before the first
    // frame, so the tool starts with the final settings.
    configure(tool);
    driver->Step();  // it starts
    return tool;
}

bool ScreenshotFixture::RunUntilIdle(ScreenshotScript& tool, double seconds) {
    // The limit uses real time because scaled time stands still during a cycle.
    const double end = engine::Time::realtimeSinceStartup() + seconds;
    // The tool needs a frame to read a flag just set; without it the loop could find the tool
    // still idle and end at once.
    driver->Step();
    while (tool.isBusy() || tool.isCycling()) {
        if (engine::Time::realtimeSinceStartup() > end) {
            return false;
        }
        driver->Step();
    }
    driver->Step(2);
    return true;
}

std::vector<std::string>& ScreenshotFixture::languageMessages() {
    return MessageRecorder::Languages();
}

std::vector<std::string>& ScreenshotFixture::resolutionMessages() {
    return MessageRecorder::Sizes();
}

}  // namespace screenshot_test
