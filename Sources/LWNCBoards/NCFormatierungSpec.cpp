/*
 * Copies, compares, merges and streams the formatting data of a part. The lock guards only
 * AssignUnlessLocked; MarkDifferences, Clear and ReadStream change a locked object as well. The
 * stream carries no field names, so ReadStream must take the fields in the order in which
 * WriteStream puts them, and the fields added later stand at the end so that reading an older
 * stream can stop early.
 */
#include "LWNCBoards/NCFormatierungSpec.h"

#include "hostobjects/VWAuxObject.h"

NCFormatierungSpec& NCFormatierungSpec::AssignUnlessLocked(const NCFormatierungSpec& other)
{
    if (!fLocked)
        Assign(other);
    return *this;
}

bool NCFormatierungSpec::Differs(const NCFormatierungSpec& other) const
{
    return fLocked != other.fLocked || fFormatieren != other.fFormatieren ||
           fGetrenntFormatieren != other.fGetrenntFormatieren ||
           fRueckseiteFertigmass != other.fRueckseiteFertigmass || fZugabeLaenge != other.fZugabeLaenge ||
           fZugabeBreite != other.fZugabeBreite || fFertigungFuegen != other.fFertigungFuegen ||
           fFertigungFuegenmass != other.fFertigungFuegenmass;
}

// Fields in which a and b agree keep what this object already held, so it should hold the values
// of a or b beforehand. With fZugabeLaenge 5 in a and 8 in b it becomes kVarying.
void NCFormatierungSpec::MarkDifferences(const NCFormatierungSpec& a, const NCFormatierungSpec& b)
{
    auto flag = [](bool& own, bool x, bool y) {
        if (x != y)
            own = false;
    };
    auto number = [](double& own, double x, double y) {
        if (x != y)
            own = kVarying;
    };
    flag(fLocked, a.fLocked, b.fLocked);
    flag(fFormatieren, a.fFormatieren, b.fFormatieren);
    flag(fGetrenntFormatieren, a.fGetrenntFormatieren, b.fGetrenntFormatieren);
    flag(fRueckseiteFertigmass, a.fRueckseiteFertigmass, b.fRueckseiteFertigmass);
    flag(fFertigungFuegen, a.fFertigungFuegen, b.fFertigungFuegen);
    number(fZugabeLaenge, a.fZugabeLaenge, b.fZugabeLaenge);
    number(fZugabeBreite, a.fZugabeBreite, b.fZugabeBreite);
    number(fFertigungFuegenmass, a.fFertigungFuegenmass, b.fFertigungFuegenmass);
}

void NCFormatierungSpec::Clear()
{
    fLocked = false;
    fFormatieren = false;
    fGetrenntFormatieren = false;
    fRueckseiteFertigmass = false;
    fZugabeLaenge = 0;
    fZugabeBreite = 0;
}

void NCFormatierungSpec::WriteStream(VWAuxObjectStreamer& s) const
{
    s.WriteByte(fLocked ? 1 : 0);
    s.WriteByte(fFormatieren ? 1 : 0);
    s.WriteByte(fGetrenntFormatieren ? 1 : 0);
    s.WriteByte(fRueckseiteFertigmass ? 1 : 0);
    s.WriteReal(fZugabeLaenge);
    s.WriteReal(fZugabeBreite);
    s.WriteByte(fFertigungFuegen ? 1 : 0);
    s.WriteReal(fFertigungFuegenmass);
}

// Version 1 leaves all fields untouched, version 2 fills the first six, and version 3 adds
// fFertigungFuegen and fFertigungFuegenmass.
void NCFormatierungSpec::ReadStream(VWAuxObjectReader& r, int32_t version)
{
    if (version <= 1)
        return;
    fLocked = r.ReadBool();
    fFormatieren = r.ReadBool();
    fGetrenntFormatieren = r.ReadBool();
    fRueckseiteFertigmass = r.ReadBool();
    fZugabeLaenge = r.ReadReal();
    fZugabeBreite = r.ReadReal();
    if (version <= 2)
        return;
    fFertigungFuegen = r.ReadBool();
    fFertigungFuegenmass = r.ReadReal();
}
