/*
 * Maps each icon to its name and its file through one table, and builds resource paths and sprites
 * from that. Lookups go by the enum's number, so the table and the enum must keep the same order.
 */
#include "look/Icons.h"

#include <array>
#include <string>

namespace Kestrova::Look {

namespace {

struct IconEntry {
    Icon icon;
    std::string_view name;
    std::string_view file;
};

// Row n must describe the enumerator with value n: StarFilled is 7 and finds row 7, "star_filled".
// Swapped rows still compile but give the wrong picture, so a new icon goes at the same place in
// both lists and the array size grows with it.
constexpr std::array<IconEntry, 26> ICONS{{
    {Icon::Diamond, "Diamond", "diamond"},
    {Icon::Hint, "Hint", "hint"},
    {Icon::Crown, "Crown", "crown"},
    {Icon::Laurel, "Laurel", "laurel"},
    {Icon::Shield, "Shield", "shield"},
    {Icon::Lock, "Lock", "lock"},
    {Icon::Star, "Star", "star"},
    {Icon::StarFilled, "StarFilled", "star_filled"},
    {Icon::Question, "Question", "question"},
    {Icon::Back, "Back", "back"},
    {Icon::Menu, "Menu", "menu"},
    {Icon::Settings, "Settings", "settings"},
    {Icon::Statistics, "Statistics", "statistics"},
    {Icon::Gallery, "Gallery", "gallery"},
    {Icon::Levels, "Levels", "levels"},
    {Icon::Info, "Info", "info"},
    {Icon::Mail, "Mail", "mail"},
    {Icon::Leaderboard, "Leaderboard", "leaderboard"},
    {Icon::Play, "Play", "play"},
    {Icon::Check, "Check", "check"},
    {Icon::Cross, "Cross", "cross"},
    {Icon::Plus, "Plus", "plus"},
    {Icon::Minus, "Minus", "minus"},
    {Icon::ChevronLeft, "ChevronLeft", "chevron_left"},
    {Icon::ChevronRight, "ChevronRight", "chevron_right"},
    {Icon::AppIcon, "AppIcon", "app_icon"},
}};

constexpr std::array<Icon, ICONS.size()> MakeAll() {
    std::array<Icon, ICONS.size()> all{};
    for (std::size_t i = 0; i < ICONS.size(); ++i) {
        all[i] = ICONS[i].icon;
    }
    return all;
}

constexpr std::array<Icon, ICONS.size()> ALL_ICONS = MakeAll();

const IconEntry& EntryOf(Icon icon) {
    // A value past the last row throws std::out_of_range instead of reading beyond the table.
    return ICONS.at(static_cast<std::size_t>(icon));
}

}  // namespace

std::string_view ToString(Icon icon) {
    return EntryOf(icon).name;
}

std::string_view Icons::FileName(Icon icon) {
    return EntryOf(icon).file;
}

std::string Icons::ResourcePath(Icon icon) {
    return std::string(RESOURCE_FOLDER) + "/" + std::string(FileName(icon));
}

engine::Sprite Icons::Sprite(Icon icon) {
    return engine::Sprite::FromResource(ResourcePath(icon));
}

std::span<const Icon> Icons::All() {
    // The span points at a constant with static lifetime, so callers may keep it.
    return ALL_ICONS;
}

}  // namespace Kestrova::Look
