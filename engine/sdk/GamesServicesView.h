#pragma once
// The games service's own full-screen view (leaderboards or achievements), drawn by the engine
// over every screen as the SDK's view shows over the app on a phone: a dimmed backdrop that
// catches every tap, a card with the title, one row per board (its title, the best score and
// the day it was reached) or a note, and a close button that Back presses too. While it is up
// it holds the input (Input::HoldForSystemView), so the screen behind it does not see Back.
// Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine::sdk {

class GamesServicesView final : public Component {
public:
    static constexpr std::string_view OBJECT_NAME = "GamesServicesView";
    static constexpr int SORTING_ORDER = 30000;  // above every screen and advert

    struct Row {
        std::string title;
        std::string value;
        std::string detail;
    };
    struct Content {
        std::string title;
        std::vector<Row> rows;
        std::string note;  // shown when there are no rows
        std::string closeLabel;
    };

    // Builds the view in place of one shown already and keeps it across scene loads; null
    // (logged) without a running engine.
    static GamesServicesView* Show(Content content);
    // The view shown, or null.
    static GamesServicesView* Find();
    // Takes the view away at the end of the frame.
    void Close();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool holdsInput_ = false;
};

}  // namespace engine::sdk
