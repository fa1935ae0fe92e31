#pragma once
// Pictures painted with cairo, written as every file is replaced: encoded in memory first, so a full disk
// leaves no cut picture. Only for code built with cairo.

#ifdef LW_HAVE_CAIRO

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

// The font of every picture: installed with the project's packages, found through fontconfig.
constexpr const char* kPictureFont = "DejaVu Sans";

// The picture font for one painter: the glyphs from FreeType faces of its own, resolved as cairo resolves
// kPictureFont for an image surface, hinted and rasterized as it does for gray text, and painted through
// their coverage. Cairo's fonts are shared by the whole process and its glyph caches abort
// ("! scaled_font->cache_frozen") when painters on several threads fill them at once, each in fonts of its
// own too: text painted so never meets them. One thread at a time paints with an object.
class PictureFonts {
public:
    PictureFonts();
    ~PictureFonts();
    PictureFonts(const PictureFonts&) = delete;
    PictureFonts& operator=(const PictureFonts&) = delete;
    // Paints the UTF-8 text of the size in the context's source, the baseline from (x, y) in user space
    // along device x (upright: up device y), each glyph at the whole device pixel nearest its place,
    // advanced by whole pixels, unkerned, as cairo shows text on an image. False, painting nothing, when the
    // font has no face to be had.
    bool PaintText(cairo_t* cr, double x, double y, const std::string& utf8, double size, bool bold, bool upright);

private:
    struct Faces;
    std::unique_ptr<Faces> fFaces;
};

// The image as a PNG file's bytes, RGB with 8 bits a channel; false with the reason. With a palette, an
// indexed image whose palette starts with those colours (0xRRGGBB), kept exactly, and holds up to 256:
// a shade past them takes the nearest (for pictures of few colours, a third of the bytes).
bool EncodePng(cairo_surface_t* surface, std::string& png, std::string& error,
               const std::vector<uint32_t>* palette = nullptr);
bool WritePngFile(cairo_surface_t* surface, const std::string& nativePath, std::string& error,
                  const std::vector<uint32_t>* palette = nullptr);
// Paints the same picture into an SVG file of the given size.
bool WriteSvgFile(double width, double height, const std::function<void(cairo_t*)>& paint,
                  const std::string& nativePath, std::string& error);
// Paints into an image of the size and encodes it as PNG; or writes it so.
bool PaintPng(int width, int height, const std::function<void(cairo_t*)>& paint, std::string& png, std::string& error,
              const std::vector<uint32_t>* palette = nullptr);
bool WritePngPicture(int width, int height, const std::function<void(cairo_t*)>& paint,
                     const std::string& nativePath, std::string& error, const std::vector<uint32_t>* palette = nullptr);

}  // namespace ui

#endif
