/*
 * Binds one host object to a cabinet unit and outline held in memory. Constructors and Attach read
 * the records on the object's carrier into fUnit and fOutline, the setters change just these two,
 * and Store or Update writes them back, after which a reset lets the host regenerate the object.
 * fHandle is the object as given, while fObject wraps the carrier, which for a group or symbol
 * instance is another object. RenewFromObject starts again from the stored records and so drops
 * edits not yet stored. Front editing runs as a pair: PrepareFrontDivision lays out the tree and
 * ApplyFrontCode turns it back into the unit's front code.
 */
#include "cabinet/object/KMUIDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "cabinet/object/FrontChangeSettings.h"
#include "cabinet/object/KMPIO.h"
#include "hostobjects/records/LoadUnitFromObject.h"
#include "model/unit/FittingList.h"
#include "fittings/lists/FittingQuantityUpdater.h"
#include "core/settings/HostDocumentUnits.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "core/text/UuidValue.h"
#include "core/text/ByteOrder.h"
#include "core/files/LWLogger.h"
#include "core/text/ResourceStrings.h"
#include "core/files/WinFile.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/records/LWUUIDManager.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "model/unit/MaterialManager.h"
#include "model/unit/BoxModel.h"
#include "model/unit/CarcassRecord.h"
#include "cabinet/object/LWKMPIOStateListener.h"
#include "model/records/UnitModelBase.h"
#include "model/records/UnitObjectRecords.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostResources.h"

// A stored outline without extent would lose the tree's nodes: the front is then a width x height
// rectangle.
Extended2DPoly FrontOutline(const Extended2DPoly& outline, const CabinetUnit& unit)
{
    // In document terms this is the slack for rounding: with a unit 600 wide, a rectangle of
    // 600.005 stays as stored and one of 600.02 is resized.
    constexpr double kSizeTolerance = 0.01;
    // Layouts take the outline by non-const pointer, so callers get a copy and the driver's own
    // outline cannot change through them.
    Extended2DPoly copy = outline;
    // The negated comparison also holds when an extent is NaN, so such an outline becomes the
    // plain rectangle too.
    if (copy.GetVertexCount() == 0 || !(copy.GetPointsMaxX() > copy.GetPointsMinX())) {
        copy.SetRectangle(unit.GetWidth(), unit.GetHeight(), 1);
    } else if (copy.GetKind() == 1 && copy.IsRectangular() &&
               (std::fabs(copy.GetPointsMaxX() - copy.GetPointsMinX() - unit.GetWidth()) > kSizeTolerance ||
                std::fabs(copy.GetPointsMaxY() - copy.GetPointsMinY() - unit.GetHeight()) > kSizeTolerance)) {
        // The main dialog stores a new width or height in the unit, not in the outline's corners: a front
        // laid out on the old size would drop the segments that no longer fit.
        copy.SetSize3D(unit.GetWidth(), unit.GetHeight(), unit.GetDepth());
        copy.Normalize(false);
    }
    return copy;
}

namespace {

IHostDocument& Doc() { return Host().Document(); }

// A null handle becomes kNone, so the callers can compare or switch on the type without a check of
// their own.
int16_t TypeOf(MCObjectHandle h) { return h ? Doc().GetObjectType(h) : ObjectType::kNone; }

// Object variables set on a symbol definition made from a converted cabinet, in this order.
constexpr bool kConvertedInsertAsGroup = true;
struct DefinitionValue {
    int16_t variable;
    int32_t value;
};
constexpr DefinitionValue kConvertedDefinitionValues[] = {
    {SymbolDefinitionVariable::kVariable126, 4},
    {SymbolDefinitionVariable::kVariable125, 1},
    {SymbolDefinitionVariable::kSymbolKind, 4},
    {SymbolDefinitionVariable::kVariable123, 1},
};

constexpr int32_t kSizeModeOverall = 2;
// The carcass name as the parameters carry it.
constexpr size_t kUnitNameLength = 63;

bool HasCarcassRecord(MCObjectHandle carrier) { return LoadUnitFromObject(VWObjectHandle(carrier)); }

}  // namespace

// Finds the object that holds the unit's records: the first member of a group, the definition of a
// symbol instance, otherwise the object itself. Instances of one symbol therefore share one set of
// records, and an edit through one of them reaches all. Null falls into the default case and comes
// back as null.
MCObjectHandle ResolveUnitCarrier(MCObjectHandle handle)
{
    switch (TypeOf(handle)) {
    case ObjectType::kGroup:
        return Doc().FirstMember(handle);
    case ObjectType::kSymbol:
        return Doc().GetSymbolDefinition(handle);
    default:
        return handle;
    }
}

// ---------------------------------------------------------------------------------------------------
// Construction

