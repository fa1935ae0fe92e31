#pragma once
// The surface groups of a machine template's "ORDER:" setting, in order: one group per word, a word
// whose group is there already adds none. The list owns its groups; a copy holds copies.

#include <cstdint>
#include <memory>
#include <vector>

#include "LWNCBoards/machinings/NCSortBySurfaceEntry.h"
#include "sdk/TXString.h"

class NCSortBySurfaceEntries {
public:
    NCSortBySurfaceEntries() = default;
    NCSortBySurfaceEntries(const NCSortBySurfaceEntries& other) { CopyFrom(other); }
    NCSortBySurfaceEntries& operator=(const NCSortBySurfaceEntries& other)
    {
        if (this != &other)
            CopyFrom(other);
        return *this;
    }
    virtual ~NCSortBySurfaceEntries() = default;

    // Appends the group of the word unless an equal group is there.
    virtual void AddWord(const TXString& word);
    virtual void Clear() { fEntries.clear(); }
    // "TOP"/"BOTTOM" 1, "TILTED" 1024, any other word 2 (case ignored).
    virtual int32_t KindFlagOfWord(const TXString& word) const;
    // "FRONT" 4, "RIGHT" 3, "BACK" 2, "LEFT" 1, any other word the face (5).
    virtual int32_t SurfaceOfWord(const TXString& word) const;

    // Keeps the text and makes the groups of its words. Words end at a space; once the rest starts with a
    // space (a doubled space), that rest is one word.
    void SetText(const TXString& text);
    TXString GetText() const { return fText; }

    // The target is cleared and gets copies of the groups and the text.
    void CopyFrom(const NCSortBySurfaceEntries& other);
    void CopyTo(NCSortBySurfaceEntries& other) const { other.CopyFrom(*this); }

    int32_t GetCount() const { return int32_t(fEntries.size()); }
    NCSortBySurfaceEntry* GetAt(int32_t index) const { return fEntries[size_t(index)].get(); }

private:
    std::vector<std::unique_ptr<NCSortBySurfaceEntry>> fEntries;
    TXString fText;
};
