/*
 * Routes the about screen's mail request to the helper of the running platform. AddTo assembles
 * the component with its platform helpers, Awake puts the mail function into the about screen's
 * hooks, and Start makes the live Android helper from the template's name. A mail request then
 * takes the kept reports as its message and answers, at once or later, whether the mail was handed
 * on.
 */
#include "services/device/PlatformHelper.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/platform/Application.h"
#include "engine/platform/Format.h"
#include "localisation/LanguageManager.h"
#include "menus/about/AboutSceneHooks.h"
#include "screens/ManagerPlacement.h"
#include "services/device/AndroidPlatformHelper.h"
#include "services/device/DesktopPlatformHelper.h"
#include "services/device/LinkFailureToast.h"
#include "services/device/iOSPlatformHelper.h"
#include "services/reports/ReportServices.h"

namespace Kestrova {

namespace {

constexpr std::string_view ANDROID_TEMPLATE_NAME = "AndroidPlatformHelper";

// The hook holds this plain function and looks the instance up at each call, so it never keeps a
// pointer to a helper that is gone.
void OpenCleanMailboxOfTheInstance() {
    if (PlatformHelper* helper = PlatformHelper::Instance()) {
        helper->OpenCleanMailbox();
    }
}

}  // namespace

PlatformHelper& PlatformHelper::AddTo(engine::GameObject& object) {
    // The child is switched off before the Android component is added. Were it active, the
    // template would claim the Android instance itself, and Start would then make no copy.
    engine::GameObject& androidTemplate = object.CreateChild(std::string(ANDROID_TEMPLATE_NAME));
    androidTemplate.SetActive(false);  // a template: it never wakes
    auto& helper = object.AddComponent<PlatformHelper>();
    helper.androidPlatformHelper = &androidTemplate.AddComponent<AndroidPlatformHelper>();
    helper.iosPlatformHelper = &object.AddComponent<iOSPlatformHelper>();
    helper.appName = std::string(engine::Application::productName());
    return helper;
}

void PlatformHelper::Awake() {
    // Only the helper that wins the claim sets the hook; a duplicate leaves it alone.
    if (ClaimSingleInstance(*this)) {
        AboutSceneHooks::Current().openCleanMailbox = OpenCleanMailboxOfTheInstance;
    }
}

void PlatformHelper::Start() {
    // Leaves when this is a duplicate or when a live Android helper already exists, so at most one
    // copy is made.
    if (GetInstance() != this || AndroidPlatformHelper::Instance() != nullptr) {
        return;
    }
    // The copy claims the Android helper's instance when it wakes.
    engine::GameObject& copy =
        engine::Instantiate({std::string(ANDROID_TEMPLATE_NAME), [](engine::GameObject& object) {
                                 object.AddComponent<AndroidPlatformHelper>();
                             }});
    androidPlatformHelper = copy.GetComponent<AndroidPlatformHelper>();
}

void PlatformHelper::OnDestroy() {
    // Checked before the release below, since afterwards this object would no longer count as the
    // instance. A duplicate being destroyed must not take the mail button from the real one.
    if (GetInstance() == this) {
        AboutSceneHooks::Current().openCleanMailbox = nullptr;
    }
    ReleaseSingleInstance(*this);
}

void PlatformHelper::OpenCleanMailbox() {
    // The players' reports of wrong questions are the message; they are cleared only once the
    // mail was handed on.
    OpenMailWithReports([name = appName](std::string_view message, MailHandedOn handedOn) {
        switch (engine::Application::platform()) {
            case engine::RuntimePlatform::Android: {
                AndroidPlatformHelper* android = AndroidPlatformHelper::Instance();
                handedOn(android != nullptr && android->OpenCleanMailbox(message));
                return;
            }
            case engine::RuntimePlatform::LinuxPlayer:
                // The desktop learns the outcome later, so the answer function is moved along and
                // must not be called here as well.
                DesktopPlatformHelper::OpenCleanMailbox(name, message, std::move(handedOn));
                return;
            case engine::RuntimePlatform::IPhonePlayer:
                break;
        }
        // Reached by a platform without a mail path. Answering false keeps the reports for another
        // try.
        handedOn(false);
    });
}

std::string PlatformHelper::GetMailFileName() const {
    const LanguageManager* manager = LanguageManager::Instance();
    const std::string_view code = manager != nullptr ? manager->GetCountryCode() : "en";
    return engine::Format("mail_lang/{0}_strings_mail.xml", code);
}

int InstallDeviceHelpers() {
    LinkFailureToast::Install();
    return PlaceManagerWithScenes<PlatformHelper>(std::string(PlatformHelper::OBJECT_NAME),
                                                  PlatformHelper::AddTo);
}

}  // namespace Kestrova
