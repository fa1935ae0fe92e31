#pragma once
// The base of model records that carry the record header (tag, version and the rest of the 54 bytes),
// and the check of a texture transform read from outside.

#include "hostobjects/records/DataRecord.h"

class DazizeDoroDedara : public DataRecord {
public:
    DazizeDoroDedara() = default;
};

// Each of the first three rows (of three doubles) whose squared length lies outside 0.1 .. 10 is replaced:
// row 1 by (1, 0, 0), row 2 by (0, 0, 1), row 3 by (0, -1, 0).
void CheckTextureAxes(double matrix[12]);
// The same check on the first three values of the first three rows of a transform of four-value rows.
void CheckTextureAxes4(double matrix[4][4]);
