# The game's addresses and identifiers as settings of the build: a release sets its own with
# -DNAME=VALUE (or in a preset); the defaults are the development values. They reach the code
# through one generated header, menus/StoreLinksSettings.h, read by menus/StoreLinks.h.

set(KESTROVA_STORE_DEVELOPER_PAGE_URL "https://play.google.com/store/apps/dev?id=bramwit.games"
    CACHE STRING "The maker's developer page in the app store (the main menu's store button)")
set(KESTROVA_GAME_STORE_PAGE_URL
    "https://play.google.com/store/apps/details?id=games.bramwit.kestrova"
    CACHE STRING "This game's page in the app store (the rating prompts)")
set(KESTROVA_MORE_GAMES_STORE_URLS
    "https://play.google.com/store/apps/details?id=games.bramwit.millboard"
    "https://play.google.com/store/apps/details?id=games.bramwit.chessclock"
    "https://play.google.com/store/apps/details?id=games.bramwit.checkers"
    "https://play.google.com/store/apps/details?id=games.bramwit.wordquiz"
    "https://play.google.com/store/apps/details?id=games.bramwit.flagsquiz"
    "https://play.google.com/store/apps/details?id=games.bramwit.capitalsquiz"
    "https://play.google.com/store/apps/details?id=games.bramwit.sudoku"
    "https://play.google.com/store/apps/details?id=games.bramwit.solitaire"
    "https://play.google.com/store/apps/details?id=games.bramwit.memorypairs"
    "https://play.google.com/store/apps/details?id=games.bramwit.reversi"
    "https://play.google.com/store/apps/details?id=games.bramwit.wordsearch"
    CACHE STRING "The store pages of the maker's other games, in the more-games list's order (11, ;-separated)")
set(KESTROVA_MAKER_PRIVACY_POLICY_URL "https://bramwit.example/privacy"
    CACHE STRING "The maker's privacy policy (the privacy screen)")
set(KESTROVA_AD_NETWORK_PRIVACY_POLICY_URL "https://policies.google.com/technologies/ads"
    CACHE STRING "The advertising network's page on how it uses data")
set(KESTROVA_AD_NETWORK_OVERVIEW_URL "https://policies.google.com/technologies/partner-sites"
    CACHE STRING "The advertising network's page on data from partner sites and apps")
set(KESTROVA_AD_NETWORK_OPT_OUT_URL "https://adssettings.google.com"
    CACHE STRING "The advertising network's advert settings (opt-out)")
set(KESTROVA_SUPPORT_MAIL_ADDRESS "support@bramwit.example"
    CACHE STRING "Where players write to the maker (the about screen's mail button)")
set(KESTROVA_LOGO_SOURCE_PAGE_URL "https://bramwit.example/kestrova/logo"
    CACHE STRING "The page of the game logo's source; empty leaves the about screen's button out")
set(KESTROVA_CHALLENGE_PAGE_URL "https://kestrova.app/play"
    CACHE STRING "The page a challenge link opens (the desktop's links; the web build uses its own page)")
set(KESTROVA_LEADERBOARD_IDS
    "kestrova.board.all_points" "kestrova.board.correct_answers"
    "kestrova.board.clear_victories" "kestrova.board.highscore"
    CACHE STRING "The games service's leaderboards: all points, correct answers, clear victories, highscore (4, ;-separated)")
set(KESTROVA_ANDROID_ADVERT_IDS
    "bramwit-kestrova-android~app" "bramwit-kestrova-android/banner"
    "bramwit-kestrova-android/interstitial" "bramwit-kestrova-android/rewarded"
    "bramwit-kestrova-android/rewarded-interstitial"
    CACHE STRING "Android advert identifiers: application, banner, interstitial, rewarded, rewarded interstitial (5, ;-separated)")
set(KESTROVA_IOS_ADVERT_IDS
    "bramwit-kestrova-ios~app" "bramwit-kestrova-ios/banner" "bramwit-kestrova-ios/interstitial"
    "bramwit-kestrova-ios/rewarded" "bramwit-kestrova-ios/rewarded-interstitial"
    CACHE STRING "iOS advert identifiers: application, banner, interstitial, rewarded, rewarded interstitial (5, ;-separated)")

# A value becomes a C++ string literal; what could end the literal or hide a line is refused,
# so no setting can put code into the build.
function(kestrova_setting_literal out value name)
    if(value MATCHES "[\"\\\\\n\r\t]")
        message(FATAL_ERROR "${name}: '${value}' holds a quote, backslash or control character")
    endif()
    set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()

function(kestrova_setting_list out name count)
    list(LENGTH ${name} length)
    if(NOT length EQUAL count)
        message(FATAL_ERROR "${name} needs ${count} values separated by ';', not ${length}")
    endif()
    set(literals "")
    foreach(value IN LISTS ${name})
        if(value STREQUAL "")
            message(FATAL_ERROR "${name}: an empty value")
        endif()
        kestrova_setting_literal(literal "${value}" ${name})
        list(APPEND literals "${literal}")
    endforeach()
    list(JOIN literals ", " joined)
    set(${out} "${joined}" PARENT_SCOPE)
endfunction()

foreach(name STORE_DEVELOPER_PAGE_URL GAME_STORE_PAGE_URL MAKER_PRIVACY_POLICY_URL
        AD_NETWORK_PRIVACY_POLICY_URL AD_NETWORK_OVERVIEW_URL AD_NETWORK_OPT_OUT_URL
        SUPPORT_MAIL_ADDRESS LOGO_SOURCE_PAGE_URL CHALLENGE_PAGE_URL)
    kestrova_setting_literal(KESTROVA_${name}_LITERAL "${KESTROVA_${name}}" KESTROVA_${name})
endforeach()
kestrova_setting_list(KESTROVA_MORE_GAMES_STORE_URLS_LITERALS KESTROVA_MORE_GAMES_STORE_URLS 11)
kestrova_setting_list(KESTROVA_LEADERBOARD_IDS_LITERALS KESTROVA_LEADERBOARD_IDS 4)
kestrova_setting_list(KESTROVA_ANDROID_ADVERT_IDS_LITERALS KESTROVA_ANDROID_ADVERT_IDS 5)
kestrova_setting_list(KESTROVA_IOS_ADVERT_IDS_LITERALS KESTROVA_IOS_ADVERT_IDS 5)

set(KESTROVA_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
configure_file("${CMAKE_SOURCE_DIR}/menus/StoreLinksSettings.h.in"
    "${KESTROVA_GENERATED_DIR}/menus/StoreLinksSettings.h" @ONLY)
include_directories("${KESTROVA_GENERATED_DIR}")
