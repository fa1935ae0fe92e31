// Bytes as a board's NC program read back for its picture: every hole and path found is laid out inside
// the picture, whatever the numbers; one at numbers out of reach is off the board; the holes and points
// kept stay within their bounds; bytes that are no program say why; and a program's picture is painted,
// its labels of whatever characters the bytes hold.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "../support/FuzzCheck.h"
#include "ui/BoardPictures.h"
#include "ui/BoardProgram.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ui::BoardProgram program = ui::ReadBoardProgram(text);
    const ui::ProgramLimits limits;
    LW_FUZZ_CHECK(program.holes.size() <= limits.holes && program.unread.size() <= limits.holes);
    size_t points = 0;
    for (const ui::ProgramPath& path : program.paths)
        points += path.points.size();
    LW_FUZZ_CHECK(points <= limits.points);
    LW_FUZZ_CHECK(program.holesLeftOut >= 0 && program.pointsLeftOut >= 0);
    // Empty text and text with a byte 0 are never taken for a program.
    LW_FUZZ_CHECK(!program.damage.empty() || (text.find('\0') == std::string_view::npos &&
                                              text.find_first_not_of(" \t\r\n") != std::string_view::npos));
    const ui::ProgramPictureLayout layout = ui::LayOutProgramPicture(program);
    LW_FUZZ_CHECK(layout.scale > 0 && std::isfinite(layout.scale));
    LW_FUZZ_CHECK(layout.width > 0 && layout.width < 4000 && layout.height > 0 && layout.height < 4000);
    // Everything the program machines is in the picture, off the board too.
    for (const ui::ProgramHole& h : program.holes) {
        LW_FUZZ_CHECK(std::isfinite(h.x) && std::isfinite(h.y) && std::isfinite(h.diameter));
        LW_FUZZ_CHECK(h.unplaced.empty() || !ui::OnBoard(program, h));
        LW_FUZZ_CHECK(layout.PixelX(h.x) >= -1 && layout.PixelX(h.x) <= layout.width + 1);
        LW_FUZZ_CHECK(layout.PixelY(h.y) >= -1 && layout.PixelY(h.y) <= layout.height + 1);
    }
    for (const ui::ProgramPath& path : program.paths) {
        LW_FUZZ_CHECK(path.unplaced.empty() || !ui::OnBoard(program, path));
        for (const ui::ProgramPoint& q : path.points) {
            LW_FUZZ_CHECK(layout.PixelX(q.x) >= -1 && layout.PixelX(q.x) <= layout.width + 1);
            LW_FUZZ_CHECK(layout.PixelY(q.y) >= -1 && layout.PixelY(q.y) <= layout.height + 1);
        }
    }
    std::string png, error;
    if (program.damage.empty() && ui::PaintProgramPicture(program, &png, nullptr, error))
        LW_FUZZ_CHECK(png.compare(0, 4, "\x89PNG") == 0);
    return 0;
}
