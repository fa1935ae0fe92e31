#pragma once
// The base of every settings reader: typed getters with defaults, the unit header and the document's
// unit settings, over BasicParser.

#include <cstdint>

#include "core/text/BasicParser.h"
#include "core/text/MillimetreText.h"

class LWFileReader : public BasicParser {
public:
    LWFileReader();
    explicit LWFileReader(const TXString& path, bool alertOnFailure = true);

    int32_t Open(const TXString& path) { return ReadFile(path); }
    // Opens the file of that name in the data folder.
    int32_t OpenDataFile(const TXString& name);
    void SuppressAlerts() { fAlertOnFailure = false; }
    void SetAlertOnFailure(bool alert) { fAlertOnFailure = alert; }

    TXString GetText(const TXString& key);
    TXString GetTextDefault(const TXString& key, const TXString& defaultValue);
    TXString GetTextDefaultFound(const TXString& key, const TXString& defaultValue);
    TXString GetValue255(const TXString& key);
    TXString GetTextInto(const TXString& key, TXString& out);
    // The default when no file is loaded or the key is missing or empty (a file that lacks a key never
    // answers yes); otherwise false only for a value starting with "n", "N" or "0". With the umlaut retries.
    bool GetBool(const TXString& key, bool defaultValue);
    bool GetBoolDefault(const TXString& key, bool defaultValue, const TXString& prefix = TXString());
    int GetInt(const TXString& key);
    int GetLong(const TXString& key) { return GetInt(key); }
    // A number outside the type's range reads as the default, as a missing key does.
    int GetIntDefault(const TXString& key, int defaultValue);
    int16_t GetShortDefault(const TXString& key, int16_t defaultValue);
    char GetCharDefault(const TXString& key, char defaultValue);
    double GetReal(const TXString& key, double defaultValue);
    double GetDimension(const TXString& key);
    double GetDimensionDefault(const TXString& key, double defaultValue, const TXString& prefix = TXString());

    double ReadStoredAccuracy();
    double ReadUnitsPerInch();
    bool ReadIsFeetAndInch();
    double GetStoredAccuracy() const { return fStoredAccuracy; }
    double GetUnitsPerInch() const { return fUnitsPerInch; }

    // In-memory edits; -1 when nothing is loaded. They reach the disk through Save.
    int32_t SetText(const TXString& key, const TXString& text);
    int32_t SetBool(const TXString& key, bool value);
    int32_t SetShort(const TXString& key, int16_t value);
    int32_t SetChar(const TXString& key, char value);
    int32_t SetDimension(const TXString& key, double value);

protected:
    double fStoredAccuracy = 1.0;
    double fUnitsPerInch = 25.4;

private:
    void TakeDocumentUnits();
    // Found and not empty.
    bool Present(const TXString& key, TXString& value, const TXString& prefix = TXString());
};
