#pragma once
// Record text files: one record per line, fields separated by TAB, "#" lines as comments. LWDatei holds
// the current record, gives its fields by number, finds a record by its key (field 0) and walks all
// records with a line processor. Subclasses add the meaning of the columns.

#include <cstdint>

#include "core/files/LWFileReader.h"
#include "sdk/TXString.h"

class LWDatei;

// Record files carry the degree sign of their values (angles such as 90 degrees) as the byte 0xC5, a
// letter in the system character set; every field but the key reads it as the system's degree sign.
// Keys are matched as stored, so they keep the byte.
inline constexpr char kRecordFileDegreeByte = '\xC5';
inline constexpr char kDegreeSign = '\xB0';

class LWDateiLineProcessor {
public:
    virtual ~LWDateiLineProcessor() = default;
    // The record is the file's current line. Answering 1 stops the iteration.
    virtual int ProcessLine(LWDatei& file) = 0;
};

class LWDatei : public LWFileReader {
public:
    static constexpr size_t kMaxLine = 2047;
    static constexpr size_t kMaxTextField = 1023;
    static constexpr size_t kMaxNumberField = 255;
    static constexpr size_t kMaxHelperField = 63;

    // Index modes: 0 none, 1 the line table, 2 the sorted index (key lookups by halving).
    enum : int { kNoIndex = 0, kLineTable = 1, kSortedIndex = 2 };

    LWDatei() = default;
    // Reads the data folder's file of that name.
    LWDatei(const TXString& name, int indexMode);
    LWDatei(const TXString& name, bool alertOnFailure, int indexMode);
    ~LWDatei() override = default;

    virtual TXString GetFieldText(int field);
    // As GetFieldText, in the host character set.
    virtual TXString GetFieldTextConverted(int field);
    virtual TXString& GetField(int field, TXString& buffer);
    virtual char GetFieldChar(int field);
    virtual bool GetFieldRaw(int field, TXString& buffer);
    // "," or "." as decimal separator.
    virtual double GetFieldReal(int field);
    virtual int GetFieldInt(int field);
    // Makes the record with that key current; true when one was found. Without the sorted index the key
    // is compared byte for byte, with it ignoring case.
    virtual bool FindLine(const TXString& key);
    // The same scan from the read position left by the previous operation.
    virtual bool FindNextLine(const TXString& key);
    // Each record not starting with "#"; 1 when the processor stopped the walk.
    virtual int ForEachLine(LWDateiLineProcessor& processor);
    // Comment lines included.
    virtual int ForEachLineAll(LWDateiLineProcessor& processor);

    // Stops after the record whose line number (from 1, comments included) reaches lastLine.
    int ForEachLineUpTo(LWDateiLineProcessor& processor, int32_t lastLine);
    TXString GetCurrentLine() const { return fCurrentLine; }
    void SetCurrentLine(const TXString& line);

    // Field n of any record text: field 0 runs to CR, LF, TAB or the end; a missing field answers false
    // with an empty buffer. kRecordFileDegreeByte reads as kDegreeSign in every field but field 0.
    static bool GetFieldOfLine(const TXString& line, int field, TXString& buffer, size_t maxLength = kMaxTextField);
    static double FieldAsDimension(const TXString& line, int field);
    static int FieldAsInt(const TXString& line, int field);
    static char FieldAsChar(const TXString& line, int field);
    static double FieldAsHostNumber(const TXString& line, int field);

private:
    void ApplyIndexMode(int indexMode);
    bool ScanForKey(const TXString& key);
    bool SearchSortedIndex(const TXString& key);
    int Iterate(LWDateiLineProcessor& processor, bool skipComments, int32_t lastLine);

    TXString fCurrentLine;
    bool fSorted = false;
};
