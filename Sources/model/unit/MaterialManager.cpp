/*
 * Keeps one material entry per part kind in fEntries and drives reading, writing, mirroring and
 * replacing them from the table kRows. A row's position there is the entry's index, and rows
 * marked as saved have a second copy in fSaved. Callers reach entries through GetEntry, which also
 * stamps the kind on them. Text files come in through Read, ReadEntry and the lookup functions,
 * which fall back from a kind's own key to group keys. On the unit object each entry becomes one
 * binary carrier, and ReadEntryFromObject puts it back by the kind stored in it.
 */
#include "model/unit/MaterialManager.h"

#include <algorithm>
#include <cstring>

#include "core/files/FolderFiles.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/objects/CADObject.h"
#include "model/materials/Platten.h"
#include "model/records/KeyNames.h"
#include "model/unit/UnitGroup.h"
#include "model/unit/UnitGroupManager.h"
#include "model/partlists/ConstructionGroups.h"
#include "model/unit/PartColorTable.h"
#include "model/unit/CabinetUnit.h"
#include "model/materials/PartBoard.h"
#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"

namespace {

constexpr uint32_t kCarrierTag = MakeTag('F', 'R', 'C', 'L');
// Bytes counted for the NC info's version, on top of what GetTotalSize reports, when a carrier is
// sized.
constexpr int32_t kNCVersionSize = 4;

// The pair of edges Mirror exchanges inside an entry of the row: 3 with 4, 1 with 2, or none.
enum EdgesSwapped : uint8_t { kNoEdges, kEdges34, kEdges12 };
// SetFromDefaults marks the rows of both groups, while IsFromDefaults asks only the kPrincipal
// rows; kNoGroup rows take part in neither.
enum DefaultsGroup : uint8_t { kNoGroup, kPrincipal, kFrame };

// Group keys without a number of their own in the key list.
constexpr const char* kSides = "Seiten";
// Matched against keys in material files, so the spelling is part of the file format. ThirdKeyOf
// recognises this constant by its pointer, so rows must use it and not a literal of the same text.
constexpr const char* kCarcassBoards = "Korpusboeden";
constexpr const char* kFaceFrame = "FaceFrame";

// One part kind's place in the set: where its file values may be borrowed from, how it mirrors,
// and whether it is saved and marked as a default.
struct KindRow {
    int16_t kind;
    // Key-list numbers of the group and third key (0: none), or a fixed group key.
    int16_t groupKey;
    // 0 in every row; the one third key in use comes from the special case in ThirdKeyOf.
    int16_t thirdKey;
    const char* fixedGroupKey;
    EdgesSwapped edges;
    // False keeps the entry out of fSaved, so RestoreCopy leaves it as it is.
    bool saved;
    DefaultsGroup group;
};

// One row per entry, in the order the set holds them.
constexpr KindRow kRows[] = {
    {0, 0, 0, kSides, kNoEdges, true, kPrincipal},
    {31, 0, 0, kSides, kNoEdges, true, kPrincipal},
    {1, 0, 0, kCarcassBoards, kEdges34, true, kPrincipal},
    {32, 0, 0, kCarcassBoards, kEdges34, true, kPrincipal},
    {2, 22402, 0, nullptr, kEdges34, true, kPrincipal},
    {22, 22403, 0, nullptr, kEdges34, true, kPrincipal},
    {3, 22804, 0, nullptr, kNoEdges, true, kPrincipal},
    {5, 0, 0, nullptr, kNoEdges, true, kPrincipal},
    {23, 0, 0, nullptr, kNoEdges, true, kPrincipal},
    {6, 0, 0, nullptr, kEdges34, true, kPrincipal},
    {7, 0, 0, nullptr, kEdges34, true, kPrincipal},
    {37, 0, 0, nullptr, kNoEdges, true, kPrincipal},
    {38, 0, 0, nullptr, kNoEdges, true, kPrincipal},
    {39, 0, 0, nullptr, kEdges34, true, kPrincipal},
    {40, 0, 0, nullptr, kNoEdges, true, kPrincipal},
    {8, 22705, 0, nullptr, kEdges12, true, kPrincipal},
    {9, 0, 0, nullptr, kNoEdges, true, kPrincipal},
    {34, 0, 0, nullptr, kNoEdges, true, kPrincipal},
    {35, 0, 0, nullptr, kEdges34, true, kPrincipal},
    {10, 0, 0, nullptr, kNoEdges, true, kPrincipal},
    {36, 0, 0, nullptr, kNoEdges, true, kPrincipal},
    {11, 22852, 0, nullptr, kEdges34, true, kPrincipal},
    {54, 0, 0, nullptr, kEdges34, false, kNoGroup},
    {13, 0, 0, nullptr, kNoEdges, true, kPrincipal},
    {24, 0, 0, nullptr, kNoEdges, true, kPrincipal},
    {14, 0, 0, nullptr, kNoEdges, true, kPrincipal},
    {15, 0, 0, nullptr, kEdges34, true, kPrincipal},
    {33, 0, 0, nullptr, kNoEdges, true, kPrincipal},
    {16, 0, 0, nullptr, kEdges34, true, kPrincipal},
    {17, 0, 0, nullptr, kNoEdges, true, kPrincipal},
    {18, 0, 0, nullptr, kNoEdges, true, kPrincipal},
    {19, 0, 0, nullptr, kEdges34, true, kPrincipal},
    {20, 0, 0, nullptr, kEdges34, true, kPrincipal},
    {25, 0, 0, nullptr, kEdges34, false, kPrincipal},
    {26, 0, 0, nullptr, kEdges34, true, kNoGroup},
    {41, 0, 0, nullptr, kEdges34, true, kNoGroup},
    {27, 0, 0, nullptr, kEdges34, true, kNoGroup},
    {42, 0, 0, nullptr, kEdges34, true, kNoGroup},
    {28, 0, 0, nullptr, kEdges12, true, kNoGroup},
    {29, 0, 0, nullptr, kEdges34, true, kNoGroup},
    {30, 0, 0, nullptr, kEdges12, true, kNoGroup},
    {55, 0, 0, nullptr, kEdges34, true, kNoGroup},
    {56, 0, 0, kFaceFrame, kEdges12, true, kFrame},
    {43, 0, 0, kFaceFrame, kEdges34, true, kFrame},
    {58, 0, 0, kFaceFrame, kNoEdges, true, kFrame},
    {57, 0, 0, kFaceFrame, kEdges34, true, kFrame},
    {44, 0, 0, nullptr, kEdges34, true, kFrame},
    {45, 0, 0, nullptr, kNoEdges, true, kFrame},
    {46, 0, 0, nullptr, kEdges34, true, kFrame},
    {47, 0, 0, nullptr, kNoEdges, true, kFrame},
    {62, 0, 0, nullptr, kNoEdges, true, kNoGroup},
    {63, 0, 0, nullptr, kNoEdges, true, kNoGroup},
    {64, 0, 0, nullptr, kNoEdges, true, kNoGroup},
    {65, 0, 0, nullptr, kNoEdges, true, kNoGroup},
    {66, 0, 0, nullptr, kNoEdges, true, kNoGroup},
    {67, 0, 0, nullptr, kNoEdges, true, kNoGroup},
    {68, 0, 0, nullptr, kNoEdges, true, kNoGroup},
    {69, 0, 0, nullptr, kNoEdges, true, kNoGroup},
    {70, 0, 0, nullptr, kNoEdges, true, kNoGroup},
    {71, 0, 0, nullptr, kNoEdges, true, kNoGroup},
    {50, 0, 0, nullptr, kEdges34, true, kNoGroup},
    {48, 0, 0, nullptr, kNoEdges, true, kNoGroup},
    {49, 0, 0, nullptr, kNoEdges, true, kNoGroup},
    {53, 0, 0, nullptr, kEdges34, true, kNoGroup},
    {51, 0, 0, nullptr, kNoEdges, true, kNoGroup},
    {52, 0, 0, nullptr, kNoEdges, true, kNoGroup},
    {59, 0, 0, nullptr, kNoEdges, true, kNoGroup},
    {60, 0, 0, nullptr, kNoEdges, true, kNoGroup},
    {61, 0, 0, nullptr, kNoEdges, false, kNoGroup},
};
// A new row needs a higher kEntryCount. kSavedCount has to be kept in step by hand: 69 rows less
// the three unsaved kinds 54, 25 and 61 give 66.
static_assert(std::size(kRows) == MaterialManager::kEntryCount);

// Kinds whose entries change places in Mirror. Both numbers of a pair need a row in kRows, because
// Mirror dereferences GetEntry's result unchecked.
constexpr std::pair<int16_t, int16_t> kMirrorPartners[] = {{0, 31}, {37, 38}, {9, 34}, {10, 36}, {48, 49}, {51, 52}};

// Target, source: applied in this order, so a filled target can be the source of a later rule.
constexpr std::pair<int16_t, int16_t> kFillRules[] = {
    {31, 0}, {32, 1}, {37, 7}, {38, 7}, {39, 7}, {40, 7}, {34, 9}, {35, 9}, {36, 10}, {54, 11},
    {41, 26}, {42, 27}, {28, 32}, {29, 6}, {55, 30}, {44, 15}, {45, 33}, {46, 13}, {47, 14}, {50, 9},
    {48, 50}, {49, 50}, {53, 9}, {51, 53}, {52, 53}, {62, 3}, {63, 15}, {64, 33}, {65, 13}, {66, 15},
    {67, 33}, {68, 66}, {69, 67}, {70, 66}, {71, 67}, {59, 15}, {60, 15}, {61, 13}};

// Order in which Write puts the kinds into a file. It differs from kObjectOrder only in the place
// of kind 54, which follows 41 here and 52 there. Each number needs a row, because Write uses
// GetEntry's result without a null check.
constexpr int16_t kFileOrder[] = {0, 31, 1, 32, 2, 3, 5, 6, 7, 37, 38, 39, 40, 8, 9, 34, 35, 10, 36, 11, 13,
                                  14, 15, 33, 16, 17, 18, 19, 20, 25, 22, 23, 24, 26, 41, 54, 27, 42, 28, 29,
                                  30, 55, 56, 43, 58, 57, 44, 45, 46, 47, 50, 48, 49, 53, 51, 52, 59, 60, 61,
                                  62, 63, 64, 65, 66, 67, 68, 69, 70, 71};
constexpr int16_t kObjectOrder[] = {0, 31, 1, 32, 2, 3, 5, 6, 7, 37, 38, 39, 40, 8, 9, 34, 35, 10, 36, 11, 13,
                                    14, 15, 33, 16, 17, 18, 19, 20, 25, 22, 23, 24, 26, 41, 27, 42, 28, 29, 30,
                                    55, 56, 43, 58, 57, 44, 45, 46, 47, 50, 48, 49, 53, 51, 52, 54, 59, 60, 61,
                                    62, 63, 64, 65, 66, 67, 68, 69, 70, 71};
// Only the counts are checked: a kind listed twice in place of another would pass, and the one
// left out would not be written.
static_assert(std::size(kFileOrder) == MaterialManager::kEntryCount);
static_assert(std::size(kObjectOrder) == MaterialManager::kEntryCount);

// Second field name tried for the article number. It is compared with file text, so it has to stay
// spelled exactly like this.
constexpr const char* kSecondArticleKey = "AtikelNr";

// The result indexes both kRows and fEntries. Rows are not sorted by kind, so the number itself
// cannot serve as index: kind 31 sits in row 1, kind 1 in row 2.
int RowOf(int16_t kind)
{
    if (kind < 0 || kind > 71)
        return -1;
    for (int i = 0; i < int(std::size(kRows)); ++i)
        if (kRows[i].kind == kind)
            return i;
    return -1;
}

// Position of a row's saved copy, or -1.
int SavedOf(int row)
{
    if (row < 0 || !kRows[row].saved)
        return -1;
    // Counts the saved rows in front of this one. Kind 13 is in row 23 with the unsaved kind 54
    // before it, so its copy is at 22; kind 60 in row 67 has two unsaved rows before it and gets
    // 65, the last place.
    int n = 0;
    for (int i = 0; i < row; ++i)
        n += kRows[i].saved ? 1 : 0;
    return n;
}

// A fixed key wins over a key-list number. An empty result tells the lookups that the kind has no
// group to borrow from, and then the third key is not tried either.
TXString GroupKeyOf(const KindRow& row)
{
    if (row.fixedGroupKey)
        return TXString(row.fixedGroupKey);
    return row.groupKey ? GetKeyNameString(row.groupKey) : TXString();
}

TXString ThirdKeyOf(const KindRow& row)
{
    // The carcass boards name their group twice.
    if (row.fixedGroupKey == kCarcassBoards)
        return TXString(kCarcassBoards);
    return row.thirdKey ? GetKeyNameString(row.thirdKey) : TXString();
}

// Goes through a local string so that a miss leaves the caller's value as it was and the next
// candidate can be tried.
bool Found(LWFileReader& reader, const TXString& key, TXString& value)
{
    TXString found;
    if (!reader.FindValue(key, found))
        return false;
    value = found;
    return true;
}

// The umlaut forms of a key that is itself missing.
bool FoundUmlautForm(LWFileReader& reader, const TXString& key, TXString& value)
{
    if (!reader.HasKey(key))
        return false;
    reader.GetValue(key, value);
    return true;
}

// Last step of a lookup chain. The value is cleared first, so nothing from an earlier step remains
// when this key is missing too.
void ReadLast(LWFileReader& reader, const TXString& key, TXString& value, bool umlautRetry)
{
    value = TXString();
    if (umlautRetry)
        reader.GetValue(key, value);
    else
        reader.FindValue(key, value);
}

}  // namespace

