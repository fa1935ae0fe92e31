/*
 * Holds a macro's name and two parallel lists, parameter names and values, tied together only by
 * index. SetName and AddParameter convert display texts on the way in and the matching getters
 * convert them back, while the raw, text and stream paths pass the stored form through.
 * IntersectInto marks differences in a selection with "-", and ApplyCommon skips those marks. The
 * lists do not enforce the limit of five themselves, so the loops here check it again.
 */
#include "model/partlists/NCMacroSpec.h"

#include <cstdlib>

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "hostobjects/objects/VWAuxObject.h"

NCMacroSpec& NCMacroSpec::AssignUnlessLocked(const NCMacroSpec& other)
{
    // As Assign takes over the lock as well, an unlocked target can be locked afterwards.
    if (!fLocked)
        Assign(other);
    return *this;
}

bool NCMacroSpec::Differs(const NCMacroSpec& other) const
{
    return fLocked != other.fLocked || !(fName == other.fName) || fParameterNames.Differs(other.fParameterNames) ||
           fParameterValues.Differs(other.fParameterValues) || fRueckseiteFertigmass != other.fRueckseiteFertigmass;
}

void NCMacroSpec::IntersectInto(const NCMacroSpec& a, const NCMacroSpec& b)
{
    // Only differences are written; equal values are not copied, so this spec must already hold
    // the common ones.
    if (a.fLocked != b.fLocked)
        fLocked = false;
    if (a.fRueckseiteFertigmass != b.fRueckseiteFertigmass)
        fRueckseiteFertigmass = false;
    if (!(a.fName == b.fName))
        fName = TXString(kVarying);
    auto mark = [](LWTXStringArray& own, const LWTXStringArray& x, const LWTXStringArray& y) {
        if (x.GetSize() != y.GetSize())
            return;
        // The own list may be shorter than the two compared: with three entries in each of those
        // and two here, only the first two can be marked.
        for (size_t i = 0; i < x.GetSize() && i < kMaxParameters && i < own.GetSize(); ++i)
            if (!(x.GetAt(i) == y.GetAt(i)))
                own.SetAt(i, TXString(kVarying));
    };
    mark(fParameterNames, a.fParameterNames, b.fParameterNames);
    mark(fParameterValues, a.fParameterValues, b.fParameterValues);
}

void NCMacroSpec::ApplyCommon(const NCMacroSpec& common, bool apply)
{
    if (!apply || fLocked)
        return;
    // Padded up to the edit's count, so that a parameter added for a selection reaches a record that held
    // fewer.
    auto take = [](LWTXStringArray& own, const LWTXStringArray& from) {
        // Four entries against two are emptied and padded with two blanks, so one marked "-" ends
        // up blank. Two against four keep their texts and gain two blanks, which the loop below
        // then fills.
        if (own.GetSize() > from.GetSize())
            own.Clear();
        while (own.GetSize() < from.GetSize() && own.GetSize() < kMaxParameters)
            own.Append(TXString());
        for (size_t i = 0; i < from.GetSize() && i < kMaxParameters && i < own.GetSize(); ++i)
            if (!from.GetAt(i).EqualExact(kVarying))
                own.SetAt(i, from.GetAt(i));
    };
    fRueckseiteFertigmass = common.fRueckseiteFertigmass;
    if (!common.fName.EqualExact(kVarying))
        fName = common.fName;
    take(fParameterNames, common.fParameterNames);
    take(fParameterValues, common.fParameterValues);
}

void NCMacroSpec::WriteText(LWFileWriter& w, const TXString& prefix) const
{
    const size_t names = fParameterNames.GetSize();
    const size_t values = fParameterValues.GetSize();
    w.WriteText("Programmname", fName, prefix);
    w.WriteBoolValue("RueckseiteFertigmass", fRueckseiteFertigmass, prefix);
    // The count follows the names: three names and two values write 3, with two value lines.
    const bool over = names > kMaxParameters || values > kMaxParameters;
    w.WriteInt("ParameterAnzahl", int(over ? kMaxParameters : names), prefix);
    for (size_t i = 0; i < names && i < kMaxParameters; ++i)
        w.WriteText("ParameterName" + TXString::FromInt(long(i + 1)), fParameterNames.GetAt(i), prefix);
    for (size_t i = 0; i < values && i < kMaxParameters; ++i)
        w.WriteText("ParameterWert" + TXString::FromInt(long(i + 1)), fParameterValues.GetAt(i), prefix);
}

void NCMacroSpec::ReadText(LWFileReader& r, const TXString& prefix)
{
    auto raw = [&](const TXString& key) {
        TXString value;
        r.FindValue(prefix + key, value);
        return value;
    };
    // Parameters are appended below, so without this a second read would add to the first one's
    // list.
    ClearParameters();
    fName = raw("Programmname");
    const long long count = raw("ParameterAnzahl").atoi();
    fRueckseiteFertigmass = r.GetBoolDefault(prefix + "RueckseiteFertigmass", false);
    // A count of 9 reads five pairs, 0 or less reads none. Both texts are appended for each index,
    // which keeps the lists equally long.
    for (long long i = 1; i <= count && i <= static_cast<long long>(kMaxParameters); ++i) {
        const TXString index = TXString::FromInt(i);
        AppendRawParameter(raw("ParameterName" + index), raw("ParameterWert" + index));
    }
}

void NCMacroSpec::Clear()
{
    fLocked = false;
    fName.Clear();
    ClearParameters();
}

void NCMacroSpec::SetName(const TXString& name)
{
    // The stored name is in the host's character set; a name already in that form goes through
    // SetRawName, or it would be converted twice.
    fName = name;
    ConvertTextToMacCharset(fName);
}

TXString NCMacroSpec::GetName() const
{
    // Converts a copy, so the stored name stays as it is.
    TXString name = fName;
    ConvertTextToWindowsCharset(name);
    return name;
}

void NCMacroSpec::AddParameter(const TXString& name, const TXString& value)
{
    if (fParameterNames.GetSize() < kMaxParameters)
        fParameterNames.AppendForDisplay(name);
    if (fParameterValues.GetSize() < kMaxParameters)
        fParameterValues.AppendForDisplay(value);
}

void NCMacroSpec::AppendRawParameter(const TXString& name, const TXString& value)
{
    fParameterNames.Append(name);
    fParameterValues.Append(value);
}

void NCMacroSpec::ClearParameters()
{
    fParameterNames.Clear();
    fParameterValues.Clear();
}

void NCMacroSpec::WriteStream(VWAuxObjectStreamer& s) const
{
    // The two flags come last so that ReadStream can stop before them for lower versions.
    s.WriteText(fName);
    s.WriteTextArray(fParameterNames);
    s.WriteTextArray(fParameterValues);
    s.WriteByte(fLocked ? 1 : 0);
    s.WriteByte(fRueckseiteFertigmass ? 1 : 0);
}

void NCMacroSpec::ReadStream(VWAuxObjectReader& r, int32_t version)
{
    r.ReadText(fName);
    r.ReadTextArray(fParameterNames);
    r.ReadTextArray(fParameterValues);
    // Version 1 ends after the lists. A flag that is not read keeps the value it had before the
    // call.
    if (version > 1)
        fLocked = r.ReadBool();
    if (version > 2)
        fRueckseiteFertigmass = r.ReadBool();
}
