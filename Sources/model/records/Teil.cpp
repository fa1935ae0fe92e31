/*
 * Provides the rows of a parts list and lets each one tell its amount in a sales unit, its
 * category text, its material list and the catalogue table that prices it. The base class holds
 * sizes in millimetres and a quantity; AmountInSalesUnit converts one piece and GetQuantityInUnit
 * multiplies by the quantity. Material rows name a fixed table, while fittings and bought-in parts
 * choose theirs by kind number, fittings with the help of the static lists below. Table objects
 * are made anew on each request and handed to the caller.
 */
#include "model/records/Teil.h"

#include <new>

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/settings/UnitPreferences.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteTable.h"
#include "core/settings/SalesInfoInterface.h"
#include "model/fittings/BeschlagKomponenten.h"
#include "model/partlists/ConstructionGroups.h"
#include "model/partlists/ListHelpers.h"
#include "model/records/VirtuelleBaugruppe.h"
#include "model/materials/MaterialInfoListen.h"

namespace {

// A new object of the class registered for the table, as its price interface; null when the class is
// not part of this build or cannot be made.
SalesInfoInterface* MakeSalesTable(const TXString& tableName)
{
    SQLiteTable* table = nullptr;
    try {
        table = MakeSQLTable(tableName);
    } catch (const std::bad_alloc&) {
        // Running out of memory becomes the same null as an unknown table, so callers have one
        // case to handle. Other exceptions pass through.
        return nullptr;
    }
    // The cast also accepts a null table and then gives null. An object without the price
    // interface is deleted here because nobody else would hold it.
    auto* sales = dynamic_cast<SalesInfoInterface*>(table);
    if (!sales)
        delete table;
    return sales;
}


// Ties a kind number to its catalogue table and to the name shown in brackets in the category
// text.
struct FittingKind {
    int32_t kind;
    const char* table;  // empty: a component set of several tables
    const char* name;
};

// The order is free, since the search compares every number until one matches. A kind with an
// empty table also needs a row in kComponentSets and a case in Beschlag::CreateSalesTable, and a
// number above 1035 needs the range test in GetFittingKindTableNames widened.
const FittingKind kFittingKinds[] = {
    {1001, "sliders", "Sliders"},
    {1002, "hinges", "Hinges"},
    {1003, "handles", "Handle"},
    {1004, "connectors", "Connector"},
    {1005, "shelfstuds", "Shelf stud"},
    {1006, "leglevellers", "Fitting"},
    {1007, "locks", "Lock"},
    {1008, "mountingplates", "Mounting plate"},
    {1009, "frontfixtures", "Slide front fixture"},
    {1010, "bottomprofiles", "Slide bottom fixture"},
    {1011, "backs", "Back"},
    {1012, "dowels", "Dowels"},
    {1013, "caps", "Connector caps"},
    {1014, "sockets", "Connector sockets"},
    {1015, "clothesrails", "Clothes rail"},
    {1016, "clothesrailbearings", "Bearing"},
    {1017, "woodenpins", "Pin"},
    {1019, "foldinghinges", "Rolled Hinge"},
    {1020, "foldingguides", "Guide"},
    {1021, "foldingtracks", "Runner"},
    {1022, "handleprofiles", "Handle Strip"},
    {1023, "levellersplate", "Leg plate"},
    {1024, "levellersclip", "Plinth clip"},
    {1025, "drawerprofiles", "Drawer profile"},
    {1026, "", "Filling clip"},
    {1027, "clipcaps", "Filling clip cap"},
    {1028, "screws", "Screw"},
    {1029, "", "Lockbox"},
    {1030, "", "Lockinsert"},
    {1031, "", "Lockbolt"},
    {1032, "suspensionbrackets", "Suspension bracket"},
    {1033, "suspensioncaps", "Suspension cap"},
    {1034, "suspensionrails", "Back rail"},
    {1035, "countertopconnectors", "Arbeitsplattenverbinder"},
};

// The tables of the component sets, in the order they are asked.
const struct {
    int32_t kind;
    // Unused places are filled with null, which readers must skip: kind 1026 names two tables and
    // leaves two nulls. A set of five tables would need a larger array.
    const char* tables[4];
} kComponentSets[] = {
    {1026, {"clipsfront", "clipbase"}},
    {1029, {"lockcases", "lockkeepers", "lockcollars"}},
    {1030, {"lockbarrels", "lockkeys", "lockcollars"}},
    {1031, {"lockrods", "lockrodguides", "lockrodhook", "lockrodanchors"}},
};

// Gives null for a number without an entry, such as 1018; the callers then put in their own
// default text.
const FittingKind* FindFittingKind(int32_t kind)
{
    for (const FittingKind& entry : kFittingKinds)
        if (entry.kind == kind)
            return &entry;
    return nullptr;
}

}  // namespace

