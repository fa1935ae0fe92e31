/*
 * Decides whether a unit drawn on a polygon would carry a face frame, and tells the user when one
 * is refused or dropped. One record test serves both sources of a frame: the unit's own interior
 * record and a scratch record loaded from the document's case favourite. For a new unit the steps
 * run in order: test the unit, set its frame kind to 'N', fetch the favourite's name, show the
 * alert.
 */
#include "model/unit/FaceFrameOnPolygon.h"

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/InteriorModel.h"

namespace {

constexpr int16_t kMsgFaceFrameOnPolygon = 18314, kMsgFaceFrameOnPolygonAdvice = 18315;
constexpr int16_t kMsgCaseFavouriteKeptOff = 18340, kMsgCaseFavouriteKeptOffAdvice = 18341;
constexpr int16_t kMsgNewUnitWithoutFaceFrame = 18342;
// An outline in the unit's front view (a rectangular unit's, or a polygon drawn in the front view) keeps the
// front square to the sides; one drawn in plan or in the side view does not.
constexpr int32_t kFrontViewOutline = 1;

}  // namespace

bool IsDrawnOnPolygon(const Extended2DPoly& outline) { return outline.GetKind() != kFrontViewOutline; }

bool RecordHasFaceFrame(const InteriorRecord& record)
{
    const char kind = record.GetFaceFrameKind();
    if (kind == 'N' || kind == 0)
        return false;
    // A member counts only when it is switched on and has a width, so a record of another kind
    // than 'N' whose members are all 0 wide has no frame.
    return (record.HasFaceFrameTop() && record.GetFaceFrameWidthTop() != 0) ||
           (record.HasFaceFrameBottom() && record.GetFaceFrameWidthBottom() != 0) ||
           (record.HasFaceFrameLeft() && record.GetFaceFrameWidthLeft() != 0) ||
           (record.HasFaceFrameRight() && record.GetFaceFrameWidthRight() != 0);
}

bool FaceFrameOnPolygon(const CabinetUnit& unit, const Extended2DPoly& outline)
{
    const InteriorModel* interior = unit.GetInteriorModel();
    return interior && IsDrawnOnPolygon(outline) && RecordHasFaceFrame(*interior->GetRecord());
}

void TellFaceFrameOnPolygon()
{
    ShowInformAlert(GetMessageString(kMsgFaceFrameOnPolygon), GetMessageString(kMsgFaceFrameOnPolygonAdvice));
}

bool DocumentCaseFavouriteHasFaceFrame(TXString* name)
{
    TXString path, favourite;
    if (!DocumentCasePreset(path, favourite))
        return false;
    InteriorRecord record;
    record.LoadPresetFile(path, nullptr, nullptr, false);
    // Written whether or not the favourite has a frame; it stays untouched when the document names
    // no favourite.
    if (name)
        *name = favourite;
    return RecordHasFaceFrame(record);
}

void TellCaseFavouriteKeptOff(const CabinetUnit& unit, const TXString& favourite)
{
    char name[64] = {};
    unit.GetUnitName(name);
    ShowInformAlert(TXString::Formatted(GetMessageString(kMsgCaseFavouriteKeptOff).c_str(), name, favourite.c_str()),
                    GetMessageString(kMsgCaseFavouriteKeptOffAdvice));
}

bool DropFaceFrameOfNewUnit(CabinetUnit& unit, const Extended2DPoly& outline)
{
    if (!FaceFrameOnPolygon(unit, outline))
        return false;
    unit.SetFaceFrameKind('N');
    TXString favourite;
    // Called for the name only; the frame itself was found on the unit above.
    DocumentCaseFavouriteHasFaceFrame(&favourite);
    ShowInformAlert(TXString::Formatted(GetMessageString(kMsgNewUnitWithoutFaceFrame).c_str(), favourite.c_str()),
                    GetMessageString(kMsgCaseFavouriteKeptOffAdvice));
    return true;
}
