/*
 * Converts, compares, merges and streams one macro call. SetName and GetName convert between the
 * character sets, while the raw accessors and the streams carry the stored form, so a text must
 * leave by the same kind of access it came in by. Parameter names and values sit in two lists
 * matched by index, so both have to be filled together.
 */
#include "LWNCBoards/NCMacroSpec.h"

#include "core/ResourceStrings.h"
#include "hostobjects/VWAuxObject.h"

// The lock tested is this object's own. The assignment then brings over the other's lock too, so
// copying from a locked macro locks this one.
NCMacroSpec& NCMacroSpec::AssignUnlessLocked(const NCMacroSpec& other)
{
    if (!fLocked)
        Assign(other);
    return *this;
}

bool NCMacroSpec::Differs(const NCMacroSpec& other) const
{
    return fLocked != other.fLocked || !(fName == other.fName) || fParameterNames.Differs(other.fParameterNames) ||
           fParameterValues.Differs(other.fParameterValues) || fRueckseiteFertigmass != other.fRueckseiteFertigmass;
}

void NCMacroSpec::MarkDifferences(const NCMacroSpec& a, const NCMacroSpec& b)
{
    if (a.fLocked != b.fLocked)
        fLocked = false;
    if (a.fRueckseiteFertigmass != b.fRueckseiteFertigmass)
        fRueckseiteFertigmass = false;
    if (!(a.fName == b.fName))
        fName = "-";
    auto mark = [](LWTXStringArray& own, const LWTXStringArray& x, const LWTXStringArray& y) {
        if (x.GetSize() != y.GetSize())
            return;
        // The last bound keeps SetAt inside this object's own list, which may be shorter than the
        // two compared.
        for (size_t i = 0; i < x.GetSize() && i < kMaxParameters && i < own.GetSize(); ++i)
            if (!(x.GetAt(i) == y.GetAt(i)))
                own.SetAt(i, "-");
    };
    mark(fParameterNames, a.fParameterNames, b.fParameterNames);
    mark(fParameterValues, a.fParameterValues, b.fParameterValues);
}

void NCMacroSpec::Clear()
{
    fLocked = false;
    fName.Clear();
    ClearParameters();
}

void NCMacroSpec::SetName(const TXString& name)
{
    fName = name;
    ConvertTextToMacCharset(fName);
}

TXString NCMacroSpec::GetName() const
{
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
    s.WriteText(fName);
    s.WriteTextArray(fParameterNames);
    s.WriteTextArray(fParameterValues);
    s.WriteByte(fLocked ? 1 : 0);
    s.WriteByte(fRueckseiteFertigmass ? 1 : 0);
}

// The two flags were appended behind the lists; with an older version they keep the values they
// had before the call.
void NCMacroSpec::ReadStream(VWAuxObjectReader& r, int32_t version)
{
    r.ReadText(fName);
    r.ReadTextArray(fParameterNames);
    r.ReadTextArray(fParameterValues);
    if (version > 1)
        fLocked = r.ReadBool();
    if (version > 2)
        fRueckseiteFertigmass = r.ReadBool();
}
