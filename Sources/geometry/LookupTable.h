#pragma once
// A key/value table read from a tab-separated text file: per line the text before the first tab is the
// key, the rest the value. Entries keep the file's order, a repeated key stands again, and lookups take
// the first entry (keys compare without regard to case).

#include <memory>

#include "core/text/LWDictionary.h"
#include "sdk/TXString.h"

class MockLookupTable : public LWDictionary<TXString, TXString> {
public:
    MockLookupTable() = default;
    ~MockLookupTable() override = default;
    virtual void Load(const TXString& path) = 0;
    const TXString& GetSource() const { return fSource; }

protected:
    TXString fSource;
};

class LookupTable : public MockLookupTable {
public:
    // A file that cannot be opened gives no entries and no message.
    void Load(const TXString& path) override;
};

// A new table loaded from the file; the caller owns it.
std::unique_ptr<MockLookupTable> CreateLookupTable(const TXString& path);
