#pragma once
// Paints a dialog into a PNG file so a person can look at it. It sees the dialog only through its
// automation interface. Built on cairo when the build found it; without it RenderPng answers false.

#include <functional>
#include <string>

#include "sdk/IDialogAutomation.h"

namespace ui {

bool PngRendererAvailable();

// What a screen shows of a dialog at one moment.
struct DialogPaint {
    TXString title;
    AutomationRect frame;  // on screen, frame and caption included
    std::vector<AutomationPaintLayer> layers;
};
DialogPaint PaintDialog(IDialogAutomation& dialog);

// Renders the dialog's whole area, frame and caption included, at its size; false with the reason
// when the file cannot be written.
bool RenderPng(const DialogPaint& dialog, const std::string& nativePath, std::string& error);

// Told of every picture RenderPng wrote, with what it painted there (a test checks the layout of
// the pictures of a run); an empty one tells no one.
using PictureListener = std::function<void(const std::string& nativePath, const DialogPaint& dialog)>;
void SetPictureListener(PictureListener listener);

}  // namespace ui
