/*
 * Picks symbols whose width fits a segment and keeps them as a run of placed objects. A store
 * loads definitions according to the preferences, sorts them by width and wraps clones of them in
 * plain, left or right objects, which it appends to a list that owns them. The list then places,
 * removes and finishes the objects in the document. It can also be turned into plain records and
 * back, with a kind number deciding the class of each restored object. Selection relies on the
 * sorted order, so the store fills itself before it hands out anything.
 */
#include "catalogue/SymbolRollerObjects.h"

#include <algorithm>
#include <cmath>

#include "cabinet/object/DocumentSymbols.h"
#include "catalogue/SymbolRollerPreferences.h"
#include "core/files/DebugTrace.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/text/PlaneGeometry.h"
#include "core/text/Tolerance.h"
#include "hostobjects/pio/ObjectUtilities.h"
#include "hostobjects/objects/OutlineNode.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"

namespace {
constexpr double kRadian = 180.0 / 3.14159265358979323846;

double WidthOf(AbstractSymbolDefinition& definition) { return SymbolRollerBounds(definition.GetExtent()).width; }
}  // namespace

// ---------------------------------------------------------------------------------------------
// Objects

SymbolRollerObject::SymbolRollerObject() { fPosition = WorldPt3(0, 0, 0); }

SymbolRollerObject::SymbolRollerObject(AbstractSymbolDefinition* definition, double angle)
    : fDefinition(definition)
{
    DebugTrace("Creating SymbolRollerObject %s with Angle %2.2f", definition ? definition->GetName().c_str() : "",
               angle);
    fPosition = WorldPt3(0, 0, 0);
    fAngle = angle;
}

SymbolRollerObject::SymbolRollerObject(AbstractSymbolDefinition* definition, const WorldPt3& position, double angle)
    : fDefinition(definition)
{
    fPosition = position;
    fAngle = angle;
}

// The definition is cloned so that both objects can go away independently. The placed handle and a
// recorded end offset are not taken over, so Remove on the copy leaves the original's symbol
// alone.
SymbolRollerObject::SymbolRollerObject(const AbstractSymbolRollerObject& other, const WorldPt3& position)
    : fDefinition(other.HasDefinition() ? other.GetDefinition()->Clone() : nullptr)
{
    fPosition = position;
    fAngle = other.GetAngle();
}

// Takes over the placed handle, so Remove and Finish act on the symbol that is already in the
// document. Only x and y of the position come from the record.
SymbolRollerObject::SymbolRollerObject(const SymbolRollerObjectRecord& record)
    : fDefinition(new DocumentSymbolDefinition(record.definition)), fPlaced(record.placed),
      fRecordedEndOffset(record.endOffset)
{
    fPosition.x = record.x;
    fPosition.y = record.y;
    fAngle = record.angle;
}

AbstractSymbolRollerObject* SymbolRollerObject::CloneAt(const WorldPt3& position) const
{
    return new SymbolRollerObject(*this, position);
}

// Overridden to keep the class: the base version would return a plain object, with another
// direction and kind.
AbstractSymbolRollerObject* SymbolRollerLeftObject::CloneAt(const WorldPt3& position) const
{
    DebugTrace("Creating SymbolRollerLeftObject");
    return new SymbolRollerLeftObject(*this, position);
}

AbstractSymbolRollerObject* SymbolRollerRightObject::CloneAt(const WorldPt3& position) const
{
    DebugTrace("Creating SymbolRollerRightObject");
    return new SymbolRollerRightObject(*this, position);
}

void SymbolRollerObject::AppendRecord(SymbolRollerObjectRecords& records) const
{
    if (records.size() == records.capacity())
        records.reserve(records.size() + 50);
    SymbolRollerObjectRecord record;
    record.definition = fDefinition ? fDefinition->GetHandle() : nullptr;
    record.placed = fPlaced;
    record.x = fPosition.x;
    record.y = fPosition.y;
    record.angle = fAngle;
    record.endOffset = GetEndOffset();
    record.kind = GetKind();
    records.push_back(record);
}

// The handle is replaced by each call, and Remove knows just the last one, so place an object
// once. Without a definition nothing is placed and the earlier handle, null or not, is returned.
MCObjectHandle SymbolRollerObject::Place()
{
    if (fDefinition)
        fPlaced = fDefinition->Place(WorldPt(fPosition.x, fPosition.y), fAngle);
    return fPlaced;
}

