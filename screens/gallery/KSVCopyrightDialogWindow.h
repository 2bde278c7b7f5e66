#pragma once
// Shows the credits of one identified person's portrait on the copyright panel: the author,
// the licence's name, and links to the portrait's source and the licence text, each opened in
// the browser after ResourceManager::ValidateWebsite. Texts come from the language files with
// English defaults. A person without portrait credits shows empty lines and dead links (logged).

#include <string_view>

#include "core/KSVPerson.h"
#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"
#include "game/dialogs/GameDialogType.h"

namespace Kestrova {
class KSVGallerySceneController;
}

namespace Kestrova::Dialogs {

class KSVCopyrightDialogManager;

class KSVCopyrightDialogWindow final : public engine::Component {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.Dialogs.KSVCopyrightDialogWindow";

    void ShowCopyrightDialog(const KSVPerson& person, const engine::Sprite& personSprite);
    bool IsDialogOnTheScreen() const;
    void CloseDialog();

    KSVCopyrightDialogManager* copyrightDialogGameManager = nullptr;
    KSVGallerySceneController* gallerySceneController = nullptr;
    GameDialogType dialogType = GameDialogType::COPYRIGHT_DIALOG;
    bool debuggerEnabled = false;  // logs "{0}: start"

protected:
    void Start() override;
};

}  // namespace Kestrova::Dialogs
