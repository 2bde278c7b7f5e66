/*
 * Looks up notice texts and builds the one-button dialog. ShowNoticeDialog fetches the title and
 * the OK label through NoticeText, while the body must arrive already translated.
 */
#include "menus/NoticeDialog.h"

#include "engine/ui/Button.h"
#include "localisation/LanguageManager.h"
#include "look/WidgetsPanels.h"

namespace Kestrova {

std::string NoticeText(std::string_view key, std::string_view english) {
    const LanguageManager* languages = LanguageManager::Instance();
    return languages != nullptr ? languages->GetLangStringWithDefault(key, english)
                                : std::string(english);
}

engine::GameObject* ShowNoticeDialog(engine::GameObject& parent, std::string_view dialogName,
                                     std::string body) {
    Look::DialogTexts texts;
    texts.title = NoticeText("game_name", "Kestrova");
    texts.body = std::move(body);
    texts.confirm = NoticeText("ok", "OK");
    Look::DialogParts dialog = Look::MakeDialog(parent, std::string(dialogName), texts);
    engine::GameObject* root = dialog.root;
    // The listener copies the root pointer because dialog is a local. OK merely hides the object,
    // so a further call adds another dialog under parent.
    dialog.confirm.button->onClick().AddListener([root] { root->SetActive(false); });
    return root;
}

}  // namespace Kestrova
