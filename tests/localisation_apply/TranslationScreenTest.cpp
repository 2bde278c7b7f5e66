// A small screen through the headless driver: its TranslationApplyScript relabels it whenever a
// LanguageChanger steps the language, and in every language each label shows its whole text or
// a clean "..." ending, inside its own rectangle. Pictures of three languages are written to
// artefacts/translation/ of the build folder for a look by eye.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameLanguages.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/TextLayoutEngine.h"
#include "engine/testing/DemoWidgets.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTextEngine.h"
#include "localisation/LanguageChanger.h"
#include "localisation/LanguageKeyConstants.h"
#include "localisation/LanguageManager.h"
#include "localisation/TranslationApplyScript.h"

using namespace engine::testing::demo;
using engine::GameObject;
using engine::Vector2;
using Kestrova::GameLanguages;

namespace {

constexpr std::string_view SCENE = "TranslationTestScene";
// Goes into the one label whose entry is not translated. It must survive every language change,
// and it is long enough that the last check of the test expects it shortened.
constexpr std::string_view PERSON_NAME = "Wolfgang Amadeus Mozart";
constexpr Vector2 TOP_CENTER{0.5f, 0.f};
constexpr float LABEL_PADDING_PX = 10.f;

// One row describes one label: BuildScene turns it into a frame, a Text and a KeyText entry, and
// the checks read the same row back. The name is also part of the path by which Label() finds the
// object. Rows are used by index too: 1 to 3 are the row of buttons and 5 is the person, so a row
// inserted above them shifts those checks.
struct LabelSpec {
    const char* name;
    KeyName key;
    Vector2 size;
    Vector2 position;
    // Bounds in pixels for the best-fit size. A text too long even at minSize is expected to end
    // in "...".
    int minSize;
    int maxSize;
    bool wrap;
    bool sizeIgnore;
    bool dontTranslate;
};

// Three buttons share size group 0; the others fit on their own.
constexpr LabelSpec LABELS[] = {
    {"Title",
     KeyName::SURE_GAME_TERMINATED_QUESTION_KEY,
     {940.f, 230.f},
     {0.f, 160.f},
     52,
     80,
     true,
     true,
     false},
    {"MainMenu",
     KeyName::MAIN_MENU_KEY,
     {300.f, 120.f},
     {-320.f, 480.f},
     20,
     56,
     true,
     false,
     false},
    {"NewGame", KeyName::NEW_GAME_KEY, {300.f, 120.f}, {0.f, 480.f}, 20, 56, true, false, false},
    {"NextLevel", KeyName::NEXT_LEVEL, {300.f, 120.f}, {320.f, 480.f}, 20, 56, true, false, false},
    {"Summary",
     KeyName::CONGRATS_CROWN_SUMMARY_KEY,
     {700.f, 110.f},
     {0.f, 700.f},
     44,
     60,
     false,
     true,
     false},
    {"Person", KeyName::PLAY_KEY, {420.f, 90.f}, {0.f, 880.f}, 44, 52, false, true, true},
};

// Builds the manager, the labelled screen and the changer as three separate roots. The start
// language is pinned to English here because the first check asserts it.
void BuildScene(engine::Scene& scene) {
    GameObject& manager = scene.CreateRoot("LanguageManager");
    LanguageManager& languages = manager.AddComponent<LanguageManager>();
    languages.langFromPrefs = false;
    languages.gameLanguage = GameLanguages::ENGLISH;

    GameObject& root = scene.CreateRoot("Screen");
    root.AddComponent<engine::Canvas>();
    AddShape(FillChild(root, "Background"), INK, 0.f);
    auto& script = root.AddComponent<TranslationApplyScript>();
    for (const LabelSpec& spec : LABELS) {
        GameObject& frame = PlaceChild(root, spec.name, TOP_CENTER, spec.size, spec.position);
        // A frame around the label's rectangle, so a picture shows any text running over it.
        AddShape(frame, CHIP, 8.f);
        AddShape(FillChild(frame, "Edge"), GOLD.WithAlpha(0.8f), 8.f, 3.f);
        // "built" is a marker: it is neither a translation nor ends in "...", so a label the
        // script never reached fails ExpectLabelsFit. The person's label gets its final text at
        // once, since nothing else will write it.
        const std::string built = spec.dontTranslate ? std::string(PERSON_NAME) : "built";
        engine::Text& label = AddLabel(frame, "Label", built, spec.maxSize, BODY,
                                       engine::HorizontalAlign::Center, LABEL_PADDING_PX);
        label.SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
        label.SetWrap(spec.wrap);
        // All labels start with best fit on. The three buttons must have it off once the script
        // has given them their common size, which ExpectLabelsFit checks.
        label.SetBestFit(true);
        label.SetMinSize(spec.minSize);
        label.SetMaxSize(spec.maxSize);
        KeyText entry;
        entry.KeyEnum = spec.key;
        // The entry points at the live component, so the label must stay in the scene as long as
        // the script uses its list.
        entry.Target = &label;
        entry.SizeIgnore = spec.sizeIgnore;
        entry.DontApplyTranslation = spec.dontTranslate;
        script.translationTargets.push_back(entry);
    }
    auto& changer = scene.CreateRoot("LanguageSwitcher").AddComponent<LanguageChanger>();
    changer.objAdressType = ObjAdressType::compName;
    // This string repeats the name of the script's class, so renaming the class means changing it
    // here as well.
    changer.onLangChangeObjects = {"TranslationApplyScript"};
}

class TranslationScreenTest : public testing::Test {
protected:
    void SetUp() override {
        engine::testing::EngineOptions options;
        options.language = "en";
        driver = engine::testing::HeadlessDriver::Start(options);
        ASSERT_NE(driver, nullptr);
        // Without fonts no text can be measured. The skip returns from SetUp before the scene is
        // loaded, and the test body does not run.
        if (!engine::UiTextEngine::Get().HasFonts()) {
            GTEST_SKIP() << "no fonts on this machine";
        }
        engine::SceneManager::RegisterScene(std::string(SCENE), BuildScene);
        ASSERT_TRUE(driver->LoadScene(SCENE));
        // The labels are first read after this frame, just as the test steps once after each
        // language change before it checks.
        driver->Step();
    }
    void TearDown() override { driver.reset(); }

