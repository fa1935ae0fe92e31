#pragma once

// floor(x * 10^n + 0.5) / 10^n, for n from 0 to 15.
double RoundToDecimals(double x, int n);
