#include "database/tables/Auszuege.h"

#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/records/FittingRecord.h"

Auszuege::Auszuege() : SQLiteFavoriteSalesTable("sliders")
{
    SetDataFileName(GetNameString(kNameSlidersFile));
    SetDataFolder(GetFittingsFilePath(TXString()));
}

namespace {

// The runner's values by the column numbers every runner catalogue keeps (its spec file names them; the
// record's readers give each its meaning), in the order the record is filled.
struct RunnerColumn {
    int16_t column;
    void (FittingRecord::*set)(double);
};
constexpr RunnerColumn kRunnerColumns[] = {
    {7, &FittingRecord::SetD2},                        // runner height
    {8, &FittingRecord::SetD3},                        // runner width
    {4, &FittingRecord::SetD1},                        // runner length
    {Auszuege::kMinUnitDepth, &FittingRecord::SetD4},
    {11, &FittingRecord::SetD5},                       // side height of a runner with its own side
    {12, &FittingRecord::SetD7},                       // front recess at the top: the runner's drilling line
    {9, &FittingRecord::SetD8},                        // back recess at the top
    {Auszuege::kRunnerValue, &FittingRecord::SetD9},   // clearance below the box
    {13, &FittingRecord::SetD11},                      // groove end
    {Auszuege::kSideGap, &FittingRecord::SetD10},      // gap between drawer side and carcass
    {Auszuege::kSideMax, &FittingRecord::SetD12},      // side offset
    {15, &FittingRecord::SetD13},                      // recess from the lower panel
    {16, &FittingRecord::SetD32},                      // drilling position
};

}  // namespace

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
    for (const RunnerColumn& c : kRunnerColumns)
        (record->*c.set)(GetDouble(c.column));
    record->SetSupplier(GetSupplier());
    record->SetOrderNumber(GetOrderNumber());
    record->SetT16(GetText(kSalesText));
    record->SetT17(GetText(kMountingText));
    if (fTarget && fSetNode && (type == 'U' || type == 'Z'))
        fSetNode(fTarget, type, GetDouble(kRunnerValue), GetDouble(kSideMax) - GetDouble(kSideGap));
    return true;
}