KMUIDriver::KMUIDriver(MCObjectHandle handle, const Extended2DPoly* outline, bool defaults, double dimension)
{
    // The flag must be settled before the unit is built, because CabinetUnit takes it in its
    // constructor. That is why the carrier is looked up here and again for fObject below. An
    // object without a carcass record gets a unit of defaults.
    if (!defaults && handle) {
        const CADObject carrier(ResolveUnitCarrier(handle));
        // Old records are read over the document defaults, so the fields they lack take the defaults.
        defaults = HasCarcassRecord(carrier.GetHandle()) ? IsUnitObjectOutdated(carrier) : true;
    }
    fHandle = handle;
    fOutlineDimension = dimension;
    fUnit = std::make_unique<CabinetUnit>(defaults);
    fOutline = outline ? std::make_unique<Extended2DPoly>(*outline)
                       : std::make_unique<Extended2DPoly>(fUnit->GetWidth(), fUnit->GetHeight(), 1);
    // Without a handle fObject stays null; the methods that write to the object test for that and
    // return.
    if (!handle)
        return;
    fObject = std::make_unique<CADObject>(ResolveUnitCarrier(handle));
    // fObject is already set here, so a unit of defaults can still be stored as the object's first
    // set of records.
    if (!HasCarcassRecord(fObject->GetHandle()))
        return;
    fUnit->LoadFromObject(fOutline.get(), *fObject, false, true);
    // The load above was handed fOutline, so the caller's outline is copied in again to win over
    // the stored one, and the unit's size is then derived from it.
    if (outline) {
        *fOutline = *outline;
        // The size as loaded is kept for an exact comparison: an outline that leaves all three
        // values unchanged also leaves the stored fitting counts alone.
        const double width = fUnit->GetWidth(), height = fUnit->GetHeight(), depth = fUnit->GetDepth();
        fUnit->SetDimensionsFromOutline(*fOutline, dimension);
        // A size the object was given reaches the joint and back connectors' counts.
        if (fUnit->GetWidth() != width || fUnit->GetHeight() != height || fUnit->GetDepth() != depth)
            RecountFittings(fUnit->GetWidth(), fUnit->GetDepth(), fUnit->GetHeight());
    }
    // Comes after the load, which can bring in a name from the records that differs from the
    // definition's name in the document.
    SyncSymbolName();
}

// A driver with no object: edits work in memory, but Store and Regenerate do nothing until Attach
// supplies one.
KMUIDriver::KMUIDriver()
    : fUnit(std::make_unique<CabinetUnit>(true)), fOutline(std::make_unique<Extended2DPoly>())
{
}

// Takes the values of one object to write them to another. Only the unit and outline are filled
// from recordSource; nothing reaches the target before Update or Store. Without a source, or with
// one that has no carcass record, the unit keeps its defaults.
KMUIDriver::KMUIDriver(MCObjectHandle handle, MCObjectHandle recordSource)
    : fUnit(std::make_unique<CabinetUnit>(true)), fHandle(handle)
{
    fOutline = std::make_unique<Extended2DPoly>(fUnit->GetWidth(), fUnit->GetHeight(), 1);
    fObject = std::make_unique<CADObject>(TypeOf(handle) == ObjectType::kGroup ? Doc().FirstMember(handle) : handle);
    MCObjectHandle source = recordSource;
    if (TypeOf(source) == ObjectType::kSymbol)
        source = Doc().GetSymbolDefinition(source);
    if (source && HasCarcassRecord(source)) {
        fUnit->LoadFromObject(fOutline.get(), CADObject(source), false, false);
        SyncSymbolName();
    }
}

// The host object belongs to the document and stays; only the driver's own unit, outline and
// wrapper are released.
KMUIDriver::~KMUIDriver() { fHandle = nullptr; }

// Keeps the present unit, unlike RenewFromObject: if the new object has no carcass record, the
// values held so far remain and can be stored to it.
void KMUIDriver::Attach(MCObjectHandle handle)
{
    fHandle = handle;
    fObject = std::make_unique<CADObject>(ResolveUnitCarrier(handle));
    if (HasCarcassRecord(fObject->GetHandle()))
        ReadRecords(false);
}

// Builds a fresh unit instead of loading over the old one, so no edited value survives. Pointers
// obtained from the former unit, its models included, must not be used after this call.
void KMUIDriver::RenewFromObject()
{
    fUnit = std::make_unique<CabinetUnit>(true);
    fOutline = std::make_unique<Extended2DPoly>(fUnit->GetWidth(), fUnit->GetHeight(), 1);
    if (fObject && HasCarcassRecord(fObject->GetHandle()))
        fUnit->LoadFromObject(fOutline.get(), *fObject, false, false);
}

// Needs fObject, which is used without a check; Attach sets it and tests for a carcass record
// first.
void KMUIDriver::ReadRecords(bool rewrite)
{
    fUnit->LoadFromObject(fOutline.get(), *fObject, false, rewrite);
    SyncSymbolName();
}

// ---------------------------------------------------------------------------------------------------
// Queries

bool KMUIDriver::IsUnit() const { return LoadUnitFromObject(VWObjectHandle(fHandle)); }

TXString KMUIDriver::GetUnitName() const
{
    char name[256] = {};
    fUnit->GetUnitName(name);
    return TXString(name);
}

