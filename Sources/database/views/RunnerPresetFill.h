#pragma once
// A drawer runner record of a preset file filled from the catalogue: the runner's row of the slides
// table, then the drawer side, front fixture, drawer back and bottom profile the preset names add their
// parts to the same record. A row the catalogue does not hold leaves the record as it was read.

class FittingRecord;
class LWFileReader;
class TXString;

void FillRunnerFromCatalogue(LWFileReader& preset, const TXString& article, const TXString& orderNumber,
                             const TXString& supplier, FittingRecord& runner);
