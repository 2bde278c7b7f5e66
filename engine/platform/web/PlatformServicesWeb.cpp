#include <emscripten.h>

#include "engine/platform/PlatformServices.h"
#include "engine/platform/StorageProblems.h"

namespace {

// clang-format off
// Mail goes to the mail app in place (the page stays); anything else opens in a new tab.
EM_JS(int, kestrova_open_external, (const char* address), {
    const url = UTF8ToString(address);
    try {
        if (url.startsWith("mailto:")) {
            window.location.href = url;
            return 1;
        }
        window.open(url, "_blank", "noopener");
        return 1;
    } catch (e) {
        console.warn("OpenExternal: " + e);
        return 0;
    }
});

EM_JS(int, kestrova_write_clipboard, (const char* text), {
    if (!navigator.clipboard || !navigator.clipboard.writeText) {
        return 0;
    }
    navigator.clipboard.writeText(UTF8ToString(text)).catch(function(e) {
        console.warn("Clipboard: " + e);
    });
    return 1;
});

EM_JS(double, kestrova_canvas_left, (), {
    return Module.canvas ? Module.canvas.getBoundingClientRect().left : 0;
});

EM_JS(double, kestrova_canvas_top, (), {
    return Module.canvas ? Module.canvas.getBoundingClientRect().top : 0;
});

EM_JS(void, kestrova_performance_mark, (const char* name), {
    if (typeof performance !== "undefined" && performance.mark) {
        performance.mark(UTF8ToString(name));
    }
});
// clang-format on

}  // namespace

// web/storage.js: copies the data folder to IndexedDB.
extern "C" void kestrova_persist_files();

// web/storage.js: the browser will not keep the data folder (private mode, storage refused, no
// quota left); the menus tell the player once, as on a desktop whose folder cannot be written.
extern "C" EMSCRIPTEN_KEEPALIVE void kestrova_storage_refused(int full) {
    engine::ReportStorageProblem(full != 0 ? engine::StorageProblem::DISK_FULL
                                           : engine::StorageProblem::FOLDER_UNUSABLE);
}

namespace engine::platform {

std::string SystemLocaleName() {
    const char* language = emscripten_run_script_string(
        "(navigator.languages && navigator.languages[0]) || navigator.language || ''");
    return language == nullptr ? std::string() : std::string(language);
}

bool OpenExternal(const std::string& url, const std::string& /*opener*/, std::string& error) {
    if (kestrova_open_external(url.c_str()) == 0) {
        error = "the browser refused to open it";
        return false;
    }
    return true;
}

std::function<bool(const std::string& text)> SystemClipboardWriter() {
    return [](const std::string& text) { return kestrova_write_clipboard(text.c_str()) != 0; };
}

void PersistFiles() {
    kestrova_persist_files();
}

std::pair<double, double> WindowOrigin() {
    return {kestrova_canvas_left(), kestrova_canvas_top()};
}

std::string PageAddress() {
    const char* address =
        emscripten_run_script_string("window.location.origin + window.location.pathname");
    return address == nullptr ? std::string() : std::string(address);
}

std::string PageFragment() {
    const char* fragment = emscripten_run_script_string("window.location.hash || ''");
    return fragment == nullptr ? std::string() : std::string(fragment);
}

bool PrefersReducedMotion() {
    return emscripten_run_script_int(
               "(window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)')"
               ".matches) ? 1 : 0") != 0;
}

void MarkFirstScreenShown() {
    kestrova_performance_mark(FIRST_SCREEN_MARK);
}

}  // namespace engine::platform