// The buffer must hold at least 64 bytes. A name of 80 bytes arrives as its first 63 and a
// terminating zero, whereas the overload that returns a TXString does not cut at 63.
void KMUIDriver::GetUnitName(char* buffer) const
{
    char name[256] = {};
    fUnit->GetUnitName(name);
    name[kUnitNameLength] = '\0';
    std::memcpy(buffer, name, std::strlen(name) + 1);
}

TXString KMUIDriver::GetUnitNameForDisplay() const
{
    return MacCharsetCopy(GetUnitName());
}

// A unit without an identifier yields a default-constructed value; asking does not assign one.
UuidValue KMUIDriver::GetUnitId() const
{
    UuidValue id;
    if (fUnit->HasUnitId())
        fUnit->GetUnitId(id);
    return id;
}

bool KMUIDriver::IsPluginObject() const { return fObject && fObject->IsPluginObject(); }

bool KMUIDriver::IsCabinetObject() const
{
    return fObject && VWObjectHandle::IsPluginObjectNamed(fObject->GetHandle(), kCabinetObjectName);
}

TXString KMUIDriver::GetSecondText() const
{
    TXString text;
    fUnit->GetCarcassModel()->GetProperty(BoxModel::kPropJobPositionName, text);
    return text;
}

void KMUIDriver::SetSecondText(const TXString& text)
{
    fUnit->GetCarcassModel()->SetProperty(BoxModel::kPropJobPositionName, text);
}

TXString KMUIDriver::GetUnitInfoText() const
{
    TXString text;
    return fUnit->GetUnitIdText(text);
}

void KMUIDriver::RenewIdentifier(bool releaseOld)
{
    if (releaseOld)
        fUnit->RenewUnitId();
    else
        fUnit->AssignNewUnitId();
}

void KMUIDriver::GetDimensions(double& width, double& height, double& depth) const
{
    fUnit->GetDimensions(width, height, depth);
}

// ---------------------------------------------------------------------------------------------------
// Properties

void KMUIDriver::SetProperty(int32_t id, const TXString& value) { fUnit->SetStringProperty(id, value); }
void KMUIDriver::SetProperty(int32_t id, int16_t value) { fUnit->SetShortProperty(id, value); }
void KMUIDriver::SetProperty(int32_t id, char value) { fUnit->SetCharProperty(id, value); }
void KMUIDriver::SetProperty(int32_t id, double value) { fUnit->SetDoubleProperty(id, value); }
// A string literal passed to SetProperty would land here, because pointer to bool is a standard
// conversion and beats the conversion to TXString. Text has to be passed as a TXString.
void KMUIDriver::SetProperty(int32_t id, bool value) { fUnit->SetBoolProperty(id, value); }
void KMUIDriver::GetProperty(int32_t id, TXString& value) { fUnit->GetStringProperty(id, value); }
void KMUIDriver::GetProperty(int32_t id, int16_t& value) { fUnit->GetShortProperty(id, value); }
void KMUIDriver::GetProperty(int32_t id, char& value) { fUnit->GetCharProperty(id, value); }
void KMUIDriver::GetProperty(int32_t id, double& value) { fUnit->GetDoubleProperty(id, value); }
void KMUIDriver::GetProperty(int32_t id, bool& value) { fUnit->GetBoolProperty(id, value); }

// Loads one sub-model into the unit as it stands; other edits stay, in contrast to
// LoadFromUnitFile, which renews the unit first.
void KMUIDriver::LoadFromPreset(int32_t id, const TXString& path) { fUnit->LoadSubModelFromPreset(id, path); }

namespace {

// Longest line a preset holds: a longer one is no preset.
constexpr size_t kMaxPresetLine = 4096;

// A preset is text of "key:value" lines: no zero bytes, no line beyond the limit, at least one key.
bool IsUnitPresetText(const std::string& text)
{
    if (text.find('\0') != std::string::npos)
        return false;
    bool key = false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        // The length excludes the line break: 4096 characters pass, 4097 reject the whole text.
        if (end - start > kMaxPresetLine)
            return false;
        const size_t colon = text.find(':', start);
        // The colon must lie inside this line and after its first character: "name:Box" counts as
        // a key, ":Box" does not. The search may run on into a later line, which the test against
        // end rules out. One such line is enough for the whole text.
        key = key || (colon != std::string::npos && colon > start && colon < end);
        // Steps over a single break character, so a "\r\n" pair yields an empty line in between,
        // which neither fails the limit nor counts as a key.
        start = end + 1;
    }
    return key;
}

}  // namespace