MaterialExchangeSelection::MaterialExchangeSelection() { std::memset(flags, 1, sizeof flags); }

void MaterialExchangeSelection::SetName(const TXString& text)
{
    // Clearing all 65 bytes and copying at most 63 keeps bytes 63 and 64 zero. A text of 70
    // characters keeps its first 63.
    std::memset(name, 0, sizeof name);
    std::memcpy(name, text.c_str(), std::min<size_t>(text.GetLength(), kNameLength));
}

MaterialManager::MaterialManager(bool loadDefaults)
{
    if (loadDefaults) {
        LWDefaultsReader reader(GetNameString(kNameMaterialFile), true);
        reader.SetUseIndex(true);
        Read(reader);
    }
    // Runs with or without defaults, so a RestoreCopy before the first explicit SaveCopy returns
    // the entries as constructed.
    SaveCopy();
}

MaterialManager::~MaterialManager() = default;

MaterialTemplate* MaterialManager::GetEntry(int16_t partKind)
{
    const int row = RowOf(partKind);
    if (row < 0)
        return nullptr;
    // Stamped on each access, because assignments such as those in Mirror or CopyEntry may bring
    // in another kind's content. CreateEntryObject depends on it: the kind in the record is what
    // ReadEntryFromObject uses to find the entry again.
    fEntries[size_t(row)].SetPartKind(partKind);
    return &fEntries[size_t(row)];
}

