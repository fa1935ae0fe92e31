/*
 * Keeps a worktop's accessory and connector entries as numbered records and turns them into cuts
 * and placed symbols. Changes to stored entries follow one pattern: read the list, remove that
 * many records, append the entries again. Reading runs through shared members: ReadAll points
 * fTarget at the caller's vector, and Read fills fBuffer and appends it there. The placing half
 * reads the list anew, takes one mounting height for the run and puts template copies and symbols
 * in position through the same helper.
 */
#include "worktop/WorktopAccessoryList.h"

#include <algorithm>

#include "bodies/IClassesManager.h"
#include "core/text/StringIds.h"
#include "core/text/Tolerance.h"
#include "database/tables/CountertopInsertables.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "model/partlists/CNCInfo.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "worktop/AccessorySymbolPair.h"
#include "worktop/WorktopAccessoryPlacement.h"
#include "worktop/WorktopEdges.h"
#include "worktop/WorktopObjectWalks.h"
#include "worktop/WorktopQueries.h"

namespace {

constexpr int32_t kOldestVersion = 1;
// The part kind of a worktop connector's cutting-list record.
constexpr int32_t kWorktopConnectorPartKind = 1035;
constexpr size_t kConnectorRecordTextLength = 50;
// Sunk symbols and connector symbols stand this far below their marker tops.
constexpr double kSunkLift = 100;
constexpr double kConnectorLift = 200;
constexpr int32_t kConnectorClassKind = 3;

TXString NameOf(int32_t i) { return TXString::FromInt(i); }

VWObjectHandle Named(const TXString& name)
{
    return name.IsEmpty() ? VWObjectHandle() : VWObjectHandle(Host().Document().GetNamedObject(name));
}

void AddOnce(std::vector<TXString>& texts, const TXString& text)
{
    if (std::find(texts.begin(), texts.end(), text) == texts.end())
        texts.push_back(text);
}

TXString Cut(const TXString& text, size_t length)
{
    return text.GetLength() <= length ? text : TXString(text.view().substr(0, length));
}

}  // namespace

LWWorktopAccessoryList::LWWorktopAccessoryList(const VWObjectHandle& owner) : VWNamedAuxObject(TXString(), kTag), fOwner(owner)
{
}

void LWWorktopAccessoryList::Write(VWAuxObjectStreamer& streamer) { fBuffer.Write(streamer); }

bool LWWorktopAccessoryList::ReadEntry(VWAuxObjectReader& reader, WorktopAccessoryEntry& out)
{
    // The payload is read into a local entry and copied out only at the end, because an overrun
    // shows only after reading. A half-read entry therefore never reaches the caller.
    const int32_t version = reader.GetVersion();
    if (version < kOldestVersion || version > kVersion)
        return false;
    WorktopAccessoryEntry entry;
    entry.Read(reader);
    if (reader.Overran())
        return false;
    out = entry;
    return true;
}

void LWWorktopAccessoryList::Read(VWAuxObjectReader& reader)
{
    // A refused record leaves fBuffer and the rewrite flag as they were and adds nothing to the
    // target. With no target set, a good record only fills fBuffer.
    fRefused = !ReadEntry(reader, fBuffer);
    if (fRefused)
        return;
    fNeedsRewrite = reader.GetVersion() < kVersion;
    if (fTarget)
        fTarget->push_back(fBuffer);
}

bool LWWorktopAccessoryList::HasRecordNamed(const TXString& name) const
{
    // A second list object does the search, so looking for a free name does not change this list's
    // own name or buffer.
    LWWorktopAccessoryList probe(fOwner);
    probe.SetName(name);
    return probe.Find(fOwner).IsSet();
}

TXString LWWorktopAccessoryList::NextFreeName()
{
    // Takes the first gap counting from 0: with "0", "1" and "3" present the result is "2". Each
    // name tried costs a record search, so appending gets slower as the list grows.
    int32_t i = 0;
    while (i < INT16_MAX && HasRecordNamed(NameOf(i)))
        ++i;
    return NameOf(i);
}

void LWWorktopAccessoryList::SaveAs(const WorktopAccessoryEntry& entry, const TXString& name)
{
    // Write streams fBuffer, so the entry and the name have to be in place before Save.
    fBuffer = entry;
    SetName(name);
    Save(fOwner);
}

void LWWorktopAccessoryList::Append(const WorktopAccessoryEntry& entry) { SaveAs(entry, NextFreeName()); }

void LWWorktopAccessoryList::WriteAll(const WorktopAccessoryEntries& entries)
{
    for (const WorktopAccessoryEntry& entry : entries)
        Append(entry);
}

