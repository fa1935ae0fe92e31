/*
 * Keeps the catalogue of part kinds and translates between their numbers, names and drawing
 * classes. A single manager, built on first use, fills its board, fitting and accessory lists from
 * the constant tables below, and the free functions search those lists in that order. Classes are
 * not looked up while the lists are built: an entry resolves its class when first asked and keeps
 * the result. User-named kinds share one number and are told apart by name, so they take a
 * separate path wherever name or class matters.
 */
#include "model/partlists/ConstructionGroups.h"

#include <cstring>
#include <string>

#include "core/text/PascalStrings.h"
#include "core/text/ResourceStrings.h"
#include "model/records/ClassCreation.h"
#include "model/records/DediroVedodir.h"
#include "core/text/ByteOrder.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/MCObjectHandle.h"

ConstructionGroupManager* ConstructionGroupManager::sInstance = nullptr;

namespace {
constexpr int16_t kListPartKindTexts = 12021;
// Fallback names of kinds without an entry; they have no numbered texts.
constexpr const char* kMiscPartName = "Misc. part";
constexpr const char* kFittingName = "Fitting";
constexpr const char* kInternalErrorName = "InternalError";

// `name` is used only where `text` is 0, as for kind 72, "Worktop". The other rows take their name
// from the text resource, so changing `name` there does not change what is shown.
struct BoardRow {
    int32_t kind;
    int16_t text;
    const char* name;
    int32_t classEntry;
};
struct KindRow {
    int32_t kind;
    const char* name;
};

// Kind, number of its text in the part-kind texts (0: none), name, class-table entry.
constexpr BoardRow kBoardRows[] = {
    {3, 18717, "Door", 21},
    {33, 18721, "Door Frame vert.", 25},
    {15, 18720, "Door Frame hor.", 24},
    {13, 18718, "Door Panel", 22},
    {14, 18722, "Muntins", 23},
    {68, 18822, "Door rail", 26},
    {69, 18823, "Door style", 27},
    {62, 31519, "Blind front", 28},
    {63, 18817, "Blind front frame", 29},
    {64, 18818, "Blind front frame vert.", 30},
    {65, 18819, "Blind front frame Panel", 31},
    {66, 18820, "Blind front rail", 32},
    {67, 18821, "Blind front style", 33},
    {16, 18733, "Drawer front", 34},
    {45, 18732, "Drawer Frame vert.", 56},
    {44, 18731, "Drawer Frame hor.", 55},
    {46, 18730, "Drawer Frame Panel", 57},
    {47, 18737, "Drawer Muntins", 58},
    {70, 18824, "Drawer rail", 59},
    {71, 18825, "Drawer style", 60},
    {6, 18800, "Finished top", 20},
    {29, 18799, "Finished bottom", 47},
    {35, 18749, "Scribe top", 19},
    {9, 18747, "Scribe left", 17},
    {34, 18748, "Scribe right", 18},
    {48, 18765, "Top Filling left", 76},
    {49, 18766, "Top Filling right", 77},
    {50, 18764, "Top Filling back", 75},
    {10, 18726, "Finished side left", 15},
    {36, 18727, "Finished side right", 16},
    {28, 18782, "Finished back", 50},
    {43, 18743, "Faceframe horizontal", 52},
    {56, 18744, "Faceframe vertical", 51},
    {57, 18756, "Frontframe horizontal", 54},
    {58, 18757, "Frontframe vertical", 53},
    {24, 18719, "Panel 2", 42},
    {7, 18776, "Plinth front", 10},
    {39, 18772, "Plinth back", 13},
    {37, 18779, "Plinth left", 11},
    {38, 18781, "Plinth right", 12},
    {40, 18773, "Plinth center", 14},
    {0, 18796, "Side left", 2},
    {31, 18797, "Side right", 3},
    {32, 18811, "Unit shelf top", 1},
    {1, 18810, "Unit shelf bottom", 0},
    {26, 18805, "Stretcher front", 43},
    {41, 18804, "Stretcher back", 44},
    {5, 18768, "Partition", 8},
    {23, 18769, "Partition 2", 41},
    {11, 18752, "Fixed shelf", 5},
    {2, 18793, "Adj. shelf", 7},
    {22, 18794, "Shelf 2", 40},
    {54, 18806, "Stretcher front/back", 6},
    {30, 18790, "Stop vertical", 45},
    {55, 18789, "Stop Horizontal", 46},
    {8, 18705, "Back", 4},
    {25, 18738, "Drawer box front", 39},
    {20, 18728, "Drawer box back", 38},
    {17, 18739, "Drawer box side", 35},
    {19, 18729, "Drawer box bottom", 37},
    {18, 18736, "Drawer slides", 36},
    {51, 18711, "Filling frame left", 79},
    {52, 18712, "Filling frame right", 80},
    {53, 18713, "Filling frame top", 78},
    {27, 18785, "Nailer top", 48},
    {42, 18784, "Nailer bottom", 49},
    {59, 18759, "Front Bead", 61},
    {60, 18758, "Back Bead", 62},
    {61, 18700, "Alternative panel", 63},
    {72, 0, "Worktop", 64},
};
// Number 1018 has no row; GetFittingConstructionGroupNames skips it explicitly, so a row added for
// it also needs a change there.
constexpr KindRow kFittingRows[] = {
    {1000, "Fitting"},
    {1001, "Slide"},
    {1002, "Hinge"},
    {1003, "Handle"},
    {1004, "Connector"},
    {1005, "Shelf stud"},
    {1006, "Legs"},
    {1007, "Lock"},
    {1008, "Mounting plate"},
    {1009, "Slide front fixture"},
    {1010, "Slide bottom fixture"},
    {1011, "Slide metal back"},
    {1012, "Connector dowel"},
    {1013, "Connector cap"},
    {1014, "Connector socket"},
    {1015, "Clothes Rail"},
    {1016, "Bearing"},
    {1017, "Pin"},
    {1019, "Rolled Hinge"},
    {1020, "Guide"},
    {1021, "Runner"},
    {1022, "Handle Strip"},
    {1023, "Leg plate"},
    {1024, "Plinth clip"},
    {1025, "Drawer profile"},
    {1026, "Filling clip"},
    {1027, "Filling clip cap"},
    {1028, "Screw"},
    {1029, "Lockbox"},
    {1030, "Lockinsert"},
    {1031, "Lockbolt"},
    {1032, "Suspension bracket"},
    {1033, "Suspension cap"},
    {1034, "Suspension rail"},
    {1035, "Worktop connector"},
};
constexpr KindRow kAccessoryRows[] = {
    {2000, "Bought-in part"},
    {2001, "Unit accessories"},
    {2002, "Worktop accessories"},
};

struct OwnerRow {
    int32_t kind;
    uint32_t code;
};
constexpr uint32_t kBOXX = MakeTag('B', 'O', 'X', 'X');
constexpr uint32_t kINTR = MakeTag('I', 'N', 'T', 'R');
constexpr uint32_t kTOPP = MakeTag('T', 'O', 'P', 'P');
constexpr uint32_t kPLIN = MakeTag('P', 'L', 'I', 'N');
constexpr uint32_t kBACK = MakeTag('B', 'A', 'C', 'K');
constexpr uint32_t kFILL = MakeTag('F', 'I', 'L', 'L');
// Each kind stands here at most once. A kind without a row, such as 33, has the owner code 0.
constexpr OwnerRow kOwners[] = {
    {0, kBOXX}, {1, kBOXX}, {26, kBOXX}, {31, kBOXX}, {32, kBOXX}, {41, kBOXX},
    {2, kINTR}, {5, kINTR}, {11, kINTR}, {22, kINTR}, {23, kINTR}, {30, kINTR}, {54, kINTR}, {55, kINTR},
    {3, MakeTag('D', 'O', 'O', 'R')},
    {6, kTOPP}, {29, kTOPP},
    {7, kPLIN}, {37, kPLIN}, {38, kPLIN}, {39, kPLIN}, {40, kPLIN},
    {8, kBACK}, {27, kBACK}, {28, kBACK}, {42, kBACK},
    {9, kFILL}, {10, kFILL}, {34, kFILL}, {35, kFILL}, {36, kFILL}, {48, kFILL}, {49, kFILL}, {50, kFILL},
    {51, kFILL}, {52, kFILL}, {53, kFILL},
};

TXString KindText(const BoardRow& row)
{
    return row.text ? GetConstructionGroupText(row.text) : TXString(row.name);
}

void AppendNew(TXStringArray& list, const TXString& text)
{
    if (list.Find(text) < 0)
        list.Append(text);
}

// A text is listed once, at its first kind, so a position in the result is not a kind number. For
// 0 to 73 the kinds 4, 12, 21 and 73 have no row and share one "Misc. part" entry. The default for
// `skip` lies outside the ranges used here, so nothing is left out.
TXStringArray NamesOfRange(int32_t first, int32_t last, int32_t skip = -1000)
{
    TXStringArray list;
    for (int32_t kind = first; kind <= last; ++kind)
        if (kind != skip)
            AppendNew(list, GetConstructionGroupDialogName(kind));
    return list;
}

// The first match wins, boards before fittings before accessories. When two kinds have the same
// name, the one whose row stands earlier is returned; without a match the result is kUnknownName.
template <typename Match>
int32_t FindId(Match match)
{
    const ConstructionGroupManager* m = ConstructionGroupManager::Instance();
    for (const ConstructionGroupManager::List* list : {&m->Boards(), &m->Fittings(), &m->Accessories()})
        for (const auto& entry : *list)
            if (match(entry->GetName()))
                return entry->GetId();
    return ConstructionGroupRef::kUnknownName;
}

// `visit` returns true to end the search; on false the next entry with this number is tried. The
// entries can be changed although the manager is const here, and the class lookups rely on that to
// keep their results in the entry.
template <typename Visit>
void ForEachEntry(int32_t id, Visit visit)
{
    const ConstructionGroupManager* m = ConstructionGroupManager::Instance();
    for (const ConstructionGroupManager::List* list : {&m->Boards(), &m->Fittings(), &m->Accessories()})
        for (const auto& entry : *list)
            if (entry->GetId() == id && visit(*entry))
                return;
}
}  // namespace