MaterialTemplate* MaterialManager::GetEntry(const ConstructionGroupRef& reference)
{
    if (reference.IsUserNamed()) {
        return UnitGroupManager::GetGroupMaterial(reference);
    }
    const int32_t id = reference.GetId();
    // The range is tested before the cast; otherwise an id of 65536 would wrap to 0 and return the
    // entry of kind 0.
    return id >= 0 && id <= INT16_MAX ? GetEntry(int16_t(id)) : nullptr;
}

bool MaterialManager::HasBoardSupplierId(const ConstructionGroupRef& reference)
{
    const MaterialTemplate* entry = GetEntry(reference);
    return entry && !GetBoardField(entry->GetArticleNo(), Platten::kSupplierId).IsEmpty();
}

void MaterialManager::GetBoardArticleNo(const ConstructionGroupRef& reference, TXString& text)
{
    if (const MaterialTemplate* entry = GetEntry(reference))
        text = entry->GetArticleNo();
}

TXString MaterialManager::FindBoardForThickness(const ConstructionGroupRef& reference, double thickness)
{
    const MaterialTemplate* entry = GetEntry(reference);
    return entry ? GetBoardIdForThickness(entry->GetArticleNo(), thickness) : TXString();
}

TXString MaterialManager::FindBoardForThickness(int16_t partKind, double thickness)
{
    return FindBoardForThickness(ConstructionGroupRef(partKind), thickness);
}