void LWWorktopAccessoryList::ReadAll(WorktopAccessoryEntries& entries)
{
    // The vector is not cleared first, so entries are added to what it already holds. The pointer
    // is borrowed for this walk and reset after it; otherwise a later Read could push into a
    // vector that is gone.
    fTarget = &entries;
    for (int32_t i = 0; i < INT16_MAX; ++i) {
        SetName(NameOf(i));
        const VWObjectHandle record = Find(fOwner);
        if (!record.IsSet())
            break;
        LoadFromRecord(record);
        // A record that cannot be read ends the list like a gap, so no rewrite removes it unread.
        if (fRefused)
            break;
    }
    fTarget = nullptr;
}

void LWWorktopAccessoryList::RemoveCount(const WorktopAccessoryEntries& entries)
{
    // Only the size of the vector counts; its contents are not compared with the records. Going
    // from the top down keeps the remaining names without gaps at every step, so what is left can
    // still be read from "0".
    for (int32_t i = int32_t(entries.size()) - 1; i >= 0; --i) {
        SetName(NameOf(i));
        RemoveFrom(fOwner);
    }
}

void LWWorktopAccessoryList::RemoveAll()
{
    WorktopAccessoryEntries entries;
    ReadAll(entries);
    RemoveCount(entries);
}

void LWWorktopAccessoryList::RemoveEntry(const WorktopAccessoryEntry& entry)
{
    WorktopAccessoryEntries entries;
    ReadAll(entries);
    RemoveCount(entries);
    // Appending closes the gap: if the entry stored as "1" of three goes, the former "2" is
    // written back as "1".
    for (const WorktopAccessoryEntry& e : entries)
        if (!e.IsEqual(entry))
            Append(e);
}

bool LWWorktopAccessoryList::HasEntries()
{
    WorktopAccessoryEntries entries;
    ReadAll(entries);
    return !entries.empty();
}

std::vector<TXString> LWWorktopAccessoryList::EachTextOnce(TXString (WorktopAccessoryEntry::*text)() const)
{
    // The getter comes in as a member pointer, so articles and symbols share one walk. A repeated
    // text keeps the place of its first entry.
    WorktopAccessoryEntries entries;
    ReadAll(entries);
    std::vector<TXString> texts;
    for (const WorktopAccessoryEntry& e : entries)
        AddOnce(texts, (e.*text)());
    return texts;
}

std::vector<TXString> LWWorktopAccessoryList::GetIds() { return EachTextOnce(&WorktopAccessoryEntry::GetArticle); }

std::vector<TXString> LWWorktopAccessoryList::GetTemplateNames()
{
    return EachTextOnce(&WorktopAccessoryEntry::GetSymbol);
}

void LWWorktopAccessoryList::Upgrade()
{
    // Reading accepts both layouts while Write knows only the current one, so removing the entries
    // and writing them back converts them.
    WorktopAccessoryEntries entries;
    ReadAll(entries);
    if (!NeedsRewrite())
        return;
    RemoveCount(entries);
    WriteAll(entries);
}

void LWWorktopConnectorsList::ReadAll(WorktopAccessoryEntries& entries)
{
    // Positions in the filtered result do not match record names: with an accessory in "0" and a
    // connector in "1", the connector comes out at index 0.
    WorktopAccessoryEntries all;
    LWWorktopAccessoryList::ReadAll(all);
    for (const WorktopAccessoryEntry& e : all)
        if (IsConnectorEntryName(e.GetName()))
            entries.push_back(e);
}

void LWWorktopConnectorsList::AppendNumbered(const WorktopAccessoryEntry& entry, int32_t number)
{
    WorktopAccessoryEntry named(entry);
    if (number != -1)
        named.SetName(ConnectorEntryName(number));
    Append(named);
}

void LWWorktopConnectorsList::AppendAllNumbered(const WorktopAccessoryEntries& entries, int32_t number)
{
    for (const WorktopAccessoryEntry& e : entries)
        AppendNumbered(e, number);
}

void LWWorktopConnectorsList::RemoveAllConnectors()
{
    // The base ReadAll is called by name because the override would return connectors only, while
    // RemoveCount needs the count of all records. Stored as A, connector, B, the list ends with B
    // in "0" and A in "1".
    WorktopAccessoryEntries all;
    LWWorktopAccessoryList::ReadAll(all);
    WorktopAccessoryEntries kept;
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (!IsConnectorEntryName(it->GetName()))
            kept.push_back(*it);
    RemoveCount(all);
    WriteAll(kept);
}

void LWWorktopConnectorsList::RemoveConnectorsNumbered(WorktopAccessoryEntries& entries, int16_t number)
{
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const WorktopAccessoryEntry& e) { return e.GetConnectorNumber() == number; }),
                  entries.end());
}

TXString LWWorktopConnectorsList::JoinAccessoryIds(const WorktopAccessoryEntries& entries, int16_t number)
{
    // Articles are joined without a separator, and one used twice appears twice.
    TXString ids;
    for (const WorktopAccessoryEntry& e : entries)
        if (e.GetConnectorNumber() == number)
            ids += e.GetArticle();
    return ids;
}