bool KMUIDriver::LoadFromUnitFile(const TXString& name)
{
    TXString path = name;
    // Only the file name counts: a folder of the path may hold a "." of its own.
    const std::string text0(path.c_str());
    const size_t slash = text0.find_last_of("/\\:");
    // "Sets.old/Box" becomes "Sets.old/Box.txt", while "Box.v2" keeps its own extension. Without a
    // separator the search starts at the first character.
    if (text0.find('.', slash == std::string::npos ? 0 : slash + 1) == std::string::npos)
        path += ".txt";
    std::string text;
    {
        auto file = OpenWinFileQuiet(path, kFileRead);
        if (file->IsOpen()) {
            const int32_t length = file->GetLength();
            if (length > 0) {
                text.assign(size_t(length), '\0');
                // A short read discards everything, so a partly read preset is never applied. A
                // file that does not open or is empty ends the same way, with empty text.
                if (file->Read(text.data(), length) != length)
                    text.clear();
            }
            file->Close();
        }
    }
    // Tested before the renewal below, so a rejected file costs the user none of the edits held in
    // the unit.
    if (text.empty() || !IsUnitPresetText(text)) {
        LWLogger::Instance().AddFormatted("Unit file \"%s\" is no unit preset: the unit is left as it was", path.c_str());
        return false;
    }
    RenewFromObject();
    // The model types are walked by doubling the value, up to and including kCarcassModel; a type
    // without a sub-model is skipped. Each model found reads the same file.
    for (int32_t type = CabinetUnit::kPlinthModel; type <= CabinetUnit::kCarcassModel; type <<= 1)
        if (UnitModelBase* model = fUnit->GetSubModel(type))
            model->LoadFromPreset(path, fUnit.get());
    return true;
}

void KMUIDriver::LoadMaterialFavorite(const TXString& name)
{
    // Starting from the stored object keeps several favourites tried in a row from piling up: each
    // is applied to the same base.
    RenewFromObject();
    fUnit->LoadMaterialSet(name);
}

void KMUIDriver::ApplyMaterialFavourite(const MaterialExchangeSelection& record)
{
    RenewFromObject();
    fUnit->LoadMaterialSet(TXString(record.name), &record);
}

// ---------------------------------------------------------------------------------------------------
// Writing back

void KMUIDriver::Store()
{
    if (!fObject || !fObject->IsValid())
        return;
    // The earlier records go first, so that none of them is left beside the set written below.
    fObject->RemoveDataObjects(UnitRecordTags::kRecordObject);
    fObject->RemoveDataObjects(CADObject::kMarkerTag);
    // The stored outline is the chained one a regeneration stores, whatever order the edits left.
    fOutline->Normalize(true);
    fUnit->WriteRecords(fOutline.get(), *fObject);
    if (IsCabinetObject())
        WriteParameters();
}

void KMUIDriver::StoreAndReset()
{
    if (!IsPluginObject())
        return;
    // Storing has to come before the reset, since the regeneration it triggers works from what the
    // object holds.
    Store();
    if (ResetAllowed())
        Doc().ResetObject(fHandle);
}

void KMUIDriver::Update()
{
    if (!IsPluginObject())
        return;
    // Store writes the parameters of a cabinet object; another type's fields are not the cabinet's.
    Store();
    if (ResetAllowed())
        Doc().ResetObject(fHandle);
}

void KMUIDriver::WriteParameters()
{
    if (!fObject)
        return;
    char name[256] = {};
    fUnit->GetUnitName(name);
    name[kUnitNameLength] = '\0';
    // KMPIO takes width, depth, height in this order, unlike the unit's own calls, which take
    // width, height, depth.
    KMPIO::WriteParameters(fObject->GetHandle(), fUnit->GetWidth(), fUnit->GetDepth(), fUnit->GetHeight(),
                           fUnit->GetInsertionPoint(), TXString(name), fUnit->GetPolygonKind());
}

bool KMUIDriver::ResetAllowed() const
{
    // The host reruns a regeneration for every reset asked during it: the object it is regenerating
    // must not ask for its own.
    return !fObject || Host().PluginObjects().CurrentPluginObject() != fObject->GetHandle();
}

// ---------------------------------------------------------------------------------------------------
// Regeneration

int32_t KMUIDriver::RemoveInvalidFittings() { return fUnit->CleanUpFittings(fOutline.get()); }

// Works through a temporary driver of its own, so a driver already open on the same object does
// not see the change. The object is regenerated only if a fitting was actually removed.
int32_t KMUIDriver::RemoveInvalidFittingsOf(MCObjectHandle object)
{
    if (!object)
        return 0;
    KMUIDriver rebuilt(object);
    const int32_t removed = rebuilt.RemoveInvalidFittings();
    if (removed > 0)
        rebuilt.RegenerateOrUpdate();
    return removed;
}

void KMUIDriver::Regenerate()
{
    if (!fObject || !fObject->IsValid())
        return;
    fObject->RemoveDataObjects(UnitRecordTags::kRecordObject);
    fUnit->Regenerate(fOutline.get(), *fObject, ResetAllowed(), false, true, false);
    // Front symbols need the laid-out tree for their names, so the front is laid out here on a
    // copy of the outline. If the layout fails no symbols are placed, and the tree is freed in
    // either case.
    if (fUnit->HasFrontDivision()) {
        FrontAufteilungModel* model = fUnit->GetFrontAufteilungModel();
        Extended2DPoly outline = FrontOutline(*fOutline, *fUnit);
        if (model->LayoutFront(fUnit.get(), &outline, 0)) {
            std::vector<TXString> names;
            model->CollectFrontSymbolNames(names);
            fUnit->PlaceFrontSymbols(*fObject, names);
        }
        model->FreeTree();
    }
    CarcassRecord* carcass = fUnit->GetCarcassRecord();
    // The rows follow when the tracker is next used.
    if (carcass && fHandle)
        DeferCabinetRows(fObject->GetHandle());
}

