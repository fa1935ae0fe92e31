#pragma once
// Finds the article id of a supplier's order number in a price data file ("...Sales.txt": field 0 the
// article id, field 8 the order number) without the database.

#include "core/files/LWDatei.h"
#include "sdk/TXString.h"

class LWTechSalesDatei;

class BestellNummerFinder : public LWDateiLineProcessor {
public:
    // The order number in the host character set.
    explicit BestellNummerFinder(const TXString& orderNumber);
    // Compares ignoring case; the first match ends the walk.
    int ProcessLine(LWDatei& file) override;
    bool IsFound() const { return fFound; }
    const TXString& GetResult() const { return fResult; }
    // The result a walk without a match leaves.
    void ResetResult(const TXString& text)
    {
        fResult = text;
        fFound = false;
    }

private:
    TXString fSearch;
    TXString fResult;
    bool fFound = false;
};

// The article id of the finder's order number in the file, or the finder's previous result.
TXString FindOrderNumberInFile(BestellNummerFinder& finder, LWDatei& file);
// The same in the price file of a technical and price file pair.
TXString FindOrderNumberInOwnerFile(BestellNummerFinder& finder, LWTechSalesDatei& owner);
