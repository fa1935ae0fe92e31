// Fitting parts of the cutting-list export: one fitting record of a unit gives its main part, found in
// its catalogue table, and its accessories (drawer sides and fixtures, lock parts, suspension parts,
// leg plates and plinth clips). A catalogue row that is not found is no error: the fitting's own texts
// stand in.

#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>

#include "core/text/ResourceStrings.h"
#include "database/catalogue/FittingTypeTables.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteSalesTable.h"
#include "core/settings/SalesInfoInterface.h"
#include "fittings/lists/DrillingPatternFile.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"
#include "hostobjects/objects/CADObject.h"
#include "model/partlists/ConstructionGroups.h"
#include "lists/cutting/CuttingListCollector.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/ExportPartList.h"
#include "model/records/RecordTag.h"
#include "model/unit/CabinetUnit.h"
#include "hostobjects/pio/WorktopAccessoryEntry.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"

namespace {

// Common texts of the drawer fixtures.
constexpr int16_t kCommonBottomProfile = 21544;
constexpr int16_t kCommonFrontFixture = 21610;
constexpr int16_t kCommonMetalBack = 21706;
constexpr int16_t kKindDrawerBoxSide = 17;
// The part kind of a runner's spacer, priced from the miscellaneous fittings.
constexpr int16_t kSpacerPartKind = 1018;
constexpr uint32_t kLockBoxCode = MakeTag('S', 'H', 'K', 'A');
// The barrel table's column of the key a barrel prescribes ("key_id").
constexpr int16_t kBarrelKeyColumn = 6;
// The part kinds of what a worktop holds: its joint connectors and the rest of its accessories.
constexpr int16_t kKindWorktopConnector = 1035;
constexpr int16_t kKindWorktopAccessory = 2002, kKindUnitAccessory = 2001;

// Field offsets of the fitting record this export reads.
enum : int {
    kArticle = 54, kQuantity = 86, kKind = 88, kCapCount = 117, kRailLength = 166, kClothesRailLength = 222,
    kRodGuideCounts = 320, kDescription = 474, kAccessory1 = 546, kFlag1 = 578, kBoltLength1 = 580,
    kAccessory2 = 588, kFlag2 = 620, kBoltLength2 = 622, kAccessory3 = 630, kFlag3 = 662, kListByte = 676,
    kLegPlate = 677, kPlinthClip = 741, kRemarkText = 805, kDrawerSide = 933, kAccessory965 = 965,
    kAccessory997 = 997, kAccessory1029 = 1029, kOrderNumber = 1061, kSupplier = 1093, kAccessory1125 = 1125,
    kOrderNumber1 = 1157, kOrderNumber2 = 1189, kOrderNumber3 = 1221, kOrderNumber4 = 1253, kAccessory1317 = 1317,
    kDescription1 = 1349, kDescription2 = 1413, kDescription3 = 1477, kDescription4 = 1541,
    // A lock case's keeper, barrel and collar as its catalogue row prescribes them.
    kCaseKeeper = kLegPlate, kCaseBarrel = kPlinthClip, kCaseCollar = kDrawerSide,
    // A barrel's key, chosen for a barrel that prescribes one, and the collar of a barrel that takes its own.
    kBarrelKey = kAccessory2, kBarrelCollar = kAccessory965,
    // A suspension bracket's flag of sitting in the back construction, and its caps' drilling pattern.
    kBracketInBack = 116, kCapPattern = kPlinthClip
};

// The widths of the text fields: the distance to the next field.
int TextWidth(int offset)
{
    switch (offset) {
    case kDescription: case kLegPlate: case kPlinthClip: case kDescription1: case kDescription2:
    case kDescription3: case kDescription4:
        return 64;
    case kRemarkText:
        return 128;
    default:
        return 32;
    }
}

// Texts end at their zero or at the end of their field.
TXString Text(const FittingRecord& f, int offset)
{
    const char* p = reinterpret_cast<const char*>(f.Bytes()) + offset;
    return TXString(std::string(p, strnlen(p, size_t(TextWidth(offset)))));
}

// A record text as the collected part holds it: the fitting's record keeps the catalogue's texts in the
// system set (a suspension record alone keeps the host's, and its parts read it as it is).
TXString HostText(const FittingRecord& f, int offset) { return MacCharsetCopy(Text(f, offset)); }

template <class T>
T Value(const FittingRecord& f, int offset)
{
    T v{};
    std::memcpy(&v, f.Bytes() + offset, sizeof v);
    return v;
}

// A runner's fixture is ordered with it unless its catalogue letter says no ('N', also a cleared group's): the
// letter is the catalogue's own (a fixing or a front fixture's kind), and a box closed by a fixture nobody
// orders cannot be built.
bool Ordered(const FittingRecord& f, int offset)
{
    const char c = char(f.Bytes()[offset]);
    return c != 'N' && c != 'n';
}

bool Usable(const TXString& accessory) { return !accessory.IsEmpty() && !(accessory == "NONE"); }

TXString Trimmed(TXString t) { return t.Trim(); }

int16_t PartKindOfFitting(int16_t kind)
{
    switch (kind) {
    case 0: return 1004;
    case 1: return 1001;
    case 2: return 1002;
    case 3: return 1005;
    case 4: return 1007;
    case 6: return 1012;
    case 7: return 1013;
    case 8: return 1014;
    case 9: return 1008;
    case 13: return 1015;
    case 14: return 1016;
    case 15: return 1003;
    case 16: return 1017;
    case 20: return 1006;
    case 21: case 22: return 1019;
    case 23: case 24: return 1021;
    case 25: case 26: case 27: case 28: return 1020;
    case 29: return 1022;
    case 30: return 1023;
    case 31: return 1024;
    case 32: return 1025;
    case 33: return 1026;
    case 34: return 1027;
    case 35: return 1028;
    case 36: return 1029;
    case 37: return 1030;
    case 38: return 1031;
    case 39: return 1032;
    case 40: return 1033;
    case 41: return 1034;
    default: return 1000;
    }
}

// The texts of a found price row in the record character set, which the fitting's own texts and the
// part's other texts are in: the catalogue answers the system set.
struct RowTexts {
    TXString orderNumber, supplier, description;
};
RowTexts HostTexts(SalesInfoInterface& row)
{
    return {MacCharsetCopy(row.GetOrderNumber()), MacCharsetCopy(row.GetSupplier()),
            MacCharsetCopy(row.GetDescription())};
}

// A catalogue table made by name; null when its class is not part of this build.
struct Catalogue {
    explicit Catalogue(const char* tableName) : table(MakeSQLTable(tableName)) {}
    explicit Catalogue(SQLiteTable* t) : table(t) {}
    SalesInfoInterface* Sales() const { return dynamic_cast<SalesInfoInterface*>(table.get()); }
    bool FindArticle(const TXString& article) const { return table && Sales() && table->FindById(article); }
    bool FindRow(const TXString& article, const TXString& orderNumber, const TXString& supplier) const
    {
        return table && Sales() && table->FindByIdSupplier(article, orderNumber, supplier);
    }
    RowTexts Found() const { return HostTexts(*Sales()); }
    std::unique_ptr<SQLiteTable> table;
};

// A found catalogue row gives the part its order number, supplier and name; else the article text and the
// fallback name stand for them.
void TakeRowOrFallback(CuttingListInfo& w, const Catalogue& catalogue, bool found, const TXString& article,
                       const TXString& fallback)
{
    if (found) {
        const RowTexts row = catalogue.Found();
        w.SetOrderNumber(row.orderNumber.c_str());
        w.SetSupplier(row.supplier.c_str());
        w.SetMaterialName(row.description.c_str());
    } else {
        w.SetOrderNumber(MacCharsetCopy(article).c_str());
        w.SetMaterialName(MacCharsetCopy(fallback).c_str());
    }
}

}  // namespace

