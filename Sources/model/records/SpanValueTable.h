#pragma once
// The spans into which the front division cuts one boundary of the carcass, with one value each; values
// flow through joined spans up to a break.

#include <array>
#include <cstddef>
#include <cstdint>

class SpanValueTable {
public:
    static constexpr int32_t kMaxSpans = 64;

    struct Span {
        double start = 0;
        double end = 0;
        bool joined = false;
        bool valueSet = false;
        bool isBreak = false;
        double value = 0;
    };

    void Clear() { fCount = 0; }
    // Ignored once the table is full.
    void AddSpan(double start, double end, bool joined, bool isBreak, bool valueSet);
    // The first span with exactly that start and end.
    bool SetSpanValue(double start, double end, double value);
    bool SetFirstValue(double start, double end, double value);
    // The carcass segment names of the two: the span of exactly that start and end (false without one),
    // and the first span whatever its ends.
    bool MarkSegment(double start, double end, double value) { return SetSpanValue(start, end, value); }
    bool MarkFirst(double start, double end, double value) { return SetFirstValue(start, end, value); }
    // True when the span was joined and had no value before.
    bool SetFirstSpanValue(double value);
    bool SetLastSpanValue(double value);
    bool GetValueAt(double position, double& value) const;
    bool Propagate(SpanValueTable& firstNeighbour, SpanValueTable& lastNeighbour, bool atStart);

    int32_t GetCount() const { return fCount; }
    const Span& GetSpan(int32_t index) const { return fSpans[size_t(index)]; }

private:
    bool SetSpan(Span& span, double value);

    std::array<Span, kMaxSpans> fSpans{};
    int32_t fCount = 0;
};

// The spans of one carcass board along a side of the unit.
using CarcassSegmentList = SpanValueTable;
