#pragma once
// Tells the player, once per kind and run, that progress cannot be kept: the disk is full, the
// data folder is read-only, or it cannot be used at all. Sits on the main menu's canvas and
// looks for a new kind every frame, so trouble met during a game shows when the menu is back,
// and trouble met on the menu shows at once. The game goes on meanwhile: what could not be
// written stays in memory and is written with the next save that works.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/platform/StorageProblems.h"

namespace Kestrova {

class StorageNotice final : public engine::Component {
public:
    static constexpr std::string_view DIALOG_NAME = "StorageDialog";

    struct Text {
        std::string_view key;
        std::string_view english;
    };
    static Text TextOf(engine::StorageProblem problem);

protected:
    void Update() override;

private:
    engine::GameObject* shownDialog = nullptr;  // under this object, so it lives as long
};

}  // namespace Kestrova
