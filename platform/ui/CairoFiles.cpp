#include "ui/CairoFiles.h"

#ifdef LW_HAVE_CAIRO

#include <cairo-svg.h>
#include <zlib.h>

#ifdef LW_HAVE_CAIRO_FT
#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <climits>
#include <memory>
#include <unordered_map>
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

bool PatternBool(FcPattern* pattern, const char* name, bool otherwise)
{
    FcBool value = otherwise;
    return FcPatternGetBool(pattern, name, 0, &value) == FcResultMatch ? value != FcFalse : otherwise;
}

// FreeType's load flags for the match, as cairo takes them for gray text.
FT_Int32 LoadFlags(FcPattern* resolved)
{
    FT_Int32 flags = FT_LOAD_NO_BITMAP;
    int style = FC_HINT_SLIGHT;
    FcPatternGetInteger(resolved, FC_HINT_STYLE, 0, &style);
    if (!PatternBool(resolved, FC_HINTING, true) || style == FC_HINT_NONE)
        flags |= FT_LOAD_NO_HINTING;
    else
        flags |= style == FC_HINT_SLIGHT ? FT_LOAD_TARGET_LIGHT : FT_LOAD_TARGET_NORMAL;
    if (PatternBool(resolved, FC_AUTOHINT, false))
        flags |= FT_LOAD_FORCE_AUTOHINT;
    return flags;
}

// The next character of UTF-8 text; a byte that starts none stands for U+FFFD.
char32_t NextChar(const std::string& text, size_t& at)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return lead < 0x80 ? lead : U'\uFFFD';
    }
    char32_t c = length == 1 ? lead : lead & (0x7f >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80) {
            ++at;
            return U'\uFFFD';
        }
        c = c << 6 | (byte(at + i) & 0x3f);
    }
    at += length;
    return c;
}

}  // namespace

struct PictureFonts::Faces {
    FT_Library library = nullptr;
    bool noLibrary = false;
    // A glyph's coverage as FreeType rasterizes its hinted outline for gray text, as cairo does: the rows
    // from the top, the box from the origin in whole pixels, y down.
    struct Glyph {
        std::vector<unsigned char> coverage;
        int left = 0, top = 0, width = 0, height = 0;
        double advance = 0;
    };
    struct Face {
        FT_Face ft = nullptr;
        FT_Int32 load = 0;
        bool embolden = false;
        std::unordered_map<FT_UInt, Glyph> glyphs[2];  // level, upright
    };
    std::map<std::pair<bool, double>, Face> faces;

    ~Faces()
    {
        for (auto& [key, face] : faces)
            if (face.ft)
                FT_Done_Face(face.ft);
        if (library)
            FT_Done_FreeType(library);
    }

    // Null when the font cannot be had at the size.
    Face* Of(bool bold, double size)
    {
        auto [at, added] = faces.try_emplace({bold, size});
        Face& face = at->second;
        if (added && !noLibrary) {
            if (!library && FT_Init_FreeType(&library) != 0) {
                library = nullptr;
                noLibrary = true;
                return nullptr;
            }
            FcPattern* resolved = ResolvePictureFont(bold, size);
            FcChar8* file = nullptr;
            int index = 0;
            if (resolved && FcPatternGetString(resolved, FC_FILE, 0, &file) == FcResultMatch &&
                FcPatternGetInteger(resolved, FC_INDEX, 0, &index) == FcResultMatch &&
                FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face.ft) == 0) {
                // The size as cairo sets it: the em of the size in device pixels.
                const auto em = FT_F26Dot6(size * 64 + 0.5);
                if (FT_Set_Char_Size(face.ft, em, em, 0, 0) != 0) {
                    FT_Done_Face(face.ft);
                    face.ft = nullptr;
                }
                face.load = LoadFlags(resolved);
                face.embolden = PatternBool(resolved, FC_EMBOLDEN, false);
            } else {
                face.ft = nullptr;
            }
            if (resolved)
                FcPatternDestroy(resolved);
        }
        return face.ft ? &face : nullptr;
    }

    const Glyph& GlyphOf(Face& face, FT_UInt index, bool upright)
    {
        auto [at, added] = face.glyphs[upright].try_emplace(index);
        Glyph& glyph = at->second;
        if (!added || FT_Load_Glyph(face.ft, index, face.load) != 0)
            return glyph;
        FT_GlyphSlot slot = face.ft->glyph;
        if (face.embolden)
            FT_GlyphSlot_Embolden(slot);
        // Hinted metrics, as cairo takes them for an image: whole pixels.
        glyph.advance = std::floor(double(slot->metrics.horiAdvance) / 64 + 0.5);
        if (slot->format != FT_GLYPH_FORMAT_OUTLINE)
            return glyph;
        FT_Outline& outline = slot->outline;
        if (upright) {
            // A quarter turn up: the text reads from the bottom.
            FT_Matrix turn{0, -0x10000, 0x10000, 0};
            FT_Outline_Transform(&outline, &turn);
        }
        FT_BBox box;
        FT_Outline_Get_CBox(&outline, &box);
        box.xMin &= -64, box.yMin &= -64;
        box.xMax = (box.xMax + 63) & -64, box.yMax = (box.yMax + 63) & -64;
        const int width = int((box.xMax - box.xMin) >> 6), height = int((box.yMax - box.yMin) >> 6);
        if (width <= 0 || height <= 0)
            return glyph;
        glyph.coverage.assign(size_t(width) * size_t(height), 0);
        FT_Bitmap bitmap{};
        bitmap.rows = unsigned(height);
        bitmap.width = unsigned(width);
        bitmap.pitch = width;
        bitmap.buffer = glyph.coverage.data();
        bitmap.num_grays = 256;
        bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
        FT_Outline_Translate(&outline, -box.xMin, -box.yMin);
        if (FT_Outline_Get_Bitmap(library, &outline, &bitmap) != 0) {
            glyph.coverage.clear();
            return glyph;
        }
        glyph.left = int(box.xMin >> 6);
        glyph.top = -int(box.yMax >> 6);
        glyph.width = width;
        glyph.height = height;
        return glyph;
    }
};

