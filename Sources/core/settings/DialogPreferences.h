#pragma once
// Per-dialog preference files in the settings folder's Dialogs folder: a dialog reads its last
// settings (silently falling back to its defaults) and rewrites the whole file when it closes.

#include <cstdint>

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"

class DialogPreferencesReader : public LWFileReader {
public:
    DialogPreferencesReader() { SuppressAlerts(); }
    // Opens the file with alerts off.
    explicit DialogPreferencesReader(const TXString& name);

    // Each answers the default unless the key is present (found and not empty) and, for a number, within
    // the range of its type.
    TXString GetText(const TXString& key, const TXString& defaultValue);
    int GetInt(const TXString& key, int defaultValue);
    int16_t GetShort(const TXString& key, int16_t defaultValue);
    // False only for a value starting with "n", "N" or "0".
    bool GetBool(const TXString& key, bool defaultValue);
    double GetDimension(const TXString& key, double defaultValue);
    // The value's leading number ("12abc" reads 12); the default when there is none.
    double GetReal(const TXString& key, double defaultValue);
};

class DialogPreferencesWriter : public LWFileWriter {
public:
    DialogPreferencesWriter() = default;
    // An empty name opens nothing. With createFolders the Dialogs folder and its parents are created.
    DialogPreferencesWriter(const TXString& name, bool createFolders);

    void SetText(const TXString& key, const TXString& text) { WriteText(key, text); }
    void SetText(const TXString& key, const char* text) { WriteString(key, text); }
    void SetShort(const TXString& key, int16_t value) { WriteInt(key, value); }
    void SetInt(const TXString& key, int value) { WriteInt(key, value); }
    void SetLong(const TXString& key, long value) { WriteLong(key, value); }
    void SetLong2(const TXString& key, long value) { WriteLong(key, value); }
    void SetBool(const TXString& key, bool value) { WriteBool(key, value); }
    void SetBoolValue(const TXString& key, bool value) { WriteBoolValue(key, value); }
    void SetDimension(const TXString& key, double value) { WriteDimension(key, value); }
    // "%G".
    void SetReal(const TXString& key, double value);
};
