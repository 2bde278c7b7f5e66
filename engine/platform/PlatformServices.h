#pragma once
// What the operating system (desktop) or the browser (web) gives the engine, one source file per
// platform: desktop/PlatformServicesDesktop.cpp, web/PlatformServicesWeb.cpp.

#include <functional>
#include <string>
#include <utility>

namespace engine::platform {

// The system's locale name: "pl_PL.UTF-8" from the desktop's environment, the browser's
// language ("pl-PL") on the web; empty when there is none.
std::string SystemLocaleName();

// The web's hand-over of an address with a scheme: a new tab, or the mail app for mailto:.
// False with the reason in `error`. (The desktop runs its opener program, DesktopLinkOpener.)
bool OpenExternal(const std::string& url, const std::string& opener, std::string& error);

// The platform's own clipboard writer where the window layer has none (the web); empty where the
// window layer's is used.
std::function<bool(const std::string& text)> SystemClipboardWriter();

// Makes what was written to the data folder durable beyond what the file system does itself:
// nothing more on the desktop; on the web the folder lives in memory over the browser's
// IndexedDB, and this starts copying it there.
void PersistFiles();

// Where the window's top left corner is in the coordinates a pointer is given in outside the
// program: (0, 0) on the desktop, the canvas's place on the page in CSS pixels on the web.
std::pair<double, double> WindowOrigin();

// The page the program runs in, without its fragment, and the fragment itself ("#..."), on the
// web; both empty on the desktop, which has no page.
std::string PageAddress();
std::string PageFragment();

// The browser's prefers-reduced-motion on the web; false on the desktop, which has no such wish.
bool PrefersReducedMotion();

// The first screen is drawn and takes input: the end of start-up. On the web a performance
// mark FIRST_SCREEN_MARK (its time counts from the navigation) for a page that times the start;
// nothing on the desktop, where --quit-when-shown ends the process at that frame instead.
inline constexpr const char* FIRST_SCREEN_MARK = "kestrova-first-screen";
void MarkFirstScreenShown();

}  // namespace engine::platform
