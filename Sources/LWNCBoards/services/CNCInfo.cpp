/*
 * Keeps the NC data of an object in two forms. Write and Read use a binary stream without field
 * names, so both must go through the fields in the same order, and the version tells Read which
 * fields exist. WriteKeys and ReadKeys use named text lines, which hold at most kMaxTextParameters
 * parameters per macro and leave out the locked flags.
 */
#include "LWNCBoards/services/CNCInfo.h"

#include <cstdlib>

#include "core/LWFileReader.h"
#include "core/LWFileWriter.h"
#include "core/MillimetreText.h"
#include "core/StringIds.h"
#include "materials/services/KeyNames.h"

namespace {

// The order of these calls is the stored layout; ReadMacro has to mirror it.
void WriteMacro(VWAuxObjectStreamer& s, const NCMacroSpec& m)
{
    s.WriteText(m.name);
    s.WriteTextArray(m.parameterNames);
    s.WriteTextArray(m.parameterValues);
    s.WriteByte(m.locked);
    s.WriteByte(m.backAtFinishedSize);
}

// Version 1 holds the three texts only, version 2 adds the locked flag and version 3 the back-side
// flag. A field missing in the stream keeps the value it had in m.
void ReadMacro(VWAuxObjectReader& r, NCMacroSpec& m, int32_t version)
{
    r.ReadText(m.name);
    r.ReadTextArray(m.parameterNames);
    r.ReadTextArray(m.parameterValues);
    if (version > 1)
        m.locked = r.ReadByte();
    if (version > 2)
        m.backAtFinishedSize = r.ReadByte();
}

void WriteMacroKeys(LWFileWriter& w, const NCMacroSpec& m, const TXString& prefix)
{
    w.WriteText("Programmname", m.name, prefix);
    w.WriteBoolValue("RueckseiteFertigmass", m.backAtFinishedSize != 0, prefix);
    const size_t names = m.parameterNames.GetSize();
    // Either array being too long sets the count to the limit: 2 names and 7 values give a count
    // of 5, with 2 name lines and 5 value lines.
    const bool over = names > CNCInfo::kMaxTextParameters || m.parameterValues.GetSize() > CNCInfo::kMaxTextParameters;
    w.WriteInt("ParameterAnzahl", int(over ? CNCInfo::kMaxTextParameters : names), prefix);
    for (size_t i = 0; i < names && i < CNCInfo::kMaxTextParameters; ++i)
        w.WriteText(TXString("ParameterName") + TXString::Formatted("%d", int(i + 1)), m.parameterNames[i], prefix);
    for (size_t i = 0; i < m.parameterValues.GetSize() && i < CNCInfo::kMaxTextParameters; ++i)
        w.WriteText(TXString("ParameterWert") + TXString::Formatted("%d", int(i + 1)), m.parameterValues[i], prefix);
}

// Starts from a fresh text each time, so nothing carries over from the key looked up before.
TXString Lookup(LWFileReader& r, const TXString& prefix, const char* key)
{
    TXString value;
    r.FindValue(prefix + key, value);
    return value;
}

// Replaces name, parameters and the back-side flag; locked stays as it was, since the text form
// does not hold it.
void ReadMacroKeys(LWFileReader& r, NCMacroSpec& m, const TXString& prefix)
{
    m.parameterNames.Clear();
    m.parameterValues.Clear();
    m.name = Lookup(r, prefix, "Programmname");
    // An empty or non-numeric count becomes 0, which leaves both arrays empty.
    const int n = std::atoi(Lookup(r, prefix, "ParameterAnzahl").c_str());
    m.backAtFinishedSize = r.GetBoolDefault(prefix + "RueckseiteFertigmass", false) ? 1 : 0;
    // The keys are numbered from 1. A name and its value are added in the same pass, so both
    // arrays stay equally long; a count of 7 still keeps only the first 5 pairs.
    for (int i = 1; i <= n; ++i) {
        const TXString index = TXString::Formatted("%d", i);
        const TXString name = Lookup(r, prefix, (TXString("ParameterName") + index).c_str());
        const TXString value = Lookup(r, prefix, (TXString("ParameterWert") + index).c_str());
        if (m.parameterNames.GetSize() < CNCInfo::kMaxTextParameters)
            m.parameterNames.Append(name);
        if (m.parameterValues.GetSize() < CNCInfo::kMaxTextParameters)
            m.parameterValues.Append(value);
    }
}

}  // namespace

bool NCMacroSpec::operator==(const NCMacroSpec& o) const
{
    return name == o.name && parameterNames.items() == o.parameterNames.items() &&
           parameterValues.items() == o.parameterValues.items() && locked == o.locked &&
           backAtFinishedSize == o.backAtFinishedSize;
}

// Besides the contents, the name and tag of the base record count as well; the allowances are
// compared exactly, without tolerance.
bool CNCInfo::operator!=(const CNCInfo& o) const
{
    return !(GetName() == o.GetName() && GetTag() == o.GetTag() && fFront == o.fFront && fBack == o.fBack &&
             fFormatting == o.fFormatting);
}

