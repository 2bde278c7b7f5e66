#pragma once
// The language code of the interface language now loaded ("en", "pl", "zh-rCN" ...). It also
// picks the language columns of the quiz database, which stands below the localisation layer:
// the language manager publishes the code after every load of its files, the database reads it.
// "en" until the first publish. Thread-safe: the database reads it on its worker threads.

#include <mutex>
#include <string>
#include <utility>

namespace Kestrova {

class LanguageCode {
public:
    static std::string Current() {
        std::lock_guard lock(Slot().mutex);
        return Slot().code;
    }

    static void Publish(std::string code) {
        std::lock_guard lock(Slot().mutex);
        Slot().code = std::move(code);
    }

private:
    struct CodeSlot {
        std::mutex mutex;
        std::string code = "en";
    };

    static CodeSlot& Slot() {
        static CodeSlot slot;
        return slot;
    }
};

}  // namespace Kestrova
