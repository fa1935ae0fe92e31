/*
 * Compares, merges and stores one set of sizing values. For a selection, IntersectInto marks in a
 * collecting spec what differs between two others, and ApplyCommon later writes the unmarked
 * values into a record that is not locked. The text form finds its values by key, while the stream
 * form depends on position, so WriteStream and ReadStream must keep the same field order.
 */
#include "model/partlists/NCFormatierungSpec.h"

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/MillimetreText.h"
#include "core/text/Tolerance.h"
#include "hostobjects/objects/VWAuxObject.h"

NCFormatierungSpec& NCFormatierungSpec::AssignUnlessLocked(const NCFormatierungSpec& other)
{
    // The target's own lock decides. Assign copies the lock too, so an unlocked record can come
    // out locked.
    if (!fLocked)
        Assign(other);
    return *this;
}

bool NCFormatierungSpec::Differs(const NCFormatierungSpec& other) const
{
    // Reals are compared exactly here but nearly in IntersectInto, so two specs can differ here
    // and still merge without a mark.
    return fLocked != other.fLocked || fFormatieren != other.fFormatieren ||
           fGetrenntFormatieren != other.fGetrenntFormatieren ||
           fRueckseiteFertigmass != other.fRueckseiteFertigmass || fZugabeLaenge != other.fZugabeLaenge ||
           fZugabeBreite != other.fZugabeBreite || fFertigungFuegen != other.fFertigungFuegen ||
           fFertigungFuegenmass != other.fFertigungFuegenmass;
}

void NCFormatierungSpec::IntersectInto(const NCFormatierungSpec& a, const NCFormatierungSpec& b)
{
    // Equal inputs leave the own value alone instead of copying it, so this spec must already hold
    // the common values. That also lets marks from earlier calls survive later ones.
    auto flag = [](bool& own, bool x, bool y) {
        if (x != y)
            own = false;
    };
    // Allowances 2 and 3 give -999999; 2 and 2 leave the own number.
    auto number = [](double& own, double x, double y) {
        if (!IsNearlyEqual(x, y))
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

void NCFormatierungSpec::ApplyCommon(const NCFormatierungSpec& common, bool apply)
{
    if (!apply || fLocked)
        return;
    // A marked number keeps the record's own value, any other replaces it, 0 included.
    auto number = [](double& own, double value) {
        if (!IsNearlyEqual(value, kVarying))
            own = value;
    };
    number(fZugabeLaenge, common.fZugabeLaenge);
    number(fZugabeBreite, common.fZugabeBreite);
    number(fFertigungFuegenmass, common.fFertigungFuegenmass);
    // Flags have no mark for varying, so one that IntersectInto lowered arrives here as a plain
    // false.
    fFormatieren = common.fFormatieren;
    fGetrenntFormatieren = common.fGetrenntFormatieren;
    fRueckseiteFertigmass = common.fRueckseiteFertigmass;
    fFertigungFuegen = common.fFertigungFuegen;
}

void NCFormatierungSpec::WriteText(LWFileWriter& w, const TXString& prefix) const
{
    w.WriteBoolValue("Formatieren", fFormatieren, prefix);
    w.WriteBoolValue("GetrenntFormatieren", fGetrenntFormatieren, prefix);
    w.WriteDimension("ZugabeLaenge", fZugabeLaenge, prefix);
    w.WriteDimension("ZugabeBreite", fZugabeBreite, prefix);
    w.WriteBoolValue("FertigungFuegen", fFertigungFuegen, prefix);
    w.WriteDimension("FertigungFuegenmass", fFertigungFuegenmass, prefix);
}

void NCFormatierungSpec::ReadText(LWFileReader& r, const TXString& prefix)
{
    auto raw = [&](const char* key) {
        TXString value;
        r.FindValue(prefix + key, value);
        return value;
    };
    fFormatieren = r.GetBoolDefault(prefix + "Formatieren", false);
    fGetrenntFormatieren = r.GetBoolDefault(prefix + "GetrenntFormatieren", false);
    fFertigungFuegen = r.GetBoolDefault(prefix + "FertigungFuegen", false);
    fFertigungFuegenmass = r.GetDimensionDefault(prefix + "FertigungFuegenmass", 0);
    // Each allowance from its own text: a missing width reads 0, never the length.
    fZugabeLaenge = MillimetreTextToDocumentUnits(raw("ZugabeLaenge"));
    fZugabeBreite = MillimetreTextToDocumentUnits(raw("ZugabeBreite"));
}

void NCFormatierungSpec::Clear()
{
    // The lock is not respected but lifted, so ApplyCommon reaches the record again afterwards.
    fLocked = false;
    fFormatieren = false;
    fGetrenntFormatieren = false;
    fRueckseiteFertigmass = false;
    fZugabeLaenge = 0;
    fZugabeBreite = 0;
}

void NCFormatierungSpec::WriteStream(VWAuxObjectStreamer& s) const
{
    // Five flag bytes and three reals of eight bytes make the 29 bytes.
    s.WriteByte(fLocked ? 1 : 0);
    s.WriteByte(fFormatieren ? 1 : 0);
    s.WriteByte(fGetrenntFormatieren ? 1 : 0);
    s.WriteByte(fRueckseiteFertigmass ? 1 : 0);
    s.WriteReal(fZugabeLaenge);
    s.WriteReal(fZugabeBreite);
    s.WriteByte(fFertigungFuegen ? 1 : 0);
    s.WriteReal(fFertigungFuegenmass);
}

void NCFormatierungSpec::ReadStream(VWAuxObjectReader& r, int32_t version)
{
    // Version 1 holds none of these fields, version 2 the four flags and two allowances. Reading
    // further than the version allows would consume bytes belonging to whatever follows in the
    // stream.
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
