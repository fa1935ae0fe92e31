/*
 * Loads a PNG through cairo into plain 0xRRGGBB values and counts dark pixels in them; without
 * cairo the reading functions just return false.
 */
#include "PngPicture.h"

#include <algorithm>

#ifdef LW_HAVE_CAIRO
#include <cairo.h>
#endif

// right and bottom are exclusive, and the rectangle is clipped to the picture. At level 100 a grey
// of 99 counts and one of 100 does not; pure red does not either, as its red channel is 255.
int PngPicture::DarkPixels(int left, int top, int right, int bottom, int level) const
{
    int count = 0;
    for (int y = std::max(0, top); y < std::min(bottom, height); ++y)
        for (int x = std::max(0, left); x < std::min(right, width); ++x) {
            const uint32_t p = At(x, y);
            if (int(p >> 16 & 0xFF) < level && int(p >> 8 & 0xFF) < level && int(p & 0xFF) < level)
                ++count;
        }
    return count;
}

#ifdef LW_HAVE_CAIRO

bool CanReadPngPictures() { return true; }

bool ReadPngPicture(const std::filesystem::path& file, PngPicture& picture)
{
    // On failure cairo returns an error surface, not null, so the queries and the destroy below
    // are valid either way. The picture is then left unchanged.
    cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
    const cairo_format_t format = cairo_image_surface_get_format(image);
    const bool ok = cairo_surface_status(image) == CAIRO_STATUS_SUCCESS &&
                    (format == CAIRO_FORMAT_RGB24 || format == CAIRO_FORMAT_ARGB32);
    if (ok) {
        cairo_surface_flush(image);
        picture.width = cairo_image_surface_get_width(image);
        picture.height = cairo_image_surface_get_height(image);
        const int stride = cairo_image_surface_get_stride(image);
        const unsigned char* data = cairo_image_surface_get_data(image);
        picture.pixels.clear();
        // Rows are found by the stride in bytes, which may exceed four times the width. The mask
        // drops the top byte, alpha or unused; colours are premultiplied, so a fully transparent
        // pixel reads as black.
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                picture.pixels.push_back(reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xFFFFFF);
    }
    cairo_surface_destroy(image);
    return ok;
}

#else

bool CanReadPngPictures() { return false; }
bool ReadPngPicture(const std::filesystem::path&, PngPicture&) { return false; }

#endif
