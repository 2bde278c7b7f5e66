/*
 * Tests how TranslationApplyScript puts translations into labels and then settles their font
 * sizes. Each entry ties a key to a label; labels with the same group number end at one size,
 * unless an entry opts out or a rule forces a size in a certain language. The script first
 * remembers the built text and limits of each label, so a failed lookup can fall back and a second
 * run can start from the same values. Most tests create a manager, cut labels to a known fitting
 * size and call ApplyTranslations directly, leaving the automatic run at start switched off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/ui/RectTransform.h"
#include "localisation/TranslationApplyScript.h"
#include "tests/localisation_apply/ApplyFixture.h"

using engine::LogLevel;
using engine::SystemLanguage;
using Kestrova::GameLanguages;

namespace {

// No entry for loading is present, which the test of failed translations relies on. The long
// summary is there to overflow its label.
constexpr std::string_view EN_ENTRIES = R"(<string name="lang_abbr">EN</string>
<string name="play">Play</string>
<string name="settings">Settings</string>
<string name="stats">Statistics</string>
<string name="congratsCrownSummary">Perfect! Every answer was correct!</string>
<string name="empty"></string>)";
constexpr std::string_view PL_ENTRIES = R"(<string name="lang_abbr">PL</string>
<string name="play">Graj</string>
<string name="settings">Ustawienia</string>
<string name="stats">Statystyki</string>
<string name="congratsCrownSummary">Perfekcyjnie! Wszystkie odpowiedzi poprawne!</string>)";
constexpr std::string_view JA_ENTRIES = R"(<string name="lang_abbr">JA</string>
<string name="play">プレイ</string>
<string name="settings">設定</string>
<string name="stats">統計</string>
<string name="congratsCrownSummary">パーフェクト！全問正解！</string>)";

// What ApplyTranslations leaves in a label.
struct LabelState {
    std::string text;
    int fontSize;
    bool bestFit;
    int minSize;
    int maxSize;
    // The generated comparison covers every field, so whole lists of states can be compared at
    // once.
    bool operator==(const LabelState&) const = default;
};

LabelState StateOf(const engine::Text& label) {
    return {label.text(), label.fontSize(), label.bestFit(), label.minSize(), label.maxSize()};
}

class TranslationApplyScriptTest : public ApplyFixture {
protected:
    void SetUp() override {
        ApplyFixture::SetUp();
        // A skip in the base SetUp returns only from that function. Without this check the code
        // below would use a null canvas.
        if (IsSkipped()) {
            return;
        }
        WriteLanguage("en", EN_ENTRIES);
        WriteLanguage("pl", PL_ENTRIES);
        WriteLanguage("ja", JA_ENTRIES);
        screen = &canvas->gameObject().CreateChild("Screen");
    }

    LanguageManager& Manager(GameLanguages language = GameLanguages::ENGLISH) {
        return CreateManager([language](LanguageManager& m) {
            m.langFromPrefs = false;
            m.gameLanguage = language;
        });
    }
    // A script that does not translate by itself when the frame starts it.
    TranslationApplyScript& Script(std::vector<KeyText> targets) {
        auto& script = screen->AddComponent<TranslationApplyScript>();
        script.translateOnStart = false;
        script.translationTargets = std::move(targets);
        return script;
    }
    // Only the enum key is set; the typed Key stays empty unless a test fills it. The entry stores
    // the label's address, so the label has to outlive it.
    static KeyText Entry(KeyName key, engine::Text& label, int group = 0) {
        KeyText entry;
        entry.KeyEnum = key;
        entry.Target = &label;
        entry.SizeGroup = group;
        return entry;
    }

    engine::GameObject* screen = nullptr;
};

TEST_F(TranslationApplyScriptTest, SizeGroupsShareTheSmallestFittingSizeLessOne) {
    Manager();
    // Sizes at which the translations fit; each group ends one below its smallest.
    engine::Text& settings = MakeFittedLabel("Settings", "Settings", 40);
    // Each label is cut for the very text its key will bring, so its fitting size is known
    // beforehand.
    engine::Text& stats = MakeFittedLabel("Stats", "Statistics", 31);
    engine::Text& play = MakeFittedLabel("Play", "Play", 45);
    engine::Text& alone = MakeFittedLabel("Alone", "Settings", 24);
    TranslationApplyScript& script =
        Script({Entry(KeyName::SETTINGS_KEY, settings, 0), Entry(KeyName::STATS_KEY, stats, 0),
                Entry(KeyName::PLAY_KEY, play, 7), Entry(KeyName::SETTINGS_KEY, alone, 3)});
    script.ApplyTranslations();

    // Group 0 takes the smaller of 40 and 31, less one, so both labels get 30. Groups 7 and 3 have
    // one label each and give 45 - 1 = 44 and 24 - 1 = 23. Group numbers need not follow one
    // another.
    const struct {
        engine::Text* label;
        int fontSize;
    } expected[] = {{&settings, 30}, {&stats, 30}, {&play, 44}, {&alone, 23}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.label->gameObject().name());
        EXPECT_EQ(e.label->fontSize(), e.fontSize);
        EXPECT_FALSE(e.label->bestFit());
    }
    EXPECT_EQ(settings.text(), "Settings");
    EXPECT_EQ(stats.text(), "Statistics");
    EXPECT_EQ(script.translationTargets[0].maxSize, 60);  // the largest maximum the label had
}

TEST_F(TranslationApplyScriptTest, SizeIgnoreLabelIsShortenedKeepsBestFitAndJoinsNoGroup) {
    Manager();
    engine::Text& settings = MakeFittedLabel("Settings", "Settings", 40);
    engine::Text& title = MakeLabel("Title", "", 300.f, 200.f, 30, 40);
    // A size of 12 lies outside the range 30 to 40, so any write to the font size would show.
    title.SetFontSize(12);
    KeyText titleEntry = Entry(KeyName::CONGRATS_CROWN_SUMMARY_KEY, title, 0);
    // The title carries the same group number as the first label, so only this flag keeps it out
    // of the measurement.
    titleEntry.SizeIgnore = true;
    TranslationApplyScript& script =
        Script({Entry(KeyName::SETTINGS_KEY, settings, 0), titleEntry});
    script.ApplyTranslations();

    const std::string full = "Perfect! Every answer was correct!";
    EXPECT_TRUE(title.bestFit());
    EXPECT_EQ(title.fontSize(), 12);
    EXPECT_EQ(title.minSize(), 30);
    EXPECT_EQ(title.maxSize(), 40);
    ASSERT_TRUE(title.text().ends_with("..."));
    // The last three characters are the dots; what stands before them must be an unbroken
    // beginning of the full text.
    EXPECT_TRUE(full.starts_with(title.text().substr(0, title.text().size() - 3)));
    EXPECT_TRUE(FitsAt(title, 30));
    // The entry keeps the whole translation although the label shows a shortened one.
    EXPECT_EQ(script.translationTargets[1].fullText, full);
    EXPECT_EQ(settings.fontSize(), 39);  // the group did not see the title
}

TEST_F(TranslationApplyScriptTest, ForcedSizeAppliesOnlyInItsLanguage) {
    const struct {
        GameLanguages language;
        bool forced;
    } cases[] = {
        {GameLanguages::JAPANESE, true},
        {GameLanguages::POLISH, false},
        {GameLanguages::ENGLISH, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.language)));
        LanguageManager& manager = Manager(c.language);
        engine::Text& label = MakeLabel("Forced", "", 320.f, 120.f, 30, 40);
        label.SetFontSize(33);
        KeyText entry = Entry(KeyName::CONGRATS_CROWN_SUMMARY_KEY, label);
        entry.SizeIgnore = true;
        // The Korean rule comes first on purpose: a rule must be picked by its language, not by
        // its place in the list.
        entry.specialRules = {{SystemLanguage::Korean, true, 18},
                              {SystemLanguage::Japanese, true, 20}};
        TranslationApplyScript& script = Script({entry});
        script.ApplyTranslations();

        const std::string full = manager.GetLangString("congratsCrownSummary");
        if (c.forced) {
            EXPECT_EQ(label.fontSize(), 20);
            EXPECT_FALSE(label.bestFit());
            EXPECT_EQ(label.text(), full);  // never shortened
        } else {
            // No rule applies in this language, so the label is treated as an ordinary SizeIgnore
            // label: shortened, with size 33 and best fit kept.
            EXPECT_EQ(label.fontSize(), 33);
            EXPECT_TRUE(label.bestFit());
            EXPECT_TRUE(FitsAt(label, 30));
            EXPECT_NE(label.text(), full);  // too long for 320 px at 30
        }
        engine::Destroy(manager.gameObject());
        // This destroys the whole screen object along with its script, so the pointer has to be
        // given a new screen before the next case.
        engine::Destroy(screen->GetComponent<TranslationApplyScript>()->gameObject());
        runtime.Step(0.f);
        screen = &canvas->gameObject().CreateChild("Screen");
    }
}

TEST_F(TranslationApplyScriptTest, AForcedLabelInAMeasuredGroupTakesTheGroupSize) {
    Manager(GameLanguages::JAPANESE);
    engine::Text& measured = MakeFittedLabel("Measured", "設定", 36);
    engine::Text& forced = MakeFittedLabel("Forced", "統計", 50);
    KeyText forcedEntry = Entry(KeyName::STATS_KEY, forced, 0);
    // The forced text would fit at 50 and its rule asks for 20, yet it shares group 0 with a label
    // that fits at 36. The group result, 36 - 1 = 35, is applied after the rule and replaces it.
    // Group 4 has nothing to measure, so the forced 20 stands there.
    forcedEntry.specialRules = {{SystemLanguage::Japanese, true, 20}};
    KeyText onlyForced = Entry(KeyName::PLAY_KEY, MakeFittedLabel("OnlyForced", "プレイ", 50), 4);
    onlyForced.specialRules = forcedEntry.specialRules;
    Script({Entry(KeyName::SETTINGS_KEY, measured, 0), forcedEntry, onlyForced})
        .ApplyTranslations();

    EXPECT_EQ(measured.fontSize(), 35);
    EXPECT_EQ(forced.fontSize(), 35);
    EXPECT_EQ(onlyForced.Target->fontSize(), 20);  // its group has no measured label
    EXPECT_FALSE(onlyForced.Target->bestFit());
}

TEST_F(TranslationApplyScriptTest, ApplyingAgainLeavesWhatOneApplicationLeft) {
    Manager(GameLanguages::POLISH);
    engine::Text& settings = MakeFittedLabel("Settings", "Ustawienia", 40);
    engine::Text& stats = MakeFittedLabel("Stats", "Statystyki", 31);
    engine::Text& title = MakeLabel("Title", "", 300.f, 200.f, 30, 40);
    engine::Text& name = MakeLabel("Name", "Wolfgang Amadeus Mozart", 250.f, 200.f, 30, 40);
    KeyText titleEntry = Entry(KeyName::CONGRATS_CROWN_SUMMARY_KEY, title, 1);
    KeyText nameEntry = Entry(KeyName::PLAY_KEY, name, 1);
    // This label keeps its own text, as a name typed by a player would, but is still shortened and
    // sized with its group.
    nameEntry.DontApplyTranslation = true;
    TranslationApplyScript& script =
        Script({Entry(KeyName::SETTINGS_KEY, settings), Entry(KeyName::STATS_KEY, stats),
                titleEntry, nameEntry});
    const std::vector<engine::Text*> labels = {&settings, &stats, &title, &name};
    // Each call takes fresh copies, so an earlier snapshot is not changed by later applications.
    const auto states = [&] {
        std::vector<LabelState> s;
        for (const engine::Text* label : labels) {
            s.push_back(StateOf(*label));
        }
        return s;
    };

    // This call comes first so that the script knows the current text of untranslated labels
    // before it shortens them.
    script.UpdateNoTranslationsFields();
    script.ApplyTranslations();
    const std::vector<LabelState> once = states();
    EXPECT_TRUE(name.text().ends_with("..."));
    // Two kinds of drift would show here. Measuring from an already reduced size would lower group
    // 0 from 30 to 29 and further with each run, and taking the shortened name for the full one
    // would lose its end for good.
    for (int again = 0; again < 3; ++again) {
        // What a controller does each time its screen becomes active.
        script.UpdateNoTranslationsFields();
        script.ApplyTranslations();
        // The first application happened before the loop, so the pass with again = 0 is the
        // second.
        EXPECT_EQ(states(), once) << "application " << again + 2;
    }
    EXPECT_EQ(script.translationTargets[3].fullText, "Wolfgang Amadeus Mozart");
}

TEST_F(TranslationApplyScriptTest, FailedTranslationsShowTheBuiltText) {
    Manager();
    // Three ways to fail: the key is in no file, the translation is empty, or the typed constant
    // does not exist. In the last row PLAY_KEY alone would have worked, so the typed name takes
    // priority over the enum.
    const struct {
        const char* name;
        std::string key;  // constant name typed into the entry
        KeyName keyEnum;
    } cases[] = {
        {"KeyAbsentFromFiles", "", KeyName::LOADING_KEY},
        {"EmptyTranslation", "", KeyName::GAME_NAME_KEY},
        {"NoSuchConstant", "NO_SUCH_KEY", KeyName::PLAY_KEY},
    };
    // The English files are written again with an empty game_name, and ReInit makes the living
    // manager read them.
    WriteLanguage("en", std::string(EN_ENTRIES) + R"(<string name="game_name"></string>)");
    LanguageManager::Instance()->ReInit();
    std::vector<KeyText> entries;
    std::vector<engine::Text*> labels;
    for (const auto& c : cases) {
        // A width of 900 leaves room for the text, so shortening cannot hide which text was
        // chosen.
        engine::Text& label = MakeLabel(c.name, std::string("built ") + c.name, 900.f);
        KeyText entry = Entry(c.keyEnum, label, 0);
        entry.Key = c.key;
        entry.SizeIgnore = true;
        entries.push_back(entry);
        labels.push_back(&label);
    }
    TranslationApplyScript& script = Script(entries);
    runtime.Step(0.f);  // Start captures the built texts
    // With the labels changed after the capture, the expected text can only come from what the
    // script remembered at Start.
    for (engine::Text* label : labels) {
        label->SetText("changed later");
    }
    log.Clear();
    script.ApplyTranslations();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(labels[i]->text(), std::string("built ") + cases[i].name);
    }
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "TranslateText method failed for key: loading"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "NO_SUCH_KEY"));
}

TEST_F(TranslationApplyScriptTest, WithoutAManagerNothingChanges) {
    engine::Text& label = MakeFittedLabel("Settings", "built", 40);
    TranslationApplyScript& script = Script({Entry(KeyName::SETTINGS_KEY, label)});
    const LabelState before = StateOf(label);
    script.ApplyTranslations();
    EXPECT_EQ(StateOf(label), before);
    // The script still prepares itself and remembers the built text, so a later call with a
    // manager has its defaults.
    EXPECT_TRUE(script.inited());
    EXPECT_EQ(script.translationTargets[0].defaultText, "built");
}

TEST_F(TranslationApplyScriptTest, TranslatesWhenTheScreenFirstRunsUnlessSwitchedOff) {
    Manager();
    for (const bool onStart : {true, false}) {
        SCOPED_TRACE(onStart ? "on start" : "not on start");
        engine::Text& label = MakeLabel("Play", "built", 900.f);
        TranslationApplyScript& script = Script({Entry(KeyName::PLAY_KEY, label)});
        // The switch is set after the component is added but before the frame that runs Start,
        // which is when it is read.
        script.translateOnStart = onStart;
        EXPECT_FALSE(script.inited());
        runtime.Step(0.f);
        EXPECT_TRUE(script.inited());
        EXPECT_EQ(label.text(), onStart ? "Play" : "built");
        // The default must be captured before the translation is written, or it would hold "Play"
        // in the first case.
        EXPECT_EQ(script.translationTargets[0].defaultText, "built");
        // Only the component is removed; the screen stays for the second case.
        engine::Destroy(script);
        runtime.Step(0.f);
    }
}

TEST_F(TranslationApplyScriptTest, LanguageChangeMessageSelectsTheNamedLanguage) {
    LanguageManager& manager = Manager();
    engine::Text& label = MakeLabel("Play", "built", 900.f);
    TranslationApplyScript& script = Script({Entry(KeyName::PLAY_KEY, label)});
    script.ApplyTranslations();
    // Names match without regard to case. An unknown or empty name keeps the language in force, so
    // those rows depend on the switch to Polish before them and the order matters.
    const struct {
        const char* name;
        GameLanguages language;  // in force afterwards
        const char* text;
    } cases[] = {
        {"polish", GameLanguages::POLISH, "Graj"},
        {"NO_SUCH_LANGUAGE", GameLanguages::POLISH, "Graj"},
        {"", GameLanguages::POLISH, "Graj"},
        {"Japanese", GameLanguages::JAPANESE, "プレイ"},
        {"ENGLISH", GameLanguages::ENGLISH, "Play"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        screen->SendMessage(TranslationApplyScript::ON_LANGUAGE_CHANGE_MESSAGE, c.name);
        EXPECT_EQ(manager.gameLanguage, c.language);
        EXPECT_EQ(label.text(), c.text);
    }
    // With the switch off the message still changes the manager's language and reloads its files;
    // only the labels are left alone.
    script.translateOnLangChange = false;
    screen->SendMessage(TranslationApplyScript::ON_LANGUAGE_CHANGE_MESSAGE, "POLISH");
    EXPECT_EQ(manager.gameLanguage, GameLanguages::POLISH);
    EXPECT_EQ(manager.GetLangString("play"), "Graj");
    EXPECT_EQ(label.text(), "Play");  // reloaded, not relabelled
}

}  // namespace
