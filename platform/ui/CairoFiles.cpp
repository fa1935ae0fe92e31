#include "ui/CairoFiles.h"

#ifdef LW_HAVE_CAIRO

#include <cairo-svg.h>
#include <zlib.h>

#ifdef LW_HAVE_CAIRO_FT
#include <cairo-ft.h>
#include <fontconfig/fcfreetype.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#endif

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <utility>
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

namespace {

// The image's pixels as palette indices: the given colours first, then each new colour met while there is
// room, then the nearest of those (a smoothed edge's shade takes the nearest shade kept). False when the
// image has no colours to go by.
class PaletteMap {
public:
    explicit PaletteMap(std::vector<uint32_t>& palette) : fPalette(palette), fKeys(kSlots, kFree), fValues(kSlots, 0) {}
    // The colour's index; -1 when the image has too many colours to go by.
    int Index(uint32_t colour)
    {
        size_t slot = (colour * 2654435761u) >> 18 & (kSlots - 1);
        while (fKeys[slot] != kFree) {
            if (fKeys[slot] == colour)
                return fValues[slot];
            slot = (slot + 1) & (kSlots - 1);
        }
        return Add(colour, slot);
    }

private:
    // Colour to index, open addressing; kFree marks a free slot (pixels are 24-bit). An image of more
    // colours than kMostColours is no palette's; the slots, about five times as many, keep the probes short.
    static constexpr uint32_t kFree = 0xff000000;
    static constexpr size_t kMostColours = 3071;
    static constexpr size_t kSlots = 16384;

    int Add(uint32_t colour, size_t slot)
    {
        if (fUsed >= kMostColours)
            return -1;
        unsigned char v = 0;
        const int32_t r = int32_t(colour >> 16 & 0xff), g = int32_t(colour >> 8 & 0xff), b = int32_t(colour & 0xff);
        if (fPalette.size() < 256) {
            v = static_cast<unsigned char>(fPalette.size());
            fR[v] = r;
            fG[v] = g;
            fB[v] = b;
            fPalette.push_back(colour);
        } else {
            // The first of the nearest: every distance at once (the channels kept apart for it), then the
            // smallest, then where it stands first.
            int32_t distance[256];
            int32_t nearest = INT32_MAX;
            for (size_t i = 0; i < 256; ++i) {
                const int32_t dr = r - fR[i], dg = g - fG[i], db = b - fB[i];
                distance[i] = dr * dr + dg * dg + db * db;
                nearest = std::min(nearest, distance[i]);
            }
            while (distance[v] != nearest)
                ++v;
        }
        fKeys[slot] = colour;
        fValues[slot] = v;
        ++fUsed;
        return v;
    }

    std::vector<uint32_t>& fPalette;
    // The palette's channels, for the nearest colour once it is full.
    int32_t fR[256], fG[256], fB[256];
    std::vector<uint32_t> fKeys;
    std::vector<unsigned char> fValues;
    size_t fUsed = 0;
};

// The image's pixels as palette indices: the given colours first, then each new colour met while there is
// room, then the nearest of those (a smoothed edge's shade takes the nearest shade kept). False when the
// image has too many colours to go by.
bool ToPalette(const unsigned char* data, int width, int height, int stride, const std::vector<uint32_t>& seed,
               std::vector<uint32_t>& palette, unsigned char* out)
{
    palette.clear();
    PaletteMap map(palette);
    for (uint32_t colour : seed)
        if (map.Index(colour & 0xffffff) < 0)
            return false;
    // The colours met lately, each in a slot of its own: a smoothed edge goes back and forth between a few
    // shades, which then cost no look-up in the map (that gives a colour met before the same index).
    constexpr uint32_t kNone = 0xff000000;
    uint32_t recent[256];
    unsigned char recentIndex[256];
    std::fill(std::begin(recent), std::end(recent), kNone);
    for (int y = 0; y < height; ++y) {
        const uint32_t* pixels = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        *out++ = 0;  // no filter: runs of one index pack by themselves
        uint32_t last = kNone;
        unsigned char lastIndex = 0;
        for (int x = 0; x < width; ++x) {
            const uint32_t colour = pixels[x] & 0xffffff;
            if (colour != last) {
                const size_t slot = (colour ^ colour >> 8 ^ colour >> 16) & 0xff;
                if (recent[slot] != colour) {
                    const int i = map.Index(colour);
                    if (i < 0)
                        return false;
                    recent[slot] = colour;
                    recentIndex[slot] = static_cast<unsigned char>(i);
                }
                last = colour;
                lastIndex = recentIndex[slot];
            }
            *out++ = lastIndex;
        }
    }
    return true;
}

}  // namespace

