#pragma once
// Pictures painted with cairo, written as every file is replaced: encoded in memory first, so a full disk
// leaves no cut picture. Only for code built with cairo.

#ifdef LW_HAVE_CAIRO

#include <cairo.h>

#include <functional>
#include <string>

namespace ui {

// The font of every picture: installed with the project's packages, found through fontconfig.
constexpr const char* kPictureFont = "DejaVu Sans";

// The image as a PNG file's bytes (RGB, 8 bits a channel); false with the reason.
bool EncodePng(cairo_surface_t* surface, std::string& png, std::string& error);
bool WritePngFile(cairo_surface_t* surface, const std::string& nativePath, std::string& error);
// Paints the same picture into an SVG file of the given size.
bool WriteSvgFile(double width, double height, const std::function<void(cairo_t*)>& paint,
                  const std::string& nativePath, std::string& error);
// Paints into an image of the size and writes it as PNG.
bool WritePngPicture(int width, int height, const std::function<void(cairo_t*)>& paint,
                     const std::string& nativePath, std::string& error);

}  // namespace ui

#endif
