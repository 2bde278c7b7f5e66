/*
 * Holds the demo scene's texts in a fixed table, one row per language, and finds a row by game
 * code or by system language. Both searches go from the top, take the first match and return the
 * first row, English, when nothing matches, so a caller gets a usable language for any input. They
 * return references into the table, which lasts as long as the program.
 */
#include "engine/testing/DemoLanguages.h"

namespace engine::testing {

namespace {

using TL = TextLanguage;
using SL = SystemLanguage;

// Rows are filled by position, so two texts swapped within a row still compile and simply show up
// under the wrong label. The row's index is also the index of its chip in DemoController, and
// English must stay first as the fallback. Too many rows for DEMO_LANGUAGE_COUNT do not compile,
// but too few leave blank entries at the end. Korean, Japanese and Simplified Chinese carry a text
// hint of their own; the other eleven use the default.
const std::array<DemoLanguage, DEMO_LANGUAGE_COUNT> LANGUAGES{{
    {"en", "EN", "English", TL::Default, SL::English,
     "Who painted this portrait? Tap a name to answer.", "Tap me", "Disabled", "Open panel",
     "Close", "Taps", "Fade list", "This panel covers the buttons below it."},
    {"pl", "PL", "Polski", TL::Default, SL::Polish,
     "Kto namalował ten portret? Dotknij imienia, żeby odpowiedzieć.", "Dotknij", "Wyłączony",
     "Otwórz panel", "Zamknij", "Dotknięcia", "Przygaś listę",
     "Ten panel zasłania przyciski pod nim."},
    {"de", "DE", "Deutsch", TL::Default, SL::German,
     "Wer hat dieses Porträt gemalt? Tippe auf einen Namen.", "Tipp mich", "Deaktiviert",
     "Panel öffnen", "Schließen", "Tipps", "Liste abblenden",
     "Dieses Panel verdeckt die Schaltflächen darunter."},
    {"fr", "FR", "Français", TL::Default, SL::French,
     "Qui a peint ce portrait ? Touchez un nom pour répondre.", "Touchez-moi", "Désactivé",
     "Ouvrir le panneau", "Fermer", "Touches", "Estomper la liste",
     "Ce panneau couvre les boutons en dessous."},
    {"it", "IT", "Italiano", TL::Default, SL::Italian,
     "Chi ha dipinto questo ritratto? Tocca un nome per rispondere.", "Toccami", "Disattivato",
     "Apri pannello", "Chiudi", "Tocchi", "Sbiadisci elenco",
     "Questo pannello copre i pulsanti sottostanti."},
    {"es", "ES", "Español", TL::Default, SL::Spanish,
     "¿Quién pintó este retrato? Toca un nombre para responder.", "Tócame", "Desactivado",
     "Abrir panel", "Cerrar", "Toques", "Atenuar lista", "Este panel cubre los botones de debajo."},
    {"pt", "PT", "Português", TL::Default, SL::Portuguese,
     "Quem pintou este retrato? Toque num nome para responder.", "Toque aqui", "Desativado",
     "Abrir painel", "Fechar", "Toques", "Esmaecer lista",
     "Este painel cobre os botões por baixo."},
    {"ru", "RU", "Русский", TL::Default, SL::Russian,
     "Кто написал этот портрет? Коснитесь имени, чтобы ответить.", "Нажми меня", "Отключено",
     "Открыть панель", "Закрыть", "Нажатия", "Приглушить список",
     "Эта панель закрывает кнопки под ней."},
    {"ko", "KO", "한국어", TL::Korean, SL::Korean,
     "누가 이 초상화를 그렸을까요? 이름을 눌러 답하세요.", "눌러 보세요", "사용 안 함", "패널 열기",
     "닫기", "누른 횟수", "목록 흐리게", "이 패널은 아래의 버튼을 가립니다."},
    {"jp", "JA", "日本語", TL::Japanese, SL::Japanese,
     "この肖像画を描いたのは誰？名前をタップして答えてください。", "タップして", "無効",
     "パネルを開く", "閉じる", "タップ数", "リストを薄く", "このパネルは下のボタンを覆います。"},
    {"nl", "NL", "Nederlands", TL::Default, SL::Dutch,
     "Wie heeft dit portret geschilderd? Tik op een naam om te antwoorden.", "Tik op mij",
     "Uitgeschakeld", "Paneel openen", "Sluiten", "Tikken", "Lijst dimmen",
     "Dit paneel bedekt de knoppen eronder."},
    {"sv", "SV", "Svenska", TL::Default, SL::Swedish,
     "Vem målade det här porträttet? Tryck på ett namn för att svara.", "Tryck på mig",
     "Inaktiverad", "Öppna panel", "Stäng", "Tryck", "Tona ned listan",
     "Den här panelen täcker knapparna under den."},
    {"tr", "TR", "Türkçe", TL::Default, SL::Turkish,
     "Bu portreyi kim çizdi? Yanıtlamak için bir isme dokunun.", "Bana dokun", "Devre dışı",
     "Paneli aç", "Kapat", "Dokunuşlar", "Listeyi soldur", "Bu panel altındaki düğmeleri örter."},
    {"zh-rCN", "ZH", "简体中文", TL::ChineseSimplified, SL::ChineseSimplified,
     "这幅肖像是谁画的？点击一个名字来回答。", "点我", "已停用", "打开面板", "关闭", "点击次数",
     "淡化列表", "此面板遮住了下面的按钮。"},
}};

}  // namespace

// Returned by reference on purpose: DemoController keeps pointers to the rows and compares their
// addresses, which a copy would break.
const std::array<DemoLanguage, DEMO_LANGUAGE_COUNT>& DemoLanguages() {
    return LANGUAGES;
}

const DemoLanguage& DemoLanguageForCode(std::string_view code) {
    for (const DemoLanguage& language : LANGUAGES) {
        // The match is exact, including case. Japanese is found as "jp"; "ja" or "JP" would give
        // English.
        if (language.code == code) {
            return language;
        }
    }
    return LANGUAGES.front();
}

const DemoLanguage& DemoLanguageForSystem(SystemLanguage system) {
    // The table has no row for plain Chinese, so without this step such a system would end up with
    // English.
    if (system == SystemLanguage::Chinese) {
        system = SystemLanguage::ChineseSimplified;
    }
    for (const DemoLanguage& language : LANGUAGES) {
        if (language.system == system) {
            return language;
        }
    }
    // A system language that has no row of its own gets English.
    return LANGUAGES.front();
}

}  // namespace engine::testing