ConstructionGroupRef::ConstructionGroupRef(int32_t id) { SetId(id); }

// A bool as third argument selects this constructor, an int32_t the one with the class entry, so
// the argument's type matters. A given name wins; an empty one becomes a text such as
// "InternalError1018" or, without the flag, the catalogue name. That last path goes through the
// manager and must not be taken while the manager is being built.
ConstructionGroupRef::ConstructionGroupRef(int32_t id, const TXString& name, bool internalErrorName) : fId(id)
{
    if (!name.IsEmpty())
        fName = name;
    else if (internalErrorName)
        fName = TXString(kInternalErrorName) + TXString(std::to_string(id).c_str());
    else
        fName = GetConstructionGroupName(id);
}

// The class -1 means "not resolved yet"; ResolveClass fills it on demand from the class entry.
ConstructionGroupRef::ConstructionGroupRef(int32_t id, const TXString& name, int32_t classEntry)
    : fId(id), fName(name), fClassEntry(classEntry), fClass(-1)
{
}

// kUserNamed and kNone keep the present name, since a catalogue lookup would replace the user's
// text with a fallback name.
void ConstructionGroupRef::SetId(int32_t id)
{
    fId = id;
    if (id != kUserNamed && id != kNone)
        fName = GetConstructionGroupName(id);
}

