#pragma once
// The fittings information of a catalogue table: copies an article's catalogue values into a fitting
// record. Objects received through it are deleted through it.

#include "sdk/TXString.h"

class FittingRecord;

class BeschlagsInfoInterface {
public:
    // False when the record is null or the article is not found; the record is then left as it was.
    virtual bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                                   FittingRecord* record) = 0;
    virtual ~BeschlagsInfoInterface() = default;
};
