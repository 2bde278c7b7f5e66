// Relabelling a screen of a dozen labels: the work a screen does each time it becomes active,
// and a language change (reload of the files, then relabelling).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageManager.h"
#include "localisation/TranslationApplyScript.h"

namespace {

// Times two paths through the translation script: filling in the texts again in the current
// language, and changing the language. Each benchmark builds one Screen before its timed loop, so
// engine start-up, the language manager and the creation of the labels stay out of the figures.
// Screen gives every key in KEYS a label of its own and hands the pairs to the script, whose
// methods the loops then call directly.
constexpr KeyName KEYS[] = {
    KeyName::PLAY_KEY,      KeyName::SETTINGS_KEY,
    KeyName::STATS_KEY,     KeyName::MAIN_MENU_KEY,
    KeyName::NEW_GAME_KEY,  KeyName::NEXT_LEVEL,
    KeyName::PLAY_LEVELS,   KeyName::SURE_GAME_TERMINATED_QUESTION_KEY,
    KeyName::GAME_OVER_KEY, KeyName::CONGRATS_CROWN_SUMMARY_KEY,
    KeyName::ALL_GAMES_KEY, KeyName::BEST_POINTS_KEY,
};

// A runtime with the shipped language files and one screen; the log is kept quiet.
class Screen {
public:
    // The members are initialised before this body runs, so runtime already exists when the first
    // object is created.
    Screen() {
        engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
        engine::GameObject& managerObject = engine::GameObject::Create("LanguageManager");
        // Inactive while the component is added, so that langFromPrefs and gameLanguage are set
        // before the object becomes active.
        managerObject.SetActive(false);
        LanguageManager& manager = managerObject.AddComponent<LanguageManager>();
        manager.langFromPrefs = false;
        manager.gameLanguage = Kestrova::GameLanguages::ENGLISH;
        managerObject.SetActive(true);

        engine::GameObject& root = engine::GameObject::Create("Screen");
        root.AddComponent<engine::Canvas>();
        script = &root.AddComponent<TranslationApplyScript>();
        script->translateOnStart = false;
        int index = 0;
        for (const KeyName key : KEYS) {
            engine::GameObject& object = root.CreateChild("Label" + std::to_string(index));
            engine::RectTransform::Of(object).SetSize({index < 6 ? 300.f : 900.f, 120.f});
            engine::Text& label = object.AddComponent<engine::Text>();
            label.SetBestFit(true);
            label.SetMinSize(24);
            label.SetMaxSize(60);
            KeyText entry;
            entry.KeyEnum = key;
            entry.Target = &label;
            // Three labels in a row share a group: index 7 gives group 2. Labels 9 to 11, which
            // make up group 3, also set SizeIgnore.
            entry.SizeGroup = index / 3;
            entry.SizeIgnore = index >= 9;
            script->translationTargets.push_back(entry);
            ++index;
        }
        runtime.Step(0.f);
    }
    ~Screen() { engine::Debug::ResetSink(); }

    engine::Runtime runtime;
    TranslationApplyScript* script = nullptr;
};

void BM_ApplyTranslations(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) {
        screen.script->UpdateNoTranslationsFields();
        screen.script->ApplyTranslations();
    }
}
BENCHMARK(BM_ApplyTranslations)->Unit(benchmark::kMicrosecond);

void BM_LanguageChange(benchmark::State& state) {
    Screen screen;
    const std::string languages[] = {"POLISH", "RUSSIAN", "JAPANESE", "GERMAN"};
    std::size_t next = 0;
    for (auto _ : state) {
        screen.script->OnLanguageChange(languages[next]);
        // Wraps after the last entry, (3 + 1) % 4 = 0, so no iteration asks for the language the
        // one before it set; the first, POLISH, follows the English start.
        next = (next + 1) % std::size(languages);
    }
}
BENCHMARK(BM_LanguageChange)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
