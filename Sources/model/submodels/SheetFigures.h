#pragma once
// Figures as a list sheet holds them: a number as its cell is written ("%f") and an amount as the sheet's
// formulas round it to the cent. Totals computed from these agree with the sheet the user reads.

double SheetWrittenNumber(double value);
double SheetCents(double value);