void CuttingListCollector::AddFittingParts(const DataObject& fitting, ExportPartList& list, MCObjectHandle cabinet,
                                           char* position, int32_t unitIndex, const TXString& unitName)
{
    // Read through the loaded unit's fitting list when there is one.
    LoadUnitOfObject(cabinet);
    FittingRecord record;
    DataObject stored = fitting;
    if (fUnit && fUnit->GetFittings())
        fUnit->GetFittings()->ReadRecord(stored, record, fUnit);
    else
        record.ReadFromStored(stored);
    AddFittingRecord(record, list, cabinet, position, unitIndex, unitName);
}

void CuttingListCollector::AddFittingRecord(const FittingRecord& f, ExportPartList& list, MCObjectHandle cabinet,
                                            char* position, int32_t unitIndex, const TXString& unitName)
{
    const int16_t kind = Value<int16_t>(f, kKind);
    const TXString article = Text(f, kArticle);

    CuttingListInfo w;
    w.SetPartReferenceNumber(f.GetComponentId());
    w.SetArticleNo(article.c_str());
    w.SetMaterialName(HostText(f, kDescription).c_str());
    // The pieces the record stands for in its unit; without a loaded unit, its stored quantity.
    int32_t componentId = 0;
    w.SetQuantity(fUnit && fUnit->GetFittings()
                      ? fUnit->GetFittings()->GetQuantityInUnit(f, *fUnit, componentId, fBuildOutline.get())
                      : Value<int16_t>(f, kQuantity));
    w.SetLength(0);
    w.SetWidth(0);
    w.SetThickness(0);
    w.SetPartType(PartKindOfFitting(kind));
    if (kind == 13)
        w.SetLength(Value<double>(f, kClothesRailLength));
    else if (kind == 38)
        w.SetLength(Value<double>(f, kBoltLength1) + Value<double>(f, kBoltLength2));
    else if (kind == 41)
        w.SetLength(Value<double>(f, kRailLength));

    // The fitting's catalogue row by (article, order number, supplier), (article, supplier), article: the
    // sales table's own search tries them in turn (the technical table has no supplier to search by).
    {
        const TXString orderNumber = Text(f, kOrderNumber), supplier = Text(f, kSupplier);
        std::unique_ptr<SQLiteSalesTable> table(CreateSalesTableForFittingType(kind));
        const bool found = table && (table->FindByIdSupplier(article, orderNumber, supplier) || table->FindById(article));
        const RowTexts row =
            found ? HostTexts(*table) : RowTexts{MacCharsetCopy(orderNumber), MacCharsetCopy(supplier), TXString()};
        w.SetOrderNumber(row.orderNumber.c_str());
        w.SetSupplier(row.supplier.c_str());
    }

    w.SetRemark(Text(f, kRemarkText).c_str());
    w.SetDerived(true);
    if (f.Bytes()[kListByte] == 0 && !list.GetIncludeAccessories())
        return;
    if (kind == 38) {
        w.SetQuantity(1);
        for (const int offset : {kBoltLength2, kBoltLength1}) {
            const double length = Value<double>(f, offset);
            if (length > 0) {
                w.SetLength(length);
                AddPart(cabinet, w, nullptr, list, position, unitIndex, unitName);
            }
        }
    } else if (kind == 39) {
        AddSuspensionParts(cabinet, f, w, list, position, unitIndex, unitName);
    } else {
        AddPart(cabinet, w, nullptr, list, position, unitIndex, unitName);
    }

    // Accessories. A found row gives the order number and the name, else the article text and the fallback.
    auto accessory = [&](const TXString& text, int16_t partKind, const char* table, const TXString& fallback) {
        w.SetArticleNo(text.c_str());
        w.SetPartType(partKind);
        const Catalogue catalogue(table);
        if (catalogue.FindArticle(text)) {
            const RowTexts row = catalogue.Found();
            w.SetOrderNumber(row.orderNumber.c_str());
            w.SetMaterialName(row.description.c_str());
        } else {
            w.SetOrderNumber(MacCharsetCopy(text).c_str());
            w.SetMaterialName(MacCharsetCopy(fallback).c_str());
        }
    };
    auto add = [&] { AddPart(cabinet, w, nullptr, list, position, unitIndex, unitName); };

    switch (kind) {
    case 33: {
        const TXString clip = Text(f, kAccessory2);
        if (!clip.IsEmpty() && clip.view() != w.GetArticleNo().view()) {
            accessory(clip, 1026, "clipbase", GetConstructionGroupName(1026));
            add();
        }
        break;
    }
    case 1:
        AddDrawerParts(f, cabinet, w, list, position, unitIndex, unitName);
        break;
    case 9: {
        // The packing each plate of a door stands on behind a face frame's member, named by its thickness, the
        // block it stands on at a side flaring outward in plan, or its wedge.
        FrontAufteilungModel* model = fUnit ? fUnit->GetFrontAufteilungModel() : nullptr;
        const int32_t id = f.GetComponentId();
        const bool second = id >= UnitFittingsList::kSecondLeafIdOffset;
        FrontNode* node = model ? model->FindNode(second ? id - UnitFittingsList::kSecondLeafIdOffset : id) : nullptr;
        if (!node || !node->HasDoor() || w.GetQuantity() < 1)
            break;
        char side = char(std::tolower(static_cast<unsigned char>(node->Door().GetHingeSide())));
        if (node->HasTwoDoorLeaves())
            side = second ? 'r' : 'l';
        if (model->HingePlateOnSlantBlock(*node, side)) {
            accessory(FrontAufteilungModel::kPlateSlantBlockArticle, kSpacerPartKind, "miscellaneous",
                      "Hinge plate block");
            add();
            break;
        }
        // On a side leaning inward further than its hinge is made for: the wedge, named by its angle.
        if (const double wedge = model->HingePlateWedge(*node, side); wedge > 0) {
            TXString fallback = "Hinge plate wedge ";
            fallback << int(std::lround(wedge));
            accessory(FrontAufteilungModel::PlateWedgeArticle(wedge), kSpacerPartKind, "miscellaneous", fallback);
            add();
            break;
        }
        const double thickness = model->HingePlatePacking(*node, side);
        if (!(thickness > 0))
            break;
        TXString size;
        const TXString article = FrontAufteilungModel::PlatePackingArticle(thickness, &size);
        TXString fallback = "Hinge plate packing ";
        fallback << size;
        accessory(article, kSpacerPartKind, "miscellaneous", fallback);
        add();
        break;
    }
    case 36: {
        // A keeper or collar the case prescribes stands in its own field; a chosen one in the other.
        const struct { int offset, prescribed; int16_t kind; const char* table; } parts[] = {
            {kAccessory965, kCaseKeeper, 1029, "lockkeepers"},
            {kAccessory1125, 0, 1030, "lockkeys"},
            {kAccessory1317, kCaseCollar, 1030, "lockcollars"}};
        for (const auto& p : parts) {
            TXString text = Text(f, p.offset);
            if (!Usable(text) && p.prescribed)
                text = Text(f, p.prescribed);
            if (Usable(text)) {
                accessory(text, p.kind, p.table, GetConstructionGroupName(p.kind));
                add();
            }
        }
        // A barrel the case prescribes has no record of its own: it and the key it prescribes come with the case.
        const TXString barrel = Text(f, kCaseBarrel);
        if (Usable(barrel)) {
            TXString key;
            {
                const Catalogue barrels("lockbarrels");
                if (barrels.FindArticle(barrel))
                    key = Trimmed(barrels.table->GetText(kBarrelKeyColumn));
            }
            accessory(barrel, 1030, "lockbarrels", GetConstructionGroupName(1030));
            add();
            if (Usable(key)) {
                accessory(key, 1030, "lockkeys", GetConstructionGroupName(1030));
                add();
            }
        }
        break;
    }
    case 37: {
        // The key a barrel prescribes is stored with the barrel, not with the case; a barrel read from a
        // front code has none stored, and its catalogue row names it.
        TXString key = Text(f, kBarrelKey);
        if (!Usable(key)) {
            const Catalogue barrels("lockbarrels");
            if (barrels.FindArticle(Text(f, kArticle)))
                key = Trimmed(barrels.table->GetText(kBarrelKeyColumn));
        }
        if (Usable(key)) {
            accessory(key, 1030, "lockkeys", GetConstructionGroupName(1030));
            add();
        }
        // Barrels stored before the collar had its field held their key there: it is not bought twice.
        const TXString collar = Text(f, kBarrelCollar);
        if (Usable(collar) && !(collar == key)) {
            accessory(collar, 1030, "lockcollars", GetConstructionGroupName(1030));
            add();
        }
        break;
    }
    case 38: {
        const TXString bolt = GetConstructionGroupName(1031);
        for (const int offset : {kAccessory2, kAccessory1029}) {
            const TXString text = Text(f, offset);
            if (Usable(text)) {
                accessory(text, 1031, "lockrodhook", bolt);
                add();
            }
        }
        const TXString anchor = Text(f, kAccessory3);
        if (Usable(anchor)) {
            accessory(anchor, 1031, "lockrodanchors", bolt);
            w.SetQuantity(int32_t(Value<double>(f, kBoltLength1) > 0) + int32_t(Value<double>(f, kBoltLength2) > 0));
            add();
        }
        const TXString guide = Text(f, kAccessory997);
        if (Usable(guide)) {
            accessory(guide, 1031, "lockrodguides", bolt);
            int32_t count = f.Bytes()[kRodGuideCounts] + f.Bytes()[kRodGuideCounts + 1];
            if (fUnit && fUnit->GetFittings()) {
                if (const FittingRecord* box =
                        fUnit->GetFittings()->GetList().Find(kLockBoxCode, f.GetComponentId(), ' ', 36))
                    count -= Value<int16_t>(*box, kRodGuideCounts);
            }
            w.SetQuantity(count);
            if (count > 0)
                add();
        }
        break;
    }
    case 20: {
        const TXString plate = Text(f, kLegPlate);
        if (!plate.IsEmpty()) {
            accessory(plate, 1023, "levellersplate", GetConstructionGroupName(1023));
            add();
        }
        const TXString clip = Text(f, kPlinthClip);
        if (!clip.IsEmpty()) {
            accessory(clip, 1024, "levellersclip", GetConstructionGroupName(1024));
            add();
        }
        break;
    }
    default:
        break;
    }
}