// A new field needs a higher kVersion and a matching version test in Read, because the stream
// carries no names to skip by.
void CNCInfo::Write(VWAuxObjectStreamer& s)
{
    WriteMacro(s, fFront);
    WriteMacro(s, fBack);
    s.WriteByte(fFormatting.locked);
    s.WriteByte(fFormatting.format);
    s.WriteByte(fFormatting.formatSeparately);
    s.WriteByte(fFormatting.legacyBackSide);
    s.WriteReal(fFormatting.lengthAllowance);
    s.WriteReal(fFormatting.widthAllowance);
    s.WriteByte(fFormatting.jointing);
    s.WriteReal(fFormatting.jointingAllowance);
}

void CNCInfo::Read(VWAuxObjectReader& r)
{
    const int32_t v = r.GetVersion();
    ReadMacro(r, fFront, v);
    ReadMacro(r, fBack, v);
    // A version 1 stream ends after the macros, so the formatting keeps its present values.
    if (v > 1) {
        fFormatting.locked = r.ReadByte();
        fFormatting.format = r.ReadByte();
        fFormatting.formatSeparately = r.ReadByte();
        fFormatting.legacyBackSide = r.ReadByte();
        fFormatting.lengthAllowance = r.ReadReal();
        fFormatting.widthAllowance = r.ReadReal();
        // In version 2 the formatting ends with the width allowance; jointing and its allowance
        // exist from version 3 on.
        if (v > 2) {
            fFormatting.jointing = r.ReadByte();
            fFormatting.jointingAllowance = r.ReadReal();
        }
    }
    // ReadMacro has read no back-side flag for this version, so both are set here. In version 3
    // each macro brings its own, and the old byte is merely carried along.
    if (v == 2) {
        // Version 2 kept one back-side flag, in the formatting.
        fFront.backAtFinishedSize = 0;
        fBack.backAtFinishedSize = fFormatting.legacyBackSide;
    }
}

void CNCInfo::Reset()
{
    fFront = NCMacroSpec();
    fBack = NCMacroSpec();
    // Saved first, because the fresh struct assigned below would wipe them.
    const uint8_t jointing = fFormatting.jointing;
    const double jointingAllowance = fFormatting.jointingAllowance;
    fFormatting = NCFormatierungSpec();
    fFormatting.jointing = jointing;
    fFormatting.jointingAllowance = jointingAllowance;
}

// Both macros use the same key names; the front and back key name added to the prefix keeps them
// apart.
void CNCInfo::WriteKeys(LWFileWriter& w, const TXString& prefix) const
{
    WriteMacroKeys(w, fFront, prefix + GetKeyNameString(kKeyFrontMacro));
    WriteMacroKeys(w, fBack, prefix + GetKeyNameString(kKeyBackMacro));
    w.WriteBoolValue("Formatieren", fFormatting.format != 0, prefix);
    w.WriteBoolValue("GetrenntFormatieren", fFormatting.formatSeparately != 0, prefix);
    w.WriteDimension("ZugabeLaenge", fFormatting.lengthAllowance, prefix);
    w.WriteDimension("ZugabeBreite", fFormatting.widthAllowance, prefix);
    w.WriteBoolValue("FertigungFuegen", fFormatting.jointing != 0, prefix);
    w.WriteDimension("FertigungFuegenmass", fFormatting.jointingAllowance, prefix);
}

void CNCInfo::ReadKeys(LWFileReader& r, const TXString& prefix)
{
    // The second attempt without a prefix runs only when the caller gave none and the first found
    // neither a name nor parameter names.
    ReadMacroKeys(r, fFront, prefix + GetKeyNameString(kKeyFrontMacro));
    // Older files keep the front macro's keys without a prefix.
    if (prefix.IsEmpty() && fFront.IsEmpty())
        ReadMacroKeys(r, fFront, TXString());
    ReadMacroKeys(r, fBack, prefix + GetKeyNameString(kKeyBackMacro));
    // A missing key reads as false, so this and the flags below are overwritten even when the file
    // does not mention them.
    fFormatting.format = r.GetBoolDefault(prefix + "Formatieren", false) ? 1 : 0;
    fFormatting.formatSeparately = r.GetBoolDefault(prefix + "GetrenntFormatieren", false) ? 1 : 0;
    fFormatting.jointing = r.GetBoolDefault(prefix + "FertigungFuegen", false) ? 1 : 0;
    fFormatting.jointingAllowance = r.GetDimensionDefault(prefix + "FertigungFuegenmass", 0);
    // The two allowances are read as millimetre text and converted to document units here.
    fFormatting.lengthAllowance = MillimetreTextToDocumentUnits(Lookup(r, prefix, "ZugabeLaenge"));
    fFormatting.widthAllowance = MillimetreTextToDocumentUnits(Lookup(r, prefix, "ZugabeBreite"));
}
