/*
 * Brings the engine's services up in order, runs its frames and takes it down again. Create
 * decodes the early pictures in the background while the renderer and the services that stand on
 * it are made, and hands them over last. Several services are registered globally as raw pointers
 * into the host, so the destructor withdraws them before the objects go. Frame takes a resolution
 * request, then input, then steps the runtime.
 */
#include "engine/testing/EngineHost.h"

#include <algorithm>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/sdl/SdlClipboard.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/MemoryTuning.h"
#include "engine/platform/PlatformTraits.h"
#include "engine/platform/Screen.h"
#include "engine/platform/StorageProblems.h"
#include "engine/render/DecodedPicture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTextEngine.h"

namespace engine::testing {

namespace {

// The game's codes ("jp", "zh-rCN") and plain locale names ("pl", "pt_BR", "zh_CN").
std::optional<SystemLanguage> LanguageForCode(std::string_view code) {
    if (code == "jp") {
        return SystemLanguage::Japanese;
    }
    // Brings both spellings to the locale form: "zh-rCN" becomes "zh_CN" through the first
    // replacement, "pt-BR" becomes "pt_BR" through the second.
    std::string locale(code);
    if (const auto r = locale.find("-r"); r != std::string::npos) {
        locale.replace(r, 2, "_");
    }
    std::replace(locale.begin(), locale.end(), '-', '_');
    const SystemLanguage language = SystemLanguageFromLocale(locale);
    if (language == SystemLanguage::Unknown) {
        return std::nullopt;
    }
    return language;
}

// Sets the reported system language and the default text language together; an empty or unknown
// code leaves both untouched.
void ApplyLanguage(const std::string& code) {
    if (code.empty()) {
        return;
    }
    const auto language = LanguageForCode(code);
    if (!language) {
        Debug::LogWarning("EngineHost: unknown language code \"" + code +
                          "\", keeping the system language");
        return;
    }
    Application::SetSystemLanguageOverride(*language);
    Text::SetDefaultLanguage(TextLanguageForCode(code));
}

struct EarlyPicture {
    std::filesystem::path file;
    std::future<DecodedPicture> decoding;
};

std::vector<EarlyPicture> StartDecoding(const std::vector<std::filesystem::path>& files) {
    std::vector<EarlyPicture> early;
    if (files.empty()) {
        return early;
    }
    // Runs on the calling thread before the first decode is started.
    DecodedPicture::PrepareDecoders();
    for (const std::filesystem::path& file : files) {
        // The path is captured by value, so the task does not depend on the caller's list. The
        // thread state is released inside the task because it belongs to the thread that decoded.
        early.push_back({file, std::async(BACKGROUND_LAUNCH, [file] {
                             DecodedPicture picture = DecodedPicture::Decode(file);
                             DecodedPicture::ReleaseThreadState();
                             return picture;
                         })});
    }
    return early;
}

// One that failed is left to the scene's own load, which decodes it again and says why.
void HandOver(std::vector<EarlyPicture>& early, Renderer& renderer) {
    for (EarlyPicture& picture : early) {
        // Waits until this picture is finished, so the slowest one can hold up the end of Create.
        DecodedPicture decoded = picture.decoding.get();
        // A file listed twice is added once; the second result is dropped.
        if (decoded.ok() && !renderer.HasPicture(picture.file)) {
            renderer.AddPicture(picture.file, std::move(decoded));
        }
    }
}

}  // namespace

std::unique_ptr<EngineHost> EngineHost::Create(const EngineOptions& options) {
    MemoryTuning::Apply();
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<EngineHost> host(new EngineHost(options));
    std::vector<EarlyPicture> early = StartDecoding(options.earlyPictures);
    RendererSettings settings;
    // A zero or negative size is raised to one pixel.
    settings.width = std::max(1, options.width);
    settings.height = std::max(1, options.height);
    settings.headless = options.headless;
    settings.vsync = options.vsync;
    settings.renderer = options.renderer;
    settings.fonts = options.fonts;
    settings.windowIcon = options.windowIcon;
    host->renderer_ = Renderer::Create(settings);
    if (host->renderer_ == nullptr) {
        Debug::LogError("EngineHost: no renderer, the engine cannot start");
        return nullptr;
    }
    if (!options.dataDir.empty()) {
        Application::SetDataFolder(options.dataDir);
    }
    ApplyLanguage(options.language);
    UiTextEngine::Use(&host->renderer_->text());
    ScreenCapture::Use(host->renderer_.get());
    host->uiRenderer_ = std::make_unique<UiRenderer>(*host->renderer_);
    host->input_ = std::make_unique<InputSystem>();
    host->audio_ = std::make_unique<AudioPlayer>(AudioSettings{.headless = options.headless});
    AudioPlayer::Use(host->audio_.get());
    // Made after the text engine, input and sound are in place, so that what runs in it finds
    // them.
    host->runtime_ = std::make_unique<Runtime>();
    host->uiRenderer_->Install(*host->runtime_);
    if (!options.headless) {
        sdl::InstallSdlClipboard();
    }
    HandOver(early, *host->renderer_);
    return host;
}

EngineHost::EngineHost(EngineOptions options) : options_(std::move(options)) {}

EngineHost::~EngineHost() {
    // Destroyed while the services are still registered; resetting it later would leave OnDestroy
    // without them.
    runtime_.reset();
    if (!options_.headless) {
        sdl::RemoveSdlClipboard();
    }
    // Another player may have been made current since; that one is left alone.
    if (AudioPlayer::Current() == audio_.get()) {
        AudioPlayer::Use(nullptr);
    }
    audio_.reset();
    input_.reset();
    FocusRing::SetShown(false);
    UiTextEngine::Use(nullptr);
    ScreenCapture::Use(nullptr);
    // Goes before the renderer, to which it was given a reference.
    uiRenderer_.reset();
    renderer_.reset();
    // The next engine of this process starts from the defaults again.
    if (!options_.language.empty()) {
        Application::SetSystemLanguageOverride(std::nullopt);
        Text::SetDefaultLanguage(TextLanguage::Default);
    }
    if (!options_.dataDir.empty()) {
        Application::SetDataFolder({});
    }
    ResetStorageProblems();
}

void EngineHost::Frame(float deltaSeconds, const std::function<void(InputSystem&)>& feed) {
    // Applied before input, so the events fed in this frame already meet the new output size.
    if (const auto size = Screen::TakeResolutionRequest()) {
        renderer_->SetOutputSize(size->widthPx, size->heightPx);
    }
    input_->BeginFrame();
    // The default argument is an empty function, and calling that would throw.
    if (feed) {
        feed(*input_);
    }
    input_->RouteKeys();
    runtime_->Step(deltaSeconds);
}

}  // namespace engine::testing