PictureFonts::PictureFonts() : fFaces(std::make_unique<Faces>()) {}
PictureFonts::~PictureFonts() = default;

bool PictureFonts::PaintText(cairo_t* cr, double x, double y, const std::string& utf8, double size, bool bold,
                             bool upright)
{
    Faces::Face* face = fFaces->Of(bold, size);
    if (!face)
        return false;
    // The glyphs at their whole device pixels, then their coverage added into one mask of the text.
    struct Placed {
        const Faces::Glyph* glyph;
        int x, y;
    };
    std::vector<Placed> placed;
    cairo_user_to_device(cr, &x, &y);
    // Where cairo keeps the point it shows text from: in 256ths of a pixel, the nearest (even at a tie).
    x = std::nearbyint(x * 256) / 256;
    y = std::nearbyint(y * 256) / 256;
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    double pen = 0;
    for (size_t at = 0; at < utf8.size();) {
        const char32_t c = NextChar(utf8, at);
        const Faces::Glyph& glyph = fFaces->GlyphOf(*face, FT_Get_Char_Index(face->ft, FT_ULong(c)), upright);
        if (!glyph.coverage.empty()) {
            const int gx = int(std::floor(x + (upright ? 0 : pen) + 0.5)) + glyph.left;
            const int gy = int(std::floor(y - (upright ? pen : 0) + 0.5)) + glyph.top;
            placed.push_back({&glyph, gx, gy});
            minX = std::min(minX, gx), maxX = std::max(maxX, gx + glyph.width);
            minY = std::min(minY, gy), maxY = std::max(maxY, gy + glyph.height);
        }
        pen += glyph.advance;
    }
    if (placed.empty())
        return true;
    const int width = maxX - minX, height = maxY - minY;
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, width);
    std::vector<unsigned char> mask(size_t(stride) * size_t(height), 0);
    for (const Placed& p : placed)
        for (int row = 0; row < p.glyph->height; ++row) {
            unsigned char* to = mask.data() + size_t(p.y - minY + row) * size_t(stride) + size_t(p.x - minX);
            const unsigned char* from = p.glyph->coverage.data() + size_t(row) * size_t(p.glyph->width);
            for (int i = 0; i < p.glyph->width; ++i)
                to[i] = static_cast<unsigned char>(std::min(255, to[i] + from[i]));
        }
    cairo_surface_t* surface = cairo_image_surface_create_for_data(mask.data(), CAIRO_FORMAT_A8, width, height, stride);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_mask_surface(cr, surface, minX, minY);
    cairo_restore(cr);
    cairo_surface_destroy(surface);
    return true;
}

#else

struct PictureFonts::Faces {};
PictureFonts::PictureFonts() = default;
PictureFonts::~PictureFonts() = default;
bool PictureFonts::PaintText(cairo_t*, double, double, const std::string&, double, bool, bool) { return false; }

#endif

bool PaintPng(int width, int height, const std::function<void(cairo_t*)>& paint, std::string& png, std::string& error,
              const std::vector<uint32_t>* palette)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    paint(cr);
    cairo_destroy(cr);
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
