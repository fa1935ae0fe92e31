#pragma once
// The NC information of a board, a material or a drawing object: the machine macros of the front and the
// back side and the formatting of the workpiece. A named auxiliary record (tag LWCN, version 3) that also
// reads and writes itself as key/value lines.

#include <cstdint>

#include "hostobjects/VWAuxObject.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class LWFileReader;
class LWFileWriter;

struct NCMacroSpec {
    TXString name;
    TXStringArray parameterNames;
    TXStringArray parameterValues;
    uint8_t locked = 0;
    uint8_t backAtFinishedSize = 0;

    bool IsEmpty() const { return name.IsEmpty() && parameterNames.IsEmpty(); }
    bool operator==(const NCMacroSpec& other) const;
};

struct NCFormatierungSpec {
    uint8_t locked = 0;
    uint8_t format = 0;
    uint8_t formatSeparately = 0;
    uint8_t legacyBackSide = 0;
    double lengthAllowance = 0;
    double widthAllowance = 0;
    uint8_t jointing = 0;
    double jointingAllowance = 0;

    bool operator==(const NCFormatierungSpec& other) const = default;
};

class CNCInfo : public VWNamedAuxObject {
public:
    static constexpr OSType kTag = MakeTag('L', 'W', 'C', 'N');
    static constexpr int32_t kVersion = 3;
    // Parameters written in text form per macro.
    static constexpr size_t kMaxTextParameters = 5;

    CNCInfo() : VWNamedAuxObject(kTag) {}
    CNCInfo(const CNCInfo& other) = default;
    CNCInfo& operator=(const CNCInfo& other) = default;
    ~CNCInfo() override = default;
    bool operator!=(const CNCInfo& other) const;

    void Write(VWAuxObjectStreamer& streamer) override;
    void Read(VWAuxObjectReader& reader) override;
    int32_t GetVersion() override { return kVersion; }

    NCMacroSpec GetFrontMacro() const { return fFront; }
    NCMacroSpec GetBackMacro() const { return fBack; }
    NCFormatierungSpec GetFormatting() const { return fFormatting; }
    void SetFrontMacro(const NCMacroSpec& m) { fFront = m; }
    void SetBackMacro(const NCMacroSpec& m) { fBack = m; }
    void SetFormatting(const NCFormatierungSpec& f) { fFormatting = f; }
    bool IsEmpty() const { return fFront.IsEmpty() && fBack.IsEmpty(); }
    // Both macros and the formatting; jointing and its allowance stay.
    void Reset();

    void WriteKeys(LWFileWriter& writer, const TXString& prefix) const;
    void ReadKeys(LWFileReader& reader, const TXString& prefix);

private:
    NCMacroSpec fFront;
    NCMacroSpec fBack;
    NCFormatierungSpec fFormatting;
};
