/*
 * Holds the front macro, back macro and formatting of an NC record together. Nearly every
 * operation is passed on to the three parts in turn, so a new part has to be added to each of
 * them. Read also converts version 2 records.
 */
#include "model/partlists/CNCInfo.h"

#include "model/records/KeyNames.h"

namespace {

constexpr int16_t kKeyFrontMacro = 22655;
constexpr int16_t kKeyBackMacro = 22654;

}  // namespace

bool CNCInfo::operator!=(const CNCInfo& other) const
{
    return !(GetName() == other.GetName()) || fTag != other.fTag || fFront.Differs(other.fFront) ||
           fBack.Differs(other.fBack) || fFormatting.Differs(other.fFormatting);
}

// This order is the layout of the record; Read must take the parts in the same order.
void CNCInfo::Write(VWAuxObjectStreamer& s)
{
    fFront.WriteStream(s);
    fBack.WriteStream(s);
    fFormatting.WriteStream(s);
}

void CNCInfo::Read(VWAuxObjectReader& r)
{
    const int32_t version = r.GetVersion();
    fFront.ReadStream(r, version);
    fBack.ReadStream(r, version);
    fFormatting.ReadStream(r, version);
    // Version 2 kept one back-side flag, in the formatting.
    if (version == 2) {
        // This can only run after the formatting is read, since the old flag is held there. The
        // front side had none and gets false.
        fFront.SetFinishedSize(false);
        fBack.SetFinishedSize(fFormatting.GetRueckseiteFertigmass());
    }
}

void CNCInfo::MarkDifferences(const CNCInfo& a, const CNCInfo& b)
{
    fFront.IntersectInto(a.fFront, b.fFront);
    fBack.IntersectInto(a.fBack, b.fBack);
    fFormatting.IntersectInto(a.fFormatting, b.fFormatting);
}

void CNCInfo::ApplyEdits(const CNCInfo& edited, bool front, bool back, bool formatting)
{
    fFront.ApplyCommon(edited.fFront, front);
    fBack.ApplyCommon(edited.fBack, back);
    fFormatting.ApplyCommon(edited.fFormatting, formatting);
}

void CNCInfo::AssignUnlessLocked(const CNCInfo& other)
{
    fFront.AssignUnlessLocked(other.fFront);
    fBack.AssignUnlessLocked(other.fBack);
    fFormatting.AssignUnlessLocked(other.fFormatting);
}

// Name and tag stay, so the record keeps its identity.
void CNCInfo::Reset()
{
    fFront = NCMacroSpec();
    fBack = NCMacroSpec();
    fFormatting.Clear();
}

void CNCInfo::WriteKeys(LWFileWriter& w, const TXString& prefix) const
{
    fFront.WriteText(w, prefix + GetKeyNameString(kKeyFrontMacro));
    fBack.WriteText(w, prefix + GetKeyNameString(kKeyBackMacro));
    fFormatting.WriteText(w, prefix);
}

// The read without a prefix is tried only if the first one left the front macro empty, so newer
// keys win.
void CNCInfo::ReadKeys(LWFileReader& r, const TXString& prefix)
{
    fFront.ReadText(r, prefix + GetKeyNameString(kKeyFrontMacro));
    // Older files keep the front macro's keys without a prefix.
    if (prefix.IsEmpty() && fFront.IsEmpty())
        fFront.ReadText(r, TXString());
    fBack.ReadText(r, prefix + GetKeyNameString(kKeyBackMacro));
    fFormatting.ReadText(r, prefix);
}