// The ranges also cover numbers without a row: 4 and 1018 count as known, though Find returns null
// for them.
bool ConstructionGroupRef::IsKnown() const
{
    return IsUserNamed() || (fId >= 0 && fId <= 73) || (fId >= 1000 && fId <= 1035) || (fId >= 2000 && fId <= 2002);
}

// A user-named kind gets a class made of the prefix and its name. Other kinds find theirs through
// the class entry, once. `fillEmptyName` matters only for a user-named kind whose name is empty.
int32_t ConstructionGroupRef::ResolveClass(bool fillEmptyName)
{
    if (IsUserNamed()) {
        // Every call: a renamed value finds the class of its new name.
        if (fName.IsEmpty() && fillEmptyName)
            fName = GetConstructionGroupName(fId);
        fClassName = GetClassNamePrefix() + fName;
        fClass = GetOrCreateClass(fClassName, 1);
        return fClass;
    }
    if (fClass == -1)
        fClass = DediroVedodir::Instance()->GetClassID(fClassEntry, true);
    // This name comes from the host's class, not from the kind, so the two may differ. It is
    // fetched once and then kept.
    if (fClassName.IsEmpty())
        fClassName = Host().Classes().GetClassName(fClass);
    return fClass;
}

// Resolving with false leaves an empty user name empty; the class name is then the prefix alone.
TXString ConstructionGroupRef::GetClassName()
{
    if (fClassName.IsEmpty())
        ResolveClass(false);
    return fClassName;
}

