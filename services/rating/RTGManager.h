#pragma once
// The rate-this-game prompts' memory: counts the application's starts (once per run, however
// often the menus are loaded anew) and remembers whether the player has rated. The main menu's
// dialog is due at the 5th, 15th and 35th start until the player answers it; once the player
// said yes or voted on the summary's stars, no prompt comes again. One long-lived instance,
// placed with the first scenes; while it lives it answers the main menu's and the summary's
// hooks. Main thread only.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "menus/StoreLinks.h"

namespace Kestrova {

class RTGManager final : public engine::Component, public engine::SingleInstance<RTGManager> {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.RTGManager";
    static constexpr std::string_view OBJECT_NAME = "RTGManager";
    static constexpr std::string_view RTG_APP_START_COUNTER_KEY = "rtgAppStartNumber";
    static constexpr std::string_view RTG_CONFIRM_KEY = "rtgConfirm";
    static constexpr std::string_view RTG_SITE = GAME_STORE_PAGE_URL;
    // The starts at which the main menu asks.
    static constexpr std::array<std::int32_t, 3> RTG_DIALOG_STARTS{5, 15, 35};

    // True when the process starts: this run's start is still to be counted.
    static inline bool sessionStart = true;
    // False once the player refused the dialog in this run.
    static inline bool canShowDuringThisSession = true;
    // What a new process starts with (a test's next "run" in the same process).
    static void ResetSession() {
        sessionStart = true;
        canShowDuringThisSession = true;
    }

    static RTGManager* instance() { return GetInstance(); }

    std::int32_t rtgAppStartNumberCounter = 0;  // this run's start number

    bool CanDisplayRTGDialog() const;
    bool UserAlreadyRated() const;
    // The dialog's yes: rated for good, then the store page.
    void ConfirmRTG();
    // The dialog's no: not again in this run.
    void CancelRTG();
    void SetHasUserRated(bool isRated);
    void OpenRTGSite();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Kestrova
