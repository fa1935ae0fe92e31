/*
 * Holds the values of one workpiece as a snapshot: the members are filled by reading steps that
 * are protected or private, and the public getters hand the members out without going back to the
 * drawing. There are no setters, so a later change to the drawing object does not show in an
 * instance that already exists. NCWorkpieceEdge stands apart from the reader. It pairs an article
 * number with a thickness, two values the reader keeps in separate members for each of the four
 * sides.
 */
#pragma once
// An NC workpiece plug-in object read when constructed: its parameters, the outline member, the outline's
// box in drawing orientation (width, length, origin) and the stop corner.

#include <cstdint>

#include "hostobjects/pio/PIOBase.h"

class PIOWerkstueck : public PIOBase {
public:
    PIOWerkstueck(MCObjectHandle object, bool read = true);
    ~PIOWerkstueck() override = default;

    // The polygon or polyline member that is the outline, in the object's own coordinates; null when the
    // outline is a rectangle or missing.
    MCObjectHandle GetOutlineObject() const { return fOutline; }
    // False is also the starting value, so it does not by itself prove a counter-clockwise
    // outline. Check GetOutlineObject for null first.
    bool IsOutlineClockwise() const { return fOutlineClockwise; }
    double GetWidth() const { return fWidth; }
    double GetLength() const { return fLength; }
    double GetThickness() const { return fThickness; }
    double GetAllowanceX() const { return fAllowanceX; }
    double GetAllowanceY() const { return fAllowanceY; }
    double GetEdgeThicknessLeft() const { return fEdgeLeft; }
    double GetEdgeThicknessRight() const { return fEdgeRight; }
    double GetEdgeThicknessTop() const { return fEdgeTop; }
    double GetEdgeThicknessBottom() const { return fEdgeBottom; }
    // The text getters of this class return by value, so a caller may keep the result after the
    // workpiece object is gone.
    TXString GetEdgeArticleLeft() const { return fEdgeArticleLeft; }
    TXString GetEdgeArticleRight() const { return fEdgeArticleRight; }
    TXString GetEdgeArticleTop() const { return fEdgeArticleTop; }
    TXString GetEdgeArticleBottom() const { return fEdgeArticleBottom; }
    bool IsFormatted() const { return fFormatted; }
    bool IsFormattedSeparately() const { return fFormattedSeparately; }
    bool IsGrainAcross() const { return fGrainAcross; }
    int32_t GetQuantity() const { return fQuantity; }
    TXString GetPartName() const { return fPartName; }
    TXString GetPartNameOutput() const { return fPartNameOutput; }
    TXString GetPartMaterial() const { return fPartMaterial; }
    TXString GetObjectId() const { return fObjectId; }
    TXString GetCoveringInside() const { return fCoveringInside; }
    TXString GetCoveringOutside() const { return fCoveringOutside; }
    TXString GetFinishing1() const { return fFinishing1; }
    TXString GetFinishing2() const { return fFinishing2; }
    TXString GetFinishing3() const { return fFinishing3; }
    TXString GetRemark() const { return fRemark; }
    TXString GetWorkpieceLabel() const { return fLabel; }
    TXString GetOrder() const { return fOrder; }
    TXString GetPosition() const { return fPosition; }
    TXString GetUnitId() const { return fUnitId; }
    TXString GetPartId() const { return fPartId; }
    TXString GetToolInfo() const { return fToolInfo; }
    // "AnschlagPosition" as written (leading digits, 0 without); the machining model turns it by the
    // rotation into the stop corner.
    int32_t GetStopCornerCode() const { return fStopCorner; }
    WorldPt GetInsertionPoint() const { return fInsertion; }
    WorldPt GetOrigin() const { return fOrigin; }
    bool GetJointing() const { return fJointing; }
    // Returned whatever GetJointing says; a caller that wants the addition only for jointed parts
    // has to test that flag itself.
    double GetJointingAdd() const { return fJointingAdd; }
    bool GetRoutingMainSide() const { return fRoutingMainSide; }
    bool GetBackFinished() const { return fBackFinished; }
    TXString GetUsedPartOrigin() const { return fUsedPartOrigin; }

protected:
    void ReadParameters() override;

private:
    void ReadBox(MCObjectHandle object);

    // Held as a plain handle: the defaulted destructor does not delete the drawing object, so the
    // handle is of use only while that object exists.
    MCObjectHandle fOutline = nullptr;
    // The numbers start at 0, so a 0 from a getter can mean a stored zero or a value that was
    // never set.
    double fWidth = 0;
    double fLength = 0;
    double fThickness = 0;
    double fAllowanceX = 0;
    double fAllowanceY = 0;
    double fEdgeLeft = 0;
    double fEdgeRight = 0;
    double fEdgeTop = 0;
    double fEdgeBottom = 0;
    TXString fEdgeArticleLeft;
    TXString fEdgeArticleRight;
    TXString fEdgeArticleTop;
    TXString fEdgeArticleBottom;
    bool fFormatted = false;
    bool fFormattedSeparately = false;
    bool fGrainAcross = false;
    // Starts at 0, not 1: a caller that loops or multiplies by an unset quantity gets nothing.
    int32_t fQuantity = 0;
    TXString fPartName;
    TXString fPartNameOutput;
    TXString fPartMaterial;
    TXString fObjectId;
    TXString fCoveringInside;
    TXString fCoveringOutside;
    TXString fFinishing1;
    TXString fFinishing2;
    TXString fFinishing3;
    TXString fRemark;
    TXString fLabel;
    TXString fOrder;
    TXString fPosition;
    TXString fUnitId;
    TXString fPartId;
    TXString fToolInfo;
    int32_t fStopCorner = 0;
    bool fOutlineClockwise = false;
    WorldPt fInsertion;
    WorldPt fOrigin;
    bool fJointing = false;
    double fJointingAdd = 0;
    bool fRoutingMainSide = false;
    bool fBackFinished = false;
    TXString fUsedPartOrigin;
};

// The edge banding of one side of a workpiece.
class NCWorkpieceEdge {
public:
    // Takes both values as given, with no range check, so a zero or negative thickness comes back
    // unchanged from GetThickness.
    NCWorkpieceEdge(const TXString& articleNumber, double thickness)
        : fArticleNumber(articleNumber), fThickness(thickness)
    {
    }
    // A reference into this edge, unlike the workpiece's text getters: copy the text if it must
    // outlive the edge.
    const TXString& GetArticleNumber() const { return fArticleNumber; }
    double GetThickness() const { return fThickness; }

private:
    TXString fArticleNumber;
    double fThickness;
};
