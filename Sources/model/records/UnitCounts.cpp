/*
 * Tallies doors and drawers of a unit, answers export keywords from the tallies, and writes one
 * part's values to the data tracker. The two halves share no state: the counts live in the
 * UnitCounts object, while the writer reads a part record and sends its values straight to the
 * tracker.
 */
#include "model/records/UnitCounts.h"

#include "model/partlists/PartListRecord.h"
#include "database/catalogue/IDataTracker.h"
#include "model/partlists/ConstructionGroups.h"

// Assigning a fresh object returns each field to its default, so a new field with an initialiser
// needs no line here.
void UnitCounts::Reset()
{
    *this = UnitCounts();
}

// The kind count is a reference to the plain or framed field, so one call raises the total and the
// kind together. A plain door with 2 leaves and code 3 adds "3-3-" to the configuration and 2 each
// to the bifold, total and plain counts; with code 0 only the last two change.
void UnitCounts::AddDoor(int32_t leaves, int32_t bifoldCode, int32_t& kindCount)
{
    if (bifoldCode != 0) {
        const TXString code = TXString::FromInt(bifoldCode) + "-";
        fBifoldConfiguration += code;
        if (leaves == 2)
            fBifoldConfiguration += code;
        fBifoldDoors += leaves;
    }
    fDoors += leaves;
    kindCount += leaves;
}

// The text and flag keywords are tested first, then the table of counters. With an unknown keyword
// the value keeps what the caller had in it.
bool UnitCounts::GetValue(const TXString& keyword, TXString& value) const
{
    // Pairs a keyword with a pointer to a member, not with a value, so the one static table serves
    // all UnitCounts objects; the field is read through this at lookup. A new counter needs only a
    // new row.
    struct Count {
        const char* keyword;
        int32_t UnitCounts::*field;
    };
    static const Count kCounts[] = {
        {"DoorCnt", &UnitCounts::fDoors},          {"BifoldCnt", &UnitCounts::fBifoldDoors},
        {"DoorGlattCnt", &UnitCounts::fPlainDoors}, {"DoorRahmenCnt", &UnitCounts::fFramedDoors},
        {"DrawCnt", &UnitCounts::fDrawers},         {"DrawGlattCnt", &UnitCounts::fPlainDrawers},
        {"DrawRahmenCnt", &UnitCounts::fFramedDrawers}, {"KorpusGehrung", &UnitCounts::fMitredCorners},
    };
    if (keyword == "Materialausfuehrung")
        value = fMaterialFinish;
    else if (keyword == "UnitID")
        value = fUnitId;
    else if (keyword == "BifoldConf")
        value = fBifoldConfiguration;
    else if (keyword == "SeitenBisBoden")
        value = TXString::FromInt(fSidesToBottom ? 1 : 0);
    else {
        for (const Count& c : kCounts)
            if (keyword == c.keyword) {
                value = TXString::Formatted("%d", this->*c.field);
                return true;
            }
        return false;
    }
    return true;
}

// Begins no update on the tracker itself; an entry without a part writes nothing.
void WritePartDataTrackerEntries(const ExportPartDataTrackerEntry& entry, IDataTracker& tracker, int32_t subindex)
{
    if (!entry.part)
        return;
    const PartListRecord& p = *entry.part;
    const TXString& id = entry.unitId;
    // The three helpers fix the unit identifier and subindex, leaving key and value to vary. They
    // capture by reference and so must not outlive this call.
    auto text = [&](const char* key, const TXString& v) { tracker.SetText(id, subindex, key, v); };
    auto real = [&](const char* key, double v) { tracker.SetReal(id, subindex, key, v); };
    auto integer = [&](const char* key, int32_t v) { tracker.SetInt(id, subindex, key, v); };
    TXString buffer;

    text("part_articleid", p.GetArticleId());
    text("part_itemid", p.GetItemId());
    text("part_description", p.GetDescription());
    real("part_length", p.GetLength());
    real("part_width", p.GetWidth());
    real("part_depth", p.GetDepth());
    real("part_lengthorg", p.GetBaseLength());
    real("part_widthorg", p.GetBaseWidth());
    real("part_depthorg", p.GetBaseDepth());
    real("part_lengthcutting", p.GetCuttingLength());
    real("part_widthcutting", p.GetCuttingWidth());
    // Keys of laminates, edges and coverings count from 1 but the getters from 0, so "part_edge4"
    // is GetEdge(3).
    text("part_laminate1", p.GetLaminate(0));
    text("part_laminate2", p.GetLaminate(1));
    text("part_laminate3", p.GetLaminate(2));
    text("part_edge1", p.GetEdge(0));
    text("part_edge2", p.GetEdge(1));
    text("part_edge3", p.GetEdge(2));
    text("part_edge4", p.GetEdge(3));
    real("part_edge1thickness", p.GetEdgeThickness(0));
    real("part_edge2thickness", p.GetEdgeThickness(1));
    real("part_edge3thickness", p.GetEdgeThickness(2));
    real("part_edge4thickness", p.GetEdgeThickness(3));
    text("part_covering1", p.GetCovering(0));
    text("part_covering2", p.GetCovering(1));
    text("part_covering1desc", p.GetCoveringDescription(0));
    text("part_covering2desc", p.GetCoveringDescription(1));
    text("part_comment", p.GetComment());
    text("part_ordernumber", p.GetOrderNumber());
    text("part_supplier", p.GetSupplier());
    text("part_nodetext", p.GetNodeText());
    text("part_partid", p.GetPartId());
    integer("part_grain", p.GetGrain());
    integer("part_boxside", p.GetBoxSide());
    integer("part_boardpos", p.GetBoardPosition());
    integer("part_partnumber", p.GetPartNumber());
    integer("part_boardcount", p.GetBoardCount());
    integer("part_unitgroup", p.GetUnitGroup());
    text("part_customunitgroup", p.GetCustomUnitGroup());
    // Group -99 takes its name from the part's own custom text; other numbers are looked up among
    // the construction groups.
    text("part_unitgroupname",
         p.GetUnitGroup() == -99 ? p.GetCustomUnitGroup() : GetConstructionGroupName(p.GetUnitGroup()));
    integer("part_grooveside", p.GetGrooveSide());
    integer("part_groovedbl", p.GetGrooveDouble());
    real("part_groovelength", p.GetGrooveLength());
    real("part_groovewidth", p.GetGrooveWidth());
    real("part_groovedepth", p.GetGrooveDepth());
    real("part_groovedistance", p.GetGrooveDistance());
    // Unlike the edge keys, these count from 0, matching the list index. The buffer is refilled
    // before each write.
    for (int list = 0; list < 3; ++list) {
        p.FormatSegmentPoints(list, buffer);
        text(list == 0 ? "part_segmentpoints0" : list == 1 ? "part_segmentpoints1" : "part_segmentpoints2", buffer);
    }
    p.FormatCoordProfile(buffer);
    text("part_coordprofil", buffer);
    p.FormatEdgeIndices(buffer);
    text("part_edgeindex", buffer);
}
