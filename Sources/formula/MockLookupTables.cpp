#include "formula/MockLookupTables.h"

MockLookupTables* MockLookupTables::sInstance = nullptr;

MockLookupTables& MockLookupTables::Instance()
{
    if (!sInstance)
        sInstance = new MockLookupTables;
    return *sInstance;
}

MockLookupTables::~MockLookupTables()
{
    while (!fTables.empty())
        fTables.pop_back();
}

std::unique_ptr<MockLookupTable> MockLookupTables::CreateTable(const TXString&) { return nullptr; }

MockLookupTable* MockLookupTables::FindTable(const TXString& tableName) const
{
    for (const auto& t : fTables)
        if (t->GetSource() == tableName)
            return t.get();
    return nullptr;
}

void MockLookupTables::Register(std::unique_ptr<MockLookupTable> table)
{
    if (table)
        fTables.push_back(std::move(table));
}

TXString MockLookupTables::Lookup(const TXString& tableName, const TXString& key)
{
    MockLookupTable* table = FindTable(tableName);
    if (!table) {
        std::unique_ptr<MockLookupTable> made = CreateTable(tableName);
        table = made.get();
        Register(std::move(made));
    }
    TXString value;
    if (table)
        table->Lookup(key, value);
    return value;
}
