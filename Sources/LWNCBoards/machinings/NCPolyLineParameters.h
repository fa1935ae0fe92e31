#pragma once
// The routing parameters of one NC contour path: read from the contour object, carried by the polyline
// machining of a workpiece and turned into the template's placeholders. The fields are written directly;
// the getters hand out copies.

#include <cstdint>

#include "sdk/TXString.h"

// The method of a contour that cuts a worktop's joint between two of its pieces.
inline constexpr const char* kCountertopCutMethod = "Countertop-Cut";
// The method of the router's cut along a board's outline, a board of another shape than a rectangle.
inline constexpr const char* kBoardOutlineMethod = "Board-Outline";

struct NCPolyLineParameters {
    double width = 0.0;
    double startZ = 0.0;
    double endZ = 0.0;
    // 0 none, 1 left, 2 right.
    int32_t radiusCorrection = 0;
    TXString toolInfo;
    // With multiple use the path's tools are the further tools, not the tool text.
    bool multipleUse = false;
    TXString extraTools;
    // Percent of the depth per pass.
    uint16_t infeed = 0;
    bool clearPocket = false;
    TXString className;
    TXString data;
    TXString approachInstruction;
    TXString approachInstructionType;
    double approach = 0.0;
    TXString departureInstruction;
    TXString departureInstructionType;
    double departure = 0.0;
    double feed = 0.0;
    double contourDistance = 0.0;
    bool plunge = false;
    uint16_t spindleSpeed = 0;
    int32_t sequenceNumber = 0;
    // "FinishedSize" and "SawnSize" mark a workpiece's format contour, "Slash" a worktop cut, the countertop
    // cut method a worktop's joint.
    TXString method;

    double GetWidth() const { return width; }
    double GetStartZ() const { return startZ; }
    double GetEndZ() const { return endZ; }
    int32_t GetRadiusCorrection() const { return radiusCorrection; }
    TXString GetToolInfo() const { return toolInfo; }
    TXString GetExtraTools() const { return extraTools; }
    uint16_t GetInfeed() const { return infeed; }
    bool IsMultipleUse() const { return multipleUse; }
    TXString GetClassName() const { return className; }
    bool GetClearPocket() const { return clearPocket; }
    TXString GetData() const { return data; }
    TXString GetApproachInstruction() const { return approachInstruction; }
    TXString GetApproachInstructionType() const { return approachInstructionType; }
    double GetApproach() const { return approach; }
    TXString GetDepartureInstruction() const { return departureInstruction; }
    TXString GetDepartureInstructionType() const { return departureInstructionType; }
    double GetDeparture() const { return departure; }
    double GetFeed() const { return feed; }
    double GetContourDistance() const { return contourDistance; }
    bool GetPlunge() const { return plunge; }
    uint16_t GetSpindleSpeed() const { return spindleSpeed; }
    int32_t GetSequenceNumber() const { return sequenceNumber; }
    TXString GetMethod() const { return method; }
};