void CuttingListCollector::AddDrawerParts(const FittingRecord& f, MCObjectHandle cabinet, CuttingListInfo& w,
                                          ExportPartList& list, char* position, int32_t unitIndex,
                                          const TXString& unitName)
{
    const TXString supplier = Text(f, kSupplier);
    // Searched by (article, order number, supplier): a found row gives order number, supplier and name.
    auto fixture = [&](const TXString& text, int orderOffset, int16_t kind, const char* table, const TXString& fallback) {
        const TXString orderNumber = Text(f, orderOffset);
        w.SetArticleNo(text.c_str());
        w.SetSupplier(MacCharsetCopy(supplier).c_str());
        w.SetPartType(kind);
        const Catalogue catalogue(table);
        TakeRowOrFallback(w, catalogue, catalogue.FindRow(text, orderNumber, supplier), text, fallback);
        AddPart(cabinet, w, nullptr, list, position, unitIndex, unitName);
    };
    // The drawer side, unless it is the slide itself.
    const TXString side = Text(f, kDrawerSide);
    if (!side.IsEmpty() && side.view() != w.GetArticleNo().view())
        fixture(side, kOrderNumber4, 1025, "drawerprofiles", GetConstructionGroupName(kKindDrawerBoxSide));
    // The fixtures chosen with the runner.
    const TXString bottom = Text(f, kAccessory1);
    if (!bottom.IsEmpty() && Ordered(f, kFlag1))
        fixture(bottom, kOrderNumber1, 1010, "bottomprofiles", GetCommonString(kCommonBottomProfile));
    const TXString front = Text(f, kAccessory2);
    if (!front.IsEmpty() && Ordered(f, kFlag2))
        fixture(front, kOrderNumber2, 1009, "frontfixtures", GetCommonString(kCommonFrontFixture));
    const TXString back = Text(f, kAccessory3);
    if (!back.IsEmpty() && Ordered(f, kFlag3))
        fixture(back, kOrderNumber3, 1011, "backs", GetCommonString(kCommonMetalBack));
    // The spacers the runner stands on beside a door's plates, one per runner on such a side, named by
    // their thickness in the catalogue.
    FrontAufteilungModel* model = fUnit ? fUnit->GetFrontAufteilungModel() : nullptr;
    FrontNode* node = model ? model->FindNode(f.GetComponentId()) : nullptr;
    if (!node)
        return;
    // Each side's by its own thickness (whole millimetres, as bought): beside a door's plates on a face frame one
    // side's is thicker.
    std::map<long, int> spacers;
    for (const bool left : {true, false})
        if (const double t = model->RunnerSpacer(*node, left); t > 0)
            ++spacers[std::lround(t)];
    const double perRunner = w.GetQuantity();
    const Catalogue catalogue("miscellaneous");
    for (const auto& [thickness, count] : spacers) {
        TXString size;
        const TXString article = FrontAufteilungModel::RunnerSpacerArticle(double(thickness), &size);
        TXString fallback = "Runner spacer ";
        fallback << size;
        w.SetQuantity(perRunner * count);
        w.SetArticleNo(article.c_str());
        w.SetPartType(kSpacerPartKind);
        TakeRowOrFallback(w, catalogue, catalogue.FindArticle(article), article, fallback);
        AddPart(cabinet, w, nullptr, list, position, unitIndex, unitName);
    }
}