void MaterialManager::ChangeBoardThickness(double thickness, const ConstructionGroupRef& reference)
{
    const TXString board = FindBoardForThickness(reference, thickness);
    // A reference without an entry also yields an empty board, so past this point GetEntry's
    // result can be used without a null check.
    if (board.IsEmpty())
        return;
    MaterialTemplate* entry = GetEntry(reference);
    // The name that described the old board describes the new one: a 22 mm rail is no "19 mm".
    entry->SetMaterialName(BoardNameAfterChange(entry->GetMaterialName(), entry->GetArticleNo(), board));
    // Set after the name, because BoardNameAfterChange needs the old article number to compare
    // with the new board.
    entry->SetArticleNo(board);
}

void MaterialManager::ChangeBoardThickness(double thickness, int16_t partKind)
{
    ChangeBoardThickness(thickness, ConstructionGroupRef(partKind));
}

void MaterialManager::SetEntry(int16_t partKind, const MaterialTemplate& source)
{
    if (MaterialTemplate* entry = GetEntry(partKind))
        *entry = source;
}

void MaterialManager::CopyEntry(int16_t target, int16_t source)
{
    MaterialTemplate* to = GetEntry(target);
    MaterialTemplate* from = GetEntry(source);
    if (to && from)
        *to = *from;
}

