#pragma once
// Key and value texts: the tool-change sections of a template and the settings handed to and from the
// settings tab. The list owns its pairs; a copy holds copies of both texts.

#include <memory>
#include <vector>

#include "sdk/TXString.h"

struct NCTextPair {
    NCTextPair() = default;
    NCTextPair(const TXString& k, const TXString& v) : key(k), value(v) {}
    TXString key;
    TXString value;
};

class NCTextPairList {
public:
    NCTextPairList() = default;
    NCTextPairList(const NCTextPairList& other) { *this = other; }
    NCTextPairList& operator=(const NCTextPairList& other)
    {
        if (this != &other) {
            fPairs.clear();
            for (const auto& pair : other.fPairs)
                fPairs.push_back(std::make_unique<NCTextPair>(*pair));
        }
        return *this;
    }
    NCTextPairList(NCTextPairList&&) = default;
    NCTextPairList& operator=(NCTextPairList&&) = default;

    void Add(const TXString& key, const TXString& value) { fPairs.push_back(std::make_unique<NCTextPair>(key, value)); }
    void Clear() { fPairs.clear(); }
    size_t GetCount() const { return fPairs.size(); }
    const NCTextPair& Get(size_t index) const { return *fPairs[index]; }
    // The value of the first pair whose key equals the key (case ignored); empty when none does.
    TXString Find(const TXString& key) const;

private:
    std::vector<std::unique_ptr<NCTextPair>> fPairs;
};
