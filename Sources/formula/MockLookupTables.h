#pragma once
// The registry of named lookup tables that the formula language's LOOKUP asks. Its factory makes no
// table, so every lookup answers empty text until tables are registered.

#include <memory>
#include <vector>

#include "core/settings/Singleton.h"
#include "geometry/LookupTable.h"

class MockLookupTables : public Singleton {
public:
    static MockLookupTables& Instance();
    static bool HasInstance() { return sInstance != nullptr; }
    ~MockLookupTables() override;
    void ClearInstance() override { ReleaseInstance(); }
    virtual void ReleaseInstance() { sInstance = nullptr; }
    // A new table for a name the registry does not hold; none in this system.
    virtual std::unique_ptr<MockLookupTable> CreateTable(const TXString& name);

    TXString Lookup(const TXString& tableName, const TXString& key);
    // The first table whose name (its source text) equals the given one, ignoring case.
    MockLookupTable* FindTable(const TXString& tableName) const;
    void Register(std::unique_ptr<MockLookupTable> table);

private:
    MockLookupTables() { RegisterSingleton(this); }
    static MockLookupTables* sInstance;
    std::vector<std::unique_ptr<MockLookupTable>> fTables;
};