void MaterialManager::SwapEntries(MaterialTemplate& a, MaterialTemplate& b)
{
    const MaterialTemplate copy(a);
    a = b;
    b = copy;
}

// Exchanges the entries of each left and right pair, then turns edges inside the entries that stay
// in place. None of the paired kinds has an edge mark in kRows, so an entry is either exchanged or
// turned, never both.
void MaterialManager::Mirror()
{
    for (const auto& [a, b] : kMirrorPartners) {
        SwapEntries(*GetEntry(a), *GetEntry(b));
        // The saved copies of a pair change places as well, so a later RestoreCopy gives each
        // partner the other's saved entry. The positions in fSaved differ from the rows, hence the
        // detour through SavedOf.
        const int sa = SavedOf(RowOf(a));
        const int sb = SavedOf(RowOf(b));
        if (sa >= 0 && sb >= 0)
            SwapEntries(fSaved[size_t(sa)], fSaved[size_t(sb)]);
    }
    for (size_t i = 0; i < std::size(kRows); ++i) {
        if (kRows[i].edges == kEdges34)
            fEntries[i].SwapEdges(3, 4);
        else if (kRows[i].edges == kEdges12)
            fEntries[i].SwapEdges(1, 2);
    }
}

// Works through kFillRules from top to bottom, and the order matters. If 50 and 48 are both
// unfilled, 50 first takes the entry of 9 and 48 then takes that of 50; with the rules reversed,
// 48 would copy the unfilled 50. Entries that ReadEntry or ReadEntryFromObject gave code 0 are
// left alone.
void MaterialManager::FillUnsetEntries()
{
    for (const auto& [target, source] : kFillRules) {
        MaterialTemplate* to = GetEntry(target);
        if (to->GetComponentCode() == MaterialTemplate::kUnfilledCode)
            *to = *GetEntry(source);
    }
}

void MaterialManager::SaveCopy()
{
    for (size_t i = 0; i < std::size(kRows); ++i)
        if (const int s = SavedOf(int(i)); s >= 0)
            fSaved[size_t(s)] = fEntries[i];
}

// Overwrites every saved kind with its state at the last SaveCopy. The description and the kinds
// 54, 25 and 61 are not brought back.
void MaterialManager::RestoreCopy()
{
    for (size_t i = 0; i < std::size(kRows); ++i)
        if (const int s = SavedOf(int(i)); s >= 0)
            fEntries[i] = fSaved[size_t(s)];
}

void MaterialManager::SetFromDefaults(bool flag)
{
    for (size_t i = 0; i < std::size(kRows); ++i)
        if (kRows[i].group != kNoGroup)
            fEntries[i].SetFromDefaults(flag);
}

// One principal entry without the mark is enough for false. The frame rows are not asked, although
// SetFromDefaults marks them too.
bool MaterialManager::IsFromDefaults() const
{
    for (size_t i = 0; i < std::size(kRows); ++i)
        if (kRows[i].group == kPrincipal && !fEntries[i].IsFromDefaults())
            return false;
    return true;
}

void MaterialManager::SetDescription(const TXString& text)
{
    // Clears the whole buffer and copies at most 255 bytes, so the text stays zero-terminated
    // whatever its length.
    std::memset(fDescription, 0, sizeof fDescription);
    std::memcpy(fDescription, text.c_str(), std::min<size_t>(text.GetLength(), kDescriptionSize - 1));
}

// ---- material files ----

