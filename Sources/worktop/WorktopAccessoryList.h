#pragma once
// The accessories and connectors a worktop carries: one entry per record "LWAO" on the worktop, named
// "0", "1", ... without gaps, and what a regeneration does with them: cut the accessories' templates out
// of the worktop's solids and place their symbols.

#include <cstdint>
#include <vector>

#include "hostobjects/objects/VWAuxObject.h"
#include "hostobjects/pio/WorktopAccessoryEntry.h"
#include "sdk/TXString.h"

class LWWorktopAccessoryList : public VWNamedAuxObject {
public:
    static constexpr OSType kTag = MakeTag('L', 'W', 'A', 'O');
    static constexpr int32_t kVersion = 2;

    explicit LWWorktopAccessoryList(const VWObjectHandle& owner = VWObjectHandle());
    ~LWWorktopAccessoryList() override = default;

    // The entry being written, in the version 2 layout.
    void Write(VWAuxObjectStreamer& streamer) override;
    // A record of version 1 or 2 that fits its size is appended to the target; any other is refused.
    void Read(VWAuxObjectReader& reader) override;
    int32_t GetVersion() override { return kVersion; }
    // One stored entry of the reader's version: false, and out untouched, for another version or a
    // payload that does not fit.
    static bool ReadEntry(VWAuxObjectReader& reader, WorktopAccessoryEntry& out);

    virtual void WriteAll(const WorktopAccessoryEntries& entries);
    // Saved under the first free name.
    virtual void Append(const WorktopAccessoryEntry& entry);
    virtual void SaveAs(const WorktopAccessoryEntry& entry, const TXString& name);
    // The records "0", "1", ... up to the first missing or refused one.
    virtual void ReadAll(WorktopAccessoryEntries& entries);

    TXString NextFreeName();
    void RemoveAll();
    // Removes the records count - 1 down to "0".
    void RemoveCount(const WorktopAccessoryEntries& entries);
    // Every stored entry equal to the given one goes; the others are written back in order.
    void RemoveEntry(const WorktopAccessoryEntry& entry);
    // The last record read was of an older version.
    bool NeedsRewrite() const { return fNeedsRewrite; }
    // The last record read was refused (version or size).
    bool WasRefused() const { return fRefused; }
    bool HasEntries();
    // Each text once, in the entries' order.
    std::vector<TXString> GetIds();
    std::vector<TXString> GetTemplateNames();
    // Rewrites every record in version 2 under the same name when the list holds an older one.
    void Upgrade();

protected:
    const VWObjectHandle& Owner() const { return fOwner; }
    bool HasRecordNamed(const TXString& name) const;

private:
    std::vector<TXString> EachTextOnce(TXString (WorktopAccessoryEntry::*text)() const);

    WorktopAccessoryEntry fBuffer;
    WorktopAccessoryEntries* fTarget = nullptr;
    VWObjectHandle fOwner;
    bool fNeedsRewrite = false;
    bool fRefused = false;
};

// The connector entries of the list ("WorktopConnector <n>"). Entries of one saw cut are found by their
// whole number, so cut 1 never takes the connectors of cuts 10 to 19.
class LWWorktopConnectorsList : public LWWorktopAccessoryList {
public:
    using LWWorktopAccessoryList::LWWorktopAccessoryList;

    void ReadAll(WorktopAccessoryEntries& entries) override;
    virtual void AppendAllNumbered(const WorktopAccessoryEntries& entries, int32_t number);
    // Number -1 keeps the entry's name.
    virtual void AppendNumbered(const WorktopAccessoryEntry& entry, int32_t number);

    // Keeps the accessories: they are written back from the highest former name down.
    void RemoveAllConnectors();
    static void RemoveConnectorsNumbered(WorktopAccessoryEntries& entries, int16_t number);
    static TXString JoinAccessoryIds(const WorktopAccessoryEntries& entries, int16_t number);
    // The last entry of that number; a cleared entry when none.
    static WorktopAccessoryEntry FindConnectorNumbered(const WorktopAccessoryEntries& entries, int16_t number);
};

// Cuts and places the accessories of a worktop during its regeneration.
class LWWorktopAccessory {
public:
    explicit LWWorktopAccessory(const VWObjectHandle& worktop) : fWorktop(worktop) {}
    virtual ~LWWorktopAccessory() = default;

    // The height the accessories sit at: the thickness, or the profile's height when a profiled side
    // makes it larger.
    virtual double GetMountingHeight() const;
    // Each accessory's template cut from the united solid, else from the body and the profile solid.
    void CutTemplates(VWObjectHandle& body, VWObjectHandle& profile, VWObjectHandle& united) const;
    // Each entry's symbol placed into the worktop under the entry's name.
    void PlaceSymbols() const;
    void MoveAll(const WorldPt& offset) const;
    void ShiftAll(const WorldPt& point) const;

protected:
    double Thickness() const;
    double LargerOfThicknessAndProfile() const;
    const VWObjectHandle& Worktop() const { return fWorktop; }

private:
    void CutTemplate(VWObjectHandle& target, const WorktopAccessoryEntry& entry, double z) const;
    void PlaceSymbol(const WorktopAccessoryEntry& entry, double z) const;
    void PlaceEntryObject(VWObjectHandle& object, const WorktopAccessoryEntry& entry, double z) const;

    VWObjectHandle fWorktop;
};

class LWWorktopConnectors : public LWWorktopAccessory {
public:
    using LWWorktopAccessory::LWWorktopAccessory;
    // The larger of thickness and profile height, whatever the sides.
    double GetMountingHeight() const override { return LargerOfThicknessAndProfile(); }
};

// The connector's cutting-list record (kind 1035) takes supplier and order number of its catalogue row,
// at most 50 characters each; other records stay.
void WriteConnectorRecord(const VWObjectHandle& instance, const TXString& accessoryId);
