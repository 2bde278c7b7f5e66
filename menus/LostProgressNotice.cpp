#include "menus/LostProgressNotice.h"

#include <atomic>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "localisation/LanguageManager.h"
#include "look/WidgetsPanels.h"

namespace Kestrova {

namespace {

std::atomic<bool> shown{false};

std::string Translated(std::string_view key, std::string_view english) {
    const LanguageManager* languages = LanguageManager::Instance();
    return languages != nullptr ? languages->GetLangStringWithDefault(key, english)
                                : std::string(english);
}

}  // namespace

void LostProgressNotice::ResetShown() {
    shown = false;
}

void LostProgressNotice::Start() {
    if (!engine::PlayerPrefs::store().progressLost() || shown.exchange(true)) {
        return;
    }
    Look::DialogTexts texts;
    texts.title = Translated("game_name", "Kestrova");
    texts.body = Translated(TEXT_KEY, DEFAULT_TEXT);
    texts.confirm = Translated("ok", "OK");
    Look::DialogParts dialog = Look::MakeDialog(gameObject(), std::string(DIALOG_NAME), texts);
    engine::GameObject* root = dialog.root;
    dialog.confirm.button->onClick().AddListener([root] { root->SetActive(false); });
}

}  // namespace Kestrova
