#pragma once
// How a board part is sized on the machine: formatting, separate formatting, allowances in length and
// width, the back side on finished size and jointing. The lock keeps a record's values when a
// selection's common values are applied.

#include <cstdint>

#include "sdk/TXString.h"

class LWFileReader;
class LWFileWriter;
class VWAuxObjectStreamer;
class VWAuxObjectReader;

class NCFormatierungSpec {
public:
    NCFormatierungSpec() = default;
    NCFormatierungSpec(const NCFormatierungSpec&) = default;
    NCFormatierungSpec& operator=(const NCFormatierungSpec&) = default;
    virtual ~NCFormatierungSpec() = default;

    void Assign(const NCFormatierungSpec& other) { *this = other; }
    NCFormatierungSpec& AssignUnlessLocked(const NCFormatierungSpec& other);
    bool Differs(const NCFormatierungSpec& other) const;
    // A number that marks values differing between merged records.
    static constexpr double kVarying = -999999;
    // Where first and second differ this record, the collected common values of a selection, shows it:
    // flags false, allowances kVarying (reals compared nearly).
    void IntersectInto(const NCFormatierungSpec& first, const NCFormatierungSpec& second);
    // Unless apply is false or this record is locked: the reals of common that do not vary, and always
    // the four flags (not the lock).
    void ApplyCommon(const NCFormatierungSpec& common, bool apply);
    // Jointing and its allowance stay.
    void Clear();

    // Key/value lines, each key behind the prefix: Formatieren, GetrenntFormatieren, ZugabeLaenge,
    // ZugabeBreite, FertigungFuegen, FertigungFuegenmass. The lock and the back-side flag are not written.
    void WriteText(LWFileWriter& writer, const TXString& prefix) const;
    // A missing flag reads false, a missing allowance 0; the lock and the back-side flag stay.
    void ReadText(LWFileReader& reader, const TXString& prefix);

    // Stored form, 29 bytes; a record of version v holds the flags and allowances from v 2 on and
    // the jointing from v 3 on. Fields not read keep their values.
    void WriteStream(VWAuxObjectStreamer& streamer) const;
    void ReadStream(VWAuxObjectReader& reader, int32_t version);

    bool IsLocked() const { return fLocked; }
    void SetLocked(bool value) { fLocked = value; }
    bool GetFormatieren() const { return fFormatieren; }
    void SetFormatieren(bool value) { fFormatieren = value; }
    bool GetGetrenntFormatieren() const { return fGetrenntFormatieren; }
    void SetGetrenntFormatieren(bool value) { fGetrenntFormatieren = value; }
    bool GetRueckseiteFertigmass() const { return fRueckseiteFertigmass; }
    void SetRueckseiteFertigmass(bool value) { fRueckseiteFertigmass = value; }
    double GetZugabeLaenge() const { return fZugabeLaenge; }
    void SetZugabeLaenge(double value) { fZugabeLaenge = value; }
    double GetZugabeBreite() const { return fZugabeBreite; }
    void SetZugabeBreite(double value) { fZugabeBreite = value; }
    bool GetFertigungFuegen() const { return fFertigungFuegen; }
    void SetFertigungFuegen(bool value) { fFertigungFuegen = value; }
    double GetFertigungFuegenmass() const { return fFertigungFuegenmass; }
    void SetFertigungFuegenmass(double value) { fFertigungFuegenmass = value; }

private:
    bool fLocked = false;
    bool fFormatieren = false;
    bool fGetrenntFormatieren = false;
    bool fRueckseiteFertigmass = false;
    double fZugabeLaenge = 0;
    double fZugabeBreite = 0;
    bool fFertigungFuegen = false;
    double fFertigungFuegenmass = 0;
};
