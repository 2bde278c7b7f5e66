#pragma once
// Orders texts as a language sorts words: ICU's collator on the desktop
// (desktop/CollationIcu.cpp), the browser's own Intl.Collator on the web (web/CollationWeb.cpp),
// which spares the page ICU's collation data.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A rank per text: texts that sort equal share a rank, a lower rank sorts first. `locale` is a
// BCP 47 or POSIX name ("pl", "zh_CN", "zh-CN"). A locale the platform does not know sorts as
// its root order does; nullopt (with the reason in `error`) when there is no collator at all.
std::optional<std::vector<int>> CollationRanks(std::string_view locale,
                                               const std::vector<std::string>& texts,
                                               std::string& error);

}  // namespace engine
