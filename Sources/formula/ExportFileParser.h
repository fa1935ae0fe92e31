#pragma once
// One loaded export definition: its template text, the settings read by the settings pass and the
// places of its sections. The output pass and the writers come with the export.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "formula/ExportSymbolTable.h"
#include "formula/GenericScanner.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class ExportDataSource;
class PartListRecord;
using ExportKeywordGetter = TXString (*)(const ExportDataSource&, const PartListRecord&);
class ExportOutput;
class WinFile;

class ExportFileParser {
public:
    static constexpr size_t kMaxOptional = 60;
    static constexpr size_t kMaxConnect = 10;
    static constexpr size_t kMaxReplacePairs = 256;
    static constexpr size_t kMaxFieldDelimiter = 3;
    static constexpr size_t kMaxConnectLine = 255;

    struct ConnectGroup {
        TXString line;       // the rest of the statement's line
        bool withSpace;      // CONNECT joins its values with a blank, CONNECTNOSPACE without
        TXString joined;     // the joined value, filled while writing
    };

    ExportFileParser();
    // Loads the template text when the file is open; the file is closed in every case.
    explicit ExportFileParser(WinFile& file);
    virtual ~ExportFileParser();
    ExportFileParser(const ExportFileParser&) = delete;
    ExportFileParser& operator=(const ExportFileParser&) = delete;

    virtual void Reset();
    virtual std::unique_ptr<SymbolTable> CreateSymbolTable();

    int16_t ParseSettings();
    int16_t NextToken();
    void StartScan();
    const SymbolTable* GetSymbolTable();
    void ReadDefaultPath(const TXString& settingsName);
    void WriteDefaultPath(const TXString& settingsName, const TXString& path);

    char GetOutputKind() const { return fOutputKind; }
    void SetOutputKind(char kind) { fOutputKind = kind; }
    TXString GetOutputName() const { return fOutputName; }
    void SetOutputName(const TXString& name) { fOutputName = name; }
    char GetCollectMode() const { return fCollectMode; }
    void SetCollectMode(char mode) { fCollectMode = mode; }
    const TXString& GetName() const { return fName; }
    const TXString& GetExtension() const { return fExtension; }
    const TXString& GetFileFilter() const { return fFileFilter; }
    const TXString& GetDefaultPath() const { return fDefaultPath; }
    void SetDefaultPath(const TXString& path) { fDefaultPath = path; }
    int32_t GetBoardFieldCount() const { return fBoardFieldCount; }
    MCObjectHandle GetWorksheet() const { return fWorksheet; }
    TXString GetFittingGroupID() const { return fFittingGroupId; }
    TXString GetBoardGroupID() const { return fBoardGroupId; }
    const std::string& GetFieldDelimiter() const { return fFieldDelimiter; }
    const std::string& GetRecordDelimiter() const { return fRecordDelimiter; }
    char GetStringDelimiter() const { return fStringDelimiter; }
    char GetDecimalPoint() const { return fDecimalPoint; }
    size_t GetReplaceCount() const { return fReplace.size(); }
    std::pair<char, char> GetReplacePair(size_t index) const { return fReplace[index]; }
    const std::vector<TXString>& GetOptionalFields() const { return fOptional; }
    const std::vector<ConnectGroup>& GetConnectGroups() const { return fConnect; }
    const TXString& GetGrainText(int index) const { return fGrain[index < 0 || index > 2 ? 0 : index]; }
    const std::string& GetTemplateText() const { return fTemplate; }

    // ---- the output pass ----
    // Results: 0, 4 when the data holds no part, else the output's error code. The written path goes to
    // writtenPath when given.
    static constexpr int32_t kResultNoParts = 4;
    int32_t GenOutput(ExportDataSource& data, int32_t openKind, const char* path, TXString* writtenPath);
    void WriteBoardField(ExportDataSource& data, ExportOutput& output, const TXString& positionNumber,
                         TXString value, const TXString& fieldName);
    // One printf-style conversion ([flags][width][.precision] and ld, d, f or s) applied to the value, the
    // text around it kept; any other format gives the value itself.
    TXString FormatValue(const TXString& value, const TXString& format) const;
    void AppendFormatted(std::string& out, const TXString& value, const TXString& format) const;
    TXString ReplaceChars(const TXString& text) const;
    TXString AddFieldValues(const TXString& a, const TXString& b, bool asDimension) const;
    bool IsOptional(const TXString& fieldName) const;

