#pragma once
// The developer's store-picture tool: sets the screen to each of its resolutions, switches the
// game to each of its languages (through the same language-change message as the settings
// screen, so every screen relabels itself) and saves a PNG of the screen for every combination,
// named after the product, the scene, the language and the device. Driven by keys or by the
// control panel's one-frame input flags; while it cycles on its own, game time is frozen.
//
// Single instance, kept across scene changes. Every step waits out a busy time in real time
// (0.5 s by hand, timeAutoInterval while cycling), so a relabelled or resized screen is drawn
// before its picture is taken. Main thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Object.h"
#include "engine/core/SingleInstance.h"
#include "engine/input/KeyCode.h"
#include "engine/time/Routine.h"
#include "engine/ui/Vector2.h"
#include "localisation/ObjAdressType.h"

class ScreenshotControlPanelScript;

class ScreenshotScript final : public engine::Component,
                               public engine::SingleInstance<ScreenshotScript> {
public:
    static constexpr std::string_view loggerClassName = "ScreenshotScript";

    static constexpr float MANUAL_RESOLUTION_PAUSE_SECONDS = 0.5f;
    static constexpr float MANUAL_LANGUAGE_PAUSE_SECONDS = 0.5f;
    static constexpr float MANUAL_SCREENSHOT_PAUSE_SECONDS = 0.5f;
    static constexpr float CAPTURE_EXTRA_WAIT_SECONDS = 0.25f;
    static constexpr std::string_view PICTURE_EXTENSION = ".png";
    // The last numbered name tried; it is taken whether or not a file has it.
    static constexpr int LAST_NAME_NUMBER = 400000;

    // --- Configuration ---
    // The control panel made at start (empty build: none).
    engine::ObjectTemplate controlPanelTemplate;
    engine::KeyCode nextSizeKey = engine::KeyCode::L;
    engine::KeyCode prevSizeKey = engine::KeyCode::K;
    engine::KeyCode nextLangKey = engine::KeyCode::Period;
    engine::KeyCode prevLangKey = engine::KeyCode::Comma;
    engine::KeyCode takeScreenshotKey = engine::KeyCode::P;
    engine::KeyCode takeAllScreenshotsKey = engine::KeyCode::U;
    engine::KeyCode takeLangScreenshotsKey = engine::KeyCode::J;
    engine::KeyCode takeUltimateScreenshotsKey = engine::KeyCode::Y;
    std::string screenshotSaveFolder;
    bool saveRelativePath = true;              // the folder lies under the data folder
    bool saveDeviceFolders = true;             // one sub-folder per device
    std::vector<engine::Vector2> screenSizes;  // width, height; must not be empty
    std::vector<std::string> screenNames;      // optional device name per resolution
    std::vector<std::string> languageNames;    // GameLanguages names ("ENGLISH")
    std::string defaultLanguageName = "Default";
    std::vector<std::string> languageFolderNames;  // optional folder name per language
    std::string onLangChangeMethodName = "OnLanguageChange";
    std::vector<std::string> onLangChangeObjects;
    std::vector<std::string> onResChangeObjects;
    std::string onResChangeMethodName = "OnResolutionChange";
    ObjAdressType objAdressType = ObjAdressType::objName;
    bool controlPanelEnabled = true;
    bool controlPanelVisible = false;
    float timeAutoInterval = 2.f;  // seconds between steps of an automatic run

    // Told once per picture when its capture sequence ends: the file and whether it was
    // written. Not part of the tool's own screen data: the command line's store run listens.
    std::function<void(const std::filesystem::path& file, bool written)> onCaptureFinished;

    // --- One-frame input flags, set by the panel and cleared after the tool's next frame ---
    bool inputNextRes = false;
    bool inputPrevRes = false;
    bool inputNextLang = false;
    bool inputPrevLang = false;
    bool inputTakeScreenshot = false;
    bool inputTakeAllScreenshots = false;
    bool inputTakeLanguageScreenshots = false;
    bool inputTakeUltScreenshots = false;

    static ScreenshotScript* Instance() { return GetInstance(); }
    bool isBusy() const { return busySeconds_ > 0.f; }
    // An automatic run is under way (an automatic index is set).
    bool isCycling() const { return autoResolution_ != -1 || autoLanguage_ != -1; }

    // "1080 x 1920"; "" while none is chosen.
    std::string GetCurrentDeviceRes() const;
    // The resolution's name, else "1080_1920"; "" while no valid resolution is chosen.
    std::string GetCurrentDeviceName() const;
    // "" while none is chosen.
    std::string GetCurrentLanguageName() const;
    // The folder for pictures of that device in the current language.
    std::string GetCurrentSaveFolder(std::string_view deviceName, bool noPersistentData);
    const std::string& currentSaveFolder() const { return currentSaveFolder_; }

    // An index outside the list means the current resolution.
    void SwitchResolution(std::int32_t targetResNumber);
    // An index outside the list changes nothing but the panel's texts.
    void SwitchLanguage(std::int32_t targetLangId);
    void MakeScreenshot();

    // Delivers the message as the language changer does.
    static void ApplyMethodToObjs(const std::vector<std::string>& objsList,
                                  ObjAdressType adressType, std::string_view methodName,
                                  const std::string& argName);
    void SetControlPanelDisplay(bool newActive);
    void UpdateControlPanelInfo();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateManualMode();
    void UpdateAutomaticMode();
    void AdvanceAutomaticRun();
    void ClearInputFlags();
    float StepPause(float manualSeconds) const;
    engine::Routine CaptureSequence(std::filesystem::path file);

    std::int32_t currentResolution_ = -1;
    std::int32_t currentLanguage_ = -1;
    std::int32_t autoResolution_ = -1;
    std::int32_t autoLanguage_ = -1;
    float busySeconds_ = 0.f;
    bool resolutionMessageDue_ = false;
    std::string currentSaveFolder_;
    double previousFrameSeconds_ = 0.0;
    bool running_ = false;  // started as the instance, not removed
    engine::WeakRef<ScreenshotControlPanelScript> panel_;
};