void SymbolRollerObject::Remove()
{
    // A handle whose object type is kNone is not deleted, only forgotten. Clearing the handle
    // makes a later Finish do nothing.
    if (fDefinition && fPlaced && Host().Document().GetObjectType(fPlaced) != ObjectType::kNone)
        Host().Document().DeleteObject(fPlaced, true);
    fPlaced = nullptr;
}

void SymbolRollerObject::Finish()
{
    if (!fPlaced)
        return;
    IHostDocument& doc = Host().Document();
    doc.SetSelected(fPlaced, true);
    if (doc.GetObjectType(fPlaced) == ObjectType::kPluginObject)
        doc.ResetObject(fPlaced);
}

// Degrees from -180 to 180, counted from the x axis: (0, -1) gives -90. A zero vector has no
// direction and answers 0.
double SymbolRollerObject::GetDirectionAngle() const
{
    const WorldPt3 d = GetDirection();
    if (d.x == 0 && d.y == 0)
        return 0;
    return std::atan2(d.y, d.x) * kRadian;
}

// A unit step to the left of the position is turned by the object's angle and taken back to a
// vector. At angle 0 this is (-1, 0, 0), a direction angle of 180.
WorldPt3 SymbolRollerLeftObject::GetDirection() const
{
    const WorldPt centre(fPosition.x, fPosition.y);
    const WorldPt turned = RotateAbout(WorldPt(centre.x - 1, centre.y), centre, fAngle);
    return WorldPt3(turned.x - centre.x, turned.y - centre.y, 0);
}

WorldPt3 SymbolRollerRightObject::GetDirection() const
{
    const WorldPt centre(fPosition.x, fPosition.y);
    const WorldPt turned = RotateAbout(WorldPt(centre.x, centre.y - 1), centre, fAngle);
    return WorldPt3(turned.x - centre.x, turned.y - centre.y, 0);
}

TXString SymbolRollerObject::GetName() const { return fDefinition ? fDefinition->GetName() : TXString(); }

WorldRect SymbolRollerObject::GetBounds() const { return fDefinition ? fDefinition->GetExtent() : WorldRect(); }

// A recorded offset wins over the one computed by the class, so a restored object keeps the value
// it was saved with.
WorldPt3 SymbolRollerObject::GetEndOffset() const
{
    return fRecordedEndOffset ? *fRecordedEndOffset : KindEndOffset();
}

std::unique_ptr<OutlineNode> SymbolRollerObject::GetOutlineSpec() const
{
    return fDefinition ? fDefinition->BuildOutline() : nullptr;
}

void SymbolRollerObject::AddToThumbnailPopup(int32_t dialog, int16_t item) const
{
    if (fDefinition)
        fDefinition->ShowInHost(dialog, item);
}

TXString SymbolRollerObject::GetKey() const { return fDefinition ? fDefinition->GetDisplayName() : TXString(); }

// The numbers must agree with what GetKind answers in the classes; any other value gives a plain
// object. The caller owns the result.
AbstractSymbolRollerObject* CreateSymbolRollerObject(const SymbolRollerObjectRecord& record)
{
    switch (record.kind) {
    case 1: return new SymbolRollerLeftObject(record);
    case 2: return new SymbolRollerRightObject(record);
    default: return new SymbolRollerObject(record);
    }
}

// ---------------------------------------------------------------------------------------------
// The run

AbstractSymbolRollerObject* SymbolRollerObjectList::Get(int32_t index) const
{
    if (fObjects.empty())
        return nullptr;
    // The index is narrowed to 16 bits and clamped: in a list of three, 7 gives the last object,
    // and so does -1, which becomes 65535. Null comes back only for an empty list.
    const size_t at = std::min<size_t>(static_cast<uint16_t>(index), fObjects.size() - 1);
    return fObjects[at].get();
}

void SymbolRollerObjectList::Clear()
{
    while (!fObjects.empty())
        fObjects.pop_back();
}

// The list takes ownership, so the pointer must be fresh and must not be deleted or appended
// again.
void SymbolRollerObjectList::Append(AbstractSymbolRollerObject* object) { fObjects.emplace_back(object); }

double SymbolRollerObjectList::GetLastDirectionAngle() const
{
    return fObjects.empty() ? 0 : fObjects.back()->GetDirectionAngle();
}

