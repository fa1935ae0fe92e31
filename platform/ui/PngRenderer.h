#pragma once
// Paints a window and its children into a PNG file so a person can look at a dialog or a drawing
// area. Built on cairo when the build found it; without it RenderPng answers false.

#include <string>

#include "ui/Window.h"

namespace ui {

bool PngRendererAvailable();
// Renders the window's whole area (a dialog with its frame and caption) at its size.
bool RenderPng(Window& window, const std::string& nativePath);

}  // namespace ui