void CuttingListCollector::AddSuspensionParts(MCObjectHandle cabinet, const FittingRecord& f,
                                              const CuttingListInfo& prepared, ExportPartList& list, char* position,
                                              int32_t unitIndex, const TXString& unitName)
{
    const TXString supplier = Trimmed(Text(f, kSupplier));
    auto bracket = [&](const TXString& article, const TXString& orderNumber, const TXString& name) {
        CuttingListInfo copy(prepared);
        copy.SetPartType(1032);
        copy.SetSupplier(supplier.c_str());
        copy.SetArticleNo(article.c_str());
        copy.SetOrderNumber(orderNumber.c_str());
        copy.SetMaterialName(name.c_str());
        const Catalogue catalogue("suspensionbrackets");
        if (catalogue.FindRow(article, orderNumber, supplier)) {
            const RowTexts row = catalogue.Found();
            copy.SetSupplier(row.supplier.c_str());
            copy.SetOrderNumber(row.orderNumber.c_str());
            copy.SetMaterialName(row.description.c_str());
        }
        return copy;
    };
    const TXString article = Text(f, kArticle);
    const TXString orderNumber = Trimmed(Text(f, kOrderNumber));
    CuttingListInfo first = bracket(article, orderNumber, Trimmed(Text(f, kDescription)));
    if (Value<int16_t>(f, kQuantity) == 1) {
        first.SetQuantity(1);
        AddPart(cabinet, first, nullptr, list, position, unitIndex, unitName);
    } else if (Text(f, kAccessory1).view() == article.view() && Text(f, kOrderNumber1).view() == orderNumber.view()) {
        first.SetQuantity(2);
        AddPart(cabinet, first, nullptr, list, position, unitIndex, unitName);
    } else {
        CuttingListInfo second =
            bracket(Text(f, kAccessory1), Trimmed(Text(f, kOrderNumber1)), Trimmed(Text(f, kDescription1)));
        first.SetQuantity(1);
        second.SetQuantity(1);
        AddPart(cabinet, first, nullptr, list, position, unitIndex, unitName);
        AddPart(cabinet, second, nullptr, list, position, unitIndex, unitName);
    }
    // The rail, then the caps.
    auto extra = [&](int articleOffset, int orderOffset, int nameOffset, int16_t kind, int32_t quantity, double length) {
        const TXString text = Text(f, articleOffset);
        if (text.IsEmpty())
            return;
        CuttingListInfo copy(prepared);
        copy.SetPartType(kind);
        copy.SetSupplier(supplier.c_str());
        copy.SetArticleNo(text.c_str());
        copy.SetOrderNumber(Text(f, orderOffset).c_str());
        copy.SetMaterialName(Text(f, nameOffset).c_str());
        copy.SetQuantity(quantity);
        if (length >= 0)
            copy.SetLength(length);
        AddPart(cabinet, copy, nullptr, list, position, unitIndex, unitName);
    };
    extra(kAccessory965, kOrderNumber2, kDescription2, 1034, 1, Value<double>(f, kRailLength));
    // A bracket outside the back construction has a cap at each drilling of the caps' pattern, as the
    // drawing places them and the back is drilled for them; one in the back has its one cap.
    int32_t caps = int8_t(f.Bytes()[kCapCount]);
    if (caps > 0 && f.Bytes()[kBracketInBack] == 0) {
        struct CapCounter : NCDrillingPatternFileListener {
            bool OnDrilling(double, double, double, double, bool) override { return ++count, true; }
            void OnFileNotOpened() override {}
            void OnBadLine() override {}
            int32_t count = 0;
        } counter;
        if (ReadDrillingPatternFile(Trimmed(Text(f, kCapPattern)), &counter) && counter.count > 0)
            caps = counter.count;
    }
    extra(kAccessory997, kOrderNumber3, kDescription3, 1033, caps, -1);
    extra(kAccessory1029, kOrderNumber4, kDescription4, 1033, caps, -1);
}

