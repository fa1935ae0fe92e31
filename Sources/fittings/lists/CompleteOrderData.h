#pragma once
// Fitting records read from a preset may name their article alone: each record without supplier or order
// number takes both from the catalogue table of its kind when the article has exactly one price row.

#include "sdk/TXStringArray.h"

class FittingList;

// Answers how many records were completed; the articles that stay open (none or several price rows, or
// no table for the kind) go to unresolved when it is given.
int CompleteOrderData(FittingList& list, TXStringArray* unresolved = nullptr);
