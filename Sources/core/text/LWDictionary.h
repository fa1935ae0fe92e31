#pragma once
// The system's ordered container of (key, value) entries: entries stay in the order they were added and
// a key may stand more than once; lookups take the first entry with the key. Text keys compare without
// regard to case (TXString equality).

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

template <class Key, class Value>
class LWDictionary {
public:
    LWDictionary() = default;
    virtual ~LWDictionary() = default;

    // Appends without looking for an existing entry of the key.
    void Add(const Key& key, const Value& value) { fEntries.emplace_back(key, value); }
    int32_t GetCount() const { return static_cast<int32_t>(fEntries.size()); }
    bool IsEmpty() const { return fEntries.empty(); }
    // The caller keeps the index in range (0 .. count - 1).
    const Key& GetKeyAt(int32_t index) const { return fEntries[static_cast<size_t>(index)].first; }
    const Value& GetValueAt(int32_t index) const { return fEntries[static_cast<size_t>(index)].second; }
    Value& GetValueAt(int32_t index) { return fEntries[static_cast<size_t>(index)].second; }

    // Index of the first entry with the key, -1 when none.
    int32_t Find(const Key& key) const
    {
        for (size_t i = 0; i < fEntries.size(); ++i)
            if (fEntries[i].first == key)
                return static_cast<int32_t>(i);
        return -1;
    }
    // The value of the first entry with the key; false (value untouched) when there is none.
    bool Lookup(const Key& key, Value& value) const
    {
        const int32_t i = Find(key);
        if (i < 0)
            return false;
        value = GetValueAt(i);
        return true;
    }
    // The value of the first entry with the key; a new entry with an empty value when there is none.
    Value& GetOrAdd(const Key& key)
    {
        const int32_t i = Find(key);
        if (i >= 0)
            return GetValueAt(i);
        fEntries.emplace_back(key, Value());
        return fEntries.back().second;
    }
    // Replaces the value of the first entry with the key, or appends an entry when there is none.
    void SetValue(const Key& key, const Value& value) { GetOrAdd(key) = value; }
    // A copy of the value of the first entry with the key; an empty value when there is none.
    Value GetValue(const Key& key) const
    {
        Value value{};
        Lookup(key, value);
        return value;
    }
    // Removes the first entry with the key; false when there is none.
    bool Remove(const Key& key)
    {
        const int32_t i = Find(key);
        if (i < 0)
            return false;
        fEntries.erase(fEntries.begin() + i);
        return true;
    }
    void RemoveAll() { fEntries.clear(); }

private:
    std::vector<std::pair<Key, Value>> fEntries;
};
