#include "LWNCBoards/CNCInfo.h"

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
    const int32_t version = r.GetVersion();
    fFront.ReadStream(r, version);
    fBack.ReadStream(r, version);
    fFormatting.ReadStream(r, version);
    // Version 2 kept one back-side flag, in the formatting.
    if (version == 2) {
        fFront.SetFinishedSize(false);
        fBack.SetFinishedSize(fFormatting.GetRueckseiteFertigmass());
    }
}
