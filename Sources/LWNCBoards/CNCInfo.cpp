/*
 * Carries a front macro, a back macro and formatting values through comparison, a binary stream
 * and a text form of prefixed keys. Read has to take the three parts in the order in which Write
 * stores them, as the stream has no names to find them by. WriteKeys and ReadKeys are tied
 * together by their key strings instead, so a key renamed in one must be renamed in the other.
 * Each macro's keys carry a side-specific name after the caller's prefix, which keeps front and
 * back apart.
 */
#include "LWNCBoards/CNCInfo.h"

#include <cstdlib>

#include "core/LWFileReader.h"
#include "core/LWFileWriter.h"
#include "core/MillimetreText.h"
#include "materials/services/KeyNames.h"

namespace {

constexpr int16_t kKeyFrontMacro = 22655;
constexpr int16_t kKeyBackMacro = 22654;

void WriteMacroKeys(LWFileWriter& w, const NCMacroSpec& m, const TXString& prefix)
{
    const auto& names = m.GetRawParameterNames();
    const auto& values = m.GetRawParameterValues();
    w.WriteText("Programmname", m.GetRawName(), prefix);
    w.WriteBoolValue("RueckseiteFertigmass", m.GetFinishedSize(), prefix);
    const size_t count = names.GetSize();
    // The written count is the number of names, but becomes the limit as soon as either names or
    // values exceed it. ReadMacroKeys goes by this count, not by the keys present.
    const bool over = count > CNCInfo::kMaxTextParameters || values.GetSize() > CNCInfo::kMaxTextParameters;
    w.WriteInt("ParameterAnzahl", int(over ? CNCInfo::kMaxTextParameters : count), prefix);
    for (size_t i = 0; i < count && i < CNCInfo::kMaxTextParameters; ++i)
        w.WriteText(TXString("ParameterName") + TXString::Formatted("%d", int(i + 1)), names[i], prefix);
    for (size_t i = 0; i < values.GetSize() && i < CNCInfo::kMaxTextParameters; ++i)
        w.WriteText(TXString("ParameterWert") + TXString::Formatted("%d", int(i + 1)), values[i], prefix);
}

TXString Lookup(LWFileReader& r, const TXString& prefix, const char* key)
{
    TXString value;
    r.FindValue(prefix + key, value);
    return value;
}

void ReadMacroKeys(LWFileReader& r, NCMacroSpec& m, const TXString& prefix)
{
    // Parameters are appended below, so the old ones must go first; otherwise the second read that
    // ReadKeys may make would add to them.
    m.ClearParameters();
    m.SetRawName(Lookup(r, prefix, "Programmname"));
    // Empty or non-numeric text gives 0 and no parameters are read; a count above the limit is cut
    // off by the loop condition.
    const int n = std::atoi(Lookup(r, prefix, "ParameterAnzahl").c_str());
    m.SetFinishedSize(r.GetBoolDefault(prefix + "RueckseiteFertigmass", false));
    for (int i = 1; i <= n && size_t(i) <= CNCInfo::kMaxTextParameters; ++i) {
        const TXString index = TXString::Formatted("%d", i);
        m.AppendRawParameter(Lookup(r, prefix, (TXString("ParameterName") + index).c_str()),
                             Lookup(r, prefix, (TXString("ParameterWert") + index).c_str()));
    }
}

}  // namespace

bool CNCInfo::operator!=(const CNCInfo& other) const
{
    return !(GetName() == other.GetName()) || fTag != other.fTag || fFront.Differs(other.fFront) ||
           fBack.Differs(other.fBack) || fFormatting.Differs(other.fFormatting);
}

void CNCInfo::Write(VWAuxObjectStreamer& s)
{
    fFront.WriteStream(s);
    fBack.WriteStream(s);
    fFormatting.WriteStream(s);
}

void CNCInfo::Read(VWAuxObjectReader& r)
{
    // The version is handed to each part, and it also decides the conversion after the three
    // reads.
    const int32_t version = r.GetVersion();
    fFront.ReadStream(r, version);
    fBack.ReadStream(r, version);
    fFormatting.ReadStream(r, version);
    // Version 2 kept one back-side flag, in the formatting.
    if (version == 2) {
        // This has to wait until the formatting, the last part in the stream, has been read,
        // because the flag comes from there. It spoke for the back only, so the front gets false.
        fFront.SetFinishedSize(false);
        fBack.SetFinishedSize(fFormatting.GetRueckseiteFertigmass());
    }
}

void CNCInfo::MarkDifferences(const CNCInfo& a, const CNCInfo& b)
{
    fFront.MarkDifferences(a.fFront, b.fFront);
    fBack.MarkDifferences(a.fBack, b.fBack);
    fFormatting.MarkDifferences(a.fFormatting, b.fFormatting);
}

// Clears both macros and the formatting; the name and fTag, which operator!= also compares, are
// left as they are.
void CNCInfo::Reset()
{
    fFront = NCMacroSpec();
    fBack = NCMacroSpec();
    fFormatting.Clear();
}

void CNCInfo::WriteKeys(LWFileWriter& w, const TXString& prefix) const
{
    WriteMacroKeys(w, fFront, prefix + GetKeyNameString(kKeyFrontMacro));
    WriteMacroKeys(w, fBack, prefix + GetKeyNameString(kKeyBackMacro));
    w.WriteBoolValue("Formatieren", fFormatting.GetFormatieren(), prefix);
    w.WriteBoolValue("GetrenntFormatieren", fFormatting.GetGetrenntFormatieren(), prefix);
    w.WriteDimension("ZugabeLaenge", fFormatting.GetZugabeLaenge(), prefix);
    w.WriteDimension("ZugabeBreite", fFormatting.GetZugabeBreite(), prefix);
    w.WriteBoolValue("FertigungFuegen", fFormatting.GetFertigungFuegen(), prefix);
    w.WriteDimension("FertigungFuegenmass", fFormatting.GetFertigungFuegenmass(), prefix);
}

void CNCInfo::ReadKeys(LWFileReader& r, const TXString& prefix)
{
    // The fallback below runs only if this read leaves the front macro empty and the caller gave
    // no prefix, so side-specific keys win over the older plain ones.
    ReadMacroKeys(r, fFront, prefix + GetKeyNameString(kKeyFrontMacro));
    // Older files keep the front macro's keys without a prefix.
    if (prefix.IsEmpty() && fFront.IsEmpty())
        ReadMacroKeys(r, fFront, TXString());
    ReadMacroKeys(r, fBack, prefix + GetKeyNameString(kKeyBackMacro));
    fFormatting.SetFormatieren(r.GetBoolDefault(prefix + "Formatieren", false));
    fFormatting.SetGetrenntFormatieren(r.GetBoolDefault(prefix + "GetrenntFormatieren", false));
    fFormatting.SetFertigungFuegen(r.GetBoolDefault(prefix + "FertigungFuegen", false));
    fFormatting.SetFertigungFuegenmass(r.GetDimensionDefault(prefix + "FertigungFuegenmass", 0));
    // The two allowances are read as millimetre text and converted to document units here, unlike
    // FertigungFuegenmass, which the reader returns as a dimension.
    fFormatting.SetZugabeLaenge(MillimetreTextToDocumentUnits(Lookup(r, prefix, "ZugabeLaenge")));
    fFormatting.SetZugabeBreite(MillimetreTextToDocumentUnits(Lookup(r, prefix, "ZugabeBreite")));
}
