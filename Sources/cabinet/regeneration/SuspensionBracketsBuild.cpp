// The suspension brackets of a wall unit behind its sides, their cover caps and the rail across the back,
// with the machining records through which the sides are drilled for the brackets.
#include <cmath>

#include "cabinet/regeneration/ValueHelpers.h"
#include "fittings/lists/DrillingPatternFile.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/records/FittingRecord.h"
#include "hostobjects/objects/LibraryImport.h"
#include "hostobjects/records/MachiningRecord.h"
#include "model/unit/BackModel.h"
#include "model/unit/CabinetUnit.h"
#include "model/records/DediroVedodir.h"
#include "model/unit/FittingList.h"
#include "model/unit/SuspensionBrackets.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

constexpr int16_t kBracketLibrary = 14;
constexpr int32_t kBracketEntry = 95, kCapEntry = 96, kRailEntry = 97;
constexpr int16_t kLeftSideKind = 0, kRightSideKind = 31;
// The rail stops this much short of the sides in all, and starts this far inside the right bracket.
constexpr double kRailAllowance = 10, kRailInset = 5;

IHostDocument& Doc() { return Host().Document(); }

MCObjectHandle BracketDefinition(const TXString& name)
{
    if (IsIgnoredResourceName(name))
        return nullptr;
    MCObjectHandle definition = GetLibraryResource(kBracketLibrary, name);
    return definition && Doc().GetObjectType(definition) == ObjectType::kSymbolDefinition ? definition : nullptr;
}

void SetClass(MCObjectHandle h, int32_t entry)
{
    const int32_t index = DediroVedodir::Instance()->GetClassID(entry, true);
    if (index > 0)
        Doc().SetClassIndex(h, index);
}

// An instance of the symbol with the transform, into the group; a 3-D locus at its point when asked for
// and the symbol is missing.
MCObjectHandle PlaceSymbol(const TXString& name, const TransformMatrix& m, const CADObject& group, int32_t entry,
                           bool locusWhenMissing)
{
    MCObjectHandle placed = nullptr;
    if (MCObjectHandle definition = BracketDefinition(name)) {
        placed = Doc().CreateSymbol(definition, WorldPt3(0, 0, 0), 0);
        if (placed)
            Doc().SetMatrix(placed, m);
    }
    if (!placed && locusWhenMissing)
        placed = Doc().CreateLocus3D(m.Offset());
    if (!placed)
        return nullptr;
    SetClass(placed, entry);
    Doc().ResetObject(placed);
    CADObject(group).AddMember(placed);
    return placed;
}

// The height of the upper end of a side above its lower end: the carcass height, less the boards that
// run over the side at its top and bottom.
double SideTopHeight(const CabinetUnit& u, char topKind, char bottomKind)
{
    double h = u.GetHeight();
    if (topKind == 'B' && (u.HasTopBoard() || u.HasAnyTraverse()))
        h -= u.GetTopClosureThickness();
    if (bottomKind == 'B' && u.HasBottomBoard())
        h -= u.GetBottomBoardThickness();
    return h;
}

// The bracket's height in the unit: under the top board where the side runs through, over the bottom board
// where that runs under the side.
double BracketZ(const CabinetUnit& u, char topKind, char bottomKind)
{
    double z = SideTopHeight(u, topKind, bottomKind);
    if (topKind != 'B') {
        if (u.HasTopBoard())
            z -= u.GetTopBackOffset() + u.GetTopClosureThickness();
        else if (u.HasBackTraverse() && !u.IsBackTraverseRotated())
            z -= u.GetBackTraverseThickness();
    }
    if (bottomKind == 'B')
        z += u.GetBottomBoardThickness();
    return z;
}

}  // namespace

void BackModel::PlaceCapsByPattern(const TXString& capSymbol, const TXString& pattern, const TransformMatrix& m,
                                   MCObjectHandle target, bool mirror)
{
    KappenBohrbildListener listener(pattern, capSymbol, m, DediroVedodir::Instance()->GetClassID(kCapEntry, true),
                                    mirror);
    ReadDrillingPatternFile(pattern, &listener);
    if (MCObjectHandle caps = listener.GetGroup())
        if (target)
            CADObject(target).AddMember(caps);
}

