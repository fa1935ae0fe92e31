/*
 * Caches the parameters of machining plug-in objects in wrappers derived from PIOBase, so that
 * callers work with plain members instead of named object fields. The path tools keep a point list
 * beside their sizes, the line tools a length, a side code and a tool text. Classes that add
 * fields override ReadParameters to fill them, and until a read or a setter replaces it a field
 * holds its initialiser. A base class constructor cannot reach a derived override, so the
 * protected constructors leave the read to the derived class. The setters of the line tools change
 * the cached values and need no host.
 */
#pragma once
// Dados, rabbets, chamfers and mitres of earlier versions, which run along the path polygon of their
// plug-in object, and the current line tools (dado, horizontal dado, rabbet, chamfer, mitre, saw cut), which
// run along a straight line from the insertion point.

#include <cstdint>

#include "LWNCBoards/machinings/NCInsertionData.h"
#include "hostobjects/pio/PIOBase.h"


// The vertices of an object's path polygon in order, in the object's own coordinates.
PIOPointArray ReadPathPolygonPoints(MCObjectHandle object);

// State shared by PIOFalz and PIONut. Code that takes a PIOFalzNut works for either of them, but
// it cannot see the distance that PIONut adds.
class PIOFalzNut : public PIOBase {
public:
    PIOFalzNut(MCObjectHandle object, bool read = true);
    ~PIOFalzNut() override = default;

    double GetWidth() const { return fWidth; }
    double GetDepth() const { return fDepth; }
    double GetThird() const { return fThird; }
    StoppedEndOptions GetStoppedEndOptions() const { return fEnds; }
    // The reference is good only while this wrapper lives and its path is not read again. Use
    // CopyPathPoints for points that must outlast it.
    const PIOPointArray& GetPathPoints() const { return fPath; }
    int32_t GetPathPointCount() const { return int32_t(fPath.size()); }
    // A copy the caller owns.
    PIOPointArray* CopyPathPoints() const { return new PIOPointArray(fPath); }

protected:
    // Empty tag type. The public constructor takes the same object and read arguments, and the tag
    // is what picks the protected one.
    struct NoRead {};
    // Hands read on to PIOBase but does not call ReadParameters: during this constructor a virtual
    // call would stop at PIOFalzNut and miss the override in PIONut. The members therefore keep
    // their initial values until a later read.
    PIOFalzNut(MCObjectHandle object, bool read, NoRead) : PIOBase(object, read) {}
    void ReadParameters() override;

private:
    // These members are private and have no setters, so only code of PIOFalzNut itself can fill
    // them.
    double fWidth = 0;
    double fDepth = 0;
    double fThird = 0;
    PIOPointArray fPath;
    StoppedEndOptions fEnds;
};

// Adds no fields and no ReadParameters override, so a virtual read on this type ends in the
// version of PIOFalzNut.
class PIOFalz : public PIOFalzNut {
public:
    PIOFalz(MCObjectHandle object, bool read = true);
    ~PIOFalz() override = default;
};

class PIONut : public PIOFalzNut {
public:
    PIONut(MCObjectHandle object, bool read = true);
    ~PIONut() override = default;

    double GetDistance() const { return fDistance; }

protected:
    // Replaces the PIOFalzNut version in a virtual call. Width, depth, third, path and stopped
    // ends are private to that class, so they are filled only if its version runs too.
    void ReadParameters() override;

private:
    double fDistance = 0;
};

// Chamfer and mitre along a path: width, angle and the turned path.
class PIOPathAngleTool : public PIOBase {
public:
    double GetWidth() const { return fWidth; }
    double GetAngle() const { return fAngle; }
    const PIOPointArray& GetPathPoints() const { return fPath; }
    int32_t GetPathPointCount() const { return int32_t(fPath.size()); }
    // Allocated anew on each call, so the caller has to delete it. Changes to the copy do not
    // reach fPath.
    PIOPointArray* CopyPathPoints() const { return new PIOPointArray(fPath); }

protected:
    using PIOBase::PIOBase;
    // The inherited constructors run no code of this class and cannot dispatch to this override.
    // Width and angle stay 0 and the path stays as constructed until a derived class starts the
    // read.
    void ReadParameters() override;

private:
    double fWidth = 0;
    double fAngle = 0;
    PIOPointArray fPath;
};

class PIOFase : public PIOPathAngleTool {
public:
    PIOFase(MCObjectHandle object, bool read = true);
    ~PIOFase() override = default;
};

