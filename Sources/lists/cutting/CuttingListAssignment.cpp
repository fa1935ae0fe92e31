/*
 * Tells which objects can take cutting-list data, measures them, ranks their axes by size and
 * loads favourite files into a cutting-list record. The selection tests rest on
 * IsAssignableObject, and DeriveAxisOrder works on an extent such as MeasureAssignmentObject
 * returns. The popup borrows the record through fTarget for the length of one choice. Its load
 * methods meet in LoadFile, which replaces the record only after a successful read and then
 * refreshes the pages.
 */
#include "lists/cutting/CuttingListAssignment.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/files/FolderFiles.h"
#include "core/settings/DialogPreferences.h"
#include "core/text/LWTXString.h"
#include "core/text/LWTXStringArray.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/VWObjectExtent.h"
#include "hostobjects/objects/VWSelection.h"
#include "lists/cutting/AssignmentPickers.h"
#include "lists/cutting/DrawnPartTracking.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/CarcassRecord.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/ConstructionGroups.h"
#include "database/tables/Kanten.h"
#include "core/settings/SalesInfoInterface.h"
#include "lists/production/ArticleTables.h"
#include "database/views/ListBrowserColumn.h"
#include "database/views/ListBrowserView.h"
#include "dialogs/VWProgressDialog.h"
#include "geometry/Extended2DPoly.h"
#include "fittings/lists/AllgemeinerBeschlaegeDialog.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/FittingList.h"
#include "model/records/RecordTag.h"
#include "materials/MatSaveDialog.h"
#include "materials/MaterialAuswahlDialog.h"
#include "materials/MaterialPopup.h"
#include "core/files/ProgramFolders.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "model/records/DediroVedodir.h"
#include "model/jobdata/JobData.h"
#include "model/jobdata/JobPositionen.h"
#include "model/materials/Platten.h"
#include "model/records/UnitObjectRecords.h"
#include "sdk/HostEnvironment.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/IHostTraversal.h"
#include "lists/cutting/CuttingListAssignmentHelpers.h"

namespace {

constexpr const char* kWorktopType = "LW Worktop";

}  // namespace

bool IsAssignableObject(MCObjectHandle object) { return VWObjectExtent::IsMeasurable(VWObjectHandle(object)); }

// Wider than IsAssignableObject: a worktop plug-in object is listed even if it cannot be measured.
bool IsListedForAssignment(MCObjectHandle object)
{
    if (IsAssignableObject(object))
        return true;
    const VWObjectHandle handle(object);
    return handle.IsSet() && handle.GetType() == ObjectType::kPluginObject &&
           handle.GetPluginName().EqualExact(kWorktopType);
}

bool SelectionHasAssignableObject(const VWObjectList& objects)
{
    return std::any_of(objects.begin(), objects.end(), [](MCObjectHandle h) { return IsAssignableObject(h); });
}

// An empty list passes, since all_of holds for no elements; SelectionHasAssignableObject returns
// false for it.
bool SelectionAllAssignable(const VWObjectList& objects)
{
    return std::all_of(objects.begin(), objects.end(), [](MCObjectHandle h) { return IsAssignableObject(h); });
}

// Searches depth first and stops at the first record found; a null container has no members and
// gives false.
bool HasCuttingListInfoInside(MCObjectHandle container)
{
    for (MCObjectHandle member = container ? Doc().FirstMember(container) : nullptr; member;
         member = Doc().NextObject(member)) {
        if (HasCuttingListRecord(member))
            return true;
        const int16_t type = Doc().GetObjectType(member);
        // A symbol is searched through its definition, a group through its own members. For other
        // types only the record on the object itself counts.
        if (type == ObjectType::kSymbol) {
            if (HasCuttingListInfoInside(Doc().GetSymbolDefinition(member)))
                return true;
        } else if (type == ObjectType::kGroup && HasCuttingListInfoInside(member)) {
            return true;
        }
    }
    return false;
}

AssignmentExtent MeasureAssignmentObject(MCObjectHandle object)
{
    AssignmentExtent extent;
    if (!object)
        return extent;
    // The lists measure a loose part the same way: a turned shape by its own sizes, not by its box.
    const VWObjectExtent measured{VWObjectHandle(object)};
    extent.flat = measured.Is2D();
    extent.size = measured.GetSize();
    // A measurement without any size above zero counts as unknown, while one positive side is
    // enough: 600 x 0 x 0 is known.
    extent.known = measured.IsKnown() && (extent.size.x > 0 || extent.size.y > 0 || extent.size.z > 0);
    return extent;
}