void BackModel::BuildSuspensionBrackets(const CADObject& group)
{
    if (!fUnit || !fUnit->GetFittings())
        return;
    FittingRecord* record = fUnit->GetFittings()->GetList().Find(kSuspensionBracketCode, kSuspensionBracketId,
                                                                  FittingList::kAnySide, kSuspensionBracketKind);
    if (!record)
        return;
    CabinetUnit& u = *fUnit;
    const bool inBack = record->GetC1() != 0;
    const double backDepth = fRecord.GetKind() == BackRecord::kNone ? record->GetD4() : GetDepthAllowance();

    // The carcass starts past what the outline gives up on its left (a scribe or double panel of a unit sized
    // overall), and on a plan outline past what it gives up at the front: the brackets stand at its back corners.
    const int outlineKind = fOutline ? fOutline->GetKind() : 1;
    const double left = outlineKind == 2 ? 0.0 : u.GetLeftInset();
    const double back = u.GetDepth() + (outlineKind == 0 ? u.GetFrontInset() : 0.0);
    TransformMatrix m;
    WorldPt3 t(left + u.GetLeftSideThickness(), back,
               BracketZ(u, u.GetCornerKindTopLeft(), u.GetCornerKindBottomLeft()));
    if (inBack)
        t.y -= backDepth;
    m.SetOffset(t);
    if (u.HasLeftSide())
        PlaceBracket(*record, group, m, true);
    if (u.HasRightSide()) {
        t.z = BracketZ(u, u.GetCornerKindTopRight(), u.GetCornerKindBottomRight());
        t.x = left + u.GetWidth() - u.GetRightSideThickness();
        m.SetOffset(t);
        PlaceBracket(*record, group, m, false);
    }

    // The rail: the profile drawn in the rail symbol, extruded from the right bracket's point to the left.
    MCObjectHandle definition = BracketDefinition(record->GetT8());
    MCObjectHandle profile = definition ? Doc().FirstMember(definition) : nullptr;
    if (profile && Doc().GetObjectType(profile) == ObjectType::kGroup)
        profile = Doc().FirstMember(profile);
    if (!profile || (Doc().GetObjectType(profile) != ObjectType::kPolygon &&
                     Doc().GetObjectType(profile) != ObjectType::kPolyline))
        return;
    // A unit narrower than its sides and the allowance gets no rail, and its record keeps its length.
    const double length = u.GetWidth() - u.GetLeftSideThickness() - u.GetRightSideThickness() - kRailAllowance;
    if (!(length > 0))
        return;
    WorldPt3 q = t;
    if (inBack)
        q.y += backDepth;
    q.z -= record->GetD9();
    q.x -= kRailInset;
    TransformMatrix rail = SnappedToWhole(
        TransformMatrix::RotationY(90).Then(TransformMatrix::RotationX(90)));
    rail.SetOffset(q);
    if (!IsFiniteMatrix(rail))
        return;
    MCObjectHandle extrude = Doc().CreateExtrude(-length, 0);
    MCObjectHandle copy = extrude ? Doc().DuplicateObject(profile) : nullptr;
    if (!copy) {
        if (extrude)
            Doc().DeleteObject(extrude, true);
        return;
    }
    Doc().AddToContainer(copy, extrude);
    Doc().SetMatrix(extrude, rail);
    SetClass(extrude, kRailEntry);
    Doc().ResetObject(extrude);
    CADObject(group).AddMember(extrude);
    record->SetD10(length);
}

void BackModel::PlaceBracket(FittingRecord& record, const CADObject& group, const TransformMatrix& m, bool left)
{
    if (!IsFiniteMatrix(m))
        return;
    const bool inBack = record.GetC1() != 0;
    MCObjectHandle bracket =
        PlaceSymbol(left ? record.GetThirdAccessoryId() : record.GetT4(), m, group, kBracketEntry, true);

    const TXString firstText = record.GetT1();
    if (!firstText.IsEmpty()) {
        const BackRecord& r = fRecord;
        MachiningRecord machining;
        machining.SetComponentId(left ? -1 : -2);
        machining.SetComponentCode(kSuspensionBracketCode);
        machining.SetMachiningKind(kSuspensionBracketKind);
        machining.SetItemNumber(left ? kLeftSideKind : kRightSideKind);
        machining.SetFace(kBackPanel);
        machining.SetArticleText(record.GetArticleId());
        machining.SetPosition(m);
        machining.SetThirdText(firstText);
        machining.SetFourthText(record.GetT2());
        machining.SetCodeA(1);
        machining.SetCodeB(inBack ? 2 : 1);
        machining.SetPoint3D(WorldPt3(0, 0, GetDepthAllowance()));
        machining.SetFirstPointY(r.IsBackInTopBoard() ? r.GetBackRebateTop() - r.GetGrooveGapTopBottom()
                                                      : fUnit->GetTopClosureThickness() - r.GetBackRebateTop());
        machining.SetFirstPointX(r.GetBackRebateRight() - r.GetGrooveGapLeftRight());
        machining.SetSecondPointY(record.GetD7());
        machining.SetSecondPointX(record.GetD6());
        machining.AddToObject(left ? fUnit->GetLeftSidePart() : fUnit->GetRightSidePart(), bracket);
    }

    const TXString shared = record.GetT17();
    const TXString cap = shared.IsEmpty() || shared.EqualNoCase("IGNORE") ? (left ? record.GetT16() : record.GetT10())
                                                                         : shared;
    if (inBack) {
        PlaceSymbol(cap, m, group, kCapEntry, false);
        return;
    }
    TransformMatrix onBack = m;
    WorldPt3 at = onBack.Offset();
    at.y -= GetDepthAllowance();
    onBack.SetOffset(at);
    // The listener finds the cap by name in the drawing: bring it in first; without it no caps at all.
    if (BracketDefinition(cap))
        PlaceCapsByPattern(cap, record.GetT2(), onBack, group.GetHandle(), left);
}
