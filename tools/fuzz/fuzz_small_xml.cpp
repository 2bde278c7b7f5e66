#include <cstddef>
#include <cstdint>
#include <string_view>

#include "localisation/SmallXmlReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const LanguageFileContent content =
        SmallXmlReader::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    // Every entry came out of the input: nothing longer than it can have been read.
    for (const LanguageEntry& entry : content.entries) {
        if (entry.key.size() + entry.value.size() > size) {
            __builtin_trap();
        }
    }
    return 0;
}
