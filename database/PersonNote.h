#pragma once
// What the quiz database says about a person beyond the question: the years of life and the
// short description (description table; either may be empty) and the person's category.

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Kestrova {

struct PersonNote {
    std::string dates;        // e.g. "1818–1883"
    std::string description;  // one line; empty where the database has none
    std::int32_t categoryId = 0;
};

using PersonNotes = std::unordered_map<std::int32_t, PersonNote>;

}  // namespace Kestrova
