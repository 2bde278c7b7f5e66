#pragma once
// Steps the interface language forwards or backwards through GameLanguages and tells the
// screens: sends the language-change message, with the new language's name, to the receivers
// named in onLangChangeObjects (by object name, tag or component type). Delivery is synchronous:
// every receiver has handled the message when SwitchLanguage returns. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "localisation/ObjAdressType.h"

class LanguageChanger : public engine::Component {
public:
    std::string onLangChangeMethodName = "OnLanguageChange";  // empty: nothing is sent
    std::vector<std::string> onLangChangeObjects;
    // GameLanguages names in value order, filled when the changer starts.
    std::vector<std::string> tableLanguages;
    // Index into tableLanguages; the manager's language when the changer starts, then only
    // moved by the changer's own switches.
    std::int32_t currentLanguageNr = 0;
    ObjAdressType objAdressType = ObjAdressType::objName;

    // Next language, from the last back to AUTO; previous language, from AUTO to the last.
    void ForwardLanguage();
    void BackwardLanguage();
    // Selects tableLanguages[targetLangId] and sends the message; an index outside the table is
    // ignored.
    void SwitchLanguage(std::int32_t targetLangId);

    // Delivers methodName with argName to every component (with a handler of that name) of
    // every active object of the loaded scenes that matches an entry of objsList. Empty entries
    // match nothing. Handlers without an argument get the message too.
    static void ApplyMethodToObjs(const std::vector<std::string>& objsList,
                                  ObjAdressType adressType, std::string_view methodName,
                                  const std::string& argName);

protected:
    void Start() override;
};
