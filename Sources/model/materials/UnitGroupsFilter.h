#pragma once
// Which unit groups a unit-groups editor shows: all of them (a unit hides the second shelf, partition
// and panel kinds it does not use), the kinds the unit uses, the kinds a filter file lists, or one of
// the fixed sets of the front exchange dialogs. Filter files are lists of part-kind ids in the data
// folder's "Configurations\ComponentFilters\<name>.txt".

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class CabinetUnit;
class UnitGroup;

class UnitGroupsFilter {
public:
    explicit UnitGroupsFilter(CabinetUnit* unit = nullptr) : fUnit(unit) {}
    virtual ~UnitGroupsFilter() = default;
    virtual bool IsValid(UnitGroup* group);

protected:
    CabinetUnit* fUnit;
};

class UnitGroupsOnlyUsedFilter : public UnitGroupsFilter {
public:
    explicit UnitGroupsOnlyUsedFilter(CabinetUnit* unit) : UnitGroupsFilter(unit) {}
    bool IsValid(UnitGroup* group) override;
};

class FileBasedUnitGroupsFilter : public UnitGroupsFilter {
public:
    explicit FileBasedUnitGroupsFilter(const std::vector<int32_t>& ids) : fIds(ids) {}
    bool IsValid(UnitGroup* group) override;
    const std::vector<int32_t>& GetIds() const { return fIds; }

private:
    std::vector<int32_t> fIds;
};

class UnitGroupsFrontFilter : public UnitGroupsFilter {
public:
    bool IsValid(UnitGroup* group) override;
};

class UnitGroupsFrameFilter : public UnitGroupsFilter {
public:
    bool IsValid(UnitGroup* group) override;
};

class UnitGroupsPanelsFilter : public UnitGroupsFilter {
public:
    bool IsValid(UnitGroup* group) override;
};

class UnitGroupsStilesRailsFilter : public UnitGroupsFilter {
public:
    bool IsValid(UnitGroup* group) override;
};

// "All Unit parts" and "Used Unit parts only" (any case) or the name of a filter file; the caller owns it.
UnitGroupsFilter* CreateUnitGroupsFilter(const TXString& name, CabinetUnit* unit);
// A missing or empty file gives the base filter over the unit.
UnitGroupsFilter* LoadFileBasedFilter(const TXString& name, CabinetUnit* unit);
// The filter files' names without ".txt", sorted.
void ListFilterNames(TXStringArray& names);
TXString GetUnitGroupsFilterFolder();
UnitGroupsFilter* CreateFrontFilter();
UnitGroupsFilter* CreateFrameFilter();
UnitGroupsFilter* CreatePanelsFilter();
UnitGroupsFilter* CreateStilesRailsFilter();
// A filter line's leading number (white space, a sign, digits); false for a line that is not a number.
bool ParseFilterLine(const TXString& line, int32_t& id);
// The ids of a filter file's text: one per line up to the first empty line; lines without a number skipped.
std::vector<int32_t> ParseFilterLines(const std::string& text);