// The second pass runs only if the first returns a non-zero result, and it differs in the fourth
// argument alone. Neither pass asks for a reset through the third argument, where Regenerate
// passes ResetAllowed().
void KMUIDriver::RegenerateTwice()
{
    if (!fObject || !fObject->IsValid())
        return;
    fObject->RemoveDataObjects(UnitRecordTags::kRecordObject);
    if (fUnit->Regenerate(fOutline.get(), *fObject, false, true, true, false) != 0) {
        fObject->RemoveDataObjects(UnitRecordTags::kRecordObject);
        fUnit->Regenerate(fOutline.get(), *fObject, false, false, true, false);
    }
    // Cleared once more after the passes, so that the object ends with the single set written
    // next.
    fObject->RemoveDataObjects(UnitRecordTags::kRecordObject);
    fUnit->WriteRecords(fOutline.get(), *fObject);
}

void KMUIDriver::RegenerateOrUpdate()
{
    if (!fObject || !fObject->IsValid())
        return;
    // A carrier that is no plug-in object, such as a symbol definition, is regenerated directly
    // and then reset. A plug-in object only has its records stored and leaves the drawing to the
    // reset in Update.
    if (!IsPluginObject()) {
        fUnit->Regenerate(fOutline.get(), *fObject, true, true, true, false);
        Doc().ResetObject(fHandle);
        return;
    }
    if (ReplaceForeignPlugin())
        Update();
}

// Draws the outline as a new polygon at the object's position. Ordering the edges happens on a
// copy, so the stored order stays. Returns null for an outline without vertices or when the host
// creates no polygon.
MCObjectHandle KMUIDriver::DrawOutlinePolygon() const
{
    Extended2DPoly ordered(*fOutline);
    ordered.OrderEdges();
    const int32_t edges = std::min<int32_t>(ordered.GetVertexCount(), Extended2DPoly::kMaxEdges);
    if (edges <= 0)
        return nullptr;
    const MCObjectHandle polygon = Doc().CreatePolygon();
    if (!polygon)
        return nullptr;
    WorldPt location = fHandle ? Doc().GetLocation2D(fHandle) : WorldPt(0, 0);
    if (!location.IsSet())
        location = WorldPt(0, 0);
    // With the object at (1000, 200), start points (0, 0) and (600, 0) become (1000, 200) and
    // (1600, 200).
    for (int32_t i = 0; i < edges; ++i)
        Doc().AddVertex(polygon, ordered.GetStartPoint(i) + location, VertexType::kCorner, 0, false);
    // Only start points were added, so closing the polygon supplies the last edge.
    Doc().SetClosed(polygon, true);
    return polygon;
}

MCObjectHandle KMUIDriver::RegenerateIntoNewSymbol(const TXString& name, MCObjectHandle group)
{
    // The unit keeps this name afterwards, even if no definition can be created; a caller that
    // needs the old one must put it back, as DuplicateAsSymbol does.
    fUnit->SetUnitName(name.c_str());
    const MCObjectHandle definition = Host().Resources().CreateSymbolDefinition(name, nullptr);
    if (!definition)
        return nullptr;
    // Draws into the new definition and not into fObject, so the driver stays bound to its former
    // object.
    fUnit->Regenerate(fOutline.get(), CADObject(definition), true, true, true, false);
    if (group)
        Doc().AddToContainer(definition, group);
    return definition;
}

// ---------------------------------------------------------------------------------------------------
// Creating and converting objects

MCObjectHandle KMUIDriver::CreateCabinetObject()
{
    IHostPluginObjects& types = Host().PluginObjects();
    // The mode is set for the type, not for one object, so it is set to kMode2 again below whether
    // or not the creation succeeded.
    types.SetPluginCreationMode(kCabinetObjectName, PluginCreationMode::kMode0);
    const MCObjectHandle created = types.CreatePluginObject(kCabinetObjectName, WorldPt(0, 0), 0.0);
    if (created) {
        // The new object gets the records stored on fHandle; edits held only in this driver are
        // not among them.
        KMUIDriver driver(created, fHandle);
        driver.Update();
    }
    types.SetPluginCreationMode(kCabinetObjectName, PluginCreationMode::kMode2);
    return created;
}

bool KMUIDriver::CreateObject()
{
    if (!fObject || !fObject->IsValid() || !IsCabinetObject())
        return false;
    fUnit->SetDimensionsFromOutline(*fOutline, fOutlineDimension);
    Update();
    // Success is judged by whether the object now carries a carcass record.
    return HasCarcassRecord(fObject->GetHandle());
}

