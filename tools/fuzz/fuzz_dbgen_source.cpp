/*
 * Cuts the fuzz input into one text per source file and runs SourceLoader::Load on them from
 * memory. The loader asks for a file by name, and the callback parses the text in the same
 * position as that name.
 */
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tools/dbgen/SourceLoader.h"
#include "tools/dbgen/TsvFile.h"

namespace {

using Kestrova::DbGen::Diagnostics;
using Kestrova::DbGen::SourceLoader;
using Kestrova::DbGen::TsvFile;

// The order ties the input to the files: texts[i] is parsed as FILES[i].
constexpr std::array<std::string_view, 3> FILES = {
    SourceLoader::CATEGORIES_FILE, SourceLoader::PERSONS_FILE, SourceLoader::NAMES_FILE};

}  // namespace

// The input is the three source files one after another, each ended by a form feed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::array<std::string_view, FILES.size()> texts{};
    for (std::string_view& text : texts) {
        const std::size_t end = rest.find('\f');
        text = rest.substr(0, end);
        // Without a form feed the rest is used up and later texts stay empty: "a\fb" gives "a",
        // "b" and "".
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    Diagnostics diagnostics;
    SourceLoader::Load(
        [&texts](std::string_view name, std::span<const std::string_view> columns,
                 std::span<const std::string_view> optional, Diagnostics& out) {
            for (std::size_t i = 0; i < FILES.size(); ++i) {
                if (FILES[i] == name) {
                    return TsvFile::Parse(texts[i], std::string(name), columns, out, optional);
                }
            }
            // A name outside FILES gets an empty optional.
            return std::optional<TsvFile>();
        },
        diagnostics);
    return 0;
}
