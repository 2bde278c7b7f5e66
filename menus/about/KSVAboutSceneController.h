#pragma once
// The about screen ("AboutScene"): the game's version, the advert component's version with the
// kind of build ("D" in test mode, "R" for release, "undefined" without an advertising
// manager) and the quiz data's version, set once when the screen first runs; a mail button to
// the maker and a button to the logo's source page. Relabelled whenever it becomes active.
// Main thread only.

#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

class TranslationApplyScript;

namespace Kestrova {

class KSVAboutSceneController final : public engine::Component {
public:
    static constexpr std::string_view SceneName = "AboutScene";
    static constexpr std::string_view loggerClassName = "Kestrova.KSVAboutSceneController";
    // The advertising plug-in's version, as the advertising manager reports it.
    static constexpr std::string_view ADVERTISING_PLUGIN_VERSION = "6.0.2";
    static constexpr std::string_view DATA_VERSION = "1.2";

    // Set with the screen.
    engine::Text* appVersionText = nullptr;
    engine::Text* adcVersionText = nullptr;
    engine::Text* dbVersionText = nullptr;
    TranslationApplyScript* translator = nullptr;  // may be absent

    KSVAboutSceneController();

    void OnLanguageChange();
    // A new mail to the maker through the device helpers.
    void GoCleanMailbox();
    void LoadLogoSourceSite();
    void GoToRateThisGame();
    // Back to the previous screen; also the Back key.
    void ToLastScene();

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
};

}  // namespace Kestrova