WorldPt3 SymbolRollerObjectList::GetLastDirection() const
{
    return fObjects.empty() ? WorldPt3(1, 0, 0) : fObjects.back()->GetDirection();
}

void SymbolRollerObjectList::AddFromRecord(const SymbolRollerObjectRecord& record)
{
    Append(CreateSymbolRollerObject(record));
}

void SymbolRollerObjectList::RestoreFrom(const SymbolRollerObjectRecords& records)
{
    for (const SymbolRollerObjectRecord& record : records)
        AddFromRecord(record);
}

void SymbolRollerObjectList::SaveTo(SymbolRollerObjectRecords& records) const
{
    records.clear();
    records.shrink_to_fit();
    for (const auto& object : fObjects)
        object->AppendRecord(records);
}

void SymbolRollerObjectList::PlaceLast()
{
    if (!fObjects.empty())
        fObjects.back()->Place();
}

void SymbolRollerObjectList::RemoveLast()
{
    if (fObjects.empty())
        return;
    // Must come before the pop, which destroys the object and the handle it holds to the placed
    // symbol.
    fObjects.back()->Remove();
    fObjects.pop_back();
}

void SymbolRollerObjectList::FinishAll()
{
    for (const auto& object : fObjects)
        object->Finish();
}

// With equal names the earliest in the run is returned, and the list keeps ownership of it.
AbstractSymbolRollerObject* SymbolRollerObjectList::FindByName(const TXString& name) const
{
    for (const auto& object : fObjects)
        if (object->GetName() == name)
            return object.get();
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Stores

bool HoldsOnlyPluginObjects(MCObjectHandle definition)
{
    IHostDocument& doc = Host().Document();
    DebugTrace("Checking %s", doc.GetObjectName(definition).c_str());
    for (MCObjectHandle m = doc.FirstMember(definition); m; m = doc.NextObject(m)) {
        const int16_t type = doc.GetObjectType(m);
        DebugTrace("    Found ObjectType %d", type);
        // Members of type kNone are passed over; one line or nested symbol is enough for false. A
        // definition without members answers true.
        if (type != ObjectType::kNone && type != ObjectType::kPluginObject)
            return false;
    }
    return true;
}

// Works once per store, but a source that gave nothing is read again on the next call.
void SymbolRollerObjectStore::Fill()
{
    if (!fDefinitions.empty()) {
        DebugTrace("Store already filled");
        return;
    }
    Load();
    std::vector<std::pair<double, std::unique_ptr<AbstractSymbolDefinition>>> byWidth;
    for (auto& definition : fDefinitions) {
        const double width = WidthOf(*definition);
        byWidth.emplace_back(width, std::move(definition));
    }
    // Equal widths keep their load order.
    std::stable_sort(byWidth.begin(), byWidth.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    fDefinitions.clear();
    for (auto& entry : byWidth)
        fDefinitions.push_back(std::move(entry.second));
}

void SymbolRollerObjectStore::GetObjectsForSegment(SymbolRollerObjectList& list, const WorldPt3& last,
                                                   const WorldPt3& next, double angle)
{
    DebugTrace("LastPt / NextPt (%.2f, %.2f, %.2f) / (%.2f, %.2f, %.2f)", last.x, last.y, last.z, next.x, next.y,
               next.z);
    SelectForDistance(list, Distance(last, next), angle);
}

int32_t SymbolRollerObjectStore::GetAllObjects(SymbolRollerObjectList& list)
{
    Fill();
    for (const auto& definition : fDefinitions)
        CreateObject(list, *definition, 0);
    return GetCount();
}

// The clone lets the object outlive the store. The overrides differ only in the class they create,
// which decides direction and kind.
void SymbolRollerObjectStore::CreateObject(SymbolRollerObjectList& list, const AbstractSymbolDefinition& definition,
                                           double angle) const
{
    list.Append(new SymbolRollerObject(definition.Clone(), angle));
}

void SymbolRollerLeftObjectStore::CreateObject(SymbolRollerObjectList& list, const AbstractSymbolDefinition& definition,
                                               double angle) const
{
    list.Append(new SymbolRollerLeftObject(definition.Clone(), angle));
}

void SymbolRollerRightObjectStore::CreateObject(SymbolRollerObjectList& list,
                                                const AbstractSymbolDefinition& definition, double angle) const
{
    list.Append(new SymbolRollerRightObject(definition.Clone(), angle));
}

TXString SymbolRollerLeftObjectStore::GetFolderSuffix() const { return GetCommonString(kCommonLeftCap); }

TXString SymbolRollerRightObjectStore::GetFolderSuffix() const { return GetCommonString(kCommonRightCap); }

// The name Fence with the suffix L becomes Fence-L, an empty name gives L alone, and an empty
// suffix leaves the name as it is.
TXString SymbolRollerObjectStore::GetFolderName(const TXString& name) const
{
    TXString result = name;
    const TXString suffix = GetFolderSuffix();
    if (!suffix.IsEmpty()) {
        if (!name.IsEmpty())
            result += "-";
        result += suffix;
    }
    return result;
}

// Appends the widest definitions that still fit, all of them when several share that width. With
// widths 10, 20, 20 and 30, a distance of 25 gives both of width 20, 40 gives the one of 30, and 5
// gives none.
void SymbolRollerObjectStore::SelectForDistance(SymbolRollerObjectList& list, double distance, double angle)
{
    if (IsNearlyEqual(distance, 0))
        return;
    DebugTrace("Getting objects from store for Distance %2.2f", distance);
    Fill();
    std::vector<double> widths;
    for (const auto& definition : fDefinitions)
        widths.push_back(WidthOf(*definition));
    const size_t count = widths.size();
    bool created = false;
    for (size_t i = 0; i < count && !created; ++i) {
        if (i == 0 && widths[0] > distance)
            break;
        if (i + 1 < count) {
            // Finds the end of the group of equal widths. Each is compared with the first of the
            // group, so small differences cannot add up.
            size_t j = i;
            while (j + 1 < count && IsNearlyEqual(widths[j + 1], widths[i]))
                ++j;
            if (distance >= widths[i] && (j + 1 == count || distance < widths[j + 1])) {
                for (size_t k = i; k <= j; ++k)
                    CreateObject(list, *fDefinitions[k], angle);
                created = true;
            }
        } else if (distance >= widths[i]) {
            // The last definition has no wider neighbour, so it serves every distance from its own
            // width upwards.
            CreateObject(list, *fDefinitions[i], angle);
            created = true;
        }
    }
}

void SymbolRollerObjectStore::Load()
{
    if (!fDefinitions.empty())
        return;
    int32_t source = 0;
    bool pluginObjectsOnly = false;
    TXString folder;
    {
        const SymbolRollerPreferences preferences;
        source = preferences.fSource;
        pluginObjectsOnly = preferences.fUsePIOsOnly;
        folder = preferences.fSymbolFolder;
    }
    // Root and all folders start at the same place and differ only in how deep CollectFrom goes.
    // The left or right suffix counts only for a named folder. A null container leaves the store
    // empty.
    MCObjectHandle container = source == kRollerSourceRoot || source == kRollerSourceAllFolders
                                   ? Host().Resources().SymbolLibraryRoot()
                                   : Host().Document().GetNamedObject(GetFolderName(folder));
    CollectFrom(container, source, pluginObjectsOnly);
    DebugTrace("FillStore %d items", GetCount());
}

void SymbolRollerObjectStore::CollectFrom(MCObjectHandle container, int32_t source, bool pluginObjectsOnly)
{
    if (!container)
        return;
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle m = doc.FirstMember(container); m; m = doc.NextObject(m)) {
        const int16_t type = doc.GetObjectType(m);
        if (type == ObjectType::kSymbolDefinition) {
            if (pluginObjectsOnly && !HoldsOnlyPluginObjects(m))
                continue;
            bool has2D = false, has3D = false;
            GeometryContentCheck(m, has2D, has3D);
            if (has3D)
                fDefinitions.emplace_back(new DocumentSymbolDefinition(m));
        } else if (type == ObjectType::kSymbolFolder && source == kRollerSourceAllFolders) {
            // Subfolders are entered only for the source of all folders; the root and a named
            // folder yield just their direct members.
            CollectFrom(m, source, pluginObjectsOnly);
        }
    }
}

// Fills a temporary plain store, so non-empty means that at least one definition passes the 3-D
// test and, if the preferences ask for it, the plug-in test.
bool SymbolRollerObjectStore::IsSourceNonEmpty()
{
    SymbolRollerObjectStore store;
    store.Fill();
    return store.GetCount() > 0;
}
