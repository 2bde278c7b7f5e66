/*
 * Passes device requests on to a native object reached through NativeBridge. Start fetches that
 * object into a static pointer, and the request methods go through Native(), which yields null off
 * Android or before the fetch has succeeded, so that a request then ends in its neutral result.
 * Awake and OnDestroy claim and release the single instance.
 */
#include "services/device/AndroidPlatformHelper.h"

#include <string>

#include "engine/platform/Application.h"
#include "engine/sdk/NativeBridge.h"

namespace Kestrova {

namespace {

constexpr std::string_view INSTANCE_METHOD = "instance";
constexpr std::string_view OPEN_MAILBOX = "openMailbox";
constexpr std::string_view OPEN_CLEAN_MAILBOX = "openCleanMailbox";
constexpr std::string_view LOAD_SITE = "loadSite";
constexpr std::string_view GET_VOLUME = "getCurrentVolumeInfo";
constexpr std::int32_t NO_VOLUME = -1;

bool RunsOnAndroid() {
    return engine::Application::platform() == engine::RuntimePlatform::Android;
}

}  // namespace

void AndroidPlatformHelper::Awake() {
    ClaimSingleInstance(*this);
}

void AndroidPlatformHelper::Start() {
    // The pointer is static, so a later instance finds it set and does not fetch the object again.
    if (RunsOnAndroid() && _plugin == nullptr) {
        _plugin = engine::sdk::NativeBridge::CallStaticObject(NATIVE_CLASS_NAME, INSTANCE_METHOD);
    }
}

void AndroidPlatformHelper::OnDestroy() {
    ReleaseSingleInstance(*this);
}

engine::sdk::NativeObject* AndroidPlatformHelper::Native() {
    return RunsOnAndroid() ? _plugin.get() : nullptr;
}

void AndroidPlatformHelper::OpenMailbox(std::string_view appName, std::string_view mailFileName) {
    if (engine::sdk::NativeObject* native = Native()) {
        // The native method takes the mail file first and the application's name last, the reverse
        // of this method's parameters.
        native->Call(OPEN_MAILBOX, {std::string(mailFileName), std::string(ANDROID_MAIL_ADRESS),
                                    std::string(appName)});
    }
}

bool AndroidPlatformHelper::OpenCleanMailbox(std::string_view mailMsg) {
    engine::sdk::NativeObject* native = Native();
    if (native == nullptr) {
        return false;
    }
    native->Call(OPEN_CLEAN_MAILBOX, {std::string(ANDROID_MAIL_ADRESS), std::string(mailMsg)});
    // True says only that the call was made; nothing the native side did with it is looked at.
    return true;
}

void AndroidPlatformHelper::LoadSite(std::string_view url) {
    if (engine::sdk::NativeObject* native = Native()) {
        native->Call(LOAD_SITE, {std::string(url)});
    }
}

std::int32_t AndroidPlatformHelper::GetPhoneVolume() {
    if (engine::sdk::NativeObject* native = Native()) {
        return native->CallInt(GET_VOLUME, {});
    }
    return NO_VOLUME;
}

}  // namespace Kestrova