// Puts a cabinet object into a new symbol definition and returns that object, not the definition.
// A source that is itself a definition gives a newly created cabinet object with its records;
// anything else is duplicated and stays where it is.
MCObjectHandle KMUIDriver::ConvertToCabinetObject(const TXString& symbolName)
{
    MCObjectHandle result = nullptr;
    const bool fromDefinition = TypeOf(fHandle) == ObjectType::kSymbolDefinition;
    if (fromDefinition) {
        result = CreateCabinetObject();
    } else {
        result = Doc().DuplicateObject(fHandle);
        // The duplicate's placement is replaced by a default matrix, so the source's position in
        // the drawing is not carried into the symbol.
        if (result)
            Doc().SetMatrix(result, TransformMatrix());
    }
    const MCObjectHandle definition = Host().Resources().CreateSymbolDefinition(symbolName, nullptr);
    // The object made above is still returned, though it then lies outside any new definition.
    if (!definition)
        return result;
    if (result)
        Doc().AddToContainer(result, definition);
    // A definition made from another one is filed in the same symbol folder, if the source lies in
    // one.
    if (fromDefinition) {
        const MCObjectHandle folder = Doc().ParentObject(fHandle);
        if (TypeOf(folder) == ObjectType::kSymbolFolder)
            Doc().AddToContainer(definition, folder);
    }
    ObjectVariable flag;
    flag.kind = ObjectVariable::kBool;
    flag.boolValue = kConvertedInsertAsGroup;
    Doc().SetObjectVariable(definition, SymbolDefinitionVariable::kInsertAsGroup, flag);
    for (const DefinitionValue& d : kConvertedDefinitionValues) {
        ObjectVariable v;
        v.kind = ObjectVariable::kLong;
        v.longValue = d.value;
        Doc().SetObjectVariable(definition, d.variable, v);
    }
    // Reset last, once the content and all variables are in place.
    Doc().ResetObject(definition);
    return result;
}

MCObjectHandle KMUIDriver::DuplicateAsSymbol(TXString& name)
{
    // The caller receives the new name through this parameter. The unit's own name is never reused
    // while a free one is found: "Box" gives "Box - 2" at the earliest.
    name = GetUnitName();
    MakeUniqueSymbolName(name);
    // The definition carries the unit's records, as the document's unit symbols do; the source keeps its name.
    const TXString before = GetUnitName();
    const MCObjectHandle definition = RegenerateIntoNewSymbol(name, nullptr);
    fUnit->SetUnitName(before.c_str());
    return definition;
}

