#pragma once
// The NC information of a board, a material or a drawing object: the machine macros of the front and
// the back side and the formatting. Kept on objects as a named data record "LWCN". The record of a
// part kind is made by NCInfoForConstructionGroup (model/ConstructionGroupNCInfo.h).

#include "model/partlists/NCFormatierungSpec.h"
#include "model/partlists/NCMacroSpec.h"
#include "hostobjects/objects/VWAuxObject.h"

class LWFileReader;
class LWFileWriter;

class CNCInfo : public VWNamedAuxObject {
public:
    static constexpr OSType kTag = MakeTag('L', 'W', 'C', 'N');
    static constexpr int32_t kVersion = 3;

    CNCInfo() : VWNamedAuxObject(kTag) {}
    CNCInfo(const CNCInfo&) = default;
    CNCInfo& operator=(const CNCInfo&) = default;
    ~CNCInfo() override = default;

    // Name, tag, either macro or the formatting differ (every field, the locks included).
    bool operator!=(const CNCInfo& other) const;

    NCMacroSpec GetFrontMacro() const { return fFront; }
    NCMacroSpec GetBackMacro() const { return fBack; }
    NCFormatierungSpec GetFormatting() const { return fFormatting; }
    void SetFrontMacro(const NCMacroSpec& spec) { fFront = spec; }
    void SetBackMacro(const NCMacroSpec& spec) { fBack = spec; }
    void SetFormatting(const NCFormatierungSpec& spec) { fFormatting = spec; }

    // Marks in this info every value in which a and b differ (the common values of several records).
    void MarkDifferences(const CNCInfo& a, const CNCInfo& b);
    // The values of edited that are not marked as differing, for each part whose flag is set and that
    // is not locked here.
    void ApplyEdits(const CNCInfo& edited, bool front, bool back, bool formatting);
    // Each part of other, unless that part is locked here.
    void AssignUnlessLocked(const CNCInfo& other);

    bool IsEmpty() const { return fFront.IsEmpty() && fBack.IsEmpty(); }
    // Both macros and the formatting; jointing and its allowance stay.
    void Reset();

    // Key/value lines of preset files, each key behind the prefix.
    void WriteKeys(LWFileWriter& writer, const TXString& prefix) const;
    void ReadKeys(LWFileReader& reader, const TXString& prefix);

    void Write(VWAuxObjectStreamer& streamer) override;
    void Read(VWAuxObjectReader& reader) override;
    int32_t GetVersion() override { return kVersion; }

private:
    NCMacroSpec fFront;
    NCMacroSpec fBack;
    NCFormatierungSpec fFormatting;
};
