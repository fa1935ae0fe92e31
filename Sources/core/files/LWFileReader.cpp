/*
 * Typed getters fetch a key's text through BasicParser and convert it to a bool, number, character
 * or length; the setters turn values back into text in memory. The getters differ in when a
 * default applies: those built on Present treat an empty value like a missing key, those built on
 * FindValue alone accept an empty value, and GetInt and GetDimension take no default. The
 * document's units are copied once at construction, and SetDimension converts with that copy.
 */
#include "core/files/LWFileReader.h"

#include <climits>
#include <cmath>

#include "core/settings/HostInformation.h"
#include "core/files/ProgramFolders.h"
#include "sdk/IHost.h"
#include "sdk/IHostUnits.h"

namespace {

// strtod truncated toward zero, kept inside int.
int TruncatedInt(const TXString& value)
{
    // The bounds are tested before the cast because casting a double outside int's range is
    // undefined; "-2.9" gives -2 and "1e12" gives 2147483647.
    double v = value.atof();
    if (std::isnan(v))
        return 0;
    if (v >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (v <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(v);
}

// The value truncated toward zero when it lies within [low, high]; false for a number the setting cannot
// hold, which then reads as the setting's default rather than wrapping or being cut to the bound.
bool IntInRange(const TXString& value, double low, double high, int& result)
{
    // The range is tested before truncation, so for a short "32767.5" is refused although its
    // whole part would fit. `result` is left alone on refusal.
    const double v = value.atof();
    if (std::isnan(v) || v < low || v > high)
        return false;
    result = static_cast<int>(v);
    return true;
}

bool BoolOfValue(const TXString& value)
{
    // The first character alone decides, so "No" and "0.5" are false and "off" is true. Both
    // callers sort out empty values first.
    char first = value.GetAt(0);
    return !(first == 'n' || first == 'N' || first == '0');
}

}  // namespace

LWFileReader::LWFileReader()
{
    fAlertOnFailure = true;
    TakeDocumentUnits();
}

LWFileReader::LWFileReader(const TXString& path, bool alertOnFailure)
{
    fAlertOnFailure = alertOnFailure;
    TakeDocumentUnits();
    // A constructor has no result to give, so the caller learns from IsLoaded whether the read
    // worked.
    ReadFile(path);
}

void LWFileReader::TakeDocumentUnits()
{
    DocumentUnits units = Host().Units().GetDocumentUnits();
    fStoredAccuracy = units.storedAccuracy;
    fUnitsPerInch = units.unitsPerInch;
}

int32_t LWFileReader::OpenDataFile(const TXString& name)
{
    return Open(GetDataFolder() + name);
}

bool LWFileReader::Present(const TXString& key, TXString& value, const TXString& prefix)
{
    return FindValue(key, value, true, prefix) && !value.IsEmpty();
}

TXString LWFileReader::GetText(const TXString& key)
{
    TXString value;
    return GetValue(key, value);
}

TXString LWFileReader::GetTextDefault(const TXString& key, const TXString& defaultValue)
{
    TXString value;
    return Present(key, value) ? value : defaultValue;
}

TXString LWFileReader::GetTextDefaultFound(const TXString& key, const TXString& defaultValue)
{
    TXString value;
    // A key that is there with an empty value gives the empty text here, where GetTextDefault
    // would give the default.
    return FindValue(key, value) ? value : defaultValue;
}

TXString LWFileReader::GetValue255(const TXString& key)
{
    TXString value;
    GetValue(key, value, true, kMaxValue);
    return value;
}

TXString LWFileReader::GetTextInto(const TXString& key, TXString& out)
{
    // Cleared first so that the caller's old text does not survive when no file is loaded.
    out.Clear();
    if (IsLoaded())
        GetValue(key, out, true, kMaxValue);
    return out;
}

bool LWFileReader::GetBool(const TXString& key, bool defaultValue)
{
    if (!IsLoaded())
        return defaultValue;
    TXString value;
    GetValue(key, value);
    return value.IsEmpty() ? defaultValue : BoolOfValue(value);
}

bool LWFileReader::GetBoolDefault(const TXString& key, bool defaultValue, const TXString& prefix)
{
    TXString value;
    return Present(key, value, prefix) ? BoolOfValue(value) : defaultValue;
}

int LWFileReader::GetInt(const TXString& key)
{
    TXString value;
    GetValue(key, value);
    // A value beyond int is held at the limit, whereas GetIntDefault answers its default for the
    // same text.
    return TruncatedInt(value);
}

int LWFileReader::GetIntDefault(const TXString& key, int defaultValue)
{
    TXString value;
    int result = 0;
    return Present(key, value) && IntInRange(value, INT_MIN, INT_MAX, result) ? result : defaultValue;
}

int16_t LWFileReader::GetShortDefault(const TXString& key, int16_t defaultValue)
{
    TXString value;
    int result = 0;
    // The range test runs only for a present value; "40000" lies above 32767 and gives the
    // default, so the cast cannot change the number.
    return Present(key, value) && IntInRange(value, INT16_MIN, INT16_MAX, result) ? static_cast<int16_t>(result)
                                                                                   : defaultValue;
}

char LWFileReader::GetCharDefault(const TXString& key, char defaultValue)
{
    TXString value;
    // An empty value counts as found and does not bring the default.
    return FindValue(key, value) ? value.GetAt(0) : defaultValue;
}

double LWFileReader::GetReal(const TXString& key, double defaultValue)
{
    TXString value;
    // Text that is present but not a number converts to 0, not to the default.
    if (Present(key, value))
        return value.atof();
    // Second try with GetValue's own lookup; the default applies when this one comes back empty
    // too.
    GetValue(key, value);
    return value.IsEmpty() ? defaultValue : value.atof();
}

double LWFileReader::GetDimension(const TXString& key)
{
    if (!IsLoaded())
        return 0;
    TXString value;
    GetValue(key, value);
    return MillimetreTextToDocumentUnits(value);
}

double LWFileReader::GetDimensionDefault(const TXString& key, double defaultValue, const TXString& prefix)
{
    TXString value;
    if (Present(key, value, prefix))
        return MillimetreTextToDocumentUnits(value);
    // The second lookup leaves out the prefix, so the plain key serves as fallback for the
    // prefixed one.
    GetValue(key, value);
    return value.IsEmpty() ? defaultValue : MillimetreTextToDocumentUnits(value);
}

double LWFileReader::ReadStoredAccuracy()
{
    // Answers the file's value, or the document's when the file has none. The member itself is not
    // changed, so SetDimension goes on converting with the document's value.
    return GetReal("fStoredAccuracy", fStoredAccuracy);
}

double LWFileReader::ReadUnitsPerInch()
{
    return GetReal("fUnitsPerInch", fUnitsPerInch);
}

bool LWFileReader::ReadIsFeetAndInch()
{
    return GetBoolDefault("IsFeetAndInch", IsFeetAndInchUnits());
}

int32_t LWFileReader::SetText(const TXString& key, const TXString& text)
{
    // The other setters end here, so this test gives them the -1 too.
    return IsLoaded() ? SetValue(key, text) : -1;
}

int32_t LWFileReader::SetBool(const TXString& key, bool value)
{
    return SetText(key, value ? "1" : "0");
}

int32_t LWFileReader::SetShort(const TXString& key, int16_t value)
{
    return SetText(key, TXString::FromInt(value));
}

int32_t LWFileReader::SetChar(const TXString& key, char value)
{
    return SetText(key, TXString(value));
}

int32_t LWFileReader::SetDimension(const TXString& key, double value)
{
    // The unit is written behind the number, so the text names its unit whatever the document
    // uses.
    return SetText(key, DocumentUnitsToMillimetreText(value, fStoredAccuracy, fUnitsPerInch) + "mm");
}