void MaterialManager::Read(LWFileReader& reader, const MaterialExchangeSelection* selection)
{
    // A file that did not load leaves the set untouched instead of emptying every entry.
    if (!reader.IsLoaded())
        return;
    TXString description;
    reader.FindValue(GetKeyNameString(kKeyMaterialName), description);
    // Taken over regardless of the selection, which limits only the entries.
    SetDescription(description);
    for (const KindRow& row : kRows)
        ReadEntryIfSelected(reader, selection, row.kind, GetKindTextureKey(row.kind), GroupKeyOf(row), ThirdKeyOf(row));
}

void MaterialManager::ReadEntryIfSelected(LWFileReader& reader, const MaterialExchangeSelection* selection,
                                          int16_t partKind, const TXString& key, const TXString& groupKey,
                                          const TXString& thirdKey)
{
    // No selection at all means that every kind is read.
    if (selection && !selection->IsSelected(partKind))
        return;
    if (MaterialTemplate* entry = GetEntry(partKind))
        ReadEntry(reader, *entry, key, groupKey, thirdKey);
}

// Fills an entry of the caller's instead of one in the set, so the kind is stamped here and not by
// GetEntry.
bool MaterialManager::ReadKindEntry(LWFileReader& reader, int16_t partKind, MaterialTemplate& entry)
{
    const int row = RowOf(partKind);
    if (row < 0)
        return false;
    ReadEntry(reader, entry, GetKindTextureKey(partKind), GroupKeyOf(kRows[row]), ThirdKeyOf(kRows[row]));
    entry.SetPartKind(partKind);
    return true;
}

// Fills every field from the file; a text field found under none of its keys becomes empty rather
// than keeping its old value. The lambda plain tries the own, group and third key once each, while
// withItself passes the same field name as its alternative and so also reaches the umlaut form of
// the own key.
void MaterialManager::ReadEntry(LWFileReader& reader, MaterialTemplate& entry, const TXString& key,
                                const TXString& groupKey, const TXString& thirdKey)
{
    auto plain = [&](int16_t field) {
        TXString value;
        LookupField(reader, key, groupKey, GetKeyNameString(field), value, thirdKey, false);
        return value;
    };
    auto withItself = [&](int16_t field) {
        TXString value;
        const TXString fieldKey = GetKeyNameString(field);
        LookupFieldWithAlternative(reader, key, groupKey, fieldKey, fieldKey, value, thirdKey, false);
        return value;
    };
    TXString article;
    // The only field with a second name and with the umlaut retry on the last key.
    LookupFieldWithAlternative(reader, key, groupKey, GetKeyNameString(kKeyArticleNo), kSecondArticleKey, article,
                               thirdKey, true);
    entry.SetArticleNo(article);
    entry.SetMaterialName(plain(kKeyMaterialName));
    entry.SetEdge1(plain(kKeyEdge1));
    entry.SetEdge2(plain(int16_t(kKeyEdge1 + 1)));
    entry.SetEdge3(plain(int16_t(kKeyEdge1 + 2)));
    entry.SetEdge4(plain(int16_t(kKeyEdge1 + 3)));
    entry.SetEdgeThickness1(MillimetreTextToDocumentUnits(withItself(kKeyEdgeThickness1)));
    // The key numbers of the thicknesses go up in steps of two, those of the edges above in steps
    // of one.
    entry.SetEdgeThickness2(MillimetreTextToDocumentUnits(withItself(int16_t(kKeyEdgeThickness1 + 2))));
    entry.SetEdgeThickness3(MillimetreTextToDocumentUnits(withItself(int16_t(kKeyEdgeThickness1 + 4))));
    entry.SetEdgeThickness4(MillimetreTextToDocumentUnits(withItself(int16_t(kKeyEdgeThickness1 + 6))));
    entry.SetCovering1(plain(kKeyCovering1));
    entry.SetCovering2(plain(kKeyCovering2));
    entry.SetCovering1Description(plain(kKeyCovering1Description));
    entry.SetCovering2Description(plain(kKeyCovering2Description));
    entry.SetRemark(plain(kKeyRemark));
    // The veneer key has priority, and the grain key counts only when that gives nothing. Just the
    // first character of the text is evaluated.
    TXString grain = plain(kKeyVeneer);
    if (grain.IsEmpty())
        grain = plain(kKeyGrain);
    entry.SetGrain(MaterialTemplate::GrainOfCode(grain.IsEmpty() ? '\0' : grain.c_str()[0]));
    entry.SetCNCProgram(plain(kKeyCNCProgram));
    auto flag = [](const TXString& v) {
        const char c = v.IsEmpty() ? '\0' : v.c_str()[0];
        // Only a text starting with n, N or 0 switches off. A missing key gives an empty text and
        // therefore true.
        return !(c == 'n' || c == 'N' || c == '0');
    };
    entry.SetCNCLength(flag(withItself(kKeyCNCLength)));
    entry.SetCNCWidth(flag(plain(kKeyCNCWidth)));
    entry.SetCNCThickness(flag(plain(kKeyCNCThickness)));
    entry.SetLaminate1(plain(kKeyLaminate1));
    entry.SetLaminate2(plain(int16_t(kKeyLaminate1 + 1)));
    entry.SetLaminate3(plain(int16_t(kKeyLaminate1 + 2)));
    entry.SetLaminate4(plain(int16_t(kKeyLaminate1 + 3)));
    entry.SetLaminate5(plain(int16_t(kKeyLaminate1 + 4)));
    entry.SetLaminate6(plain(int16_t(kKeyLaminate1 + 5)));
    entry.SetAllowance(MillimetreTextToDocumentUnits(plain(kKeyAllowance)));
    // Locked values and NC info get the own key alone, so they are not borrowed from a group.
    entry.ReadLockedValues(reader, key);
    CNCInfo info;
    info.ReadKeys(reader, key);
    entry.SetNCInfo(info);
    entry.SetTag(MaterialTemplate::kTag);
    entry.StoreVersion(MaterialTemplate::kVersion);
    if (!article.IsEmpty())
        entry.SetComponentCode(0);
}