bool IsPieceWord(const TXString& unit)
{
    return unit == GetPlainUnitString(kUnitPiece) || unit == "piece" || unit == "Stk" || unit == "Stk.";
}

// A piece of 2000 x 500 x 20 mm gives 2 in metres, 1 in square metres and 0.02 in cubic metres.
// Linear units look at the length alone, and a piece word gives 1 whatever the size.
double AmountInSalesUnit(const TXString& unit, double length, double width, double depth)
{
    if (unit == GetPlainUnitString(kUnitMetre))
        return length / 1000;
    if (unit == GetPlainUnitString(kUnitSquareMetre))
        return length * width / 1000000;
    if (unit == GetPlainUnitString(kUnitCubicMetre))
        return length * width * depth / 1000000000;
    if (IsPieceWord(unit))
        return 1;
    // The last argument of the feet conversions is the number of lengths multiplied together, so
    // it must change with the product beside it.
    if (unit == GetPlainUnitString(kUnitFeet))
        return MillimetresToFeet(length, 1);
    if (unit == GetPlainUnitString(kUnitSquareFeet))
        return MillimetresToFeet(length * width, 2);
    if (unit == GetPlainUnitString(kUnitCubicFeet))
        return MillimetresToFeet(length * width * depth, 3);
    // An unknown unit cannot be told from a piece of zero size by the result, and it makes the
    // whole row's amount 0.
    return 0;
}

// The source identifier is not among the arguments; it stays empty until SetSourceIdentifier is
// called.
Teil::Teil(const TXString& itemId, double length, double width, double depth, int32_t quantity,
           const TXString& unitGroupName, const TXString& unitName, double unitWidth, double unitHeight,
           double unitDepth, const TXString& description, const TXString& orderNumber, const TXString& supplier)
    : fItemId(itemId), fUnitGroupName(unitGroupName), fOrderNumber(orderNumber), fSupplier(supplier),
      fLength(length), fWidth(width), fDepth(depth), fQuantity(quantity), fUnitName(unitName),
      fUnitWidth(unitWidth), fUnitHeight(unitHeight), fUnitDepth(unitDepth), fDescription(description)
{
}

// Leaves the source identifier untouched as well, so a row that is given new base values still
// points to the object it was read from.
void Teil::SetPartBase(const TXString& itemId, double length, double width, double depth, int32_t quantity,
                       const TXString& unitGroupName, const TXString& description, const TXString& orderNumber,
                       const TXString& supplier)
{
    fItemId = itemId;
    fLength = length;
    fWidth = width;
    fDepth = depth;
    fQuantity = quantity;
    fUnitGroupName = unitGroupName;
    fDescription = description;
    fOrderNumber = orderNumber;
    fSupplier = supplier;
}

// With a group listing A and B, a row of C is outside, or inside when the group is inverted. An
// empty group therefore selects no row, and an empty inverted one selects every row.
bool Teil::IsInUnitGroupSelection(const VirtuelleBaugruppe& group) const
{
    bool found = false;
    for (size_t i = 0; i < group.GetCount() && !found; ++i)
        found = group.GetAt(i) == fUnitGroupName;
    return group.IsInverted() ? !found : found;
}

// Three pieces of 2000 x 500 mm give 3 square metres. Rows that measure differently override this,
// as Beschichtung does.
double Teil::GetQuantityInUnit(const TXString& unit) const
{
    return AmountInSalesUnit(unit, fLength, fWidth, fDepth) * fQuantity;
}

// ---- material rows ----

