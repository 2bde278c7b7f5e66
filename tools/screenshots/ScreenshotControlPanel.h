#pragma once
// The screenshot tool's control panel as the developer lays it out: a canvas above every
// screen with a small corner button, which opens a strip of buttons and the tool's five
// texts at the top of the screen.

#include <string_view>

#include "engine/core/Lifetime.h"

inline constexpr std::string_view SCREENSHOT_PANEL_NAME = "ScreenshotControlPanel";

// A template for ScreenshotScript::controlPanelTemplate.
engine::ObjectTemplate ScreenshotControlPanelTemplate();
