// One listed part from one cutting-list record: listed sizes by part kind, measured sizes of parts whose
// object decides, cut sizes, grain, texts and the body-run values.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "core/text/UuidValue.h"
#include "lists/cutting/PartLabel.h"
#include "model/unit/CabinetUnit.h"
#include "model/partlists/CNCInfo.h"
#include "model/records/UnitInfos.h"
#include "lists/cutting/BoardContour.h"
#include "lists/cutting/BoardContourMeasurement.h"
#include "model/partlists/PartListRecord.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/ExtrusionReader.h"
#include "hostobjects/objects/VWObjectExtent.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "core/files/LWLogger.h"
#include "model/materials/PartBoard.h"
#include "model/partlists/ConstructionGroups.h"
#include "lists/cutting/CuttingListCollector.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/ListedSizes.h"

namespace {

// The run-log line of a part whose board group has no board of its thickness.
void WarnMissingBoard(const CuttingListInfo& r, const TXString& unitName)
{
    // Once a session per unit and missing board: every list, export and regeneration collects again.
    static std::set<std::string> logged;
    const TXString text = r.GetMaterialName();
    if (!logged.insert(unitName.bytes() + "\t" + text.bytes()).second)
        return;
    LWLogger::Instance().AddMessage("Lists: the part \"" + GetConstructionGroupName(r.GetPartType()) + "\" of \"" +
                                    (unitName.IsEmpty() ? TXString("no unit") : unitName) +
                                    "\" has no board of its thickness (" + text +
                                    "): it is listed without a board, add the board to the catalogue");
}

int32_t GrooveSide(int32_t k, int32_t runType, int32_t runCode)
{
    if (k == 1 || k == 32)
        return runType != 1 ? 1 : 0;
    if (k == 0 || k == 31)
        return runType == 2 ? 3 : 2;
    if (k == 17 || k == 25 || k == 20)
        return 1;
    if (k == 5)
        return runCode == 2 ? 3 : 2;
    return 0;
}

}  // namespace

TXString JoinLines(const TXString& text)
{
    const std::string_view in = text.view();
    std::string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (c != '\r' && c != '\n') {
            out += c;
            continue;
        }
        if (c == '\r' && i + 1 < in.size() && in[i + 1] == '\n')
            ++i;
        if (i + 1 < in.size())
            out += ' ';
    }
    return TXString(out);
}

namespace {

// Shapes whose sizes the host keeps as parameters: however turned, they measure as drawn.
bool HasParametricSize(const VWObjectHandle& handle)
{
    const int16_t type = handle.GetType();
    return type == ObjectType::kRectangle || type == ObjectType::kRoundRect || type == ObjectType::kOval;
}

// The object's parametric sizes where the host keeps them (true), else its extrusion's or its box.
bool MeasureFromObject(const VWObjectHandle& handle, CuttingListInfo& r)
{
    const VWObjectExtent sizes(handle);
    if (HasParametricSize(handle) && sizes.IsExact()) {
        r.SetDimensionsFromSizes(sizes.GetSize(), sizes.Is2D());
        return true;
    }
    VWObjectHandle measuredObject = handle;
    if (handle.GetType() == ObjectType::kRectangle && handle.GetParent().GetType() == ObjectType::kExtrude)
        measuredObject = handle.GetParent();
    CADObject measured(measuredObject.GetHandle());
    ObjectExtents extrusion;
    extrusion.SetObject(&measured);
    double length = 0, width = 0, depth = 0;
    if (extrusion.GetKind() == 0)
        extrusion.GetExtrudeSize(length, width, depth);
    if (length + width + depth != 0) {
        r.SetLength(std::fabs(length));
        r.SetWidth(std::fabs(width));
        r.SetThickness(std::fabs(depth));
    } else {
        // An extrude in its own axes, however it or its group is turned; a mesh, which has no extents of
        // its own, as placed rather than of no size.
        const WorldCube cube = extrusion.GetKind() == 2 ? measuredObject.Get3DBounds() : extrusion.GetCube();
        const double typedThickness = r.GetThickness();
        r.SetDimensionsFromCube(cube);
        // A flat shape has no thickness of its own: the one typed for it stands.
        if (!cube.IsEmpty() && cube.maxZ - cube.minZ <= 0 && r.GetThickness() <= 0)
            r.SetThickness(typedThickness);
    }
    r.SortDimensions();
    return false;
}

}  // namespace