// The pictures are flat colours and lines: RGB rows by their difference to the left pixel ("Sub"), or the
// palette's indices as they stand, run-length deflated, which packs them about as well as the library's
// heuristics at a fraction of the time.
bool EncodePng(cairo_surface_t* surface, std::string& png, std::string& error, const std::vector<uint32_t>* palette)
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
    std::vector<uint32_t> colours;
    // Filled whole below: left unset rather than cleared first.
    const size_t rgbSize = size_t(height) * (size_t(width) * 3 + 1), indexSize = size_t(height) * (size_t(width) + 1);
    std::unique_ptr<unsigned char[]> raw(new unsigned char[rgbSize]);
    const bool indexed = palette && ToPalette(data, width, height, stride, *palette, colours, raw.get());
    const size_t rawSize = indexed ? indexSize : rgbSize;
    if (!indexed) {
        unsigned char* row = raw.get();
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
    }
    const uLongf bound = compressBound(uLong(rawSize));
    std::unique_ptr<unsigned char[]> packed(new unsigned char[bound]);
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) {
        error = "deflate failed";
        return false;
    }
    z.next_in = raw.get();
    z.avail_in = uInt(rawSize);
    z.next_out = packed.get();
    z.avail_out = uInt(bound);
    const int done = deflate(&z, Z_FINISH);
    const size_t packedSize = z.total_out;
    deflateEnd(&z);
    if (done != Z_STREAM_END) {
        error = "deflate failed";
        return false;
    }
    png.assign("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    Put32(header, uint32_t(width));
    Put32(header, uint32_t(height));
    // 8 bits, RGB or indexed, deflate, filtered per row, not interlaced.
    header += indexed ? std::string("\x08\x03\x00\x00\x00", 5) : std::string("\x08\x02\x00\x00\x00", 5);
    Chunk(png, "IHDR", header);
    if (indexed) {
        std::string entries;
        for (uint32_t c : colours) {
            entries += char(c >> 16);
            entries += char(c >> 8);
            entries += char(c);
        }
        Chunk(png, "PLTE", entries);
    }
    Chunk(png, "IDAT", std::string(reinterpret_cast<const char*>(packed.get()), packedSize));
    Chunk(png, "IEND", std::string());
    return true;
}

bool WritePngFile(cairo_surface_t* surface, const std::string& nativePath, std::string& error,
                  const std::vector<uint32_t>* palette)
{
    std::string png;
    if (!EncodePng(surface, png, error, palette))
        return false;
    return ReplaceFileContents(nativePath, png, &error, kReplaceLinkOptions);
}

std::mutex& CairoTextLock()
{
    static std::mutex lock;
    return lock;
}

#ifdef LW_HAVE_CAIRO_FT

namespace {

// What fontconfig makes of the picture font at the size, as cairo's own lookup of a toy face does for an
// image surface: the pattern with the pixel size, the configuration's and the surface's font options, the
// match. Fontconfig is safe to call from several threads.
FcPattern* ResolvePictureFont(bool bold, double size)
{
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return nullptr;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kPictureFont));
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_MEDIUM);
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, size);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_surface_get_font_options(image, options);
    cairo_ft_font_options_substitute(options, pattern);
    cairo_font_options_destroy(options);
    cairo_surface_destroy(image);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* resolved = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    return resolved;
}

}  // namespace

// Each face is made from a FreeType face of this object's own library, so that cairo keeps it apart from
// every other painter's (its fonts of a file are otherwise one for the whole process).
struct PictureFonts::Faces {
    FT_Library library = nullptr;
    struct Face {
        cairo_font_face_t* cairo = nullptr;
    };
    std::map<std::pair<bool, double>, Face> faces;

    // Cairo lets go of each FreeType face when its font face goes, which may be after this object among
    // the scaled fonts it keeps: the library stays.
    ~Faces()
    {
        for (auto& [key, face] : faces)
            if (face.cairo)
                cairo_font_face_destroy(face.cairo);
    }
    static void DoneFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

    cairo_font_face_t* Make(bool bold, double size)
    {
        if (!library && FT_Init_FreeType(&library) != 0) {
            library = nullptr;
            return nullptr;
        }
        FcPattern* resolved = ResolvePictureFont(bold, size);
        if (!resolved)
            return nullptr;
        FcChar8* file = nullptr;
        int index = 0;
        FT_Face ft = nullptr;
        if (FcPatternGetString(resolved, FC_FILE, 0, &file) != FcResultMatch ||
            FcPatternGetInteger(resolved, FC_INDEX, 0, &index) != FcResultMatch ||
            FT_New_Face(library, reinterpret_cast<const char*>(file), index, &ft) != 0) {
            FcPatternDestroy(resolved);
            return nullptr;
        }
        FcPatternDel(resolved, FC_FT_FACE);
        FcPatternAddFTFace(resolved, FC_FT_FACE, ft);
        cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(resolved);
        FcPatternDestroy(resolved);
        static cairo_user_data_key_t ownsFace;
        if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS ||
            cairo_font_face_set_user_data(face, &ownsFace, ft, DoneFace) != CAIRO_STATUS_SUCCESS) {
            cairo_font_face_destroy(face);
            FT_Done_Face(ft);
            return nullptr;
        }
        return face;
    }
};

PictureFonts::PictureFonts() : fFaces(std::make_unique<Faces>()) {}
PictureFonts::~PictureFonts() = default;

cairo_font_face_t* PictureFonts::Face(bool bold, double size)
{
    auto [at, added] = fFaces->faces.try_emplace({bold, size});
    if (added)
        at->second.cairo = fFaces->Make(bold, size);
    return at->second.cairo;
}

#else

struct PictureFonts::Faces {};
PictureFonts::PictureFonts() = default;
PictureFonts::~PictureFonts() = default;
cairo_font_face_t* PictureFonts::Face(bool, double) { return nullptr; }

#endif

bool PaintPng(int width, int height, const std::function<void(cairo_t*)>& paint, std::string& png, std::string& error,
              const std::vector<uint32_t>* palette)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    paint(cr);
    {
        // The context lets go of the fonts it painted with.
        const std::lock_guard fonts(CairoTextLock());
        cairo_destroy(cr);
    }
    const bool encoded = EncodePng(surface, png, error, palette);
    cairo_surface_destroy(surface);
    return encoded;
}

bool WritePngPicture(int width, int height, const std::function<void(cairo_t*)>& paint,
                     const std::string& nativePath, std::string& error, const std::vector<uint32_t>* palette)
{
    std::string png;
    return PaintPng(width, height, paint, png, error, palette) &&
           ReplaceFileContents(nativePath, png, &error, kReplaceLinkOptions);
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
    return ReplaceFileContents(nativePath, svg, &error, kReplaceLinkOptions);
}

}  // namespace ui

#endif