void CuttingListCollector::AddFittingPartsOfUnit(MCObjectHandle object, ExportPartList& list, char* position,
                                                 int32_t unitIndex, const TXString& unitName)
{
    const CADObject owner(object);
    for (DataObject d = owner.GetDataObject(CuttingListInfo::kObjectTag); d.IsValid();
         d = owner.GetNextDataObject(d, CuttingListInfo::kObjectTag)) {
        if (IsFittingRecordTag(ReadRecordTag(d)))
            AddFittingParts(d, list, object, position, unitIndex, unitName);
    }
}

void CuttingListCollector::AddFrontSymbolParts(MCObjectHandle cabinet, ExportPartList& list, char* position,
                                              int32_t unitIndex, const TXString& unitName)
{
    // Only a symbol a library gave is drawn (a design may name one no library holds).
    IHostDocument& doc = Host().Document();
    std::map<std::string, int> pieces;
    for (const TXString& name : CabinetUnit::FrontSymbolsOf(CADObject(cabinet)))
        if (const MCObjectHandle d = doc.GetNamedObject(name); d && doc.GetObjectType(d) == ObjectType::kSymbolDefinition)
            ++pieces[name.bytes()];
    const Catalogue catalogue("frontinsertables");
    for (const auto& [name, count] : pieces) {
        const TXString article(name.c_str());
        CuttingListInfo w;
        w.SetArticleNo(article.c_str());
        w.SetPartType(kKindUnitAccessory);
        w.SetQuantity(count);
        w.SetLength(0);
        w.SetWidth(0);
        w.SetThickness(0);
        w.SetDerived(true);
        TakeRowOrFallback(w, catalogue, catalogue.FindArticle(article), article, article);
        AddPart(cabinet, w, nullptr, list, position, unitIndex, unitName);
    }
}