WorktopAccessoryEntry LWWorktopConnectorsList::FindConnectorNumbered(const WorktopAccessoryEntries& entries,
                                                                     int16_t number)
{
    WorktopAccessoryEntry found;
    for (const WorktopAccessoryEntry& e : entries)
        if (e.GetConnectorNumber() == number)
            found = e;
    return found;
}

double LWWorktopAccessory::Thickness() const
{
    double t = 0;
    GetWorktopThickness(fWorktop, t);
    return t;
}

double LWWorktopAccessory::LargerOfThicknessAndProfile() const
{
    const double t = Thickness();
    TXString profile;
    GetWorktopProfileName(fWorktop, profile);
    const double h = GetWorktopProfileHeight(profile);
    // Within the tolerance the thickness wins. A thickness of 38 against a profile height of 60
    // gives 60.
    return IsGreaterOrNearlyEqual(t, h) ? t : h;
}

double LWWorktopAccessory::GetMountingHeight() const
{
    // With side data the four side switches, else the all-round one.
    const std::vector<int16_t> switches = HasWorktopSideGeometry(fWorktop) ? std::vector<int16_t>{10, 11, 8, 9}
                                                                           : std::vector<int16_t>{12};
    // One switch that is on is enough for the larger height, and a switch that cannot be read
    // counts as off. With thickness 38 and profile height 60 the result is 60 with a switch on and
    // 38 with none.
    for (int16_t field : switches) {
        bool on = false;
        if (GetWorktopBoolParameter(fWorktop, on, field) && on)
            return LargerOfThicknessAndProfile();
    }
    return Thickness();
}

void LWWorktopAccessory::PlaceEntryObject(VWObjectHandle& object, const WorktopAccessoryEntry& entry, double z) const
{
    // The shift comes before the turn, and the pivot is the shifted point, so the object rotates
    // on its spot instead of swinging away. A local point (500, 300) shifted by (20, 0) gives the
    // pivot (520, 300); rotation 90 with second angle 30 turns by 60.
    PlaceAccessorySymbol(object, entry, entry.localPoint, true);
    object.Move3D(entry.shiftX, entry.shiftY, z);
    object.RotateInPlan(WorldPt(entry.localPoint.x + entry.shiftX, entry.localPoint.y + entry.shiftY),
                        entry.rotation - entry.secondAngle);
    object.AddToContainer(fWorktop);
}

void LWWorktopAccessory::CutTemplate(VWObjectHandle& target, const WorktopAccessoryEntry& entry, double z) const
{
    VWObjectHandle templ = Named(entry.GetSymbol());
    if (!templ.IsSet())
        return;
    templ.SetMatrix(TransformMatrix());
    ObjectHandleList solids;
    CollectTemplateSolids(templ, solids);
    VWObjectHandle group(Host().Document().CreateGroup());
    if (!group.IsSet())
        return;
    // Copies go into the group, so the template keeps its own solids for the next entry that uses
    // it.
    for (const VWObjectHandle& solid : solids) {
        const VWObjectHandle copy = solid.Duplicate();
        if (copy.IsSet())
            copy.AddToContainer(group);
    }
    // A connector ignores the height passed in and takes half the thickness plus half its symbol's
    // height: 38 and 20 give 19 + 10 = 29. An empty box counts as height 0.
    if (AccessorySymbolPair(entry.GetArticle()).IsConnectorSymbol()) {
        const VWObjectHandle symbol = Named(entry.GetArticle());
        const WorldCube box = symbol.Get3DBounds();
        z = Thickness() / 2 + (box.IsEmpty() ? 0 : box.maxZ - box.minZ) / 2;
    }
    PlaceEntryObject(group, entry, z);
    // The first list holds the template's own solids, so the placed copies are collected afresh
    // from the group. Without a target they are deleted, or they would stay behind in the worktop.
    ObjectHandleList placed;
    CollectTemplateSolids(group, placed);
    for (VWObjectHandle solid : placed) {
        if (target.IsSet())
            target.ApplySolidOperation(solid);
        else
            solid.Delete(false);
    }
    // The group is left once its solids went into the target.
    if (group.IsSet() && group.CountMembers() == 0)
        group.Delete(false);
}

void LWWorktopAccessory::CutTemplates(VWObjectHandle& body, VWObjectHandle& profile, VWObjectHandle& united) const
{
    // The height comes from the virtual method, so a connectors object applies its own rule here.
    // Without a united solid the template is copied and placed twice, since the copies cut from
    // the body are used up before the profile's turn.
    const double z = GetMountingHeight();
    WorktopAccessoryEntries entries;
    LWWorktopAccessoryList(fWorktop).ReadAll(entries);
    for (const WorktopAccessoryEntry& entry : entries) {
        if (united.IsSet()) {
            CutTemplate(united, entry, z);
        } else {
            CutTemplate(body, entry, z);
            CutTemplate(profile, entry, z);
        }
    }
}