    // Rebuilds the path from BuildScene, for example "Screen/MainMenu/Label", so the scene must be
    // loaded and the object names must match on both sides.
    engine::Text& Label(const LabelSpec& spec) const {
        return *driver->Find(std::string("Screen/") + spec.name + "/Label")
                    ->GetComponent<engine::Text>();
    }
    LanguageChanger& Changer() const {
        return *driver->Find("LanguageSwitcher")->GetComponent<LanguageChanger>();
    }

    // Whole text or a clean ending, whole words, inside the rectangle.
    void ExpectLabelsFit(GameLanguages language) {
        SCOPED_TRACE(std::string(ToString(language)));
        const LanguageManager& manager = *LanguageManager::Instance();
        // The expected texts below come from the manager, so it must already be on the language
        // under test. A failed ASSERT leaves only this function; the caller goes on to the next
        // language.
        ASSERT_EQ(manager.gameLanguage, language);
        for (const LabelSpec& spec : LABELS) {
            SCOPED_TRACE(spec.name);
            engine::Text& label = Label(spec);
            const std::string full =
                spec.dontTranslate
                    ? std::string(PERSON_NAME)
                    : manager.GetLangString(LanguageKeyConstants::GetKeyValue(spec.key));
            ASSERT_FALSE(full.empty());
            const std::string& shown = label.text();
            if (shown != full) {
                ASSERT_TRUE(shown.ends_with("...")) << shown;
                // The ASSERT above guarantees at least three bytes to cut. "Wolfgang Am..." leaves
                // "Wolfgang Am", which must be the start of the full text.
                const std::string kept = shown.substr(0, shown.size() - 3);
                EXPECT_FALSE(kept.empty());
                EXPECT_TRUE(full.starts_with(kept)) << shown;
            }
            const engine::TextLayout& layout = label.GetLayout();
            const Vector2 box = engine::RectTransform::Of(label.gameObject()).size();
            EXPECT_TRUE(layout.fits) << shown << " at " << layout.style.fontSizePx;
            EXPECT_FALSE(layout.brokeWord) << shown;
            EXPECT_LE(layout.widthPx, box.x) << shown;
            EXPECT_LE(layout.heightPx, box.y) << shown;
        }
        // One size for the row of buttons.
        const int rowSize = Label(LABELS[1]).fontSize();
        // Row 1 is compared with itself, so for it only the best-fit flag is really tested; rows 2
        // and 3 must match its size.
        for (int i = 1; i <= 3; ++i) {
            EXPECT_FALSE(Label(LABELS[i]).bestFit());
            EXPECT_EQ(Label(LABELS[i]).fontSize(), rowSize);
        }
    }

    std::unique_ptr<engine::testing::HeadlessDriver> driver;
};

TEST_F(TranslationScreenTest, RelabelsWhenTheChangerStepsAndEveryLanguageFits) {
    ExpectLabelsFit(GameLanguages::ENGLISH);
    EXPECT_EQ(Label(LABELS[1]).text(), "Main Menu");
    const std::filesystem::path pictures =
        std::filesystem::current_path() / "artefacts" / "translation";
    LanguageChanger& changer = Changer();
    // The loop casts the changer's number to GameLanguages, so the two numberings have to agree
    // from the start.
    ASSERT_EQ(changer.currentLanguageNr, static_cast<int>(GameLanguages::ENGLISH));
    // English has been checked already, hence one step fewer than there are languages.
    for (int step = 1; step < Kestrova::GAME_LANGUAGES_COUNT; ++step) {
        changer.ForwardLanguage();
        driver->Step();
        const auto language = static_cast<GameLanguages>(changer.currentLanguageNr);
        if (language == GameLanguages::AUTO) {
            continue;  // the device language: English again
        }
        ExpectLabelsFit(language);
        if (language == GameLanguages::POLISH || language == GameLanguages::RUSSIAN ||
            language == GameLanguages::JAPANESE) {
            // The picture is taken even when a label check has just failed, so the fault can be
            // seen in it.
            const std::string code(LanguageManager::Instance()->currentCountryCode);
            EXPECT_TRUE(driver->Capture(pictures / (code + ".png")));
        }
    }
    // Stricter than ExpectLabelsFit, which would also accept a shortened text: here the button
    // must show the whole string of the language the walk ended on.
    EXPECT_EQ(Label(LABELS[1]).text(), LanguageManager::Instance()->GetLangString("mainMenu"));
    EXPECT_TRUE(Label(LABELS[5]).text().ends_with("..."));  // the name never fits 420 px
}

}  // namespace
