#include "database/Auszuege.h"

#include "core/ProgramFolders.h"
#include "core/ResourceStrings.h"
#include "core/StringIds.h"
#include "hostobjects/FittingRecord.h"

Auszuege::Auszuege() : SQLiteFavoriteSalesTable("sliders")
{
    SetDataFileName(GetNameString(kNameSlidersFile));
    SetDataFolder(GetFittingsFilePath(TXString()));
}

namespace {

// The runner's values, read by column name so that a catalogue of another column order fills the same
// fields. The record's meaning of each field decides the column; a field whose column the table lacks
// keeps its value.
struct RunnerColumn {
    const char* name;
    void (FittingRecord::*set)(double);
};
constexpr RunnerColumn kRunnerColumns[] = {
    {"hardware_height", &FittingRecord::SetD2},     // runner height
    {"hardware_width", &FittingRecord::SetD3},      // runner width (the runner list's "Width")
    {"slider_length", &FittingRecord::SetD1},       // runner length
    {"min_unit_depth", &FittingRecord::SetD4},
    {"side_height", &FittingRecord::SetD5},         // drawer side height of a system runner
    {"bottom_distance", &FittingRecord::SetD7},     // drilling line above the drawer's underside
    {"rear_distance", &FittingRecord::SetD8},       // back recess at the top
    {"runner_value", &FittingRecord::SetD9},        // clearance
    {"groove_end", &FittingRecord::SetD11},
    {"side_distance", &FittingRecord::SetD10},      // gap between drawer side and carcass
    {"side_max", &FittingRecord::SetD12},           // side offset
    {"lower_recess", &FittingRecord::SetD13},
    {"drilling_position", &FittingRecord::SetD32},
};

}  // namespace

double Auszuege::GetNamedDouble(const char* name) const
{
    const int16_t column = FindColumn(name);
    return column < 0 ? 0.0 : GetDouble(column);
}

bool Auszuege::FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                                 FittingRecord* record)
{
    if (!record || !FindByIdSupplier(articleId, orderNumber, supplier))
        return false;
    record->SetQuantity(1);
    record->SetDescription(GetDescription());
    const char type = GetChar(kTypeDrawer);
    record->SetC1(type);
    record->SetC2(type);
    for (const RunnerColumn& c : kRunnerColumns) {
        const int16_t column = FindColumn(c.name);
        if (column >= 0)
            (record->*c.set)(GetDouble(column));
    }
    record->SetSupplier(GetSupplier());
    record->SetOrderNumber(GetOrderNumber());
    const int16_t salesText = FindColumn("sales_text"), mountingText = FindColumn("mounting_text");
    if (salesText >= 0)
        record->SetT16(GetText(salesText));
    if (mountingText >= 0)
        record->SetT17(GetText(mountingText));
    if (fTarget && fSetNode && (type == 'U' || type == 'Z'))
        fSetNode(fTarget, type, GetNamedDouble("runner_value"),
                    GetNamedDouble("side_max") - GetNamedDouble("side_distance"));
    return true;
}