void CuttingListCollector::FillExportPart(MCObjectHandle object, CuttingListInfo& r, const CNCInfo* nc,
                                          PartListRecord& part, char* position, int32_t unitIndex,
                                          const TXString& unitName)
{
    // The object's machine macros and formatting go with each of its parts.
    if (nc) {
        part.SetMacroSpec(0, nc->GetFrontMacro());
        part.SetMacroSpec(1, nc->GetBackMacro());
        part.SetFormattingSpec(nc->GetFormatting());
    }

    // The kind a bought-in part is oriented as.
    int32_t k = r.GetPartType();
    if (k == 2000 && (r.GetSourcePartKind() == 16 || r.GetSourcePartKind() == 25))
        k = r.GetSourcePartKind();

    // The stored extents against the object's cube.
    const VWObjectHandle handle(object);
    bool extentsMatch = true;
    if (object)
        extentsMatch = r.ExtentsMatch(handle.Get3DBounds());

    // Measured from the object, or turned for the kind.
    ListedPartSizes s;
    if (object && (!r.GetDerived() || r.GetAutoUpdate())) {
        if (!r.GetDerived() && (!r.GetDimensionsByHand() || !extentsMatch || r.GetAutoUpdate()))
            MeasureFromObject(handle, r);
        s = {r.GetLength(), r.GetLength(), r.GetWidth(), r.GetWidth(), r.GetThickness()};
    } else {
        TurnForKind(r, k);
        s = ListedSizes(r, k);
    }
    // Sizes entered by hand win.
    if (r.GetDimensionsByHand()) {
        const double l = r.GetLength() + r.GetLengthAddition();
        s = {l, l, r.GetWidth(), r.GetWidth(), r.GetThickness()};
    }

    part.SetBaseDimensions(r.GetLength(), r.GetWidth(), r.GetThickness());
    part.SetDimensions(s.length, s.width, s.thickness);
    part.SetSourceObject(object);

    // The contour of a contoured board, measured on its body.
    if (object && fContour) {
        BoardContour contour;
        if (BoardContourMeasurement::Measure()(object, s.length, s.width, contour)) {
            for (int list = 0; list < 3; ++list)
                part.ClearSegmentPoints(list);
            for (int i = 0; i < contour.corners; ++i) {
                part.AddSegmentPoint(0, contour.front[size_t(i)]);
                part.AddSegmentPoint(1, contour.back[size_t(i)]);
                part.SetCutPoint(0, i, contour.cutFront[size_t(i)]);
                part.SetCutPoint(1, i, contour.cutBack[size_t(i)]);
                for (int k = 0; k < 4; ++k)
                    part.SetEdgeIndex(i, k, contour.codes[size_t(i)][size_t(k)]);
            }
            for (int i = 0; i < contour.outlineCorners; ++i)
                part.AddSegmentPoint(2, contour.outline[size_t(i)]);
            part.SetPolygonBlock(0, contour.polygonCounts[0]);
            part.SetPolygonBlock(1, contour.polygonCounts[1]);
            for (int e = 0; e < 4; ++e)
                part.SetPolygonBlock(2 + e, contour.sideStates[size_t(e)]);
        }
    }

    // Edges and cut sizes.
    double e[5] = {};
    for (int i = 1; i <= 4; ++i)
        e[i] = r.GetEdgeThickness(i);
    part.SetEdge1(r.GetEdge(1), e[1]);
    part.SetEdge2(r.GetEdge(2), e[2]);
    part.SetEdge3(r.GetEdge(3), e[3]);
    part.SetEdge4(r.GetEdge(4), e[4]);
    part.SetCuttingLength(s.lengthBase - (e[3] + e[4]));
    part.SetCuttingWidth(s.widthBase - (e[1] + e[2]));

    part.SetComment(JoinLines(r.GetRemark()));
    // Listed, costed, labelled and machined on its group's board of its own thickness.
    if (ChoosePartBoard(r, s.thickness) == PartBoardChoice::kMissing || IsWithoutBoardOfItsThickness(r))
        WarnMissingBoard(r, unitName);
    TXString article = r.GetArticleNo();
    article.Trim();
    part.SetItemId(article);
    part.SetOrderNumber(r.GetOrderNumber());

    // Edge codes, texts, coverings and laminates.
    for (int i = 1; i <= 4; ++i) {
        part.SetShortValue(i - 1, r.GetEdgeCoverOrder(i));
        part.SetShortValue(i + 3, r.GetFixingEdge(i));
    }
    part.SetDescription(r.GetMaterialName());
    part.SetCovering1(r.GetCovering1());
    part.SetCovering2(r.GetCovering2());
    part.SetCoveringDescription1(r.GetCoveringDescription1());
    part.SetCoveringDescription2(r.GetCoveringDescription2());
    for (int i = 1; i <= 6; ++i)
        part.SetLaminate(i - 1, r.GetLaminate(i));
    part.SetSupplier(r.GetSupplier());

    // The unit's name stands for the CNC program text.
    part.SetArticleId(unitName.IsEmpty() ? r.GetCNCProgram() : unitName);
    part.SetCabinetName(unitName);

    // The first position met fills the walk's buffer; later parts take it over.
    if (!position) {
        part.SetPosition(r.GetPosition());
    } else {
        if (position[0] == 0) {
            const TXString own = r.GetPosition();
            std::strncpy(position, own.c_str(), CuttingListInfo::kPositionWidth);
            position[CuttingListInfo::kPositionWidth] = 0;
        }
        part.SetPosition(TXString(position));
    }

    // Counts, kinds and the body run.
    part.SetBoardCount(r.GetQuantity());
    part.SetUnitGroup(r.GetPartType());
    part.SetCustomUnitGroup(r.GetCustomKindName());
    part.SetOrientation(r.GetRunOrientation() != 0);
    part.SetBoxSide(r.GetBodyRunType());
    part.SetBoardPosition(r.GetBodyRunCode());
    part.SetReferenceNumber(r.GetPartReferenceNumber());
    part.SetNodeText(r.GetPartReferenceText());
    part.SetGrooveDouble(uint8_t(r.GetMachiningKind()));
    part.SetByteValue(0, r.Bytes()[CuttingListInfo::kBuilderFlag]);

    // The groove.
    const int16_t code2 = r.GetMachiningCode2();
    part.SetGrooveSide(code2 != CuttingListInfo::kNoMachining ? GrooveSide(k, r.GetBodyRunType(), r.GetBodyRunCode()) : 0);
    double grooveLength = 0;
    if (code2 == 0 || code2 == 1)
        grooveLength = part.GetWidth();
    else if (code2 >= 2 && code2 <= 5)
        grooveLength = part.GetLength();
    part.SetGroove(r.GetMachiningValue(1), r.GetMachiningValue(2), r.GetMachiningValue(3), grooveLength);

    // The body construction kind and its twelve run values travel as the coordinate profile.
    part.SetProfileKind(r.GetConstructionKind());
    for (int i = 0; i < 12; ++i)
        part.SetProfileRawValue(i, r.GetRunValue(i));

    // Grain across exchanges the listed and the cut length and width, never the thickness.
    const int grain = r.GetGrain();
    part.SetGrain(grain);
    if (grain == 1) {
        part.SetDimensions(part.GetWidth(), part.GetLength(), part.GetDepth());
        const double cutLength = part.GetCuttingLength();
        part.SetCuttingLength(part.GetCuttingWidth());
        part.SetCuttingWidth(cutLength);
    }

    // The part's label from its unit's part id formula; parts of no unit and units without an id have
    // none (the cached unit may be a sibling's).
    TXString label;
    if (unitIndex >= 0 && fUnit && fUnit->HasUnitId()) {
        TXString formula;
        fUnit->GetPartIdFormula(formula);
        UuidValue id;
        fUnit->GetUnitId(id);
        label = EvaluatePartLabel(id, r.GetSerialNumber(), PartInfos(*fUnit, &r), formula);
    }
    part.SetPartId(label);
    part.SetUnitId(unitIndex);
}
