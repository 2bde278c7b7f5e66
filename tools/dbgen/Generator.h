#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace Kestrova::DbGen {

struct GeneratorOptions {
    std::filesystem::path source;                    // folder of the .tsv sources
    std::filesystem::path output;                    // database file to write
    std::optional<std::filesystem::path> portraits;  // absent: every credited person is active
    // The portraits' credits; absent: manifest.tsv in the portrait folder.
    std::optional<std::filesystem::path> manifest;
    std::string version = "1";  // db_info.version
    bool strict = false;        // content faults and starved levels are errors, not warnings
};

// The command-line tool: load, check, report and write. Reports go to `out`, faults to `err`;
// the result is the process exit code (0 written, 1 refused source or write failure, 2 usage).
class Generator {
public:
    static constexpr int EXIT_WRITTEN = 0;
    static constexpr int EXIT_REFUSED = 1;
    static constexpr int EXIT_USAGE = 2;

    static std::optional<GeneratorOptions> ParseArguments(std::span<const std::string_view> args,
                                                          std::ostream& err);
    static int Run(const GeneratorOptions& options, std::ostream& out, std::ostream& err);
};

}  // namespace Kestrova::DbGen
