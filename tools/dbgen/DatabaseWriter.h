#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/dbgen/SourceModel.h"

namespace Kestrova::DbGen {

// Writes the quiz database file from a checked source: the full schema the game knows,
// including the tables it declares and never queries. The file is built under a temporary
// name and renamed at the end, so a failed run never leaves a half-written database.
class DatabaseWriter {
public:
    // active[i] is the activePerson flag of source.persons[i]. On failure returns false and
    // sets error; the target file is then left as it was.
    static bool Write(const QuizSource& source, const std::vector<bool>& active,
                      std::string_view version, const std::filesystem::path& path,
                      std::string& error);
};

}  // namespace Kestrova::DbGen