void CuttingListCollector::AddWorktopAccessoryParts(MCObjectHandle worktop, ExportPartList& list, char* position,
                                                   int32_t unitIndex, const TXString& unitName)
{
    if (!WorktopAccessoryServices::ReadAccessoryList().IsRegistered())
        return;
    IHostDocument& doc = Host().Document();
    for (const WorktopAccessoryEntry& entry : WorktopAccessoryServices::ReadAccessoryList()(VWObjectHandle(worktop))) {
        const TXString article = entry.GetArticle();
        if (article.IsEmpty())
            continue;
        // A symbol that carries its own cutting-list record is listed through it, as a member of the worktop.
        const MCObjectHandle symbol = doc.GetNamedObject(article);
        if (symbol && Host().Records().FindDataObject(symbol, CuttingListInfo::kObjectTag))
            continue;
        const bool connector = IsConnectorEntryName(entry.GetName());
        CuttingListInfo w;
        w.SetArticleNo(article.c_str());
        w.SetPartType(connector ? kKindWorktopConnector : kKindWorktopAccessory);
        w.SetQuantity(1);
        w.SetLength(0);
        w.SetWidth(0);
        w.SetThickness(0);
        w.SetDerived(true);
        const Catalogue catalogue(connector ? "countertopconnectors" : "countertopinsertables");
        if (catalogue.FindArticle(article)) {
            w.SetMaterialName(catalogue.Sales()->GetDescription().c_str());
            w.SetOrderNumber(catalogue.Sales()->GetOrderNumber().c_str());
            w.SetSupplier(catalogue.Sales()->GetSupplier().c_str());
        } else {
            w.SetMaterialName(entry.GetDescription().c_str());
            w.SetOrderNumber(article.c_str());
            w.SetSupplier(entry.GetSupplier().c_str());
        }
        AddPart(worktop, w, nullptr, list, position, unitIndex, unitName);
    }
}
