/*
 * Checks the table of language key constants against a second, independent statement of what each
 * key should be. The expected key comes from a naming rule, from a pattern for the more-games
 * names, or from a list of exceptions, and the first test walks the whole table with them. The
 * others tie the table to the KeyName enum: its members must be the table's first rows in value
 * order, chosen members must keep fixed numbers, and lookup must match names exactly. Adding,
 * removing or moving a constant therefore means changing the counts or positions here too.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "localisation/KeyName.h"
#include "localisation/LanguageKeyConstants.h"

namespace {

// The naming rule: the constant's name in lower case, without a trailing "_KEY".
std::string KeyByRule(std::string_view name) {
    // "PLAY_KEY" is lowered to "play_key" and then cut to "play"; "STATS_TITLE" has no such ending
    // and stays "stats_title".
    std::string key(name);
    for (char& c : key) {
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char can have.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Looks for the lower-case ending, so it must come after the loop. Only four characters go:
    // "MORE_GAMES__KEY" would become "more_games_" with its underscore left over, which is why it
    // is listed as an exception.
    if (key.ends_with("_key")) {
        key.resize(key.size() - 4);
    }
    return key;
}

// Every constant whose key does not follow the rule, written out independently of the table.
const std::map<std::string, std::string>& Exceptions() {
    // Built once, on first use, and returned by reference. A constant belongs here when its key is
    // worded differently, is in camel case, or really ends in "_key" as the animation speeds do.
    // Each name must exist in the table, or the count at the end of the first test fails.
    static const std::map<std::string, std::string> exceptions = {
        {"MORE_GAMES__KEY", "more_games"},
        {"EMAIL_KEY", "email_btn"},
        {"INVITE_KEY", "invite_btn"},
        {"SHARE_KEY", "share_btn"},
        {"ABOUT_IMPRESSUM_TITLE_KEY", "about_legal_header"},
        {"ABOUT_IMPRESSUM_DIRECTOR_KEY", "about_managing_director"},
        {"ABOUT_IMPRESSUM_OFFICE_KEY", "about_office"},
        {"ABOUT_GENERAL_TERMS_TITLE_KEY", "about_general_terms"},
        {"ABOUT_TECHNICAL_INFORMATION_KEY", "about_technical_info"},
        {"ANIMATION_SPEED_NORMAL_KEY", "animation_speed_normal_key"},
        {"ANIMATION_SPEED_FAST_KEY", "animation_speed_fast_key"},
        {"ANIMATION_SPEED_OFF_KEY", "animation_speed_off_key"},
        {"ADS_THREE_MONTH_KEY", "ads_three_months"},
        {"ADS_TWELVE_MONTH_KEY", "ads_twelve_months"},
        {"ADS_RESTORE_KEY", "restore_btn"},
        {"LIVE_SCORES_DESC_KEY", "live_scores"},
        {"NO_MOVE_WARNING_DESC_KEY", "no_move_warning"},
        {"SKINS_TITLE_KEY", "skins_desc"},
        {"DESTROY_MILLS_LAST_3_DESC_KEY", "destroy_mills_last3_desc"},
        {"GAME_UNDO_KEY", "game_undo_btn"},
        {"BLACK_WON_SENTENCE_KEY", "win_black_color_sentence"},
        {"WHITE_WON_SENTENCE_KEY", "win_white_color_sentence"},
        {"RTG_QUESTION_A1_DO_YOU_LIKE_KEY", "rtg_question_a1"},
        {"RTG_ANSWER_A2_YES_KEY", "rtg_answer_a2"},
        {"RTG_ANSWER_A3_NOT_REALLY_KEY", "rtg_answer_a3"},
        {"RTG_ANSWER_A4_ASK_ME_LATER_KEY", "rtg_answer_a4"},
        {"RTG_ANSWER_A4_SHORT_LATER_KEY", "rtg_answer_a4_short"},
        {"RTG_QUESTION_A5_HOW_ABOUT_KEY", "rtg_question_a5"},
        {"RTG_QUESTION_A6_GIVE_FEEDBACK_KEY", "rtg_question_a6"},
        {"RTG_ANSWER_A7_OK_SURE_KEY", "rtg_answer_a7"},
        {"RTG_ANSWER_A8_NO_THANKS_KEY", "rtg_answer_a8"},
        {"FIRST_MOVE_PLAYER_KEY", "first_move_first"},
        {"FIRST_MOVE_OPPONENT_KEY", "first_move_second"},
        {"ABOUT_IMPRESSUM_KEY", "about_legal_info"},
        {"ABOUT_BRAMWIT_GAMES_KEY", "about_bramwit_games"},
        {"ABOUT_VISIT_FACEBOOK_KEY", "about_fb"},
        {"VELLANDER_KEY", "about_vellander"},
        {"PUBLISHED_BY_KEY", "about_published_by"},
        {"TUTORIAL_1_KEY", "tutorial_1_desc"},
        {"TUTORIAL_2_KEY", "tutorial_2_desc"},
        {"TUTORIAL_3_KEY", "tutorial_3_desc"},
        {"TUTORIAL_4_KEY", "tutorial_4_desc"},
        {"TWITTER_KEY", "twitter_btn"},
        {"INSTAGRAM_KEY", "instagram_btn"},
        {"WHATSAPP_KEY", "whatsapp_btn"},
        {"NO_APP_FOUND_KEY", "no_app_found_btn"},
        {"WIN_SENTENCE_PLAYERNAME_KEY", "win_sentence_player"},
        {"ALL_GAMES_KEY", "allGames"},
        {"WON_GAMES_KEY", "wonGames"},
        {"FINISHED_GAMES_KEY", "finishedGames"},
        {"LOST_GAMES_KEY", "lostGames"},
        {"CURRENT_WINNING_STREAK_KEY", "currentWinningStreak"},
        {"BEST_WINNING_STREAK_KEY", "bestWinningStreak"},
        {"ALL_POINTS_KEY", "allPoints"},
        {"BEST_POINTS_KEY", "bestPoints"},
        {"QUESTIONS_TYPE_SETTINGS_KEY", "questionsType_settings"},
        {"QUESTIONS_TYPE_TEXT_SETTINGS_KEY", "questionsTypeText_settings"},
        {"QUESTIONS_TYPE_IMAGES_SETTINGS_KEY", "questionsTypeImages_settings"},
        {"QUESTIONS_TYPE_MIXED_SETTINGS_KEY", "questionsTypeMixed_settings"},
        {"CONGRATS_CROWN_SUMMARY_KEY", "congratsCrownSummary"},
        {"CONGRATS_NORMAL_SUMMARY_KEY", "congratsNormalSummary"},
        {"CONGRATS_SORRY_TEXT_SUMMARY_KEY", "sorryTextSummary"},
        {"ALL_QUESTIONS_SUMMARY_KEY", "allQuestionsSummary"},
        {"CORRECT_ANSWERS_SUMMARY_KEY", "correctAnswersSummary"},
        {"INCORRECT_ANSWERS_SUMMARY_KEY", "incorrectAnswersSummary"},
        {"POINTS_SUMMARY_KEY", "pointsSummary"},
        {"BONUS_POINTS_SUMMARY_KEY", "bonusPointsSummary"},
        {"DIAMONDS_SUMMARY_KEY", "diamondsSummary"},
        {"WINNER_POINTS_SUMMARY_KEY", "winnerPointsSummary"},
        {"ALL_POINTS_SUMMARY_KEY", "allPointsSummary"},
        {"DETAILS_POINTS_SUMMARY_KEY", "detailsSummary"},
        {"MAIN_MENU_KEY", "mainMenu"},
        {"NEW_GAME_KEY", "newGame"},
        {"START_NEW_GAME_QUESTION_KEY", "startNewGameQuestion"},
        {"HINT_QUESTION_KEY", "hintQuestion"},
        {"HINT_CANT_BUY_QUESTION_KEY", "hintCantBuy"},
        {"GAME_OVER_DIALOG_KEY", "gameOverDialog"},
        {"SUMMARY_DIALOG_KEY", "summaryDialog"},
        {"ROUND_TITLE_ON_DIALOG_DIALOG_KEY", "roundTitleOnDialog"},
        {"PERSON_IS_ON_DIALOG_DIALOG_KEY", "personIsOnDialog"},
        {"CORRECT_ANSWER_ON_DIALOG_KEY", "correctAnswerOnDialog"},
        {"INCORRECT_ANSWER_ON_DIALOG_KEY", "incorrectAnswerOnDialog"},
        {"POINTS_ON_DIALOG_KEY", "pointsOnDialog"},
        {"POINT_ON_DIALOG_KEY", "pointOnDialog"},
        {"DIAMONDS_ON_DIALOG_KEY", "diamondsDialog"},
        {"DIAMOND_ON_DIALOG_KEY", "diamondDialog"},
        {"WITHOUT_ANSWERS_SUMMARY_KEY", "withoutAnswersSummary"},
        {"ABOUT_SHORT_STORY", "aboutShortStory"},
        {"ABOUT_LICENSE", "aboutLicense"},
        {"ABOUT_LOGO_LICENSE", "aboutLogoLicense"},
        {"ABOUT_LOGO_AUTHOR_LICENSE", "aboutLogoAuthorLicense"},
        {"ABOUT_GAME_VERSION", "aboutGameVersion"},
        {"ABOUT_AD_VERSION", "aboutAdVersion"},
        {"ABOUT_DB_VERSION", "aboutDbVersion"},
        {"ABOUT_FEEDBACK_WIP", "aboutFeedback_WIP"},
        {"ABOUT_RTG_WIP", "aboutRTG_WIP"},
        {"ABOUT_LOGO_SOURCELINK", "aboutLogoSourceLicense"},
        {"GALLERY_UNLOCKED", "galleryUnlocked"},
        {"GALLERY_UNLOCKED_NUMBER", "galleryUnlockedNumber"},
        {"SETTING_WATCH_AD", "watchAd"},
        {"RTG_NEV_QUESTION", "rateThisGameNEV"},
        {"IMG_COPYRIGHTS", "imgCopyrights"},
        {"IMG_AUTHOR_COPYRIGHTS", "imgAuthorCopyrights"},
        {"IMG_SOURCE_LINK_COPYRIGHTS", "imgSourceLink"},
        {"IMG_LICENSE_LINK_COPYRIGHTS", "imgLicenseLink"},
        {"PLAY_LEVELS", "playLevels"},
        {"BEST_RESULT_LEVEL_ANSWERS", "bestResultLevelAnswer"},
        {"BEST_RESULT_LEVEL_POINTS", "bestResultLevelPoints"},
        {"NEXT_LEVEL", "nextLevel"},
        {"CONGRATS_CROWN_LEVEL_SUMMARY_KEY", "congratsCrownLevelSummary"},
        {"LEVEL_WON_ALL_KEY", "wonAndAllLevels"},
        {"PRIVATE_POLICY_TITLE_KEY", "privatePolicyTitle"},
        {"PRIVATE_POLICY_PERSONALISED_ADS_KEY", "privatePolicyPersonalisedAds"},
        {"PRIVATE_POLICY_ADS_DIALOG_TEXT_KEY", "privatePolicyAdsDialogText"},
        {"PRIVATE_POLICY_ADS_DIALOG_QUESTION_TEXT_KEY", "privatePolicyAdsDialogQuestion"},
        {"PRIVATE_POLICY_ADS_IOS_DIALOG_TEXT_KEY", "privatePolicyAdsIOSDialogText"},
        {"PRIVATE_POLICY_ADS_IOS_DIALOG_QUESTION_TEXT_KEY", "privatePolicyAdsIOSDialogQuestion"},
        {"REWARDED_AD_CANT_BE_SHOWN_TEXT", "rewardedAdCantBeShown"},
        {"RTG_PANEL_THANK_YOU", "rtgPanelThankYou"},
        {"FACEBOOK_INVITE_GENERIC_KEY", "fb_invite_generic"},
        {"FACEBOOK_INVITE_STATS_KEY", "fb_invite_stats"},
        {"FACEBOOK_INVITE_RESULT_OFFLINE_KEY", "fb_invite_result_offline"},
        {"FACEBOOK_INVITE_RESULT_ONLINE_KEY", "fb_invite_result_online"},
        {"FACEBOOK_SHARE_GENERIC_KEY", "fb_share_generic"},
        {"FACEBOOK_SHARE_STATS_KEY", "fb_share_stats"},
        {"FACEBOOK_SHARE_RESULT_OFFLINE_KEY", "fb_share_result_offline"},
        {"FACEBOOK_SHARE_RESULT_ONLINE_KEY", "fb_share_result_online"},
        {"LANGUAGES_LIST_KEY", "supported_languages_list"},
        {"ZH_COUNTRY", "zh-rCN_country"},
        {"ZH_LANG_NAME", "zh-rCN_lang_name"},
    };
    return exceptions;
}

// "MORE_GAMES_WORD_QUIZ_NAME" -> "moreGamesWordQuizName".
std::string MoreGamesKey(std::string_view name) {
    std::string key = "moreGames";
    // 11 is the length of "MORE_GAMES_" and 5 that of "_NAME". For "MORE_GAMES_WORD_QUIZ_NAME", 25
    // characters long, 9 are taken from position 11: "WORD_QUIZ". The name must have passed
    // IsMoreGamesName first, since the lengths are not checked here.
    const std::string_view game = name.substr(11, name.size() - 11 - 5);
    // Starts as true so that the first letter stays a capital after "moreGames".
    bool upper = true;
    for (char c : game) {
        // An underscore is dropped and only marks the next character as the start of a word:
        // "WORD_QUIZ" becomes "WordQuiz".
        if (c == '_') {
            upper = true;
            continue;
        }
        // The names are in capitals already, so the first letter of a word is copied as it is and
        // the others are lowered. Digits pass through unchanged.
        key.push_back(upper ? c : static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        upper = false;
    }
    return key + "Name";
}

// Both ends must match, so "MORE_GAMES__KEY" is not taken for a game's name although it begins the
// same way.
bool IsMoreGamesName(std::string_view name) {
    return name.starts_with("MORE_GAMES_") && name.ends_with("_NAME");
}

}  // namespace

// Works out the expected key for each constant and counts on the way, so that the totals after the
// loop can show a missing or extra entry that no single comparison would reveal.
TEST(LanguageKeyConstantsTest, EveryKeyFollowsTheNamingRuleOrItsListedException) {
    std::set<std::string_view> names;
    std::set<std::string> exceptionsSeen;
    int inKeyName = 0;
    for (const auto& constant : LanguageKeyConstants::AllConstants()) {
        SCOPED_TRACE(std::string(constant.name));
        // The insertion reports false when the name is already in the set, which is how a
        // duplicate is caught.
        EXPECT_TRUE(names.insert(constant.name).second) << "constant declared twice";
        const std::string name(constant.name);
        std::string expected = KeyByRule(name);
        // The listed exception goes before both patterns, so an entry there can override either of
        // them. The plain rule is left for names that match neither.
        if (const auto found = Exceptions().find(name); found != Exceptions().end()) {
            expected = found->second;
            exceptionsSeen.insert(name);
        } else if (IsMoreGamesName(name)) {
            expected = MoreGamesKey(name);
        }
        EXPECT_EQ(constant.key, expected);
        inKeyName += constant.inKeyName ? 1 : 0;
    }
    // The set takes each exception once as its constant comes by. Equal sizes mean that all the
    // listed names were met; a renamed or removed constant leaves the set one short.
    EXPECT_EQ(exceptionsSeen.size(), Exceptions().size()) << "an exception names no constant";
    // Fixed totals: 393 constants, of which 301 are also enum members, leaving 92 that can be
    // looked up by name only. A new constant changes the first number, and a new enum member both.
    EXPECT_EQ(names.size(), 393u);
    EXPECT_EQ(inKeyName, 301);
    // Ties the enum's own count to the flags counted in the table, so the two cannot drift apart.
    EXPECT_EQ(KEY_NAME_COUNT, 301);
}

// The value of a member is used as its index in the table, so the 301 members must fill rows 0 to
// 300 without a gap and in the same order.
TEST(LanguageKeyConstantsTest, KeyNameMembersAreTheFirstConstantsInValueOrder) {
    const auto all = LanguageKeyConstants::AllConstants();
    for (std::int32_t value = 0; value < KEY_NAME_COUNT; ++value) {
        const auto member = static_cast<KeyName>(value);
        EXPECT_TRUE(all[static_cast<std::size_t>(value)].inKeyName);
        EXPECT_EQ(ToString(member), all[static_cast<std::size_t>(value)].name);
        // Going from member to name and back must end at the same member, which fails if two
        // members share a name.
        EXPECT_EQ(KeyNameFromName(ToString(member)), member);
        // The lookup by member and the lookup by name must agree on the key.
        EXPECT_EQ(LanguageKeyConstants::GetKeyValue(member),
                  LanguageKeyConstants::GetKeyValue(ToString(member)));
    }
    // The values just past both ends, 301 and -1, must give an empty name and not read outside the
    // table.
    EXPECT_EQ(ToString(static_cast<KeyName>(KEY_NAME_COUNT)), "");
    EXPECT_EQ(ToString(static_cast<KeyName>(-1)), "");
}

// Positions of KeyName: each decade's first member, the ends and the more-games block.
TEST(LanguageKeyConstantsTest, KeyNameValuesSitWhereScreensStoreThem) {
    // The numbers are written out because the test above compares the table and the enum only with
    // each other: if both were reordered in the same way it would still pass, while these rows
    // would not.
    const struct {
        std::int32_t value;
        std::string_view name;
        std::string_view key;
    } cases[] = {
        {0, "LANG_ABBR_KEY", "lang_abbr"},
        {12, "MORE_GAMES__KEY", "more_games"},
        {49, "ON_KEY", "on"},
        {50, "OFF_KEY", "off"},
        {100, "TIMER_FIVE_SEC_KEY", "timer_five_sec"},
        {147, "STATS_TITLE", "stats_title"},
        {163, "RTG_LANG_ABBR_KEY", "rtg_lang_abbr"},
        {200, "WIN_SENTENCE_PLAYERNAME_KEY", "win_sentence_player"},
        {248, "UNDISCOVERED_KEY", "undiscovered"},
        {262, "RTG_NEV_QUESTION", "rateThisGameNEV"},
        {268, "LEVEL", "level"},
        {280, "REWARDED_AD_CANT_BE_SHOWN_TEXT", "rewardedAdCantBeShown"},
        {293, "RTG_PANEL_THANK_YOU", "rtgPanelThankYou"},
        {294, "LANG_SETTINGS_KEY", "lang_settings"},
        {295, "REVIEW_KEY", "review"},
        {296, "DAILY_KEY", "daily"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const auto member = static_cast<KeyName>(c.value);
        EXPECT_EQ(ToString(member), c.name);
        EXPECT_EQ(LanguageKeyConstants::GetKeyValue(member), c.key);
    }
    // Twelve values in a row, filling the gap between 280 and 293 in the list above. Only the form
    // of their names is checked here; their keys are covered by the first test.
    for (std::int32_t value = 281; value <= 292; ++value) {
        EXPECT_TRUE(IsMoreGamesName(ToString(static_cast<KeyName>(value)))) << value;
    }
}

// The first rows are names that exist, among them keys with a double underscore, a kept "_key" or
// a hyphen. The last four are near misses: wrong case, missing ending, trailing space and an empty
// name. Each must give an empty key and not the closest match.
TEST(LanguageKeyConstantsTest, GetKeyValueMatchesNamesExactly) {
    const struct {
        std::string_view name;
        std::string_view key;
    } cases[] = {
        {"PLAY_KEY", "play"},
        {"MORE_GAMES__KEY", "more_games"},
        {"ANIMATION_SPEED_NORMAL_KEY", "animation_speed_normal_key"},
        {"DE_COUNTRY", "de_country"},
        {"ZH_LANG_NAME", "zh-rCN_lang_name"},
        {"UNLOCK_LEVEL_DIALOG_QUESTION_KEY", "unlock_level_dialog_question"},
        {"play_key", ""},
        {"PLAY", ""},
        {"PLAY_KEY ", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageKeyConstants::GetKeyValue(c.name), c.key) << c.name;
    }
    // The constants themselves hold the key, not the name, so code can use them directly without a
    // lookup. One follows the rule and the other is a listed exception.
    EXPECT_EQ(LanguageKeyConstants::PLAY_KEY, "play");
    EXPECT_EQ(LanguageKeyConstants::SETTING_WATCH_AD, "watchAd");
}
