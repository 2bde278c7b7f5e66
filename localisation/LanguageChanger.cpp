/*
 * Keeps an index into the list of language names and broadcasts the chosen name to receivers found
 * in the loaded scenes. Start fills the list and reads the manager's language; the forward and
 * backward steps compute a wrapped index and pass it to SwitchLanguage, which stores it and calls
 * ApplyMethodToObjs. That method looks up the receivers of one address at a time and messages
 * them. The manager is only read here, so its gameLanguage changes only if a receiver acts on the
 * message. Until Start has filled the list, every switch is ignored.
 */
#include "localisation/LanguageChanger.h"

#include "core/GameLanguages.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Debug.h"
#include "localisation/ComponentTypeName.h"
#include "localisation/LanguageManager.h"

namespace {

bool CarriesComponent(const engine::GameObject& object, std::string_view typeName) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        if (ComponentTypeName::Matches(object.GetComponentAt(i), typeName)) {
            return true;
        }
    }
    return false;
}

bool MatchesAddress(const engine::GameObject& object, ObjAdressType type,
                    std::string_view address) {
    switch (type) {
        case ObjAdressType::objName:
            return object.name() == address;
        case ObjAdressType::objTag:
            return object.CompareTag(address);
        case ObjAdressType::compName:
            return CarriesComponent(object, address);
    }
    // Reached only by a number outside the enumeration, which matches no object.
    return false;
}

// Every active object of the loaded scenes that matches, in scene and tree order. Collected
// before anything is delivered, so handlers may change the tree.
std::vector<engine::WeakRef<engine::GameObject>> FindReceivers(ObjAdressType type,
                                                               std::string_view address) {
    // Weak references, because a handler run for one receiver may destroy another that is still
    // waiting in this list.
    std::vector<engine::WeakRef<engine::GameObject>> found;
    for (engine::Scene* scene : engine::Runtime::Current().loadedScenes()) {
        for (engine::GameObject* root : scene->rootObjects()) {
            root->VisitTree(
                [&](engine::GameObject& object) {
                    // An object queued for destruction is still in the tree, so it has to be left
                    // out explicitly.
                    if (!object.isDestroyQueued() && MatchesAddress(object, type, address)) {
                        found.emplace_back(object);
                    }
                },
                false);
        }
    }
    return found;
}

}  // namespace

void LanguageChanger::Start() {
    // Emptied first so that a second run does not append the names twice and break the match
    // between index and enum value.
    tableLanguages.clear();
    for (std::int32_t value = 0; value < Kestrova::GAME_LANGUAGES_COUNT; ++value) {
        tableLanguages.emplace_back(ToString(static_cast<Kestrova::GameLanguages>(value)));
    }
    const LanguageManager* manager = LanguageManager::Instance();
    currentLanguageNr = manager != nullptr ? static_cast<std::int32_t>(manager->gameLanguage) : 0;
    // The manager's value is a plain cast and may lie outside the enumeration; index 0 then stands
    // in, as it does when there is no manager.
    if (currentLanguageNr < 0 || currentLanguageNr >= Kestrova::GAME_LANGUAGES_COUNT) {
        currentLanguageNr = 0;
    }
}

void LanguageChanger::ForwardLanguage() {
    const auto count = static_cast<std::int32_t>(tableLanguages.size());
    if (count == 0) {
        return;
    }
    // With three names, index 1 goes to 2 and index 2 wraps to 0.
    SwitchLanguage(currentLanguageNr + 1 < count ? currentLanguageNr + 1 : 0);
}

void LanguageChanger::BackwardLanguage() {
    const auto count = static_cast<std::int32_t>(tableLanguages.size());
    if (count == 0) {
        return;
    }
    // With three names, index 0 wraps to 2.
    SwitchLanguage(currentLanguageNr - 1 >= 0 ? currentLanguageNr - 1 : count - 1);
}

void LanguageChanger::SwitchLanguage(std::int32_t targetLangId) {
    if (targetLangId < 0 || targetLangId >= static_cast<std::int32_t>(tableLanguages.size())) {
        return;
    }
    // A copy, not a reference: handlers run while the name is being sent, and tableLanguages is
    // public and could change under them.
    const std::string name = tableLanguages[static_cast<std::size_t>(targetLangId)];
    engine::Debug::Log("LangaugeChanger: Changing language to " + name);
    // Stored before the message goes out, so a handler that reads currentLanguageNr already sees
    // the new language.
    currentLanguageNr = targetLangId;
    if (!onLangChangeMethodName.empty()) {
        ApplyMethodToObjs(onLangChangeObjects, objAdressType, onLangChangeMethodName, name);
    }
}

void LanguageChanger::ApplyMethodToObjs(const std::vector<std::string>& objsList,
                                        ObjAdressType adressType, std::string_view methodName,
                                        const std::string& argName) {
    for (const std::string& address : objsList) {
        if (address.empty()) {
            continue;
        }
        // The search is repeated for each address, so changes made by earlier handlers count for
        // later addresses. An object that matches two entries gets the message twice.
        for (const engine::WeakRef<engine::GameObject>& receiver :
             FindReceivers(adressType, address)) {
            if (engine::GameObject* object = receiver.Get()) {
                object->SendMessage(methodName, argName);
            }
        }
    }
}