// Tries own, group and third key with the same field name and stops at the first hit. Kind 0 asks
// its own key, then "Seiten"; kind 5 has no group, so its own key is the single candidate and goes
// straight to ReadLast. The last candidate is read there so that a complete miss ends in an empty
// value.
void MaterialManager::LookupField(LWFileReader& reader, const TXString& key, const TXString& groupKey,
                                  const TXString& fieldKey, TXString& value, const TXString& thirdKey,
                                  bool umlautRetry)
{
    TXString candidates[3];
    int n = 0;
    candidates[n++] = key + fieldKey;
    if (!groupKey.IsEmpty()) {
        candidates[n++] = groupKey + fieldKey;
        if (!thirdKey.IsEmpty())
            candidates[n++] = thirdKey + fieldKey;
    }
    for (int i = 0; i + 1 < n; ++i)
        if (Found(reader, candidates[i], value))
            return;
    ReadLast(reader, candidates[n - 1], value, umlautRetry);
}

// Like LookupField, but with a second field name per key. The order is: own key with both names,
// group key with both names, then third key with both names, ending at the group when there is no
// third key. The umlaut form of the own key is slotted in at different points, so the steps cannot
// be merged into one loop.
void MaterialManager::LookupFieldWithAlternative(LWFileReader& reader, const TXString& key, const TXString& groupKey,
                                                 const TXString& fieldKey, const TXString& secondFieldKey,
                                                 TXString& value, const TXString& thirdKey, bool umlautRetry)
{
    const TXString own = key + fieldKey;
    if (Found(reader, own, value))
        return;
    if (groupKey.IsEmpty()) {
        if (!FoundUmlautForm(reader, own, value))
            ReadLast(reader, key + secondFieldKey, value, umlautRetry);
        return;
    }
    if (Found(reader, key + secondFieldKey, value)) {
        // The second name has already given a value, but an umlaut form of the first name replaces
        // it if the file has one.
        FoundUmlautForm(reader, own, value);
        return;
    }
    if (Found(reader, groupKey + fieldKey, value))
        return;
    TXString unused;
    // Here the group's second name is only tested. Even when it exists, the umlaut form of the own
    // key goes first, and the group value is read again only if that is missing.
    if (thirdKey.IsEmpty() || Found(reader, groupKey + secondFieldKey, unused)) {
        if (!FoundUmlautForm(reader, own, value))
            ReadLast(reader, groupKey + secondFieldKey, value, umlautRetry);
        return;
    }
    if (Found(reader, thirdKey + fieldKey, value))
        return;
    ReadLast(reader, thirdKey + secondFieldKey, value, umlautRetry);
}

