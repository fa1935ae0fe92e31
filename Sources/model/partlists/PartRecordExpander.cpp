/*
 * Turns one part record of a unit into rows on a parts list. ExpandRow reads the kind code of the
 * record and takes one of three paths: a fitting row, a bought-in row, or the set of rows for a
 * board part. The Get methods fetch single values from the data source by key and record index,
 * while name and outer sizes come from the unit row handed to the constructor. Nothing is cached
 * between calls, so records can be expanded in any order, and the list simply grows in call order.
 */
#include "model/partlists/PartRecordExpander.h"

#include "database/catalogue/IDataTracker.h"
#include "model/records/Teil.h"
#include "model/partlists/TeileListe.h"

// unitName is the key under which the records are looked up in the source; the name written to the
// rows is the one fUnit returns.
PartRecordExpander::PartRecordExpander(const TXString& unitName, TeileListe* list, const Teil* unit,
                                       IDataTracker* source)
    : fUnitName(unitName), fList(list), fUnit(unit), fSource(source)
{
}

// The three getters use fSource unchecked. ExpandRow tests it first; a direct caller has to do the
// same.
TXString PartRecordExpander::GetText(const char* key, int32_t row) const
{
    TXString value;
    fSource->GetValueText(fUnitName, row, key, value);
    return value;
}

double PartRecordExpander::GetReal(const char* key, int32_t row) const
{
    double value = 0;
    fSource->GetValueReal(fUnitName, row, key, value);
    return value;
}

int32_t PartRecordExpander::GetInt(const char* key, int32_t row) const
{
    int32_t value = 0;
    fSource->GetValueInt(fUnitName, row, key, value);
    return value;
}

void PartRecordExpander::ExpandRow(int32_t row)
{
    if (!fSource || !fUnit || !fList || fUnitName.IsEmpty())
        return;
    const TXString unitName = fUnit->GetUnitName();
    const double uw = fUnit->GetUnitWidth();
    const double uh = fUnit->GetUnitHeight();
    const double ud = fUnit->GetUnitDepth();
    const TXString description = GetText("part_description", row);
    const int32_t kind = GetInt("part_unitgroup", row);
    const int32_t count = GetInt("part_boardcount", row);
    const TXString group = GetText("part_unitgroupname", row);

    // Kind picks the path: 1035 still gives a fitting, 2000 a bought-in part, and 1036 falls
    // through to the board code below.
    if (kind >= 1000 && kind <= 1035) {
        const TXString item = GetText("part_itemid", row);
        if (!item.IsEmpty())
            fList->Append(new Beschlag(item, GetReal("part_length", row), count, group, kind, unitName, uw, uh, ud,
                                       description, GetText("part_ordernumber", row), GetText("part_supplier", row)));
        // Leaves even when the item id is empty, so a fitting never reaches the board rows.
        return;
    }
    if (kind >= 2000) {
        const TXString item = GetText("part_itemid", row);
        if (!item.IsEmpty())
            fList->Append(new Zukaufteil(item, count, group, kind, unitName, uw, uh, ud, description,
                                         GetText("part_ordernumber", row), GetText("part_supplier", row)));
        return;
    }

    const double length = GetReal("part_length", row);
    const double width = GetReal("part_width", row);
    const double depth = GetReal("part_depth", row);
    static const char* const kEdges[4] = {"part_edge1", "part_edge2", "part_edge3", "part_edge4"};
    static const char* const kThicknesses[4] = {"part_edge1thickness", "part_edge2thickness", "part_edge3thickness",
                                                "part_edge4thickness"};
    // All four are read up front because the coverings and the board material take them too,
    // including those of edges without a text.
    double thickness[4];
    for (int e = 0; e < 4; ++e)
        thickness[e] = GetReal(kThicknesses[e], row);
    // Edges 1 and 2 run along the length, 3 and 4 along the width: an 800 x 300 part with edges 1
    // and 3 gives bands of 800 and 300.
    for (int e = 0; e < 4; ++e) {
        const TXString edge = GetText(kEdges[e], row);
        if (!edge.IsEmpty())
            fList->Append(new Kante(edge, e < 2 ? length : width, thickness[e], depth, count, group, unitName, uw, uh,
                                    ud, description));
    }
    for (const char* key : {"part_covering1", "part_covering2"}) {
        const TXString covering = GetText(key, row);
        if (!covering.IsEmpty())
            fList->Append(new Belag(covering, length, width, depth, count, group, unitName, uw, uh, ud, thickness[0],
                                    thickness[1], thickness[2], thickness[3], description));
    }
    // Finishes are grouped by the text of the part kind, not by the unit-group name.
    const TXString kindText = GetText("part_unitgroup", row);
    for (const char* key : {"part_laminate1", "part_laminate2", "part_laminate3"}) {
        const TXString laminate = GetText(key, row);
        if (!laminate.IsEmpty())
            fList->Append(new Beschichtung(laminate, length, width, depth, count, kindText, unitName, uw, uh, ud,
                                           description));
    }
    const TXString item = GetText("part_itemid", row);
    if (!item.IsEmpty())
        fList->Append(new Traegermaterial(item, length, width, depth, count, group, unitName, uw, uh, ud, thickness[0],
                                          thickness[1], thickness[2], thickness[3], description));
}
