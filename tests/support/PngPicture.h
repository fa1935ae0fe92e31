#pragma once
// Reads a PNG file back for tests that check pictures the program wrote (cairo, when the build has it).

#include <cstdint>
#include <filesystem>
#include <vector>

struct PngPicture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBB, row by row

    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
    // Pixels in the rectangle darker than the level (0..255) in every channel.
    int DarkPixels(int left, int top, int right, int bottom, int level = 100) const;
};

// False when the file is not a readable PNG, or the build cannot read PNG files.
bool ReadPngPicture(const std::filesystem::path& file, PngPicture& picture);
bool CanReadPngPictures();
