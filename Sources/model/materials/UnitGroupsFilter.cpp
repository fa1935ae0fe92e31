/*
 * Decides which unit groups an editor lists and builds the filter for a chosen popup entry.
 * CreateUnitGroupsFilter tries the two fixed texts first and then a filter file. The used-parts
 * and file filters narrow the base check, while the four fixed sets replace it and ignore the
 * unit.
 */
#include "model/materials/UnitGroupsFilter.h"

#include "core/files/FileOperations.h"
#include "core/files/FolderWalks.h"
#include "core/text/LWTXStringArray.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/files/WinFile.h"
#include "model/unit/UnitGroup.h"
#include "model/unit/CabinetUnit.h"

namespace {

// The filter popup's second entry.
constexpr int16_t kCtlUsedUnitPartsOnly = 20274;  // 11529 "Used Unit parts only"

// The range check must precede the cast: 65558 would otherwise wrap to 22 and match a wrong kind.
// `unit` must not be null.
bool UnitUses(CabinetUnit* unit, int32_t kind)
{
    return kind >= 0 && kind <= INT16_MAX && unit->HasPartOfKind(int16_t(kind));
}

}  // namespace

bool UnitGroupsFilter::IsValid(UnitGroup* group)
{
    if (!group)
        return false;
    const int32_t kind = group->GetId();
    // These second kinds are hidden only when there is a unit to ask; without one they are shown.
    if (fUnit && (kind == 22 || kind == 23 || kind == 24))
        return UnitUses(fUnit, kind);
    return true;
}

bool UnitGroupsOnlyUsedFilter::IsValid(UnitGroup* group)
{
    // The base check comes first because it turns away a null group before GetId is called.
    // Without a unit nothing passes.
    return UnitGroupsFilter::IsValid(group) && fUnit && UnitUses(fUnit, group->GetId());
}

// The constructor leaves fUnit null, so the base check here only turns away a null group; 22, 23
// and 24 count like other listed kinds.
bool FileBasedUnitGroupsFilter::IsValid(UnitGroup* group)
{
    if (!UnitGroupsFilter::IsValid(group))
        return false;
    for (int32_t id : fIds)
        if (id == group->GetId())
            return true;
    return false;
}

bool UnitGroupsFrontFilter::IsValid(UnitGroup* group)
{
    // A null group becomes -1, which is in none of the fixed sets.
    const int32_t k = group ? group->GetId() : -1;
    return k == 3 || k == 16;
}

bool UnitGroupsFrameFilter::IsValid(UnitGroup* group)
{
    const int32_t k = group ? group->GetId() : -1;
    return k == 15 || k == 33 || k == 44 || k == 45;
}

bool UnitGroupsPanelsFilter::IsValid(UnitGroup* group)
{
    const int32_t k = group ? group->GetId() : -1;
    return k == 13 || k == 46;
}

bool UnitGroupsStilesRailsFilter::IsValid(UnitGroup* group)
{
    const int32_t k = group ? group->GetId() : -1;
    return k == 14 || k == 47;
}

UnitGroupsFilter* CreateUnitGroupsFilter(const TXString& name, CabinetUnit* unit)
{
    if (name == GetControlString(kCtlAllUnitParts))
        return new UnitGroupsFilter(unit);
    if (name == GetControlString(kCtlUsedUnitPartsOnly))
        return new UnitGroupsOnlyUsedFilter(unit);
    return LoadFileBasedFilter(name, unit);
}

TXString GetUnitGroupsFilterFolder()
{
    return GetDataFilePath(GetNameString(kNameConfigurations) + "\\" + GetNameString(kNameComponentFilters) + "\\");
}

// " -12 Door" gives -12 and "+7x" gives 7, as text after the digits is ignored. On false, `id` is
// unchanged.
bool ParseFilterLine(const TXString& line, int32_t& id)
{
    const std::string& s = line.bytes();
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\v' || s[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    if (i >= s.size() || s[i] < '0' || s[i] > '9')
        return false;
    int64_t value = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        value = value * 10 + (s[i] - '0');
        // Testing after each digit keeps the 64-bit value from overflowing. 2147483648 is refused,
        // with a minus sign too.
        if (value > INT32_MAX)
            return false;
    }
    id = int32_t(negative ? -value : value);
    return true;
}

// "3\r\n16\n\n5" gives 3 and 16; the empty line ends the list before 5.
std::vector<int32_t> ParseFilterLines(const std::string& text)
{
    std::vector<int32_t> ids;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        if (end == start)
            break;
        int32_t id = 0;
        if (ParseFilterLine(TXString(text.substr(start, end - start)), id))
            ids.push_back(id);
        // "\r\n" must count as one line end, or its second character would look like an empty line
        // and stop the reading.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return ids;
}

UnitGroupsFilter* LoadFileBasedFilter(const TXString& name, CabinetUnit* unit)
{
    std::vector<int32_t> ids;
    // The name comes from the popup, which lists the folder's files; anything else stays out of the path.
    if (IsSafeRelativePath(name))
        if (std::unique_ptr<WinFile> file = OpenWinFileQuiet(GetUnitGroupsFilterFolder() + name + ".txt", 1);
            file && file->IsOpen()) {
            TXString line;
            while (file->ReadLine(line) >= 0 && !line.IsEmpty()) {
                int32_t id = 0;
                if (ParseFilterLine(line, id))
                    ids.push_back(id);
            }
        }
    // A file whose lines hold no number also ends up with the base filter, not with an empty list.
    if (!ids.empty())
        return new FileBasedUnitGroupsFilter(ids);
    return new UnitGroupsFilter(unit);
}

void ListFilterNames(TXStringArray& names)
{
    LWTXStringArray found;
    CollectFileNames(GetUnitGroupsFilterFolder(), found, 1, 0);
    found.Sort();
    names = found;
}

UnitGroupsFilter* CreateFrontFilter() { return new UnitGroupsFrontFilter; }
UnitGroupsFilter* CreateFrameFilter() { return new UnitGroupsFrameFilter; }
UnitGroupsFilter* CreatePanelsFilter() { return new UnitGroupsPanelsFilter; }
UnitGroupsFilter* CreateStilesRailsFilter() { return new UnitGroupsStilesRailsFilter; }
