/*
 * Tests how translated texts reach the labels of the user interface and which warnings are logged
 * when they can't. The set-up writes a small English language file, creates the manager and then a
 * label with a known text, so that a label left alone can be told from one that was filled. The
 * last test needs no translation: it looks up the label of a button by the name of the button's
 * object.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageTranslator.h"
#include "tests/localisation/LanguageManagerFixture.h"

using engine::LogLevel;

namespace {

class LanguageLabelTest : public LanguageManagerFixture {
protected:
    void SetUp() override {
        // The base set-up has to run first, as it creates the empty assets folder that the
        // language file is written to.
        LanguageManagerFixture::SetUp();
        WriteLanguage("en", R"(<string name="lang_abbr">EN</string>
<string name="play">Play</string>
<string name="empty"></string>)");
        manager = &CreateManager();
        label = &engine::GameObject::Create("Label").AddComponent<engine::Text>();
        label->SetText("built");
        // Drops whatever the set-up itself logged, so that the tests can count warnings from zero.
        log.Clear();
    }

    // Plain pointers that own nothing. They are set anew for each test.
    LanguageManager* manager = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(LanguageLabelTest, TranslateTextFillsTheLabelOnlyWithANonEmptyText) {
    const struct {
        std::string_view key;
        bool withLabel;
        bool translated;
        std::string_view text;  // the label's text afterwards
        int warnings;           // a missing key warns in the lookup and in TranslateText
    } cases[] = {
        {"play", true, true, "Play", 0},
        {"empty", true, false, "built", 1},
        {"absent", true, false, "built", 2},
        {"play", false, false, "built", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.withLabel ? "" : " without label"));
        // Puts the known text back, because the first row leaves "Play" in the label and the
        // failing rows expect to find it untouched.
        label->SetText("built");
        EXPECT_EQ(manager->TranslateText(c.withLabel ? label : nullptr, c.key), c.translated);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings);
        if (!c.translated) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning,
                                     "LanguageManager TranslateText method failed "
                                     "for key: " +
                                         std::string(c.key)));
        }
        log.Clear();
    }
}

TEST_F(LanguageLabelTest, TranslateTextWithDefaultFallsBackToTheDefault) {
    EXPECT_TRUE(manager->TranslateTextWithDefault(label, "play", "x"));
    EXPECT_EQ(label->text(), "Play");
    // A missing key still counts as success here, since the default fills the label. The lookup's
    // warning is the only sign of it.
    EXPECT_TRUE(manager->TranslateTextWithDefault(label, "absent", "Default"));
    EXPECT_EQ(label->text(), "Default");
    EXPECT_EQ(
        log.Count(LogLevel::Warning, "GetLangStringWithDefault method failed for key: absent"), 1);
    EXPECT_FALSE(manager->TranslateTextWithDefault(nullptr, "play", "x"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "LanguageManager TranslateTextWithDefault method failed for key: play. "));
}

TEST_F(LanguageLabelTest, FindBtnTextOnSceneReturnsTheButtonsFirstLabel) {
    engine::GameObject& playButton = engine::GameObject::Create("PlayButton");
    playButton.AddComponent<engine::Button>();
    engine::Text& caption = playButton.CreateChild("Caption").AddComponent<engine::Text>();
    // A second label under the same button shows that the one created first is returned.
    playButton.CreateChild("Second").AddComponent<engine::Text>();
    engine::GameObject::Create("BareButton").AddComponent<engine::Button>();

    EXPECT_EQ(LanguageTranslator::FindBtnTextOnScene("PlayButton"), &caption);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    // The object Label exists but carries no Button, and it gets the same warning as a name that
    // isn't on the scene at all. BareButton is found as a button but has no text.
    const struct {
        std::string_view name;
        std::string_view warning;
    } failures[] = {
        {"Label", "LanguageTranslator Can't find Label button on the scene"},
        {"Nowhere", "LanguageTranslator Can't find Nowhere button on the scene"},
        {"BareButton", "LanguageTranslator Can't find text component in the BareButton button"},
    };
    for (const auto& f : failures) {
        EXPECT_EQ(LanguageTranslator::FindBtnTextOnScene(f.name), nullptr) << f.name;
        // The log isn't cleared between rows. Each warning contains the row's own name, so an
        // earlier one can't satisfy a later check.
        EXPECT_TRUE(log.Contains(LogLevel::Warning, f.warning)) << f.name;
    }
}

}  // namespace
