// The device helpers on a running engine: placed once with the first scene, a later copy going
// again without a second Android helper; off Android nothing reaches the native helper and the
// volume reads -1; on Android the native object is obtained when the helper starts, and the
// operations reach it with their arguments in order, but not before.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/sdk/NativeBridge.h"
#include "engine/testing/HeadlessDriver.h"
#include "services/device/AndroidPlatformHelper.h"
#include "services/device/PlatformHelper.h"
#include "services/device/iOSPlatformHelper.h"

namespace Kestrova {
namespace {

// Runs the device helpers on a headless engine, with a recording object standing in for the
// phone's native helper. Start sets the platform and registers the native class before the engine
// starts, then installs the helpers and loads a first scene, after which both helpers must exist.
// The tests call the Android helper's operations and compare the recorded calls and the volume,
// which is NATIVE_VOLUME when the native object answers and -1 when it is not reached.
constexpr std::int32_t NATIVE_VOLUME = 7;

// The native helper class as a phone's native part would package it, recording its calls.
class RecordingNative final : public engine::sdk::NativeObject {
public:
    void Call(std::string_view method, const std::vector<std::string>& arguments) override {
        calls.push_back(Describe(method, arguments));
    }
    std::int32_t CallInt(std::string_view method,
                         const std::vector<std::string>& arguments) override {
        calls.push_back(Describe(method, arguments));
        return NATIVE_VOLUME;
    }
    // Joins the method and its arguments with bars, so one string comparison covers name, values
    // and order. A call without arguments has no bar, and an empty last argument leaves a bar at
    // the end.
    static std::string Describe(std::string_view method, const std::vector<std::string>& args) {
        std::string text(method);
        for (const std::string& arg : args) {
            text += "|" + arg;
        }
        return text;
    }
    std::vector<std::string> calls;
};

class DeviceHelpers : public ::testing::Test {
protected:
    void Start(engine::RuntimePlatform platform) {
        // Set before the engine and the helpers start, since the Android helper obtains its native
        // object at its start and only on Android.
        engine::Application::SetPlatformOverride(platform);
        engine::sdk::NativeBridge::RegisterClass(
            std::string(AndroidPlatformHelper::NATIVE_CLASS_NAME),
            [this](std::string_view method) -> std::shared_ptr<engine::sdk::NativeObject> {
                // Gives the object out only for the method name instance; a helper asking by
                // another name gets null, and the plugin check in the Android test fails.
                return method == "instance" ? native : nullptr;
            });
        driver = engine::testing::HeadlessDriver::Start();
        ASSERT_NE(driver, nullptr);
        // Must come before the first scene is loaded, because the helpers are placed along with
        // it.
        InstallDeviceHelpers();
        engine::SceneManager::RegisterScene(
            "First", [](engine::Scene& scene) { scene.CreateRoot("Content"); });
        ASSERT_TRUE(driver->LoadScene("First"));
        driver->Step(2);
        ASSERT_NE(PlatformHelper::Instance(), nullptr);
        ASSERT_NE(AndroidPlatformHelper::Instance(), nullptr);
    }
    void TearDown() override {
        driver.reset();
        // The plugin is held by the class and not by an instance, so it would otherwise carry over
        // into the next test.
        AndroidPlatformHelper::ResetPlugin();
        // The registered function captures this fixture, so it must not stay registered after the
        // fixture is gone.
        engine::sdk::NativeBridge::UnregisterClass(AndroidPlatformHelper::NATIVE_CLASS_NAME);
        engine::Application::SetPlatformOverride(std::nullopt);
    }

    // Runs the four operations in a fixed order that the expected call list repeats; the volume
    // comes back through the reference.
    static void UseEveryOperation(AndroidPlatformHelper& android, std::int32_t& volume) {
        android.OpenMailbox("Kestrova", "mail_lang/de_strings_mail.xml");
        android.OpenCleanMailbox("hello");
        android.LoadSite("https://example.org/a b");
        volume = android.GetPhoneVolume();
    }

