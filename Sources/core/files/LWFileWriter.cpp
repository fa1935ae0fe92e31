/*
 * Turns values into "key:value" lines and passes them to a ReplacementFile, which takes the
 * target's place when it is committed. Open first commits a file that is still open, the write
 * calls then add to the new one in order, and Close or the destructor commits it. fFile is null
 * while nothing is open; the writes test this through IsOpen and so do nothing after a failed
 * Open. The unit values taken at construction scale the lengths.
 */
#include "core/files/LWFileWriter.h"

#include <cmath>

#include "core/settings/HostInformation.h"
#include "core/files/LWLogger.h"
#include "core/text/MillimetreText.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/files/WinFile.h"
#include "sdk/IHost.h"
#include "sdk/IHostUnits.h"

LWFileWriter::LWFileWriter()
{
    const DocumentUnits units = Host().Units().GetDocumentUnits();
    fStoredAccuracy = units.storedAccuracy;
    fUnitsPerInch = units.unitsPerInch;
}

// Delegates so that the units are taken before the file is opened; a failed Open shows in IsOpen.
LWFileWriter::LWFileWriter(const TXString& path) : LWFileWriter()
{
    Open(path);
}

LWFileWriter::~LWFileWriter()
{
    // The result of Close is lost here, so a caller that must know whether the file was replaced
    // calls Close itself.
    Close();
}

int32_t LWFileWriter::Open(const TXString& path, bool replaceLink)
{
    Close();
    // Cleared after Close, so a failed commit of the previous file stays in the run log and does
    // not pass for an error of the new one.
    fLastError.Clear();
    try {
        auto file = std::make_unique<ReplacementFile>(path, replaceLink);
        if (!file->IsOpen()) {
            fLastError = file->GetErrorText();
            // A failure with an empty path still answers -1 but leaves no entry in the run log.
            if (!path.IsEmpty())
                LWLogger::Instance().AddMessage("The file could not be written " + fLastError);
            return -1;
        }
        // Handed over only once it is open; a file that failed is destroyed on return and fFile
        // stays null.
        fFile = std::move(file);
        return 0;
    } catch (const CrossFileException& e) {
        // The file layer reports ordinary failures by its result; an exception is a fault of its own.
        if (e.GetCause() == 1)
            ShowCriticalMessage(kMsgFileAlreadyOpen);
        else
            AlertCritical(TXString::Formatted("File-Error: %d!", static_cast<int>(e.GetCause())), TXString());
        fFile.reset();
        return -1;
    }
}

int32_t LWFileWriter::OpenDataFile(const TXString& name)
{
    return Open(GetDataFolder() + name);
}

bool LWFileWriter::IsOpen() const
{
    return fFile && fFile->IsOpen();
}

bool LWFileWriter::Close()
{
    // Closing with nothing open is a success, so a second Close after a failed one answers true.
    if (!fFile)
        return true;
    const bool ok = fFile->Commit();
    if (!ok) {
        // The error text is taken before the reset below destroys the file that holds it.
        fLastError = fFile->GetErrorText();
        LWLogger::Instance().AddMessage("The file could not be written " + fLastError);
    }
    fFile.reset();
    return ok;
}

void LWFileWriter::Write(const char* text, const char* prefix)
{
    // A null text drops the prefix as well.
    if (!IsOpen() || !text)
        return;
    if (prefix)
        fFile->Write(TXString(prefix));
    fFile->Write(TXString(text));
}

void LWFileWriter::Write(const TXString& text, const TXString& prefix)
{
    if (!IsOpen())
        return;
    fFile->Write(prefix);
    fFile->Write(text);
}

void LWFileWriter::WriteChar(char ch, const TXString& prefix)
{
    if (!IsOpen())
        return;
    fFile->Write(prefix);
    // Passed with its length, as a single char has no terminating NUL.
    fFile->Write(&ch, 1);
}

void LWFileWriter::WriteLine(const TXString& text, const TXString& prefix)
{
    if (!IsOpen())
        return;
    fFile->Write(prefix);
    fFile->WriteLine(text);
}

void LWFileWriter::WriteEOL()
{
    if (IsOpen())
        fFile->Write("\r\n", 2);
}

void LWFileWriter::WriteKeyed(const TXString& key, const TXString& value, const TXString& prefix)
{
    if (!IsOpen())
        return;
    TXString line = prefix;
    // Prefix "A.", key "Width" and value "12" give the line "A.Width:12". Nothing is escaped, so a
    // line break inside the value would split it over two lines.
    line << key << ':' << value;
    fFile->WriteLine(line);
}

void LWFileWriter::WriteString(const TXString& key, const char* value, const TXString& prefix)
{
    WriteKeyed(key, TXString(value), prefix);
}

void LWFileWriter::WriteText(const TXString& key, const TXString& value, const TXString& prefix)
{
    WriteKeyed(key, value, prefix);
}

void LWFileWriter::WriteInt(const TXString& key, int value, const TXString& prefix)
{
    WriteKeyed(key, TXString::Formatted("%d", value), prefix);
}

void LWFileWriter::WriteLong(const TXString& key, long value, const TXString& prefix)
{
    WriteKeyed(key, TXString::Formatted("%ld", value), prefix);
}

void LWFileWriter::WriteReal(const TXString& key, double value, const TXString& prefix)
{
    // Six decimals are kept: 0.1234567 is written as 0.123457, and 0.0000001 as 0.000000.
    WriteKeyed(key, TXString::Formatted("%f", value), prefix);
}

void LWFileWriter::WriteDimension(const TXString& key, double value, const TXString& prefix)
{
    // No text reads back as an infinite length: such a key is left out, and a reader takes its default.
    if (!std::isfinite(DocumentUnitsToMillimetres(value, fStoredAccuracy, fUnitsPerInch))) {
        LWLogger::Instance().AddMessage("The length of " + prefix + key + " has no finite size and is not written");
        return;
    }
    // No unit is appended here, unlike in LWFileReader::SetDimension, which adds "mm".
    WriteKeyed(key, DocumentUnitsToMillimetreText(value, fStoredAccuracy, fUnitsPerInch), prefix);
}

void LWFileWriter::WriteBool(const TXString& key, bool value, const TXString& prefix)
{
    WriteBoolValue(key, value != false, prefix);
}

void LWFileWriter::WriteBoolValue(const TXString& key, bool value, const TXString& prefix)
{
    // LWFileReader takes a leading "0" as false and a leading "1" as true, so both texts read back
    // as the same bool.
    WriteKeyed(key, TXString(value ? "1" : "0"), prefix);
}

void LWFileWriter::WriteCharValue(const TXString& key, char value, const TXString& prefix)
{
    WriteKeyed(key, TXString(value), prefix);
}

void LWFileWriter::WriteUnitHeader()
{
    // LWFileReader asks for these key names in ReadStoredAccuracy, ReadUnitsPerInch and
    // ReadIsFeetAndInch, so a rename has to be made on both sides.
    WriteDimension("fStoredAccuracy", fStoredAccuracy);
    WriteDimension("fUnitsPerInch", fUnitsPerInch);
    WriteBool("IsFeetAndInch", IsFeetAndInchUnits());
}
