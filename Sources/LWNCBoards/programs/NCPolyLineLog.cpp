/*
 * Turns poly lines into entries of the NC run log. The segment dump and the malformed report are
 * separate calls and neither changes the poly line; entries pass through one helper to the logger
 * singleton, which takes ownership of each.
 */
#include "LWNCBoards/programs/NCPolyLineLog.h"

#include <memory>
#include <utility>

#include "LWNCBoards/machinings/NCPolyLine.h"
#include "formula/NCLogger.h"

namespace {

template <class Entry, class... Args>
void Add(Args&&... args)
{
    NCLogger::Instance().Add(std::make_unique<Entry>(std::forward<Args>(args)...));
}

constexpr int32_t kInfo = NCLogEntry::kInformation;
constexpr int32_t kErr = NCLogEntry::kError;

}  // namespace

void LogPolyLine(const NCPolyLineSegmentList& segments)
{
    Add<NCLogPolyStart>(TXString::Formatted("Polyline - (%d) segments", int(segments.GetCount())), kInfo);
    // %g keeps six significant digits: a line to (100.5, 0) logs as "L (0, 0) - (100.5, 0)", while
    // 1234567 shows as 1.23457e+06.
    for (const NCPolyLineSegment& s : segments) {
        const WorldPt a = s.GetStart();
        const WorldPt b = s.GetEnd();
        if (s.IsLine())
            Add<NCLogPolyLineSegment>(TXString::Formatted("L (%g, %g) - (%g, %g)", a.x, a.y, b.x, b.y), kInfo);
        else
            Add<NCLogPolyLineSegment>(
                TXString::Formatted("A (%g, %g) - (%g, %g) %g", a.x, a.y, b.x, b.y, s.GetRadius()), kInfo);
    }
}

void LogPolyLine(const NCPolyLine& polyline) { LogPolyLine(polyline.GetSegments()); }

void LogMalformedPolyLine(const NCPolyLine& polyline)
{
    // A well-formed poly line leaves no entry at all.
    if (polyline.AllLinesOrArcs())
        return;
    Add<NCLogEntryMalformedPolyLine>(TXString("Malformed polyLine: ") + "PolyLine " +
                                         TXString::FromInt(polyline.GetDefinitionNumber()) +
                                         " contains bezier/cubic vertices",
                                     kErr);
}