void MaterialManager::Write(LWFileWriter& writer)
{
    writer.WriteString(GetKeyNameString(kKeyMaterialName), fDescription);
    for (int16_t kind : kFileOrder)
        GetEntry(kind)->WriteToFile(writer, GetKindTextureKey(kind));
}

// ---- entries on the unit object ----

int32_t MaterialManager::GetRecordLength(int16_t version)
{
    // The length decides where the NC info begins in a carrier, so it must match what the stored
    // version really wrote.
    return version >= 203 && version <= 205 ? kShortRecordLength : MaterialTemplate::kSize;
}

// Only adds carriers; whoever replaces a stored set has to remove the old records beforehand, as
// MaterialManagerProxy::SaveToObject does.
void MaterialManager::WriteToObject(const CADObject& unitObject)
{
    for (int16_t kind : kObjectOrder) {
        std::optional<DataObject> carrier = CreateEntryObject(kind);
        if (carrier && carrier->IsValid())
            carrier->AttachTo(unitObject);
    }
}

std::optional<DataObject> MaterialManager::CreateEntryObject(int16_t partKind)
{
    MaterialTemplate* entry = GetEntry(partKind);
    if (!entry)
        return std::nullopt;
    // Has to come before the record is written, as the counterpart of UnpackLockedValues on
    // reading.
    entry->PackLockedValues();
    CNCInfo& info = entry->NCInfo();
    const int32_t length = MaterialTemplate::kSize + kNCVersionSize + info.GetTotalSize();
    DataObject carrier(length, kCarrierTag);
    if (!carrier.IsValid())
        return carrier;
    // The entry is turned to the stored byte order just for the write and turned back at once,
    // because it remains in use in the set.
    entry->SwapByteOrder();
    entry->WriteToObject(carrier, MaterialTemplate::kSize);
    entry->SwapByteOrder();
    // The NC info's block starts where its version stands 44 bytes in: right behind the record.
    uint8_t* record = carrier.GetRecord();
    // GetRecord points behind the object's prefix, so the prefix is subtracted to count from the
    // object's start. The size handed over is then the prefix, the 4 version bytes and the info's
    // total size.
    if (record)
        info.WriteEmbedded(record - kDataObjectPrefixSize + MaterialTemplate::kSize,
                           size_t(length + kDataObjectPrefixSize - MaterialTemplate::kSize));
    return carrier;
}

// Reads into a fresh template and assigns it to the set only at the end. The header comes first,
// since its version gives the record length and tells whether NC info follows.
void MaterialManager::ReadEntryFromObject(const DataObject& carrier, CabinetUnit* unit)
{
    MaterialTemplate read;
    read.ReadHeader(carrier);
    const int16_t storedVersion = read.GetVersion();
    const int32_t length = GetRecordLength(storedVersion);
    DataObject source(carrier);
    // Limits the read to the record of that version, so the NC info behind it is not taken for
    // record bytes.
    source.SetRecordSize(length);
    // Turned to the stored order first, so the bytes a short record lacks keep their cleared values.
    read.SwapByteOrder();
    read.DataRecord::ReadFromObject(source);
    read.SwapByteOrder();
    read.TerminateTexts();
    read.UnpackLockedValues();
    // Marks the entry as filled, so FillUnsetEntries does not replace it.
    read.SetComponentCode(0);
    // Version 203 has the short record without NC info; 204 and 205 have the same 1376 bytes
    // followed by it. The block starts at that length counted from the object's start, just as
    // CreateEntryObject places it.
    if (storedVersion >= kFirstNCInfoVersion) {
        const uint8_t* record = carrier.GetRecord();
        const size_t size = Host().Records().GetDataObjectSize(carrier.GetHandle());
        // With nothing behind the record, the NC info keeps its initial state.
        if (record && size > size_t(kDataObjectPrefixSize + length)) {
            const uint8_t* start = record - kDataObjectPrefixSize;
            read.NCInfo().ReadEmbedded(start + length, start + size);
        }
    }
    if (read.SetVersion(MaterialTemplate::kVersion) == 1 && unit)
        unit->SetNewerVersionFound(1);
    // The kind in the record selects the entry; a record whose kind has no row is dropped.
    if (MaterialTemplate* entry = GetEntry(read.GetPartKind()))
        *entry = read;
}
