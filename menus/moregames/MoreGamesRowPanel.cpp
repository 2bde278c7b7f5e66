/*
 * Fills one row of the list and binds its button to the game shown. A row can be filled again and
 * again: its old contents and old listener are removed before the new ones go in. The press itself
 * runs later, from the values the listener captured.
 */
#include "menus/moregames/MoreGamesRowPanel.h"

#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/moregames/MoreGamesHooks.h"
#include "menus/moregames/RecGame.h"

namespace Kestrova {

namespace {

void SetLabel(engine::Text* label, std::string text) {
    if (label != nullptr) {
        label->SetText(std::move(text));
    }
}

void SetLogo(engine::Image* image, const engine::Sprite& logo) {
    if (image != nullptr) {
        image->SetSprite(logo);
        image->SetEnabled(!logo.IsEmpty());  // no logo: no blank square either
    }
}

}  // namespace

void MoreGamesRowPanel::UpdateGalleryRow(int gameNumber, const RecGame& recGame) {
    SetLabel(counterText, {});
    SetLogo(gameLogoImage, {});
    SetLabel(gameNameText, {});

    // Number 3 is shown as "3.".
    SetLabel(counterText, engine::Format("{0}.", gameNumber));
    SetLogo(gameLogoImage, recGame.gameLogo);
    SetLabel(gameNameText, recGame.name);

    if (gameButton == nullptr) {
        return;
    }
    // Without this, a refilled row would also report and open the games it showed before.
    gameButton->onClick().RemoveAllListeners();
    // Identifier and address are captured by value, since the controller clears its list of games
    // at the next showing and a reference to recGame would dangle.
    gameButton->onClick().AddListener(
        [identifier = recGame.defaultName, website = recGame.website] {
            // Looked up at the press, so a helper that came or went after the row was filled is
            // respected.
            if (const auto& log = MoreGamesHooks::Current().logMoreGamesAppClick) {
                log(identifier);
            }
            engine::Application::OpenURL(website);
        });
}

}  // namespace Kestrova
