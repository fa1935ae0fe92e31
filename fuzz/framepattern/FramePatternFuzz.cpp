// Frame pattern texts of any bytes: the first line is the pattern kind, the rest the segment pattern.
// The split into codes loses nothing, and a builder configured with both texts gives every edge of a
// closed and of an open outline a code and a finite turning angle; with the rail profile missing the
// codes stop and begin again where the members do.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "../support/DrawingRecords.h"
#include "../support/FuzzCheck.h"
#include "frame/FrameOutline.h"
#include "frame/FrameParameters.h"
#include "frame/LWPolyRahmen.h"

namespace {

void CheckBuild(const FrameParameters& p, const std::vector<WorldPt>& points, bool closed)
{
    LWPolyRahmen builder;
    builder.Configure(p);
    builder.BuildFrame(VWPolyLine(points), closed);
    FrameOutline& outline = builder.GetFrameOutline();
    LW_FUZZ_CHECK(outline.EdgeCount() == int16_t(points.size()));
    LW_FUZZ_CHECK(outline.PatternCount() >= outline.EdgeCount());
    LW_FUZZ_CHECK(!builder.GetSegmentPattern().IsEmpty());
    for (int16_t i = 0; i < outline.EdgeCount(); ++i) {
        LW_FUZZ_CHECK(std::isfinite(outline.GetTurnAngle(i)));
        LW_FUZZ_CHECK(outline.GetPatternCode(i).bytes().find(' ') == std::string::npos);
        // Where members stop the code is "1", where they begin again "2".
        const bool here = !outline.GetProfileName(i).IsEmpty();
        const bool before = !outline.GetProfileName(outline.Previous(i)).IsEmpty();
        if (here != before)
            LW_FUZZ_CHECK(outline.GetPatternCode(i) == TXString(here ? "2" : "1"));
        // No profile symbol in the drawing: no member.
        LW_FUZZ_CHECK(outline.GetMember(i) == nullptr);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    lwfuzz::EmptyDrawing();
    const std::string in(reinterpret_cast<const char*>(data), size);
    const size_t eol = in.find('\n');
    FrameParameters p;
    p.patternKind = TXString(in.substr(0, eol));
    p.segmentPattern = TXString(eol == std::string::npos ? std::string() : in.substr(eol + 1));

    // Joined with single blanks the codes give back the upper-cased, trimmed text.
    const RahmenEckProfile codes(p.segmentPattern, 0);
    LW_FUZZ_CHECK(codes.GetSize() >= 1);
    std::string joined;
    for (size_t i = 0; i < codes.GetSize(); ++i)
        joined += (i ? " " : "") + codes.GetAt(i).bytes();
    TXString expected(p.segmentPattern);
    expected.MakeUpper();
    expected.Trim(" ");
    LW_FUZZ_CHECK(joined == expected.bytes());
    // Padding only appends "G".
    const RahmenEckProfile padded(p.segmentPattern, codes.GetSize() + 3);
    LW_FUZZ_CHECK(padded.GetSize() == codes.GetSize() + 3);
    LW_FUZZ_CHECK(padded.GetAt(padded.GetSize() - 1) == TXString("G"));

    CheckBuild(p, {{0, 0}, {100, 0}, {100, 50}, {0, 50}}, true);
    CheckBuild(p, {{0, 0}, {1000, 0}, {1000, 800}}, false);
    // One profile missing: the rails.
    p.stileProfile = "Eckig 60x20";
    p.railProfile = "";
    CheckBuild(p, {{0, 0}, {0, 50}, {100, 50}, {100, 0}}, true);
    CheckBuild(p, {{0, 0}, {0, 800}, {1000, 800}}, false);
    // A repeated vertex: a zero edge.
    CheckBuild(p, {{0, 0}, {0, 0}, {10, 0}}, true);
    return 0;
}