    // ---- the project export: projekt.inf, and per position a position file, a picture and a material
    // list. 0 when written; -1 without parts, when projekt.inf was not written or a position's file failed.
    int32_t WriteProject(ExportDataSource& data);
    // One block's body; true when a part is left, its position number then in nextKey.
    bool WriteBlock(ExportDataSource& data, ExportOutput& output, TXString& nextKey);
    void WriteObject(ExportDataSource& data, ExportOutput& output);
    void WriteDimension(ExportDataSource& data, ExportOutput& output);
    void WriteOutline(ExportDataSource& data, ExportOutput& output);
    void WriteSizesRectangle(ExportDataSource& data, ExportOutput& output);
    void WriteMaterial(ExportDataSource& data, ExportOutput& output);
    void WriteEdgeBuildUp(ExportDataSource& data, ExportOutput& output);
    void WriteEdgeArticle(ExportDataSource& data, ExportOutput& output, int32_t edge, double length);
    void WriteArticles(ExportDataSource& data, ExportOutput& output);
    void WriteBoardArticle(ExportDataSource& data, ExportOutput& output);
    void WriteRunnerArticle(ExportDataSource& data, ExportOutput& output);
    void WriteHingeArticle(ExportDataSource& data, ExportOutput& output);
    void WriteHandleArticle(ExportDataSource& data, ExportOutput& output);
    void WriteSurfaces(ExportDataSource& data, ExportOutput& output);
    // Side 1 the lower covering, any other the upper.
    void WriteCoveringArticle(ExportDataSource& data, ExportOutput& output, int32_t side);
    void WriteSurfaceArticle(ExportDataSource& data, ExportOutput& output, const TXString& designation);
    WorldPt3 GetPointValue(ExportDataSource& data, const TXString& keyword, const TXString& argument);
    int32_t GetIndentLevel() const { return fIndentLevel; }
    // The job and its parts handed to the production program's library (Cadbks32.dll of the program
    // folder): 0 when the job was opened and every part accepted, else -1.
    int32_t ExportThroughDll(ExportDataSource& data);
    // Offsets into the template text; -1 when the section was not found.
    int32_t GetCodeStart() const { return fCodeStart; }
    int32_t GetPositionStart() const { return fPositionStart; }
    int32_t GetBoardStart() const { return fBoardStart; }

private:
    void ReadOutput();
    void ReadReplaceChar();
    void ReadExtension();
    void ReadGrainDefinition();
    void ReadConnect(bool withSpace);
    int32_t SectionStartHere() const;
    // A quoted text or a word that is no keyword.
    bool IsFreeWord() const;
    bool QuotedTextFollowsOnLine() const;
    // The connect group whose line holds the field name, -1 when none.
    int32_t FindConnectGroup(const TXString& fieldName) const;
    bool EndsConnectGroup(const TXString& fieldName) const;
    void AppendConnectValue(int32_t group, const TXString& value);
    // Writes the value (or the joined value of its connect group once complete); true when written.
    bool WriteFieldValue(ExportOutput& output, const TXString& fieldName, const TXString& value, const TXString& format);
    bool WriteFieldValue(ExportOutput& output, int32_t group, bool endsGroup, const TXString& value,
                         const TXString& format);
    // The rest of a board field once its format is known.
    void WriteBoardValue(ExportOutput& output, const TXString& fieldName, TXString value, const TXString& format,
                         int32_t group, bool endsGroup);
    void ReplaceCharsIn(TXString& text) const;
    void JumpTo(int32_t offset);
    // A line of the material list at the indent level, with CR LF.
    void WriteLine(ExportOutput& output, const TXString& text);
    void WriteFittingArticle(ExportDataSource& data, ExportOutput& output, const char* identifier, bool withLength);
    TXString ReadFormat();
    const TXString& TokenText() const;

    int16_t fToken = 0;
    std::unique_ptr<GenericScanner> fScanner;
    std::unique_ptr<SymbolTable> fSymbolTable;
    std::vector<TXString> fOptional;
    std::vector<ConnectGroup> fConnect;
    std::string fTemplate;
    bool fLoaded = false;
    MCObjectHandle fWorksheet = nullptr;
    TXString fName, fOutputName, fExtension, fFileFilter, fDefaultPath, fFittingGroupId, fBoardGroupId;
    std::string fRecordDelimiter;
    std::vector<std::pair<char, char>> fReplace;
    std::string fFieldDelimiter;
    char fOutputKind = 'F';
    char fStringDelimiter = 0;
    char fDecimalPoint = '.';
    char fCollectMode = 'N';
    int32_t fBoardFieldCount = 0;
    int32_t fCurrentBoardField = 0;
    int32_t fIndentLevel = 0;
    TXString fGrain[3];
    int32_t fCodeStart = -1, fPositionStart = -1, fBoardStart = -1;
    bool fReportedReplace = false, fReportedOptional = false, fReportedConnect = false, fReportedJump = false;
    // The in-prefix field of BOARDFIELDINPREFIX.
    TXString fInPrefixField, fInPrefixText;
    // Field formats parsed once: every part writes its fields with the same few formats.
    struct ParsedFormat;
    const ParsedFormat& Parsed(const TXString& format) const;
    mutable std::unordered_map<std::string, std::shared_ptr<const ParsedFormat>> fFormats;
    // BOARDFIELD statements read once per output pass, by their offset: every part writes the same fields.
    struct CompiledField {
        TXString name, format;
        ExportKeywordGetter getter = nullptr;
        int32_t group = -1;
        bool endsGroup = false;
        bool conditional = false;  // a "(" format: read the statement each time
        int32_t end = 0;           // offset after the statement
    };
    std::unordered_map<int32_t, CompiledField> fCompiled;
    std::string fFieldText;  // a formatted field, reused
    int32_t ScanOffset() const;
};

// A point of a keyword text: up to three tab-separated numbers, 0 where one is missing.
WorldPt3 ParsePoint3(const TXString& text);

// The remembered-settings name of a definition: "ExportDefinitions\" and its file name.
TXString GetExportPreferencesName(const TXString& definitionPath);
