/*
 * Runs the screenshot tool as a small state machine stepped once per frame by Update. A step
 * changes the resolution, changes the language or takes a picture, then sets a busy time, and no
 * further step begins until that has run out in real time. Manual mode turns keys and panel flags
 * into steps, or sets the automatic indices that start a run. Automatic mode then moves the
 * current indices to the automatic ones, one step at a time, and takes a picture once they agree.
 * The picture itself is read, encoded and written by a routine that outlives the frame which
 * started it.
 */
#include "tools/screenshots/ScreenshotScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/time/Time.h"
#include "localisation/LanguageChanger.h"
#include "tools/screenshots/ScreenshotControlPanelScript.h"

namespace {

std::string Prefixed(std::string_view message) {
    return std::string(ScreenshotScript::loggerClassName) + ": " + std::string(message);
}

// The shortest decimal text that reads back as the same float: 1080 for 1080.0f.
std::string DecimalText(float value) {
    // to_chars writes no terminating zero, so the string is built from the start and end pointers.
    // The shortest form of a float fits easily in 32 characters.
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return ec == std::errc{} ? std::string(buffer, end) : std::string();
}

int WholePixels(float value) {
    return static_cast<int>(std::lround(value));
}

// The sign is tested before the cast, so the index -1, which stands for none chosen, is out of
// range for every list, including an empty one.
template <class T>
bool InRange(const std::vector<T>& list, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

bool WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a write that fails only at the flush still shows in
    // the stream state returned below.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

std::string ScreenshotScript::GetCurrentDeviceRes() const {
    if (!InRange(screenSizes, currentResolution_)) {
        return {};
    }
    const engine::Vector2 size = screenSizes[static_cast<std::size_t>(currentResolution_)];
    return DecimalText(size.x) + " x " + DecimalText(size.y);
}

std::string ScreenshotScript::GetCurrentDeviceName() const {
    if (!InRange(screenSizes, currentResolution_)) {
        return {};
    }
    const auto index = static_cast<std::size_t>(currentResolution_);
    // The name list may be shorter than the size list or have empty entries; both cases fall
    // through to the size. An unnamed 1080 by 1920 entry becomes "1080_1920".
    if (index < screenNames.size() && !screenNames[index].empty()) {
        return screenNames[index];
    }
    return std::to_string(WholePixels(screenSizes[index].x)) + "_" +
           std::to_string(WholePixels(screenSizes[index].y));
}

std::string ScreenshotScript::GetCurrentLanguageName() const {
    return InRange(languageNames, currentLanguage_)
               ? languageNames[static_cast<std::size_t>(currentLanguage_)]
               : std::string();
}

// Builds base, language and device parts in that order. With data folder "/data", save folder
// "Shots", several languages and sizes, language "ENGLISH" and device "phone", the result is
// "/data/Shots/ENGLISH/phone". It is not const because a missing leading slash is added to the
// configured folder itself, once; later calls find it there.
std::string ScreenshotScript::GetCurrentSaveFolder(std::string_view deviceName,
                                                   bool noPersistentData) {
    if (saveRelativePath && !screenshotSaveFolder.empty() && screenshotSaveFolder[0] != '/') {
        screenshotSaveFolder.insert(0, "/");
    }
    std::string folder = screenshotSaveFolder;
    if (saveRelativePath) {
        const std::string dataFolder =
            noPersistentData ? std::string() : engine::Application::dataFolder().string();
        // An empty or one-character data folder is not put in front. The leading slash then goes
        // too, so "/Shots" becomes the relative "Shots" rather than a folder at the root.
        if (dataFolder.size() > 1) {
            folder = dataFolder + folder;
        } else if (!folder.empty() && folder[0] == '/') {
            folder.erase(0, 1);
        }
    }
    // Pictures are split by language only when there is more than one. Until a language is chosen,
    // the default name stands in for it; afterwards the optional folder name wins over the
    // language name.
    if (languageNames.size() > 1) {
        std::string languageFolder = defaultLanguageName;
        if (InRange(languageNames, currentLanguage_)) {
            const auto index = static_cast<std::size_t>(currentLanguage_);
            languageFolder =
                index < languageFolderNames.size() && !languageFolderNames[index].empty()
                    ? languageFolderNames[index]
                    : languageNames[index];
        }
        folder += "/" + languageFolder;
    }
    if (saveDeviceFolders && screenSizes.size() > 1 && !deviceName.empty()) {
        folder += "/" + std::string(deviceName);
    }
    return folder;
}

void ScreenshotScript::Start() {
    ScreenshotScript* existing = GetInstance();
    // A second copy removes itself before claiming anything. Its running_ stays false, so an
    // Update that still reaches it does nothing.
    if (existing != nullptr && existing != this) {
        engine::Destroy(gameObject());
        return;
    }
    if (screenSizes.empty()) {
        engine::Debug::LogError(Prefixed("screenSizes array has zero elements. Shutting down..."));
        engine::Destroy(gameObject());
        return;
    }
    if (languageNames.empty()) {
        engine::Debug::LogWarning(Prefixed("languageNames array has zero elements."));
    }
    if (onLangChangeObjects.empty()) {
        engine::Debug::LogWarning(Prefixed("onLangChangeObjects array has zero elements."));
    }
    // No resolution or language is chosen yet, so this first folder has no device part and, with
    // several languages, ends in the default language name.
    currentSaveFolder_ = GetCurrentSaveFolder(GetCurrentDeviceName(), false);
    engine::DontDestroyOnLoad(gameObject());
    ClaimSingleInstance(*this);
    running_ = true;
    // The first Update measures its elapsed time from here; starting from zero would count all the
    // time since the program began.
    previousFrameSeconds_ = engine::Time::realtimeSinceStartup();
    // A panel that already exists is reused rather than doubled. The weak reference kept below is
    // the fallback for when Instance() gives no panel.
    if (controlPanelEnabled && controlPanelTemplate.build &&
        ScreenshotControlPanelScript::Instance() == nullptr) {
        engine::GameObject& panel = engine::Instantiate(controlPanelTemplate);
        auto panels = panel.GetComponentsInChildren<ScreenshotControlPanelScript>(true);
        if (!panels.empty()) {
            panel_ = panels.front();
        }
    }
    UpdateControlPanelInfo();
}

void ScreenshotScript::OnDestroy() {
    ReleaseSingleInstance(*this);
}

void ScreenshotScript::Update() {
    if (!running_) {
        return;
    }
    const double now = engine::Time::realtimeSinceStartup();
    // The subtraction is done in double and only the small difference is narrowed, so frame times
    // stay exact even after hours of running.
    const auto elapsed = static_cast<float>(now - previousFrameSeconds_);
    previousFrameSeconds_ = now;
    if (busySeconds_ > 0.f) {
        busySeconds_ -= elapsed;
    }
    // Reached once the pause after a run's last picture is over: AdvanceAutomaticRun has reset
    // both indices, and game time, frozen during the run, moves again.
    if (!isBusy() && engine::Time::timeScale() == 0.f && !isCycling()) {
        engine::Time::SetTimeScale(1.f);
    }
    if (!isBusy()) {
        SetControlPanelDisplay(true);
        // The resize message waits until the pause after SwitchResolution has passed, so receivers
        // hear of the new size after the screen had time to take it. They get width and height as
        // one text, such as "1080 1920".
        if (resolutionMessageDue_ && InRange(screenSizes, currentResolution_)) {
            const engine::Vector2 size = screenSizes[static_cast<std::size_t>(currentResolution_)];
            ApplyMethodToObjs(
                onResChangeObjects, objAdressType, onResChangeMethodName,
                std::to_string(WholePixels(size.x)) + " " + std::to_string(WholePixels(size.y)));
        }
        resolutionMessageDue_ = false;
        if (isCycling()) {
            UpdateAutomaticMode();
        } else {
            UpdateManualMode();
        }
    }
    // Flags are cleared in busy frames too, so a button pressed during a pause is dropped, not
    // queued.
    ClearInputFlags();
}

void ScreenshotScript::UpdateManualMode() {
    using engine::Input;
    const auto resolutions = static_cast<std::int32_t>(screenSizes.size());
    const bool prevRes = Input::GetKeyDown(prevSizeKey) || inputPrevRes;
    const bool nextRes = Input::GetKeyDown(nextSizeKey) || inputNextRes;
    std::int32_t resolution = currentResolution_;
    if (prevRes) {
        // Stepping wraps at both ends and also works from -1. With three sizes, previous goes from
        // 0 or -1 to 2, and next goes from 2 or -1 to 0.
        resolution = resolution - 1 < 0 ? resolutions - 1 : resolution - 1;
    }
    if (nextRes) {
        resolution = resolution + 1 >= resolutions ? 0 : resolution + 1;
    }
    if (prevRes || nextRes) {
        SwitchResolution(resolution);
    }
    if (!languageNames.empty()) {
        const auto languages = static_cast<std::int32_t>(languageNames.size());
        const bool nextLang = Input::GetKeyDown(nextLangKey) || inputNextLang;
        const bool prevLang = Input::GetKeyDown(prevLangKey) || inputPrevLang;
        std::int32_t language = currentLanguage_;
        if (nextLang) {
            language = language + 1 >= languages ? 0 : language + 1;
        }
        if (prevLang) {
            language = language - 1 < 0 ? languages - 1 : language - 1;
        }
        if (nextLang || prevLang) {
            SwitchLanguage(language);
        }
    }
    if (Input::GetKeyDown(takeScreenshotKey) || inputTakeScreenshot) {
        MakeScreenshot();
    }
    // Without languages there is nothing to cycle through: an automatic language index would
    // wait for a language that never comes.
    const bool haveLanguages = !languageNames.empty();
    // These requests only set the automatic indices. The run's first step comes in the next frame
    // that is not busy, when Update chooses automatic mode.
    if (Input::GetKeyDown(takeAllScreenshotsKey) || inputTakeAllScreenshots) {
        autoResolution_ = 0;
    }
    if ((Input::GetKeyDown(takeLangScreenshotsKey) || inputTakeLanguageScreenshots) &&
        haveLanguages) {
        autoLanguage_ = 0;
    }
    if (Input::GetKeyDown(takeUltimateScreenshotsKey) || inputTakeUltScreenshots) {
        autoResolution_ = 0;
        autoLanguage_ = haveLanguages ? 0 : autoLanguage_;
    }
}

// Takes one step per call, and each step sets the busy time that delays the next call. A full run
// from nothing chosen goes: language 0, resolution 0, picture, language 1, picture, and so on.
void ScreenshotScript::UpdateAutomaticMode() {
    engine::Time::SetTimeScale(0.f);
    if (autoLanguage_ != -1 && autoLanguage_ != currentLanguage_) {
        SwitchLanguage(autoLanguage_);
    } else if (autoResolution_ != -1 && autoResolution_ != currentResolution_) {
        SwitchResolution(autoResolution_);
    } else {
        MakeScreenshot();
        AdvanceAutomaticRun();
    }
}

// Counts like two digits, with language the fast one and resolution the slow one. For two of each,
// the pairs of resolution and language run (0,0), (0,1), (1,0), (1,1), then both become -1 and the
// run ends. An index that is -1 from the start takes no part.
void ScreenshotScript::AdvanceAutomaticRun() {
    const bool cyclingLanguages = autoLanguage_ != -1;
    if (cyclingLanguages) {
        ++autoLanguage_;
        if (autoLanguage_ < static_cast<std::int32_t>(languageNames.size())) {
            return;
        }
    }
    // A run over languages alone ends here, after its last language.
    if (autoResolution_ == -1) {
        autoLanguage_ = -1;
        return;
    }
    ++autoResolution_;
    if (autoResolution_ >= static_cast<std::int32_t>(screenSizes.size())) {
        autoResolution_ = -1;
        autoLanguage_ = -1;
    } else if (cyclingLanguages) {
        autoLanguage_ = 0;
    }
}

void ScreenshotScript::ClearInputFlags() {
    inputNextRes = inputPrevRes = inputNextLang = inputPrevLang = false;
    inputTakeScreenshot = inputTakeAllScreenshots = false;
    inputTakeLanguageScreenshots = inputTakeUltScreenshots = false;
}

float ScreenshotScript::StepPause(float manualSeconds) const {
    return isCycling() ? timeAutoInterval : manualSeconds;
}

void ScreenshotScript::SwitchResolution(std::int32_t targetResNumber) {
    // A bad index falls back to the current resolution, which is then requested again with the
    // usual pause and message.
    if (!InRange(screenSizes, targetResNumber)) {
        targetResNumber = currentResolution_;
    }
    if (!InRange(screenSizes, targetResNumber)) {
        return;  // none chosen yet: nothing to stay at
    }
    const engine::Vector2 size = screenSizes[static_cast<std::size_t>(targetResNumber)];
    engine::Debug::Log(Prefixed("Changing screen resolution to " + DecimalText(size.x) + " / " +
                                DecimalText(size.y)));
    // The layout follows the screen size every frame, so the new size is all it takes.
    engine::Screen::RequestResolution(WholePixels(size.x), WholePixels(size.y));
    resolutionMessageDue_ = true;
    // The index must change before the folder and the panel texts are worked out, since both are
    // derived from it.
    currentResolution_ = targetResNumber;
    currentSaveFolder_ = GetCurrentSaveFolder(GetCurrentDeviceName(), false);
    busySeconds_ = StepPause(MANUAL_RESOLUTION_PAUSE_SECONDS);
    UpdateControlPanelInfo();
}

void ScreenshotScript::SwitchLanguage(std::int32_t targetLangId) {
    if (InRange(languageNames, targetLangId)) {
        const std::string& name = languageNames[static_cast<std::size_t>(targetLangId)];
        engine::Debug::Log(Prefixed("Changing language to " + name));
        currentLanguage_ = targetLangId;
        currentSaveFolder_ = GetCurrentSaveFolder(GetCurrentDeviceName(), false);
        if (!onLangChangeMethodName.empty()) {
            ApplyMethodToObjs(onLangChangeObjects, objAdressType, onLangChangeMethodName, name);
        }
        // Assigned, not added: the new pause replaces whatever was left of an earlier one.
        busySeconds_ = StepPause(MANUAL_LANGUAGE_PAUSE_SECONDS);
    }
    UpdateControlPanelInfo();
}

void ScreenshotScript::MakeScreenshot() {
    // Hidden now because the screen is read at the end of this frame. Update shows the panel again
    // once the busy time is over.
    SetControlPanelDisplay(false);
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    // Empty parts are left out of the name, giving for example "Product_Scene_ENGLISH_phone", or
    // "Product_Scene" when no language or resolution is chosen.
    std::string stem = std::string(engine::Application::productName()) + "_" +
                       (scene != nullptr ? scene->name() : std::string());
    const std::string language = GetCurrentLanguageName();
    if (!language.empty()) {
        stem += "_" + language;
    }
    const std::string device = GetCurrentDeviceName();
    if (!device.empty()) {
        stem += "_" + device;
    }
    const std::filesystem::path folder = GetCurrentSaveFolder(device, false);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A failure here does not stop the capture. The routine still runs, and its own write decides
    // what onCaptureFinished is told.
    if (error) {
        engine::Debug::LogError(
            Prefixed("cannot create the folder " + folder.string() + ": " + error.message()));
    }
    std::filesystem::path file = folder / (stem + std::string(PICTURE_EXTENSION));
    // Numbering starts at 2: after "stem.png" come "stem_2.png" and "stem_3.png", so repeated runs
    // keep earlier pictures.
    for (int number = 2; std::filesystem::exists(file) && number <= LAST_NAME_NUMBER; ++number) {
        file = folder / (stem + "_" + std::to_string(number) + std::string(PICTURE_EXTENSION));
    }
    engine::Debug::Log("ScreenshotManager: Saving screenshot to location: " + file.string());
    StartRoutine(CaptureSequence(file));
    // Set while the run's indices still stand, so even the last picture of a run gets the
    // automatic interval.
    busySeconds_ = StepPause(MANUAL_SCREENSHOT_PAUSE_SECONDS);
}

// The path is taken by value because the routine goes on after MakeScreenshot has returned and its
// local path is gone.
engine::Routine ScreenshotScript::CaptureSequence(std::filesystem::path file) {
    engine::Debug::Log("ScreenshotCoroutine part 1");
    co_await engine::WaitForEndOfFrame{};
    engine::Debug::Log("ScreenshotCoroutine part 2");
    engine::ScreenPicture picture = engine::ScreenCapture::MakePicture();
    engine::Debug::Log("ScreenshotCoroutine part 3");
    const bool read = engine::ScreenCapture::ReadScreen(picture);
    engine::Debug::Log("ScreenshotCoroutine part 4");
    // Added on top of the pause MakeScreenshot has set, so the next step also waits out the delay
    // below: 0.5 s by hand becomes 0.75 s, and a 2 s interval becomes 2.25 s.
    busySeconds_ += CAPTURE_EXTRA_WAIT_SECONDS;
    // Real time: game time stands still while the tool cycles.
    co_await engine::WaitForSecondsRealtime{CAPTURE_EXTRA_WAIT_SECONDS};
    engine::Debug::Log("ScreenshotCoroutine part 5");
    const std::string bytes = read ? engine::ScreenCapture::EncodePng(picture) : std::string();
    engine::Debug::Log("ScreenshotCoroutine part 6");
    // Empty bytes mean that reading or encoding failed. No file is then opened, and the listener
    // is told false.
    const bool written = !bytes.empty() && WriteBytes(file, bytes);
    if (!written) {
        engine::Debug::LogError(Prefixed("the picture was not saved to " + file.string()));
    }
    engine::Debug::Log("ScreenshotCoroutine part 7");
    picture = {};
    if (onCaptureFinished) {
        onCaptureFinished(file, written);
    }
}

void ScreenshotScript::ApplyMethodToObjs(const std::vector<std::string>& objsList,
                                         ObjAdressType adressType, std::string_view methodName,
                                         const std::string& argName) {
    LanguageChanger::ApplyMethodToObjs(objsList, adressType, methodName, argName);
}

void ScreenshotScript::SetControlPanelDisplay(bool newActive) {
    ScreenshotControlPanelScript* panel = ScreenshotControlPanelScript::Instance();
    if (panel == nullptr) {
        panel = panel_.Get();
    }
    if (panel == nullptr) {
        return;
    }
    // The canvas is switched as a whole when it is set; otherwise the panel's own object stands
    // in.
    engine::GameObject* shown = panel->myCanvas != nullptr ? panel->myCanvas : &panel->gameObject();
    // Update asks for the panel in every frame that is not busy, so SetActive is called only on a
    // real change.
    if (shown->activeSelf() != newActive) {
        shown->SetActive(newActive);
    }
}

void ScreenshotScript::UpdateControlPanelInfo() {
    ScreenshotControlPanelScript* panel = ScreenshotControlPanelScript::Instance();
    if (panel == nullptr) {
        panel = panel_.Get();
    }
    if (panel != nullptr) {
        panel->UpdateContent();
    }
}
