#pragma once
// One machine macro called on one side of a board part, with up to five named parameters, and whether
// the part lies on that side in its finished size. Texts are kept in the host's character set.

#include <cstddef>
#include <cstdint>

#include "core/LWTXStringArray.h"
#include "sdk/TXString.h"

class VWAuxObjectStreamer;
class VWAuxObjectReader;

class NCMacroSpec {
public:
    static constexpr size_t kMaxParameters = 5;

    NCMacroSpec() = default;
    NCMacroSpec(const NCMacroSpec&) = default;
    NCMacroSpec& operator=(const NCMacroSpec&) = default;
    virtual ~NCMacroSpec() = default;

    void Assign(const NCMacroSpec& other) { *this = other; }
    NCMacroSpec& AssignUnlessLocked(const NCMacroSpec& other);
    // Names ignore case; lists of different lengths do not count as different.
    bool Differs(const NCMacroSpec& other) const;
    // Where a and b differ this macro shows it: flags 0, texts "-"; parameter entries only when both
    // lists have one length, the first five of them.
    void MarkDifferences(const NCMacroSpec& a, const NCMacroSpec& b);
    // The finished-size flag stays.
    void Clear();
    bool IsEmpty() const { return fName.IsEmpty() && fParameterNames.GetSize() == 0; }

    void SetName(const TXString& name);
    TXString GetName() const;
    // Name and value are capped at five each, independently.
    void AddParameter(const TXString& name, const TXString& value);
    size_t GetParameterCount() const { return fParameterNames.GetSize(); }
    TXString GetParameterName(size_t index) const { return fParameterNames.GetAtFromDisplay(index); }
    TXString GetParameterValue(size_t index) const { return fParameterValues.GetAtFromDisplay(index); }

    const TXString& GetRawName() const { return fName; }
    void SetRawName(const TXString& name) { fName = name; }
    const LWTXStringArray& GetRawParameterNames() const { return fParameterNames; }
    const LWTXStringArray& GetRawParameterValues() const { return fParameterValues; }
    // No cap and no conversion.
    void AppendRawParameter(const TXString& name, const TXString& value);
    void ClearParameters();

    bool IsLocked() const { return fLocked; }
    void SetLocked(bool value) { fLocked = value; }
    bool GetFinishedSize() const { return fRueckseiteFertigmass; }
    void SetFinishedSize(bool value) { fRueckseiteFertigmass = value; }

    // Name and both lists; the lock from version 2 on, the finished-size flag from version 3 on.
    void WriteStream(VWAuxObjectStreamer& streamer) const;
    void ReadStream(VWAuxObjectReader& reader, int32_t version);

private:
    bool fLocked = false;
    TXString fName;
    LWTXStringArray fParameterNames;
    LWTXStringArray fParameterValues;
    bool fRueckseiteFertigmass = false;
};
