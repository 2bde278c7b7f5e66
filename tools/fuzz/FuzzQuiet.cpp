// Every fuzz target starts with the log silenced: warnings about bad input are expected by the
// million and writing them would be most of the time spent.
#include <cstdint>

#include "engine/platform/Debug.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
    return 0;
}
