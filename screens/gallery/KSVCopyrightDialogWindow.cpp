#include "screens/gallery/KSVCopyrightDialogWindow.h"

#include <functional>
#include <string>

#include "core/TextLookup.h"
#include "database/ResourceManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "screens/gallery/KSVCopyrightDialogManager.h"

namespace Kestrova::Dialogs {

namespace {

// Looked up anew at each opening, so the panel follows a language change without being told of it.
constexpr std::string_view TITLE_KEY = "imgCopyrights";
constexpr std::string_view TITLE_DEFAULT = "Copyrights";
constexpr std::string_view AUTHOR_KEY = "imgAuthorCopyrights";
constexpr std::string_view AUTHOR_DEFAULT = "Author:";
constexpr std::string_view SOURCE_KEY = "imgSourceLink";
constexpr std::string_view SOURCE_DEFAULT = "Source Link";
constexpr std::string_view LICENSE_KEY = "imgLicenseLink";
constexpr std::string_view LICENSE_DEFAULT = "License Link";

std::string Lang(std::string_view key, std::string_view defaultText) {
    return TextLookup::GetLangStringWithDefault(key, defaultText);
}

// "Public Domain (painting dated 1776 in the caption)": the basis says why the licence applies.
std::string LicenseNameOf(const KSVPerson::KSVImage& image) {
    // Without a basis the name stands alone; otherwise an empty pair of brackets would follow it.
    if (image.licenseBasis.empty()) {
        return image.licenseName;
    }
    return engine::Format("{0} ({1})", image.licenseName, image.licenseBasis);
}

// Opens the page in the browser; no address opens nothing (a bare "https://" would).
std::function<void()> OpenPage(const std::string& address) {
    if (address.empty()) {
        // An empty function, which the manager takes as an absent event: the button stays but does
        // nothing.
        return {};
    }
    // The address is validated now and kept by value in the function, so a later press does not
    // depend on the person still being there.
    return [url = ResourceManager::ValidateWebsite(address)] { engine::Application::OpenURL(url); };
}

}  // namespace

void KSVCopyrightDialogWindow::Start() {
    if (debuggerEnabled) {
        engine::Debug::Log(engine::Format("{0}: start", loggerClassName));
    }
}

void KSVCopyrightDialogWindow::ShowCopyrightDialog(const KSVPerson& person,
                                                   const engine::Sprite& /*personSprite*/) {
    if (copyrightDialogGameManager == nullptr) {
        return;
    }
    // Static because `image` may refer to it: all its strings are empty, so the code below needs
    // no separate path for a person without credits.
    static const KSVPerson::KSVImage noCredits;
    const KSVPerson::KSVImage& image = person.image ? *person.image : noCredits;
    if (!person.image) {
        engine::Debug::LogWarning(
            engine::Format("{0}: no portrait credits for person {1}", loggerClassName, person.id));
    }
    // The empty DialogEvent means that OK has no extra action from here. Both links go through
    // OpenPage, so one may work while the other is dead.
    copyrightDialogGameManager->ShowCopyrightDialog(
        Lang(TITLE_KEY, TITLE_DEFAULT), Lang(AUTHOR_KEY, AUTHOR_DEFAULT), image.author,
        Lang(SOURCE_KEY, SOURCE_DEFAULT), LicenseNameOf(image), Lang(LICENSE_KEY, LICENSE_DEFAULT),
        KSVGameDialogManager::DialogEvent{}, OpenPage(image.sourceLink),
        OpenPage(image.licenseLink), dialogType);
}

bool KSVCopyrightDialogWindow::IsDialogOnTheScreen() const {
    return copyrightDialogGameManager != nullptr &&
           copyrightDialogGameManager->IsDialogOnTheScreen();
}

void KSVCopyrightDialogWindow::CloseDialog() {
    if (copyrightDialogGameManager != nullptr) {
        copyrightDialogGameManager->CloseDialog();
    }
}

}  // namespace Kestrova::Dialogs