void DeriveAxisOrder(const AssignmentExtent& extent, char& length, char& width, char& thickness)
{
    const double sizes[3] = {extent.size.x, extent.size.y, extent.size.z};
    char axes[3] = {'x', 'y', 'z'};
    const int count = extent.flat ? 2 : 3;
    // Sizes 600, 19 and 2000 for x, y and z give length z, width x and thickness y. The stable
    // sort keeps equal sides in x, y, z order. For a flat object only x and y are ranked, so z is
    // left as the thickness.
    std::stable_sort(axes, axes + count, [&](char a, char b) { return sizes[AxisIndex(a)] > sizes[AxisIndex(b)]; });
    length = axes[0];
    width = axes[1];
    thickness = axes[2];
}

// ---- favourites ----

void ResolveFavoriteBoard(CuttingListInfo& record)
{
    const TXString group = record.GetMaterialGroup();
    const TXString article = record.GetArticleNo();
    // The material group takes precedence; the article number is the starting point only when
    // there is no group. If no board is found, the article number stays as it was.
    TXString board;
    if (!group.IsEmpty())
        board = FindBoardIdByGroupAndThickness(group, record.GetThickness());
    else if (!article.IsEmpty())
        board = GetBoardIdForThickness(article, record.GetThickness());
    if (!board.IsEmpty())
        record.SetArticleNo(board.c_str());
    // The article number is read again because it may just have been replaced. A group the record
    // already had is never overwritten.
    if (group.IsEmpty() && !record.GetArticleNo().IsEmpty())
        record.SetMaterialGroup(GetBoardField(record.GetArticleNo(), Platten::kGroupId).c_str());
}

StuecklisteZuweisenVorgabePopup::StuecklisteZuweisenVorgabePopup() { SetFolder(GetNameString(kNameMiscPartMaterials)); }

// The target is set only while the choice is handled, so no pointer to the caller's record is left
// behind.
void StuecklisteZuweisenVorgabePopup::SelectionChanged(CuttingListInfo& record)
{
    fTarget = &record;
    OnChoice();
    fTarget = nullptr;
}

bool StuecklisteZuweisenVorgabePopup::Accept(const TXString& fileName)
{
    // Searching backwards from position 0 tests the start of the name only: "CLI-Oak" is left out,
    // "Oak-CLI" is accepted. Case matters.
    const std::string& name = fileName.bytes();
    return name.rfind("CLI", 0) != 0 && name.rfind("STLI", 0) != 0;
}

void StuecklisteZuweisenVorgabePopup::Refill(const TXString& /*unused*/) { Fill(fFolder, true, true); }

bool StuecklisteZuweisenVorgabePopup::LoadPreset(const TXString& fileName)
{
    CuttingListInfo* record = fTarget;
    // The target is taken and cleared before loading, so a further call during the load finds none
    // and returns false.
    fTarget = nullptr;
    return record && LoadFile(FavoritePath(fileName), record, true);
}

bool StuecklisteZuweisenVorgabePopup::LoadDefault()
{
    CuttingListInfo* record = fTarget;
    fTarget = nullptr;
    return record && LoadDefaultInto(*record);
}

bool StuecklisteZuweisenVorgabePopup::LoadDefaultInto(CuttingListInfo& record)
{
    // The default is loaded without an alert, so the caller learns of a failure only from the
    // result.
    return LoadFile(kDefaultFavoriteFile, &record, false);
}

bool StuecklisteZuweisenVorgabePopup::LoadFile(const TXString& path, CuttingListInfo* record, bool report)
{
    // A file that cannot be read leaves the record, and so the pages, as they were.
    CuttingListInfo read(*record);
    if (!read.LoadPresetFile(path)) {
        if (report)
            AlertFavoriteFile(kMsgFavoriteNotLoaded, kMsgFavoriteCheckFile, path);
        return false;
    }
    // A favourite written without the choice to follow the object leaves the page's choice as it is.
    LWDefaultsReader keys(path, false);
    const TXString autoUpdate = GetCuttingListKeyString(kCutKeyAutoUpdate);
    // The key is asked for with both defaults. A key that is present gives the same answer twice;
    // a missing one gives false and then true, and that difference shows it is absent.
    if (keys.GetBoolDefault(autoUpdate, false) != keys.GetBoolDefault(autoUpdate, true))
        read.SetAutoUpdate(record->GetAutoUpdate());
    // The texts are converted while still in the local copy, so the record receives them ready for
    // the pages.
    read.ConvertTextsToMacCharset();
    *record = read;
    // Without an attached assignment dialog only the record changes.
    if (fAssignment)
        fAssignment->ApplyRecordToPages(*record);
    return true;
}

// ---- the dialog ----

