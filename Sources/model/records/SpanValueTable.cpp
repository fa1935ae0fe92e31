/*
 * Keeps one value for each span of a boundary and spreads the values along joined spans and into
 * two neighbouring tables. Spans are added first, then some receive values, then Propagate fills
 * others and tells whether a joined span without a value got one.
 */
#include "model/records/SpanValueTable.h"

void SpanValueTable::AddSpan(double start, double end, bool joined, bool isBreak, bool valueSet)
{
    if (fCount >= kMaxSpans)
        return;
    fSpans[size_t(fCount++)] = Span{start, end, joined, valueSet, isBreak, 0};
}

bool SpanValueTable::SetSpanValue(double start, double end, double value)
{
    for (int32_t i = 0; i < fCount; ++i) {
        Span& span = fSpans[size_t(i)];
        // The doubles are compared exactly, so the caller must pass the very numbers given to
        // AddSpan.
        if (span.start == start && span.end == end) {
            span.value = value;
            span.valueSet = true;
            return true;
        }
    }
    return false;
}

bool SpanValueTable::SetFirstValue(double, double, double value)
{
    fSpans[0].value = value;
    fSpans[0].valueSet = true;
    return true;
}

bool SpanValueTable::SetSpan(Span& span, double value)
{
    // An unjoined span takes the value as well but is not reported as a change.
    const bool changed = span.joined && !span.valueSet;
    span.value = value;
    span.valueSet = true;
    return changed;
}

bool SpanValueTable::SetFirstSpanValue(double value) { return fCount > 0 && SetSpan(fSpans[0], value); }

bool SpanValueTable::SetLastSpanValue(double value) { return fCount > 0 && SetSpan(fSpans[size_t(fCount - 1)], value); }

bool SpanValueTable::GetValueAt(double position, double& value) const
{
    for (int32_t i = 0; i < fCount; ++i) {
        const Span& span = fSpans[size_t(i)];
        // Both ends count, so a position where two spans meet belongs to the one added earlier.
        if (span.start <= position && position <= span.end) {
            value = span.value;
            return span.valueSet && (span.joined || i == 0);
        }
    }
    return false;
}

bool SpanValueTable::Propagate(SpanValueTable& firstNeighbour, SpanValueTable& lastNeighbour, bool atStart)
{
    bool changed = false;
    auto flows = [](const Span& span) { return span.joined && !span.isBreak; };
    auto take = [&changed](Span& span, double value) {
        if (!span.valueSet)
            changed = true;
        span.value = value;
        span.valueSet = true;
    };
    for (int32_t i = 0; i < fCount; ++i) {
        if (!fSpans[size_t(i)].valueSet)
            continue;
        const double value = fSpans[size_t(i)].value;
        // The earlier value wins in a run: with 5 in span 0 and 7 in joined span 1, span 1 becomes
        // 5, which is no change because it already had a value. Were span 1 a break, it would keep
        // its 7.
        for (int32_t j = i + 1; j < fCount && flows(fSpans[size_t(j)]); ++j)
            take(fSpans[size_t(j)], value);
        for (int32_t k = i; k >= 0 && flows(fSpans[size_t(k)]); --k)
            take(fSpans[size_t(k)], value);
    }
    if (fCount == 0)
        return changed;
    const Span& first = fSpans[0];
    // The |= makes the call even when changed is already true; a short-circuiting || would leave
    // the neighbour without the value.
    if (first.valueSet)
        changed |= atStart ? firstNeighbour.SetFirstSpanValue(first.value) : firstNeighbour.SetLastSpanValue(first.value);
    const Span& last = fSpans[size_t(fCount - 1)];
    if (last.valueSet)
        changed |= atStart ? lastNeighbour.SetFirstSpanValue(last.value) : lastNeighbour.SetLastSpanValue(last.value);
    return changed;
}
