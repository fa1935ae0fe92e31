#pragma once
// One accessory (insert, connector or similar symbol) placed on a worktop, as the worktop's accessory and
// connector lists store it, and the state of one accessory edit on a worktop.

#include <cstdint>
#include <vector>

#include "core/settings/RegisteredOperation.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class VWAuxObjectStreamer;
class VWAuxObjectReader;

int16_t GetConnectorNumber(const TXString& entryName);

class WorktopAccessoryEntry {
public:
    // Mode value meaning "aligned by the symbol's bounds" in that axis.
    static constexpr int32_t kModeBySymbol = 5;
    // Defaults of a new worktop accessory.
    static constexpr double kNewWidth = 500;
    static constexpr double kNewLength = 500;
    static constexpr double kNewHeight = 160;

    WorktopAccessoryEntry() { Clear(); }
    explicit WorktopAccessoryEntry(const WorktopAccessoryEntry* other)
    {
        Clear();
        if (other)
            *this = *other;
    }
    WorktopAccessoryEntry(const WorktopAccessoryEntry&) = default;
    WorktopAccessoryEntry& operator=(const WorktopAccessoryEntry&) = default;

    // An entry as the accessory settings start it: 500 x 500 x 160, article "504032", supplier and type "1".
    static WorktopAccessoryEntry NewWorktopAccessory();

    void Clear();
    bool IsEqual(const WorktopAccessoryEntry& other) const;
    bool operator==(const WorktopAccessoryEntry& other) const { return IsEqual(other); }
    bool operator!=(const WorktopAccessoryEntry& other) const { return !IsEqual(other); }
    // The texts become empty (the entry keeps no other memory of its own).
    void ReleaseTexts();

    TXString GetName() const { return fName; }
    void SetName(const TXString& text) { fName = text; }
    TXString GetArticle() const { return fArticle; }
    void SetArticle(const TXString& text) { fArticle = text; }
    TXString GetSymbol() const { return fSymbol; }
    void SetSymbol(const TXString& text) { fSymbol = text; }
    TXString GetDescription() const { return fDescription; }
    void SetDescription(const TXString& text) { fDescription = text; }
    TXString GetSupplier() const { return fSupplier; }
    void SetSupplier(const TXString& text) { fSupplier = text; }
    TXString GetType() const { return fType; }
    void SetType(const TXString& text) { fType = text; }
    TXString GetChoiceText() const { return fChoiceText; }
    void SetChoiceText(const TXString& text) { fChoiceText = text; }
    double GetWidth() const { return fWidth; }
    void SetWidth(double value) { fWidth = value; }
    double GetLength() const { return fLength; }
    void SetLength(double value) { fLength = value; }
    double GetHeight() const { return fHeight; }
    void SetHeight(double value) { fHeight = value; }
    int16_t GetChoiceNumber() const { return fChoiceNumber; }
    void SetChoiceNumber(int16_t value) { fChoiceNumber = value; }

    // Offsets, points, flags and angles back to zero; sizes, texts and modes stay.
    void ResetPlacement();
    // The footprint rectangle about the placement point B for the rotation and modes.
    void ComputeFootprint();
    // B follows A by the stored offset; the shift and the footprint follow B's move from the other's B.
    void MoveWithReference(const WorktopAccessoryEntry* other);
    // Makes the entry relative to a worktop moved by `translation` about `origin`.
    void ApplyTransform(const WorldPt& translation, const WorldPt& origin, double rotation, double secondAngle);

    // Stored form, version 2; Read takes the version from the reader and upgrades version 1.
    void Write(VWAuxObjectStreamer& streamer) const;
    void Read(VWAuxObjectReader& reader);

    // The number of the saw cut a connector entry belongs to; -1 for an accessory.
    int16_t GetConnectorNumber() const { return ::GetConnectorNumber(fName); }

    // The modes that exchange the near and far corners of the footprint.
    bool ModesSwapCorners() const;

