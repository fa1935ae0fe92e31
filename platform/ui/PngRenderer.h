#pragma once
// Paints a dialog into a PNG file so a person can look at it. It sees the dialog only through its
// automation interface. Built on cairo when the build found it; without it RenderPng answers false.

#include <string>

#include "sdk/IDialogAutomation.h"

namespace ui {

bool PngRendererAvailable();
// Renders the dialog's whole area, frame and caption included, at its size.
bool RenderPng(IDialogAutomation& dialog, const std::string& nativePath);

}  // namespace ui
