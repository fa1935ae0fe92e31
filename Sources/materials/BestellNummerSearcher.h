#pragma once
// The supplier's article number of a board, covering, edge banding or finishing, by its id; and the
// sales descriptions of drawer runners. An unknown id gives empty text; nothing is reported.

#include <cstdint>

#include "sdk/TXString.h"

class BestellNummerSearcher {
public:
    virtual ~BestellNummerSearcher() = default;
    virtual TXString FindOrderNumber(const TXString& materialId) const = 0;
};

class PlattenBestellNummerSearcher : public BestellNummerSearcher {
public:
    TXString FindOrderNumber(const TXString& materialId) const override;
};

class BelaegeBestellNummerSearcher : public BestellNummerSearcher {
public:
    TXString FindOrderNumber(const TXString& materialId) const override;
};

class KantenBestellNummerSearcher : public BestellNummerSearcher {
public:
    TXString FindOrderNumber(const TXString& materialId) const override;
};

class BeschichtungenBestellNummerSearcher : public BestellNummerSearcher {
public:
    TXString FindOrderNumber(const TXString& materialId) const override;
};

// "description" of the runner's row in "sliders_sales"; empty without the database or the row.
TXString GetSliderDescription(const TXString& runnerId);
// One line per file of the folder (name without extension, sorted, case ignored): the name, a TAB and
// its description or the fallback. False, and the output untouched, for an empty or missing folder or
// an output that cannot be opened.
bool WriteSliderDescriptionFile(const TXString& outputPath, const TXString& folder, const TXString& fallback);
