/*
 * Resolves a button's caption in steps: the object by name, its Button, then a Text on that object
 * or below it. Whichever step fails logs a warning, and the caller gets nullptr.
 */
#include "localisation/LanguageTranslator.h"

#include "engine/core/Find.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

engine::Text* LanguageTranslator::FindBtnTextOnScene(std::string_view buttonName) {
    const engine::GameObject* object = engine::FindObjectByName(buttonName);
    const engine::Button* button =
        object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
    // One warning covers both a missing object and an object that carries no Button.
    if (button == nullptr) {
        engine::Debug::LogWarning(
            engine::Format("{0} Can't find {1} button on the scene", loggerClassName, buttonName));
        return nullptr;
    }
    engine::Text* label = button->gameObject().GetComponentInChildren<engine::Text>();
    if (label == nullptr) {
        engine::Debug::LogWarning(engine::Format("{0} Can't find text component in the {1} button",
                                                 loggerClassName, buttonName));
    }
    // Still nullptr here when the search failed; the warning does not end the call.
    return label;
}