void WriteConnectorRecord(const VWObjectHandle& instance, const TXString& accessoryId)
{
    // The record may sit on the instance itself or on a direct member. The instance is asked
    // first, then the first member that has one is taken.
    MCObjectHandle carrier = nullptr;
    if (HasCuttingListRecord(instance.GetHandle()))
        carrier = instance.GetHandle();
    for (VWObjectHandle m = instance.GetFirstMember(); !carrier && m.IsSet(); m = m.GetNext())
        if (HasCuttingListRecord(m.GetHandle()))
            carrier = m.GetHandle();
    if (!carrier)
        return;
    // The CNC data is read only to be written back together with the changed record.
    CuttingListInfo record;
    CNCInfo nc;
    if (!CollectCuttingListInfo(carrier, record, nc) || record.GetConstructionKind() != kWorktopConnectorPartKind)
        return;
    CountertopConnectors table;
    if (!table.FindById(accessoryId))
        return;
    record.SetSupplier(Cut(table.GetSupplierName(), kConnectorRecordTextLength).c_str());
    record.SetOrderNumber(Cut(table.GetOrderNumber(), kConnectorRecordTextLength).c_str());
    CuttingListInfo::WriteToObjectHandle(carrier, record, nc);
}

void LWWorktopAccessory::PlaceSymbol(const WorktopAccessoryEntry& entry, double z) const
{
    IHostDocument& document = Host().Document();
    // An entry whose article names no object in the document gets no symbol, but it stays in the
    // list.
    const MCObjectHandle definition = Named(entry.GetArticle()).GetHandle();
    if (!definition)
        return;
    VWObjectHandle instance(document.CreateSymbol(definition, WorldPt3(0, 0, 0), 0));
    if (!instance.IsSet())
        return;
    instance.SetName(entry.GetName());
    instance.SetMatrix(TransformMatrix());
    const AccessorySymbolPair pair(entry.GetArticle());
    const double t = Thickness();
    // The height passed in is the mounting height, so subtracting the thickness leaves only what a
    // profile adds. A sunk symbol with mounting height 60 and thickness 38 ends at 60 + 100 - 38 =
    // 122.
    if (pair.IsSunkSymbol()) {
        z = z + kSunkLift - t;
    } else if (pair.IsConnectorSymbol()) {
        if (const auto manager = QueryHostInterface<IClassesManager>()) {
            manager->CreateClass(kConnectorClassKind);
            manager->AssignClassByName(instance.GetHandle(), GetClassListString(kClassWorktopConnectors));
        }
        // The symbol's own height is added too: 20 high, with mounting height and thickness both
        // 38, gives 20 + 38 + 200 - 38 = 220. The box is measured before the entry's shift and
        // rotation are applied.
        const WorldCube box = instance.Get3DBounds();
        z = (box.IsEmpty() ? 0 : box.maxZ - box.minZ) + z + kConnectorLift - t;
    }
    WriteConnectorRecord(instance, entry.GetArticle());
    PlaceEntryObject(instance, entry, z);
}

void LWWorktopAccessory::PlaceSymbols() const
{
    const double z = GetMountingHeight();
    WorktopAccessoryEntries entries;
    LWWorktopAccessoryList(fWorktop).ReadAll(entries);
    for (const WorktopAccessoryEntry& entry : entries)
        PlaceSymbol(entry, z);
}

void LWWorktopAccessory::MoveAll(const WorldPt& offset) const
{
    LWWorktopAccessoryList list(fWorktop);
    WorktopAccessoryEntries entries;
    list.ReadAll(entries);
    MoveEntries(entries, offset);
    // The two remembered points move in plan against the offset and keep their z: an x of 600 with
    // an offset of 100 becomes 500.
    for (WorktopAccessoryEntry& e : entries)
        for (WorldPt3* p : {&e.lastPlacement, &e.lastReference})
            *p = WorldPt3(p->x - offset.x, p->y - offset.y, p->z);
    // No entry was added or dropped since the read, so the count matches the records and the
    // entries return under their former names.
    list.RemoveCount(entries);
    list.WriteAll(entries);
}

void LWWorktopAccessory::ShiftAll(const WorldPt& point) const
{
    // Rewrites the list the same way as MoveAll, but leaves the change to MoveEntryPoints and does
    // not itself adjust lastPlacement or lastReference.
    LWWorktopAccessoryList list(fWorktop);
    WorktopAccessoryEntries entries;
    list.ReadAll(entries);
    MoveEntryPoints(entries, point);
    list.RemoveCount(entries);
    list.WriteAll(entries);
}
