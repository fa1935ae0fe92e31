#include "ui/CairoFiles.h"

#ifdef LW_HAVE_CAIRO

#include <cairo-svg.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "sdk/FileReplacement.h"

namespace ui {

namespace {

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

namespace {

void Put32(std::string& out, uint32_t v)
{
    const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.append(bytes, 4);
}

void Chunk(std::string& png, const char* type, const std::string& data)
{
    Put32(png, static_cast<uint32_t>(data.size()));
    const size_t start = png.size();
    png.append(type, 4);
    png += data;
    Put32(png, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(png.data() + start), uInt(png.size() - start))));
}

}  // namespace

// The pictures are flat colours and lines: each row by its difference to the left pixel ("Sub") and
// run-length deflated, which packs them about as well as the library's heuristics at a fraction of the
// time, so that a picture of every board of a kitchen costs little beside its programs.
bool EncodePng(cairo_surface_t* surface, std::string& png, std::string& error)
{
    cairo_surface_flush(surface);
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_RGB24 &&
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
        error = "not an RGB image";
        return false;
    }
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data || width <= 0 || height <= 0) {
        error = "empty image";
        return false;
    }
    std::vector<unsigned char> raw(size_t(height) * (size_t(width) * 3 + 1));
    unsigned char* row = raw.data();
    for (int y = 0; y < height; ++y) {
        const uint32_t* pixels = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        *row++ = 1;  // Sub
        unsigned char left[3] = {0, 0, 0};
        for (int x = 0; x < width; ++x) {
            const uint32_t p = pixels[x];
            const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                          static_cast<unsigned char>(p)};
            for (int c = 0; c < 3; ++c) {
                *row++ = static_cast<unsigned char>(rgb[c] - left[c]);
                left[c] = rgb[c];
            }
        }
    }
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::string packed(packedSize, '\0');
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) {
        error = "deflate failed";
        return false;
    }
    z.next_in = raw.data();
    z.avail_in = uInt(raw.size());
    z.next_out = reinterpret_cast<Bytef*>(packed.data());
    z.avail_out = uInt(packed.size());
    const int done = deflate(&z, Z_FINISH);
    packedSize = z.total_out;
    deflateEnd(&z);
    if (done != Z_STREAM_END) {
        error = "deflate failed";
        return false;
    }
    packed.resize(packedSize);
    png.assign("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    Put32(header, uint32_t(width));
    Put32(header, uint32_t(height));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, filtered per row, not interlaced
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", std::string());
    return true;
}

bool WritePngFile(cairo_surface_t* surface, const std::string& nativePath, std::string& error)
{
    std::string png;
    if (!EncodePng(surface, png, error))
        return false;
    return ReplaceFileContents(nativePath, png, &error);
}

bool WritePngPicture(int width, int height, const std::function<void(cairo_t*)>& paint,
                     const std::string& nativePath, std::string& error)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    paint(cr);
    cairo_destroy(cr);
    const bool written = WritePngFile(surface, nativePath, error);
    cairo_surface_destroy(surface);
    return written;
}

bool WriteSvgFile(double width, double height, const std::function<void(cairo_t*)>& paint,
                  const std::string& nativePath, std::string& error)
{
    std::string svg;
    cairo_surface_t* surface = cairo_svg_surface_create_for_stream(Append, &svg, width, height);
    cairo_t* cr = cairo_create(surface);
    paint(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        error = cairo_status_to_string(status);
        return false;
    }
    return ReplaceFileContents(nativePath, svg, &error);
}

}  // namespace ui

#endif
