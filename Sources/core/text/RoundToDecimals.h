#pragma once
// Rounding of a value to a number of decimals, halves towards positive infinity.

// floor(x * 10^n + 0.5) / 10^n for n from 0 to 15; other n are taken as the nearest of 0 and 15.
double RoundToDecimals(double x, int n);