// Only the two integers of the stored form have a byte order; the names are plain character
// fields.
void ConstructionGroupRef::SwapBytes()
{
    SwapBytes32(&fId);
    SwapBytes32(&fClass);
}

// The class entry is not stored. A value read back with FromStored keeps the entry it had before
// and takes the class index from the record.
void ConstructionGroupRef::ToStored(StoredConstructionGroupRef& stored) const
{
    stored.id = fId;
    CopyCString(stored.name, fName.c_str(), sizeof stored.name);
    CopyCString(stored.className, fClassName.c_str(), sizeof stored.className);
    stored.classIndex = fClass;
}

void ConstructionGroupRef::FromStored(const StoredConstructionGroupRef& stored)
{
    fId = stored.id;
    // A stored text may lack its terminator: never read past the field.
    fName = TXString(stored.name, strnlen(stored.name, sizeof stored.name));
    fClassName = TXString(stored.className, strnlen(stored.className, sizeof stored.className));
    fClass = stored.classIndex;
}

// Two user-named kinds have the same number, so "Shelf A" and "Shelf B" differ only by name. If
// just one is user-named, the numbers already differ.
bool IsSameConstructionGroup(const ConstructionGroupRef& a, const ConstructionGroupRef& b)
{
    if (a.IsUserNamed() && b.IsUserNamed())
        return a.GetName() == b.GetName();
    return a.GetId() == b.GetId();
}

ConstructionGroupManager::ConstructionGroupManager()
{
    RegisterSingleton(this);
    for (const BoardRow& row : kBoardRows)
        fBoards.push_back(std::make_unique<ConstructionGroupRef>(row.kind, KindText(row), row.classEntry));
    // Passing true makes sure that even an empty name is completed locally. With false the
    // constructor would ask Instance() for it, which has no manager to return at this point.
    for (const KindRow& row : kFittingRows)
        fFittings.push_back(std::make_unique<ConstructionGroupRef>(row.kind, TXString(row.name), true));
    for (const KindRow& row : kAccessoryRows)
        fAccessories.push_back(std::make_unique<ConstructionGroupRef>(row.kind, TXString(row.name), true));
}

ConstructionGroupManager::~ConstructionGroupManager() = default;

// sInstance is set only after the constructor has returned. Code run by the constructor must
// therefore not call Instance(), directly or through GetConstructionGroupName, or it would start
// building another manager without end.
ConstructionGroupManager* ConstructionGroupManager::Instance()
{
    if (!sInstance)
        sInstance = new ConstructionGroupManager;
    return sInstance;
}

// The manager keeps ownership of the returned entry; callers must not delete it or use it after
// the manager is gone.
ConstructionGroupRef* ConstructionGroupManager::Find(int32_t id) const
{
    for (const List* list : {&fBoards, &fFittings, &fAccessories})
        for (const auto& entry : *list)
            if (entry->GetId() == id)
                return entry.get();
    return nullptr;
}

// The test comes first because Instance() would otherwise create a manager just to release it.
void ReleaseConstructionGroupManager()
{
    if (ConstructionGroupManager::Exists())
        UnregisterSingleton(ConstructionGroupManager::Instance());
}

int16_t GetBoardConstructionGroupCount() { return int16_t(ConstructionGroupManager::Instance()->Boards().size()); }
int16_t GetFittingConstructionGroupCount() { return int16_t(ConstructionGroupManager::Instance()->Fittings().size()); }
int16_t GetAccessoryConstructionGroupCount()
{
    return int16_t(ConstructionGroupManager::Instance()->Accessories().size());
}

// `position` counts rows in table order and is not a kind number: position 0 is kind 3, the door.
// Outside the list the result is null.
ConstructionGroupRef* GetBoardConstructionGroup(int16_t position)
{
    const auto& boards = ConstructionGroupManager::Instance()->Boards();
    return position >= 0 && size_t(position) < boards.size() ? boards[size_t(position)].get() : nullptr;
}

// Without an entry the number alone picks the fallback: 4 gives "Misc. part", 1018 gives
// "Fitting". The result therefore does not show whether the kind exists.
TXString GetConstructionGroupName(int32_t id)
{
    if (const ConstructionGroupRef* entry = ConstructionGroupManager::Instance()->Find(id))
        return entry->GetName();
    return TXString(id < 1000 ? kMiscPartName : kFittingName);
}

