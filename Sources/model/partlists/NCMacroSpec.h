#pragma once
// One machine macro called on one side of a board part, with up to five named parameters, and whether
// the part lies on that side in its finished size. Texts are kept in the host's character set.

#include <cstddef>
#include <cstdint>

#include "core/text/LWTXStringArray.h"
#include "sdk/TXString.h"

class LWFileReader;
class LWFileWriter;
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
    // Text that marks values differing between merged records.
    static constexpr const char* kVarying = "-";
    // Where first and second differ this record, the collected common values of a selection, shows it:
    // flags false, texts "-" (ignoring case); parameter entries only when both lists have one length,
    // the first five of them.
    void IntersectInto(const NCMacroSpec& first, const NCMacroSpec& second);
    // Unless apply is false or this record is locked: takes over the finished-size flag and every
    // name and parameter entry of common that is not "-"; lists longer than common's are emptied first,
    // shorter ones padded to its count (at most five).
    void ApplyCommon(const NCMacroSpec& common, bool apply);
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

    // Key/value lines behind the prefix: Programmname, RueckseiteFertigmass, ParameterAnzahl (at most
    // five) and up to five ParameterName<i> and ParameterWert<i>, the texts as stored. No lock.
    void WriteText(LWFileWriter& writer, const TXString& prefix) const;
    // The texts as stored; at most five pairs whatever ParameterAnzahl says; the lock stays.
    void ReadText(LWFileReader& reader, const TXString& prefix);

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
