#pragma once
// A face frame's stiles and rails stand on a front square to the unit's sides, which a unit drawn on a
// polygon has not. Every way a frame reaches such a unit (its Case dialog, its main dialog, a favourite
// saved for the units that follow it, the document's default on a new unit) is held to this one rule.

#include "sdk/TXString.h"

class CabinetUnit;
class Extended2DPoly;
class InteriorRecord;

bool IsDrawnOnPolygon(const Extended2DPoly& outline);
// A frame the build would make: a kind and a present member of some width.
bool RecordHasFaceFrame(const InteriorRecord& record);
bool FaceFrameOnPolygon(const CabinetUnit& unit, const Extended2DPoly& outline);
// The Case dialog's alert.
void TellFaceFrameOnPolygon();
// The document's case favourite, when the document names one: whether it gives a face frame, and its name.
bool DocumentCaseFavouriteHasFaceFrame(TXString* name = nullptr);
// A unit that keeps its case because the case favourite it follows has a frame.
void TellCaseFavouriteKeptOff(const CabinetUnit& unit, const TXString& favourite);
// A new unit drawn on a polygon that took a face frame from the document's case favourite is drawn without
// it, and told so; answers whether it dropped one.
bool DropFaceFrameOfNewUnit(CabinetUnit& unit, const Extended2DPoly& outline);