// Exchanges a plug-in object of another type for a cabinet object in the same place. If none can
// be created, the old object stays and the driver remains bound to it.
bool KMUIDriver::ReplaceForeignPlugin()
{
    if (!IsPluginObject() || IsCabinetObject())
        return true;
    // Matrix and container are read from the old object and so must be taken before it is deleted.
    TransformMatrix matrix;
    Doc().GetMatrix(fHandle, matrix);
    MCObjectHandle container = Doc().ParentObject(fHandle);
    if (!container)
        container = Host().Classes().ActiveLayer();
    // Created while the old object still exists, because CreateCabinetObject copies the records
    // from fHandle.
    const MCObjectHandle created = CreateCabinetObject();
    if (!created)
        return true;
    Doc().SetMatrix(created, matrix);
    if (container)
        Doc().AddToContainer(created, container);
    Doc().DeleteObject(fHandle, true);
    // Both references move to the new object, as the old handle is gone; the unit in memory is
    // untouched, so a following Update writes this driver's edits.
    fHandle = created;
    fObject = std::make_unique<CADObject>(created);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Front division


void KMUIDriver::PrepareFrontDivision()
{
    // Opens the editing that ApplyFrontCode completes. fFrontRoot points into the model's tree and
    // is not owned by the driver, so it is valid only as long as that tree.
    FrontAufteilungModel* model = fUnit->GetFrontAufteilungModel();
    fFrontRoot = nullptr;
    // Orders and sizes the outline, lays the tree out with the insets applied and restores the unit's
    // dimensions; the driver's own outline stays as it is.
    Extended2DPoly outline = FrontOutline(*fOutline, *fUnit);
    fUnit->PrepareOutline(&outline);
    // An existing tree is kept and just laid out again below; a new one is built only when there
    // is none.
    if (!model->GetRootNode()) {
        Extended2DPoly copy = outline;
        model->LayoutFront(fUnit.get(), &copy, 0);
    }
    fFrontRoot = model->GetRootNode();
    if (fFrontRoot)
        fFrontRoot->Layout(model, 0, 0, true);
    fUnit->GetFittings()->SaveBackup();
}

void KMUIDriver::ApplyFrontCode(const TXString* text)
{
    TXString code;
    if (text) {
        // A given text takes precedence over the tree, whose edits are then not written.
        code = *text;
    } else if (fFrontRoot) {
        fFrontRoot->WriteFrontCode(code, fUnit.get());
    } else {
        // No laid-out tree to write: the unit keeps its front code.
        return;
    }
    fUnit->SetFrontCode(code, DocumentIsFeetAndInch());
    fUnit->GetFittings()->DiscardBackup();
    // The dimensions saved by the preparation; the driver's outline was never changed.
    if (fFrontRoot) {
        Extended2DPoly saved;
        fUnit->RestoreOutline(&saved);
    }
}

void KMUIDriver::LoadFrontCode(const TXString& text)
{
    // Cleared first, because the renewal replaces the unit whose model supplied this pointer.
    fFrontRoot = nullptr;
    RenewFromObject();
    fUnit->SetFrontCode(text, DocumentIsFeetAndInch());
    // Without this flag Regenerate and the hinge methods would skip the front, whatever code was
    // set.
    fUnit->SetHasFrontDivision(true);
}

bool KMUIDriver::ApplyFrontExchange(const FrontChangeSettings* settings)
{
    fFrontRoot = nullptr;
    RenewFromObject();
    // The renewal has already run at this point, so a call without settings or template returns
    // false but still drops unsaved edits.
    if (!settings || !settings->templateElement)
        return false;
    const FrontChangeSettings& s = *settings;
    // The unit reports success as 0, which is turned into true here.
    return fUnit->ApplyFrontElementTemplate(*s.templateElement, s.changeKind, s.changeOpening, s.changeHandle,
                                            s.changeGaps, s.changeFrame, s.applyToDoors, s.applyToDrawers,
                                            s.drawerOpening, s.keepHandlePlacement, s.changeBoard,
                                            s.applyToBlindFronts) == 0;
}

// ---------------------------------------------------------------------------------------------------
// Dimensions

void KMUIDriver::SetDimensionsKeepingOutline(double width, double depth, double height)
{
    // Only a rectangle can simply be redrawn at the new size; any other shape goes to the unit
    // with its corners as they are.
    if (fOutline->IsRectangular())
        fOutline->SetRectangle(width, height, 1);
    // The argument order changes here: width 600, depth 560, height 720 arrive as 600, 560, 720
    // and are passed on as 600, 720, 560.
    fUnit->SetDimensions(*fOutline, width, height, depth);
}

void KMUIDriver::SetNameAndDimensions(double width, double depth, double height, const TXString& name)
{
    constexpr int16_t kFrontLeftBottomBack = 5;
    // The insertion point is fixed by this call, whatever the unit had before; SetupForCreation
    // takes it from the caller instead.
    fUnit->SetInsertionPoint(kFrontLeftBottomBack);
    if (fOutline->IsRectangular())
        fOutline->SetRectangle(width, height, 1);
    fUnit->SetWidth(width);
    fUnit->SetHeight(height);
    fUnit->SetDepth(depth);
    fUnit->SetUnitName(name.c_str());
}

void KMUIDriver::SetupForCreation(double width, double depth, double height, int16_t insertionPoint,
                                  const TXString& name, int32_t sizeMode)
{
    fUnit->SetInsertionPoint(insertionPoint);
    // Just two kinds are stored: mode 2 stays 2, and any other value, such as 0 or 3, becomes 1.
    fUnit->SetPolygonKind(int16_t(sizeMode == kSizeModeOverall ? kSizeModeOverall : 1));
    fUnit->SetDimensions(*fOutline, width, height, depth);
    fUnit->SetUsesPartColors(true);
    fUnit->SetColorTableOption(true);
    fUnit->SetUnitName(name.c_str());
}

void KMUIDriver::ApplyDimensionChange(double width, double depth, double height)
{
    // Compares with the size the unit still has, so this must be called before the unit is given
    // the new one; afterwards nothing would differ and no recount would run.
    if (width == fUnit->GetWidth() && height == fUnit->GetHeight() && depth == fUnit->GetDepth())
        return;
    RecountFittings(width, depth, height);
}

void KMUIDriver::RecountHingesOfSize()
{
    if (!fUnit->HasFrontDivision())
        return;
    FrontAufteilungModel* model = fUnit->GetFrontAufteilungModel();
    Extended2DPoly outline = FrontOutline(*fOutline, *fUnit);
    // The flag is on for this one layout only; left on, later layouts of the unit would recount
    // the hinges as well.
    fUnit->SetHingesRecountedOnLayout(true);
    model->LayoutFront(fUnit.get(), &outline, 0);
    fUnit->SetHingesRecountedOnLayout(false);
    // The tree served only to run the recount and is not needed further.
    model->FreeTree();
}

// Gives the node id and default hinge count for each front with a door, without turning on the
// recount. The list is empty without a front division, after a failed layout or when no node has a
// door.
std::vector<std::pair<int32_t, int16_t>> KMUIDriver::HingeCountsOfSize()
{
    std::vector<std::pair<int32_t, int16_t>> counts;
    if (!fUnit->HasFrontDivision())
        return counts;
    FrontAufteilungModel* model = fUnit->GetFrontAufteilungModel();
    Extended2DPoly outline = FrontOutline(*fOutline, *fUnit);
    if (model->LayoutFront(fUnit.get(), &outline, 0, false) && model->GetRootNode()) {
        // The callback takes its data through a void pointer and the lambda captures nothing, so
        // this struct carries the unit and the list. It lives on the stack, just long enough for
        // the walk.
        struct Walk {
            CabinetUnit* unit;
            std::vector<std::pair<int32_t, int16_t>>* counts;
        } walk{fUnit.get(), &counts};
        model->GetRootNode()->WalkTree(
            [](FrontNode* node, void* context) {
                auto& w = *static_cast<Walk*>(context);
                if (node->HasDoor())
                    w.counts->emplace_back(node->GetId(), node->GetDefaultHingeCount(w.unit));
            },
            &walk);
    }
    model->FreeTree();
    return counts;
}

void KMUIDriver::RecountFittings(double width, double depth, double height)
{
    FittingQuantityUpdater updater;
    updater.SetUnit(fUnit.get());
    updater.SetSize(width, height, depth);
    updater.Run();
}

// ---------------------------------------------------------------------------------------------------
// Other

void KMUIDriver::SyncSymbolName()
{
    if (!fObject || !fObject->IsSymbolDefinition())
        return;
    const TXString name = Doc().GetObjectName(fObject->GetHandle());
    // The document's name for the definition wins over the one in the records. Case is ignored, so
    // a unit called "box" in a definition "BOX" keeps its spelling, and an unnamed definition
    // changes nothing.
    if (name.IsEmpty() || strcasecmp(name.c_str(), GetUnitName().c_str()) == 0)
        return;
    fUnit->SetUnitName(name.c_str());
}

bool KMUIDriver::IsSameUnitAs(const KMUIDriver& other) const
{
    // Two drivers on the same handle are not counted as equal units, so an object is never
    // reported as its own duplicate.
    return fHandle != other.fHandle && fUnit->IsSameAs(*other.fUnit);
}

void KMUIDriver::ReloadFrom(const KMUIDriver& other)
{
    if (!other.fObject)
        return;
    // Reads what is stored on the other object, not edits its driver still holds. fHandle and
    // fObject stay, so the next Store writes these values to this driver's object.
    fUnit->LoadFromObject(fOutline.get(), *other.fObject, false, false);
    SyncSymbolName();
}

void KMUIDriver::CopyModelToObject(UnitModelBase& model)
{
    if (!fObject)
        return;
    fOutline->StoreReferencePoints();
    model.AppendDataObject(*fObject);
}

void KMUIDriver::CopyModelAndReset(UnitModelBase& model)
{
    if (!IsPluginObject())
        return;
    CopyModelToObject(model);
    if (ResetAllowed())
        Doc().ResetObject(fHandle);
}

void KMUIDriver::ReplaceModelRecord(UnitModelBase& model)
{
    if (!fObject)
        return;
    fOutline->StoreReferencePoints();
    model.SaveToObject(*fObject);
}

// Replaces the fitting records in three steps: note the old ones, create all new ones unattached,
// then attach these and remove the old. A record that cannot be made thus leaves the object with
// its former set. An empty fitting list removes the old records and still returns true.
bool KMUIDriver::RewriteFittingRecords()
{
    if (!fObject)
        return false;
    // Handles are collected before anything is removed, since removing a record while stepping to
    // its successor would disturb the walk.
    std::vector<MCObjectHandle> old;
    for (DataObject d = fObject->GetDataObject(UnitRecordTags::kRecordObject); d.IsValid();
         d = fObject->GetNextDataObject(d, UnitRecordTags::kRecordObject)) {
        uint32_t tag = 0;
        // The tag is copied out bytewise, which needs no alignment, and swapped before the
        // comparison because it is stored in the opposite byte order to the constant.
        std::memcpy(&tag, d.GetRecord(), sizeof tag);
        if (SwapBytes32Value(tag) == FittingRecord::kTag)
            old.push_back(d.GetHandle());
    }
    std::vector<DataObject> made;
    FittingList& fittings = fUnit->GetFittings()->GetList();
    for (int16_t i = 0; i < fittings.GetCount(); ++i) {
        std::optional<DataObject> record = UnitFittingsList::WriteRecord(*fittings.GetAt(i));
        if (!record || !record->IsValid()) {
            // The records made so far are attached to nothing yet, so they are deleted here or
            // would be left over in the document.
            for (DataObject& m : made)
                Doc().DeleteObject(m.GetHandle(), false);
            return false;
        }
        made.push_back(*record);
    }
    for (DataObject& m : made)
        m.AttachTo(*fObject);
    // These handles were noted before the new records were attached, so the new ones cannot be
    // among them.
    for (MCObjectHandle h : old)
        fObject->RemoveDataObject(DataObject(0, h));
    return true;
}

// ---------------------------------------------------------------------------------------------------

void MakeUniqueSymbolName(TXString& name)
{
    // The suffix is added to the original name on each try, so with "Box - 2" taken the next
    // candidate is "Box - 3" and not "Box - 2 - 3". The bare name itself is not tested. If all
    // tries are taken, the name comes back unchanged.
    const TXString base = name;
    for (int32_t n = 2; n < 2 + kMaxUniqueNameTries; ++n) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, " - %ld", long(n));
        const TXString candidate = base + TXString(suffix);
        if (CADSymbol::IsSymbolNameFree(candidate.c_str())) {
            name = candidate;
            return;
        }
    }
}
