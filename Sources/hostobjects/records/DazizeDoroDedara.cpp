/*
 * Replaces unusable rows of a texture transform with default axes, testing each of the first three
 * rows on its own and leaving the other values alone.
 */
#include "hostobjects/records/DazizeDoroDedara.h"

namespace {
void CheckAxis(double* r, int row)
{
    static constexpr double kDefaults[3][3] = {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}};
    // Row (0.3, 0, 0) gives 0.09 and is replaced; (3, 0, 0) gives 9 and stays as it is, not
    // normalised.
    const double squared = r[0] * r[0] + r[1] * r[1] + r[2] * r[2];
    // Also replaces a row that is not a number.
    if (!(squared >= 0.1 && squared <= 10))
        for (int k = 0; k < 3; ++k)
            r[k] = kDefaults[row][k];
}
}  // namespace

void CheckTextureAxes(double matrix[12])
{
    for (int row = 0; row < 3; ++row)
        CheckAxis(matrix + 3 * row, row);
}

void CheckTextureAxes4(double matrix[4][4])
{
    for (int row = 0; row < 3; ++row)
        CheckAxis(matrix[row], row);
}
