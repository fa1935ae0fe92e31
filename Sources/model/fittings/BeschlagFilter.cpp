/*
 * Chooses fitting records by their kind number; the base filter lets every record through.
 */
#include "model/fittings/BeschlagFilter.h"

#include "hostobjects/records/FittingRecord.h"

bool BeschlagFilter::Accepts(const FittingRecord&) const { return true; }

bool NurVerbinderFilter::Accepts(const FittingRecord& record) const
{
    const int16_t kind = record.GetFittingKind();
    return kind == 0 || kind == 6 || kind == 7 || kind == 8;
}

bool NurVerbinderUndDuebelFilter::Accepts(const FittingRecord& record) const
{
    // The qualified call reaches the parent's test; a plain Accepts would call this override
    // again.
    return NurVerbinderFilter::Accepts(record) || record.GetFittingKind() == 16;
}

bool NurFBTraegerFilter::Accepts(const FittingRecord& record) const { return record.GetFittingKind() == 3; }