// Holds the same data as PIOFase and differs from it by type alone, so a function that takes the
// common base cannot tell mitre from chamfer by the values.
class PIOGehrung : public PIOPathAngleTool {
public:
    PIOGehrung(MCObjectHandle object, bool read = true);
    ~PIOGehrung() override = default;
};

// ---- line tools ----

class PIOLinienWerkzeugBase : public PIOBase {
public:
    PIOLinienWerkzeugBase(MCObjectHandle object, bool read = true);
    ~PIOLinienWerkzeugBase() override = default;

    double GetLineLength() const { return fLineLength; }
    double GetWidth() const { return fWidth; }
    TXString GetSideFieldName() const { return fSideField; }
    int32_t GetDefaultSideCode() const { return fDefaultSide; }
    int32_t GetSideCode() const { return fSide; }
    TXString GetTool() const { return fTool; }
    bool GetInvertDirection() const { return fInvert; }
    // Change the wrapper only, not the object.
    void SetLineLength(double v) { fLineLength = v; }
    void SetWidth(double v) { fWidth = v; }
    void SetSideCode(int32_t v) { fSide = v; }
    void SetInvertDirection(bool v) { fInvert = v; }
    void SetTool(const TXString& v) { fTool = v; }

protected:
    struct NoRead {};
    // For the derived tools: their side field name and default side replace the "Side" and 1 of
    // the member initialisers. As with the path tools, the tag marks a constructor that leaves
    // ReadParameters to the derived class, whose override is not reachable yet.
    PIOLinienWerkzeugBase(MCObjectHandle object, bool read, NoRead, const char* sideField, int32_t defaultSide)
        : PIOBase(object, read), fSideField(sideField), fDefaultSide(defaultSide)
    {
    }
    // Length, width, side, tool and direction are private here. An override in a derived tool has
    // to run this version or use the setters to fill them.
    void ReadParameters() override;

private:
    double fLineLength = 0;
    double fWidth = 0;
    // This initialiser and the next one count only where a constructor does not set the members
    // itself; the tagged constructor sets both.
    TXString fSideField = "Side";
    int32_t fDefaultSide = 1;
    // Starts at 0, which is neither of the codes 1 and 2 that LineSideCodeFromText gives for known
    // texts. The default side is a separate member and is not returned in its place by
    // GetSideCode.
    int32_t fSide = 0;
    TXString fTool;
    bool fInvert = false;
};

// "Left" or string 21989 gives 1, "Right" or string 21991 gives 2, any other text the fallback.
int32_t LineSideCodeFromText(const TXString& text, int32_t fallback);
// "Top" or string 21971 gives 1, "Bottom" or string 21970 gives 2, any other text 0.
int32_t HorizontalEdgeCodeFromText(const TXString& text);

// Adds depth, edge distance, edge code, offset and stopped ends to the common line values.
class PIOLinienNut : public PIOLinienWerkzeugBase {
public:
    PIOLinienNut(MCObjectHandle object, bool read = true);
    ~PIOLinienNut() override = default;

    double GetDepth() const { return fDepth; }
    double GetDistanceFromEdge() const { return fDistance; }
    int32_t GetEdgeCode() const { return fEdge; }
    double GetOffset() const { return fOffset; }
    // Returned by value and without a matching setter, so changing the result leaves the wrapper
    // as it was.
    StoppedEndOptions GetStoppedEndOptions() const { return fEnds; }
    void SetDepth(double v) { fDepth = v; }
    void SetDistanceFromEdge(double v) { fDistance = v; }
    void SetEdgeCode(int32_t v) { fEdge = v; }
    void SetOffset(double v) { fOffset = v; }

protected:
    void ReadParameters() override;

private:
    double fDepth = 0;
    double fDistance = 0;
    int32_t fEdge = 0;
    double fOffset = 0;
    StoppedEndOptions fEnds;
};

// Has the same four extra values as PIOLinienNut but no stopped ends. Neither class derives from
// the other, so shared code can rely only on PIOLinienWerkzeugBase.
class PIOHorizontalNut : public PIOLinienWerkzeugBase {
public:
    PIOHorizontalNut(MCObjectHandle object, bool read = true);
    ~PIOHorizontalNut() override = default;

    double GetDepth() const { return fDepth; }
    double GetDistanceFromEdge() const { return fDistance; }
    int32_t GetEdgeCode() const { return fEdge; }
    double GetOffset() const { return fOffset; }
    void SetDepth(double v) { fDepth = v; }
    void SetDistanceFromEdge(double v) { fDistance = v; }
    void SetEdgeCode(int32_t v) { fEdge = v; }
    void SetOffset(double v) { fOffset = v; }

protected:
    void ReadParameters() override;

private:
    double fDepth = 0;
    double fDistance = 0;
    int32_t fEdge = 0;
    double fOffset = 0;
};