    WorldPt footprint[4];
    WorldPt3 reference;        // A
    WorldPt3 placement;        // B
    WorldPt3 lastReference;    // C
    WorldPt3 lastPlacement;    // D
    uint8_t flag1 = 0;
    uint8_t flag2 = 0;
    double offsetX = 0;
    double offsetY = 0;
    double value3 = 0;
    double shiftX = 0;
    double shiftY = 0;
    double value6 = 0;
    double rotation = 0;
    double secondAngle = 0;
    int32_t modeX = kModeBySymbol;
    int32_t modeY = kModeBySymbol;
    WorldPt3 localPoint;

private:
    void SwapFootprintRows();

    TXString fName, fArticle, fSymbol, fDescription;
    double fWidth = 0;
    double fLength = 0;
    double fHeight = 0;
    TXString fSupplier, fType, fChoiceText;
    int16_t fChoiceNumber = 0;
};

using WorktopAccessoryEntries = std::vector<WorktopAccessoryEntry>;

// Connector entries are named "WorktopConnector", a blank and the number of their saw cut.
constexpr const char* kWorktopConnectorPrefix = "WorktopConnector";
// The group number of a connector entry named "WorktopConnector <n>" (case counts); -1 for other names.
int16_t GetConnectorNumber(const TXString& entryName);
// The name of the connector entries of group n: "WorktopConnector <n>".
TXString ConnectorEntryName(int32_t number);
// The name holds "WorktopConnector" (case counts).
bool IsConnectorEntryName(const TXString& entryName);

// A and B and the footprint of every entry move by -offset (x and y).
void MoveEntries(WorktopAccessoryEntries& entries, const WorldPt& offset);
// C, D and the local point of every entry move by -offset (x and y).
void MoveEntryPoints(WorktopAccessoryEntries& entries, const WorldPt& offset);

// What the worktop area supplies to the entries and the edit context.
struct WorktopAccessoryServices {
    // The worktop object the user works on; none when there is none.
    static RegisteredOperation<VWObjectHandle()>& CurrentWorktop();
    // Lets the worktop rebuild itself when it needs to.
    static RegisteredOperation<void(const VWObjectHandle&)>& PrepareWorktop();
    // The entries of the worktop's accessory list.
    static RegisteredOperation<WorktopAccessoryEntries(const VWObjectHandle&)>& ReadAccessoryList();
    // Adjusts the lower-left corner of the entry's rectangle for its rotation and modes.
    static RegisteredOperation<void(const WorktopAccessoryEntry&, WorldPt3&)>& AdjustPlacement();
};

class WorktopAccessoryEditContext {
public:
    WorktopAccessoryEditContext() { Reset(); }

    void Reset();
    // Reset, then the current worktop and its accessories.
    void Open();
    // The given worktop, or the current one when none is given; the worktop prepares itself.
    void SetWorktop(const VWObjectHandle& worktop = VWObjectHandle());
    void LoadAccessories();
    void ReloadAccessories() { LoadAccessories(); }
    // The offset of the accessory's symbol from the bounds of the drawing object named by the article.
    void ComputeSymbolOffset(const WorktopAccessoryEntry* entry = nullptr);
    void Clear();
    void ReleaseTexts() { fEntry.ReleaseTexts(); }

    WorktopAccessoryEntries GetAccessories() const { return fAccessories; }
    void SetAccessories(const WorktopAccessoryEntries& entries) { fAccessories = entries; }
    WorktopAccessoryEntry GetEntry() const { return fEntry; }
    void SetEntry(const WorktopAccessoryEntry& entry) { fEntry = entry; }
    void ResetEntryPlacement() { fEntry.ResetPlacement(); }
    const VWObjectHandle& GetWorktop() const { return fWorktop; }
    MCObjectHandle GetObject() const { return fObject; }
    void SetObject(MCObjectHandle object) { fObject = object; }
    WorldPt GetSymbolOffset() const { return fSymbolOffset; }
    void GetTransform(double values[12]) const;
    void SetTransform(const double values[12]);

    uint8_t flags[7] = {};
    int32_t value1 = 1;
    int32_t value2 = 0;

private:
    WorktopAccessoryEntry fEntry;
    WorldPt fSymbolOffset;
    double fTransform[12] = {};
    WorktopAccessoryEntries fAccessories;
    MCObjectHandle fObject = nullptr;
    VWObjectHandle fWorktop;
};
