#pragma once
// Writes the key/value text files that LWFileReader reads: 8-bit text, "key:value" lines ended by CR LF,
// in the order the caller writes them. Each file is written from scratch and replaces the earlier one only
// when it is closed whole; a failure leaves the earlier file as it was and is noted in the run log.

#include <cstdint>
#include <memory>

#include "sdk/TXString.h"

class ReplacementFile;

class LWFileWriter {
public:
    LWFileWriter();
    explicit LWFileWriter(const TXString& path);
    virtual ~LWFileWriter();
    LWFileWriter(const LWFileWriter&) = delete;
    LWFileWriter& operator=(const LWFileWriter&) = delete;

    // Creates the file or empties an existing one; 0 or -1. A link at the path is followed (the file it
    // names is replaced) unless `replaceLink`: a file written into a folder others may place links in
    // replaces the link and never writes through it.
    int32_t Open(const TXString& path, bool replaceLink = false);
    // Opens the file of that name in the data folder.
    int32_t OpenDataFile(const TXString& name);
    bool IsOpen() const;
    // Replaces the file with what was written; false (noted in the run log) when it could not be.
    bool Close();

    // Every write does nothing while no file is open. The prefix goes before the key (or the text).
    void Write(const char* text, const char* prefix = nullptr);
    void Write(const TXString& text, const TXString& prefix = TXString());
    void WriteChar(char ch, const TXString& prefix = TXString());
    void WriteLine(const TXString& text, const TXString& prefix = TXString());
    void WriteEOL();
    void WriteString(const TXString& key, const char* value, const TXString& prefix = TXString());
    void WriteText(const TXString& key, const TXString& value, const TXString& prefix = TXString());
    void WriteInt(const TXString& key, int value, const TXString& prefix = TXString());
    void WriteLong(const TXString& key, long value, const TXString& prefix = TXString());
    void WriteLong2(const TXString& key, long value, const TXString& prefix = TXString()) { WriteLong(key, value, prefix); }
    void WriteReal(const TXString& key, double value, const TXString& prefix = TXString());
    // The length as a millimetre text with the user's decimal separator.
    void WriteDimension(const TXString& key, double value, const TXString& prefix = TXString());
    void WriteBool(const TXString& key, bool value, const TXString& prefix = TXString());
    void WriteBoolValue(const TXString& key, bool value, const TXString& prefix = TXString());
    void WriteCharValue(const TXString& key, char value, const TXString& prefix = TXString());
    // fStoredAccuracy, fUnitsPerInch (as dimensions) and IsFeetAndInch.
    void WriteUnitHeader();

    // Why the last Open or Close failed; empty after a success.
    const TXString& GetLastError() const { return fLastError; }

    double GetStoredAccuracy() const { return fStoredAccuracy; }
    double GetUnitsPerInch() const { return fUnitsPerInch; }

private:
    void WriteKeyed(const TXString& key, const TXString& value, const TXString& prefix);

    std::unique_ptr<ReplacementFile> fFile;
    TXString fLastError;
    double fStoredAccuracy = 1.0;
    double fUnitsPerInch = 25.4;
};
