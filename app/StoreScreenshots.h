#pragma once
// The command line's store run: the game headless, the screenshot tool cycling through every
// language at every store resolution on each screen of StoreScreenNames(), one picture per
// combination under the folder given, with a progress line per picture on stdout.

namespace Kestrova::App {

struct Options;

// The options' languages, sizes and screens stand for all when empty. 0 when every picture was
// written; 1 when a screen did not come or a capture failed.
int RunStoreScreenshots(const Options& options);

}  // namespace Kestrova::App