Traegermaterial::Traegermaterial(const TXString& itemId, double length, double width, double depth,
                                 int32_t quantity, const TXString& unitGroupName, const TXString& unitName,
                                 double unitWidth, double unitHeight, double unitDepth, double edge1, double edge2,
                                 double edge3, double edge4, const TXString& description)
    : EdgedMaterialRow(itemId, length, width, depth, quantity, unitGroupName, unitName, unitWidth, unitHeight,
                       unitDepth, edge1, edge2, edge3, edge4, description)
{
}

SalesInfoInterface* Traegermaterial::CreateSalesTable() const { return MakeSalesTable("boards"); }
TXString Traegermaterial::GetCategoryName() const { return "Board"; }
// The row picks its list from the holder, so code that collects materials needs no test of the
// row's class.
MaterialInfoListe* Traegermaterial::SelectMaterialList(MaterialInfoListen& holder) const { return holder.GetBoardList(); }

// Order number and supplier are passed on empty, and the edge thickness getters keep the base
// class's 0, since this row is itself the band.
Kante::Kante(const TXString& itemId, double length, double width, double depth, int32_t quantity,
             const TXString& unitGroupName, const TXString& unitName, double unitWidth, double unitHeight,
             double unitDepth, const TXString& description)
    : Teil(itemId, length, width, depth, quantity, unitGroupName, unitName, unitWidth, unitHeight, unitDepth,
           description, {}, {})
{
}

SalesInfoInterface* Kante::CreateSalesTable() const { return MakeSalesTable("edgebandings"); }
TXString Kante::GetCategoryName() const { return "Edge"; }
MaterialInfoListe* Kante::SelectMaterialList(MaterialInfoListen& holder) const { return holder.GetEdgeList(); }

Belag::Belag(const TXString& itemId, double length, double width, double depth, int32_t quantity,
             const TXString& unitGroupName, const TXString& unitName, double unitWidth, double unitHeight,
             double unitDepth, double edge1, double edge2, double edge3, double edge4, const TXString& description)
    : EdgedMaterialRow(itemId, length, width, depth, quantity, unitGroupName, unitName, unitWidth, unitHeight,
                       unitDepth, edge1, edge2, edge3, edge4, description)
{
}

SalesInfoInterface* Belag::CreateSalesTable() const { return MakeSalesTable("coverings"); }
TXString Belag::GetCategoryName() const { return GetListString(kListCovering); }
MaterialInfoListe* Belag::SelectMaterialList(MaterialInfoListen& holder) const { return holder.GetCoveringList(); }

Beschichtung::Beschichtung(const TXString& itemId, double length, double width, double depth, int32_t quantity,
                           const TXString& unitGroupName, const TXString& unitName, double unitWidth,
                           double unitHeight, double unitDepth, const TXString& description)
    : Teil(itemId, length, width, depth, quantity, unitGroupName, unitName, unitWidth, unitHeight, unitDepth,
           description, {}, {})
{
}

SalesInfoInterface* Beschichtung::CreateSalesTable() const { return MakeSalesTable("finishings"); }
// The total surface already includes the quantity, so it must not be multiplied again. Two pieces
// of 1000 x 500 x 20 mm have 2 x 1060000 mm² and give 2.12.
double Beschichtung::GetQuantityInUnit(const TXString&) const { return GetTotalSurface() / 1000000; }
TXString Beschichtung::GetCategoryName() const { return GetListString(kListFinishing); }
MaterialInfoListe* Beschichtung::SelectMaterialList(MaterialInfoListen& holder) const { return holder.GetFinishList(); }

// The sizes are all zero, so metres, square metres and cubic metres give an amount of 0; a piece
// word gives the quantity.
Zukaufteil::Zukaufteil(const TXString& itemId, int32_t quantity, const TXString& unitGroupName, int32_t kind,
                       const TXString& unitName, double unitWidth, double unitHeight, double unitDepth,
                       const TXString& description, const TXString& orderNumber, const TXString& supplier)
    : Teil(itemId, 0, 0, 0, quantity, unitGroupName, unitName, unitWidth, unitHeight, unitDepth, description,
           orderNumber, supplier),
      fKind(kind)
{
}

