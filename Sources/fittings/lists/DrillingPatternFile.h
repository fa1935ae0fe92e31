#pragma once
// Drilling-pattern files: a named set of drillings, one per line of a tab-separated file in the folder
// "DrillingPatterns" of the "Fittings" folder (data folder first, then the resource folder), handed to a
// listener drilling by drilling. Also the centre-punch test and depth that machinings and writers share.

#include <cstdint>
#include <vector>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class NCDrillingPatternFileListener {
public:
    virtual ~NCDrillingPatternFileListener() = default;
    // Answers true to go on reading.
    virtual bool OnDrilling(double x, double y, double diameter, double depth, bool centrePunch) = 0;
    // The file could not be opened.
    virtual void OnFileNotOpened() = 0;
    // A line lacks diameter, x, y or depth.
    virtual void OnBadLine() = 0;

    void AddDiameterDepth(double diameter, double depth) { fRows.push_back({diameter, depth}); }
    // Leaves both unchanged for a row number (as a 16-bit value) outside the table.
    void GetDiameterDepth(int32_t row, double& diameter, double& depth) const;

private:
    struct Row {
        double diameter;
        double depth;
    };
    std::vector<Row> fRows;
};

// False without a listener or when the file cannot be opened. A name that is absolute, carries a drive
// or climbs out with ".." opens nothing: patterns come from drawings and records.
bool ReadDrillingPatternFile(const TXString& name, NCDrillingPatternFileListener* listener);
TXString DrillingPatternFilePath(const TXString& name);
// Reads the pattern file at a full path.
bool ReadDrillingPatternPath(const TXString& path, NCDrillingPatternFileListener* listener);
// A plain name or a relative path below the pattern folder.
bool IsSafeDrillingPatternName(const TXString& name);

// The pattern a drawer runner drills into the cabinet side: the one its catalogue row names, else the
// pattern folder's own file for the article (without a leading separator, which would be refused).
TXString RunnerSidePatternName(const TXString& tablePattern, const TXString& article);

// (5, 0) and (0, 0.5).
bool IsCentrePunch(double diameter, double depth);
constexpr double CentrePunchDepth() { return 0.5; }
// Diameter and depth both nearly 0.
bool IsSuppressed(double diameter, double depth);


// Places one cap symbol per drilling of a pattern: the drilling's x and y move the placement along
// the drawing's x and z axes (x mirrored for a left-hand fitting). The caps go into a group made at
// the first drilling; a missing pattern or symbol places nothing.
class KappenBohrbildListener : public NCDrillingPatternFileListener {
public:
    KappenBohrbildListener(const TXString& patternName, const TXString& symbolName, const TransformMatrix& transform,
                           int32_t classIndex, bool mirror);

    bool OnDrilling(double x, double y, double first, double second, bool centrePunch) override;
    void OnFileNotOpened() override {}
    void OnBadLine() override {}

    const TXString& GetPatternName() const { return fPatternName; }
    // Null until a drilling was read.
    MCObjectHandle GetGroup() const { return fGroup; }

private:
    TXString fPatternName, fSymbolName;
    TransformMatrix fTransform;
    int32_t fClassIndex;
    bool fMirror;
    MCObjectHandle fGroup = nullptr;
};
