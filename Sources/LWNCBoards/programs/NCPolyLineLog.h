#pragma once
// The NC run log's entries for poly lines.

class NCPolyLine;
class NCPolyLineSegmentList;

// The start entry with the segment count, then one entry per segment.
void LogPolyLine(const NCPolyLineSegmentList& segments);
void LogPolyLine(const NCPolyLine& polyline);
// One entry when a segment is neither a line nor an arc.
void LogMalformedPolyLine(const NCPolyLine& polyline);