SalesInfoInterface* Zukaufteil::CreateSalesTable() const
{
    // The front insertables' class is registered without size conditions.
    switch (fKind) {
    // The two kinds singled out here are the ones IsFitting accepts. They keep price tables of
    // their own although they are listed with the fittings.
    case 2001:
        return MakeSalesTable("frontinsertables");
    case 2002:
        return MakeSalesTable("countertopinsertables");
    default:
        return MakeSalesTable("boughtinparts");
    }
}

// A worktop's and a unit's accessories are required and costed with the fittings, as the fittings list shows them.
TXString Zukaufteil::GetCategoryName() const
{
    if (!IsFitting())
        return GetListString(kListBoughtIn);
    // Starts with the same words as the category of a Beschlag, so both sorts of row read alike in
    // a list.
    TXString text = "Funct. Hardware";
    text << "(" << GetConstructionGroupName(fKind) << ")";
    return text;
}
MaterialInfoListe* Zukaufteil::SelectMaterialList(MaterialInfoListen& holder) const
{
    // Uses the same test as GetCategoryName, so that a row's category and its material list agree.
    // Changing one alone would show a row under one heading and collect it under another.
    return IsFitting() ? holder.GetFittingList() : holder.GetBoughtInList();
}

// Only the length is kept; width and depth are zero, so square and cubic metres give 0 while
// metres and piece words work.
Beschlag::Beschlag(const TXString& itemId, double length, int32_t quantity, const TXString& unitGroupName,
                   int32_t kind, const TXString& unitName, double unitWidth, double unitHeight, double unitDepth,
                   const TXString& description, const TXString& orderNumber, const TXString& supplier)
    : Teil(itemId, length, 0, 0, quantity, unitGroupName, unitName, unitWidth, unitHeight, unitDepth, description,
           orderNumber, supplier),
      fKind(kind)
{
}

// Two special answers must be kept apart: an empty text means a component set of several tables,
// while a number without an entry gives "miscellaneous".
TXString GetFittingKindTableName(int32_t kind)
{
    const FittingKind* entry = FindFittingKind(kind);
    return entry ? TXString(entry->table) : TXString("miscellaneous");
}

TXStringArray GetFittingKindTableNames(int32_t kind)
{
    TXStringArray names;
    // Without the test for 1018 that number would come back as "miscellaneous". The number 1000
    // passes, has no entry and does give that one name.
    if (kind < 1000 || kind > 1035 || kind == 1018)
        return names;
    // The sets come first because their single table name is empty and would otherwise be appended
    // as such. Kind 1030 gives lockbarrels, lockkeys and lockcollars; kind 1002 matches no set and
    // gives hinges.
    for (const auto& set : kComponentSets) {
        if (set.kind != kind)
            continue;
        for (const char* table : set.tables) {
            if (table)
                names.Append(table);
        }
        return names;
    }
    names.Append(GetFittingKindTableName(kind));
    return names;
}

// The default is also the name of kind 1006, so the text does not identify a kind.
TXString GetFittingKindName(int32_t kind)
{
    const FittingKind* entry = FindFittingKind(kind);
    return entry ? TXString(entry->name) : TXString("Fitting");
}

SalesInfoInterface* Beschlag::CreateSalesTable() const
{
    // Fittings kept in several component tables answer through their component set.
    switch (fKind) {
    // These four cases are the kinds whose table name is empty; a set without a case here would
    // end in the null below.
    case 1026:
        return new BlendenClipsKomponenten;
    case 1029:
        return new SchlossKastenKomponenten;
    case 1030:
        return new SchlossEinsaetzeKomponenten;
    case 1031:
        return new SchlossStangenKomponenten;
    default:
        break;
    }
    const TXString table = GetFittingKindTableName(fKind);
    // An empty name stands for no single table, so none is asked for and the caller gets null.
    return table.IsEmpty() ? nullptr : MakeSalesTable(table);
}

TXString Beschlag::GetCategoryName() const
{
    // Kind 1002 gives "Funct. Hardware(Hinges)", and a number without an entry gives "Funct.
    // Hardware(Fitting)".
    TXString text = "Funct. Hardware";
    text << "(" << GetFittingKindName(fKind) << ")";
    return text;
}

// Every kind goes to the one fittings list, component sets included; the kind shows only in the
// category text and the price table.
MaterialInfoListe* Beschlag::SelectMaterialList(MaterialInfoListen& holder) const { return holder.GetFittingList(); }
