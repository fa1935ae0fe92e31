#pragma once
// Part kinds ("construction groups"): the numbering, the value that names one kind, its stored form, and
// the process-wide table of built-in kinds with the lookups over it.
//
// Numbers: -1 none, -99 named by the user, 0..73 boards, 1000..1035 fittings, 2000..2002 bought-in items
// and accessories.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/settings/Singleton.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

#pragma pack(push, 1)
// How an owner keeps a reference inside a stored record.
struct StoredConstructionGroupRef {
    int32_t id = -1;
    char name[256] = {};
    char className[256] = {};
    int32_t classIndex = 0;
};
#pragma pack(pop)
static_assert(sizeof(StoredConstructionGroupRef) == 520);

class ConstructionGroupRef {
public:
    static constexpr int32_t kNone = -1;
    static constexpr int32_t kUserNamed = -99;
    // The kind a name lookup answers for a name it does not know.
    static constexpr int32_t kUnknownName = 12;

    ConstructionGroupRef() = default;
    explicit ConstructionGroupRef(int32_t id);
    // An empty name gives "InternalError<id>" with the flag, else the table name.
    ConstructionGroupRef(int32_t id, const TXString& name, bool internalErrorName);
    // A board-kind entry of the table: its class is resolved on first use.
    ConstructionGroupRef(int32_t id, const TXString& name, int32_t classEntry);

    int32_t GetId() const { return fId; }
    const TXString& GetName() const { return fName; }
    void SetName(const TXString& name) { fName = name; }
    void SetId(int32_t id);
    int32_t GetClassEntry() const { return fClassEntry; }
    bool IsUserNamed() const { return fId == kUserNamed; }
    bool IsSet() const { return fId != kNone; }
    bool IsKnown() const;

    int32_t ResolveClass(bool fillEmptyName);
    TXString GetClassName();
    int32_t GetClass() const { return fClass; }

    void SwapBytes();
    void ToStored(StoredConstructionGroupRef& stored) const;
    void FromStored(const StoredConstructionGroupRef& stored);

private:
    int32_t fId = kNone;
    TXString fName;
    int32_t fClassEntry = 0;
    TXString fClassName;
    int32_t fClass = 0;
};

bool IsSameConstructionGroup(const ConstructionGroupRef& a, const ConstructionGroupRef& b);

class ConstructionGroupManager : public Singleton {
public:
    static ConstructionGroupManager* Instance();
    ~ConstructionGroupManager() override;
    void ClearInstance() override { sInstance = nullptr; }
    EDocumentRank GetDocumentRank() const override { return kDocumentRankPartKinds; }
    static bool Exists() { return sInstance != nullptr; }

    using List = std::vector<std::unique_ptr<ConstructionGroupRef>>;
    const List& Boards() const { return fBoards; }
    const List& Fittings() const { return fFittings; }
    const List& Accessories() const { return fAccessories; }
    // The first entry of that kind in the order boards, fittings, accessories; null when none.
    ConstructionGroupRef* Find(int32_t id) const;

private:
    ConstructionGroupManager();

    List fBoards;
    List fFittings;
    List fAccessories;
    static ConstructionGroupManager* sInstance;
};

void ReleaseConstructionGroupManager();
int16_t GetBoardConstructionGroupCount();
int16_t GetFittingConstructionGroupCount();
int16_t GetAccessoryConstructionGroupCount();
// Null outside 0 .. count - 1.
ConstructionGroupRef* GetBoardConstructionGroup(int16_t position);
TXString GetConstructionGroupName(int32_t id);
TXString GetConstructionGroupDialogName(int32_t id);
TXString GetConstructionGroupDisplayName(int32_t id, const TXString& text);
// The buffer holds 256 bytes.
void CopyConstructionGroupName(int32_t id, char* buffer);
int32_t FindConstructionGroupId(const TXString& text);
int32_t FindConstructionGroupIdByDialogText(const TXString& text);
TXString GetConstructionGroupClassName(int32_t id);
int32_t GetConstructionGroupClass(int32_t id);
// The unit element that owns parts of the kind, as a tag; 0 for none.
uint32_t GetConstructionGroupOwnerCode(int32_t id);
// Whether the part layout makes a workpiece of a part of the kind, and so the NC export a program: the
// boards and bought-in parts, not the fittings, the loose materials (kind 12) or the glazing beads (profiles
// drawn along a path, cut to length but never machined). The parts export marks the others.
bool PartKindGetsNCProgram(int32_t id);
// A board kind that gets no NC program (the glazing beads, loose material): sawn or moulded to length only,
// as the lists mark it.
bool PartKindIsSawnOnly(int32_t id);
TXStringArray GetBoardConstructionGroupNames();
TXStringArray GetFittingConstructionGroupNames();
TXStringArray GetAccessoryConstructionGroupNames();
TXStringArray GetAllConstructionGroupNames();
TXStringArray GetBoardConstructionGroupNamesByCount();
// Texts of part kinds and unit elements by number.
TXString GetConstructionGroupText(int16_t index);
TXString GetConstructionGroupDialogText(int16_t index);