TXString GetConstructionGroupDialogName(int32_t id)
{
    TXString text = GetConstructionGroupName(id);
    ToDialogText(text);
    return text;
}

TXString GetConstructionGroupDisplayName(int32_t id, const TXString& text)
{
    return id == ConstructionGroupRef::kUserNamed ? text : GetConstructionGroupName(id);
}

// `buffer` must have room for 256 characters, the size passed to the copy.
void CopyConstructionGroupName(int32_t id, char* buffer) { CopyCString(buffer, GetConstructionGroupName(id).c_str(), 256); }

// Not a full inverse of GetConstructionGroupName: 1018 is named "Fitting" by fallback, but that
// text belongs to the row of 1000.
int32_t FindConstructionGroupId(const TXString& text)
{
    return FindId([&](const TXString& name) { return name == text; });
}

// Each name is converted as in GetConstructionGroupDialogName before comparing, so a text picked
// from one of the name lists can be found again. The conversion works on a copy and leaves the
// entry's name alone.
int32_t FindConstructionGroupIdByDialogText(const TXString& text)
{
    return FindId([&](const TXString& name) {
        TXString dialog = name;
        ToDialogText(dialog);
        return dialog == text;
    });
}

// An entry with an empty class name does not end the search. An unknown number gives an empty
// text.
TXString GetConstructionGroupClassName(int32_t id)
{
    TXString result;
    ForEachEntry(id, [&](ConstructionGroupRef& entry) {
        result = entry.GetClassName();
        return !result.IsEmpty();
    });
    return result;
}

// 0 stands for "no class" here: it lets the search go on and is also the result for an unknown
// number.
int32_t GetConstructionGroupClass(int32_t id)
{
    int32_t result = 0;
    ForEachEntry(id, [&](ConstructionGroupRef& entry) {
        result = entry.ResolveClass(false);
        return result != 0;
    });
    return result;
}

uint32_t GetConstructionGroupOwnerCode(int32_t id)
{
    for (const OwnerRow& row : kOwners)
        if (row.kind == id)
            return row.code;
    return 0;
}

// Board kinds from 0 to 99 qualify except 12, 59 and 60, and of the higher numbers only 2000. So 3
// gives true, while 59, 1002 and 2001 give false.
bool PartKindGetsNCProgram(int32_t id)
{
    constexpr int32_t kLooseMaterial = 12, kFrontBead = 59, kBackBead = 60, kBoughtIn = 2000;
    if (id == kFrontBead || id == kBackBead)
        return false;
    return (id >= 0 && id <= 99 && id != kLooseMaterial) || id == kBoughtIn;
}

// With the limits above this is true for exactly 12, 59 and 60; fittings and accessories are
// neither sawn nor given a program.
bool PartKindIsSawnOnly(int32_t id) { return id >= 0 && id <= 99 && !PartKindGetsNCProgram(id); }

TXStringArray GetBoardConstructionGroupNames() { return NamesOfRange(0, 73); }
// 1000 is left out as the general entry, and 1018 because its fallback name would put "Fitting"
// into the list.
TXStringArray GetFittingConstructionGroupNames() { return NamesOfRange(1001, 1035, 1018); }
// The last kind is worked out from the row count, 2000 + 3 - 1 = 2002, so accessory numbers must
// stay without gaps.
TXStringArray GetAccessoryConstructionGroupNames() { return NamesOfRange(2000, 2000 + GetAccessoryConstructionGroupCount() - 1); }
TXStringArray GetBoardConstructionGroupNamesByCount() { return NamesOfRange(0, GetBoardConstructionGroupCount() - 1); }

// Each of the three lists is free of duplicates, but they are joined without a further check, so a
// text found in two of them appears twice.
TXStringArray GetAllConstructionGroupNames()
{
    TXStringArray all = GetBoardConstructionGroupNames();
    for (const TXStringArray& more : {GetFittingConstructionGroupNames(), GetAccessoryConstructionGroupNames()})
        for (size_t i = 0; i < more.GetSize(); ++i)
            all.Append(more[i]);
    return all;
}

// `index` is a text number from the board table, such as 18717 for the door, not the kind number
// 3.
TXString GetConstructionGroupText(int16_t index) { return GetResourceString(kListPartKindTexts, index); }
TXString GetConstructionGroupDialogText(int16_t index) { return GetDialogResourceString(kListPartKindTexts, index); }