// Carries two sizes of its own besides the width in the base class. Both can be set, the stopped
// ends cannot.
class PIOLinienFalz : public PIOLinienWerkzeugBase {
public:
    PIOLinienFalz(MCObjectHandle object, bool read = true);
    ~PIOLinienFalz() override = default;

    double GetSecond() const { return fSecond; }
    double GetDepth() const { return fDepth; }
    StoppedEndOptions GetStoppedEndOptions() const { return fEnds; }
    void SetDepth(double v) { fDepth = v; }
    void SetSecond(double v) { fSecond = v; }

protected:
    void ReadParameters() override;

private:
    double fSecond = 0;
    double fDepth = 0;
    StoppedEndOptions fEnds;
};

// The angle has no setter, so unlike the width it can change only through a read.
class PIOLinienFase : public PIOLinienWerkzeugBase {
public:
    PIOLinienFase(MCObjectHandle object, bool read = true);
    ~PIOLinienFase() override = default;
    double GetAngle() const { return fAngle; }

protected:
    void ReadParameters() override;

private:
    double fAngle = 0;
};

class PIOLinienGehrung : public PIOLinienWerkzeugBase {
public:
    PIOLinienGehrung(MCObjectHandle object, bool read = true);
    ~PIOLinienGehrung() override = default;
    double GetAngle() const { return fAngle; }

protected:
    void ReadParameters() override;

private:
    double fAngle = 0;
};

// A saw cut; the values the object does not hold are fixed for the saw machining.
class PIOSaegen : public PIOLinienWerkzeugBase {
public:
    PIOSaegen(MCObjectHandle object, bool read = true);
    ~PIOSaegen() override = default;

    // Depth and cut depth are separate members, and setting one leaves the other alone: on a
    // wrapper with the initial values, SetDepth(19) still leaves GetCutDepth at 10.
    double GetDepth() const { return fDepth; }
    double GetAngle() const { return fAngle; }
    int32_t GetRadiusCorrection() const { return fRadiusCorrection; }
    double GetScoringDepth() const { return fScoringDepth; }
    double GetCutDepth() const { return fCutDepth; }
    bool GetCounterRotating() const { return fCounterRotating; }
    double GetApproachDistance() const { return fApproach; }
    TXString GetSpareText() const { return fSpareText; }
    double GetPlungeFeed() const { return fPlungeFeed; }
    double GetCuttingFeed() const { return fCuttingFeed; }
    double GetScoringFeed() const { return fScoringFeed; }
    // Kept as text, unlike the three feeds, so a caller that needs a number has to convert it and
    // allow for an empty text.
    TXString GetSpeed() const { return fSpeed; }
    double GetOffset() const { return fOffset; }
    bool GetToolCorrection() const { return fToolCorrection; }
    double GetSafetyDistance() const { return fSafety; }
    void SetDepth(double v) { fDepth = v; }
    void SetAngle(double v) { fAngle = v; }
    void SetRadiusCorrection(int32_t v) { fRadiusCorrection = v; }
    void SetScoringDepth(double v) { fScoringDepth = v; }
    void SetCutDepth(double v) { fCutDepth = v; }
    void SetCounterRotating(bool v) { fCounterRotating = v; }
    void SetApproachDistance(double v) { fApproach = v; }
    void SetSpareText(const TXString& v) { fSpareText = v; }
    void SetPlungeFeed(double v) { fPlungeFeed = v; }
    void SetCuttingFeed(double v) { fCuttingFeed = v; }
    void SetScoringFeed(double v) { fScoringFeed = v; }
    void SetSpeed(const TXString& v) { fSpeed = v; }
    void SetOffset(double v) { fOffset = v; }
    void SetToolCorrection(bool v) { fToolCorrection = v; }
    void SetSafetyDistance(double v) { fSafety = v; }

protected:
    void ReadParameters() override;

private:
    double fDepth = 0;
    double fAngle = 0;
    int32_t fRadiusCorrection = 0;
    double fScoringDepth = 0;
    // Not zero like the other sizes: this value stands unless a read or SetCutDepth replaces it.
    double fCutDepth = 10;
    bool fCounterRotating = false;
    double fApproach = 0;
    TXString fSpareText;
    double fPlungeFeed = 0;
    double fCuttingFeed = 0;
    double fScoringFeed = 0;
    TXString fSpeed;
    double fOffset = 0;
    // Tool correction is on unless it is switched off, while the counter-rotating flag starts off.
    bool fToolCorrection = true;
    double fSafety = 0;
};