    engine::ScopedLogCapture log;
    // The test shares ownership, so the recorded calls can still be read after the plugin has been
    // reset.
    std::shared_ptr<RecordingNative> native = std::make_shared<RecordingNative>();
    std::unique_ptr<engine::testing::HeadlessDriver> driver;
};

TEST_F(DeviceHelpers, OffAndroidNothingReachesTheNativeHelperAndTheVolumeReadsMinusOne) {
    Start(engine::RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(AndroidPlatformHelper::plugin(), nullptr);
    // Starts at 0 so that the -1 below can only have come from GetPhoneVolume.
    std::int32_t volume = 0;
    UseEveryOperation(*AndroidPlatformHelper::Instance(), volume);
    EXPECT_EQ(volume, -1);
    EXPECT_TRUE(native->calls.empty());
    EXPECT_EQ(iOSPlatformHelper::Instance(), nullptr);
}

TEST_F(DeviceHelpers, OnAndroidTheOperationsReachTheNativeHelperWithTheirArgumentsInOrder) {
    Start(engine::RuntimePlatform::Android);
    ASSERT_EQ(AndroidPlatformHelper::plugin(), native);
    std::int32_t volume = 0;
    UseEveryOperation(*AndroidPlatformHelper::Instance(), volume);
    EXPECT_EQ(volume, NATIVE_VOLUME);
    const std::string address(AndroidPlatformHelper::ANDROID_MAIL_ADRESS);
    // The order differs from that of the C++ call: OpenMailbox takes the subject and then the
    // file, while the native side receives file, address, subject.
    EXPECT_EQ(native->calls,
              (std::vector<std::string>{
                  "openMailbox|mail_lang/de_strings_mail.xml|" + address + "|Kestrova",
                  "openCleanMailbox|" + address + "|hello", "loadSite|https://example.org/a b",
                  "getCurrentVolumeInfo"}));

    // The about screen's mail: an empty message to the support address.
    native->calls.clear();
    PlatformHelper::Instance()->OpenCleanMailbox();
    EXPECT_EQ(native->calls, std::vector<std::string>{"openCleanMailbox|" + address + "|"});
}

TEST_F(DeviceHelpers, OnAndroidBeforeTheNativeObjectIsObtainedNothingHappens) {
    Start(engine::RuntimePlatform::Android);
    // Start has already obtained the object, so it is dropped again to bring back the state before
    // the helper has it, with the platform still Android.
    AndroidPlatformHelper::ResetPlugin();
    std::int32_t volume = 0;
    UseEveryOperation(*AndroidPlatformHelper::Instance(), volume);
    EXPECT_EQ(volume, -1);
    EXPECT_TRUE(native->calls.empty());
}

TEST_F(DeviceHelpers, ASecondHelperInALaterSceneGoesAndMakesNoSecondAndroidHelper) {
    Start(engine::RuntimePlatform::LinuxPlayer);
    PlatformHelper* first = PlatformHelper::Instance();
    engine::SceneManager::RegisterScene("Later", [](engine::Scene& scene) {
        PlatformHelper::AddTo(scene.CreateRoot("SecondPlatformHelper"));
    });
    ASSERT_TRUE(driver->LoadScene("Later"));
    // Gives the second helper frames in which to find the first one and remove itself.
    driver->Step(3);
    EXPECT_EQ(PlatformHelper::Instance(), first);
    EXPECT_EQ(engine::FindObjectsOfType<PlatformHelper>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<AndroidPlatformHelper>().size(), 1u);
    // The whole object has to go, not just the component on it.
    EXPECT_EQ(engine::FindObjectByName("SecondPlatformHelper"), nullptr);
}

TEST_F(DeviceHelpers, TheMailFileIsNamedAfterTheGameLanguage) {
    Start(engine::RuntimePlatform::LinuxPlayer);
    // No language manager runs here: the country code is English's.
    EXPECT_EQ(PlatformHelper::Instance()->GetMailFileName(), "mail_lang/en_strings_mail.xml");
}

}  // namespace
}  // namespace Kestrova
