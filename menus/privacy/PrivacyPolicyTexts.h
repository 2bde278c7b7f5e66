/*
 * Pairs each consent text's lookup key with the English wording used as its default. The privacy
 * controller passes key and default of the long text together to TextLookup, and the layout puts
 * that default in place while building. As constexpr views of literals they need no set-up and can
 * be used even during static initialisation.
 */
#pragma once
// The consent texts' keys and English defaults, shared by the privacy screen and the main
// menu's consent dialog.

#include <string_view>

namespace Kestrova {

inline constexpr std::string_view PRIVATE_POLICY_ADS_DIALOG_TEXT_KEY = "privatePolicyAdsDialogText";
// The pieces are joined without a separator, so the space between two words must stand inside the
// quotes. The text names the "Personalised Ads" option and the "Privacy Policy Settings" screen;
// if those captions change, this wording has to follow.
inline constexpr std::string_view PRIVATE_POLICY_ADS_DIALOG_TEXT_DEFAULT =
    "This app displays adverts so it can be offered to all users for free. \nIt also means this "
    "app may collect advertising identifiers such as the Google Advertising ID (AAID) and/or "
    "location data, and shared them with advertising and analysis partners to enable and "
    "optimize their advertising in order to deliver ads related to your interests (“IBA”), "
    "and to analyse user access to our app. You need to know these identifiers are "
    "non-permanent, non-personal, device identifiers. \nYou may always object to the use of "
    "advertising ID on your device by \"Opt Out\" functionality, which is available for you, "
    "under the “Google Settings app”. \nBesides you may do it directly in this app by "
    "turning off \"Personalised Ads\" option on \"Privacy Policy Settings\" screen or by "
    "choosing \"X\" button on Privacy Policy dialog on the \"Main Menu\" screen. In this way, the "
    "app won't be displayed any less adverts but they are based less on your user behaviour. "
    "Probably, as a result, the ads won't be interesting for you.";

inline constexpr std::string_view PRIVATE_POLICY_ADS_DIALOG_QUESTION_KEY =
    "privatePolicyAdsDialogQuestion";
inline constexpr std::string_view PRIVATE_POLICY_ADS_DIALOG_QUESTION_DEFAULT =
    "Could you give us your permission to use your Google Advertising ID in order to show you "
    "personalised ads?";

}  // namespace Kestrova
