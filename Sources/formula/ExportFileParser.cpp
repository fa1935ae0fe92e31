/*
 * Loads an export definition into memory and reads its settings, such as delimiters, output
 * target, replacements and section starts, into members. The constructor sets defaults through
 * Reset, gathers the text and hands it to the scanner. ParseSettings then walks the tokens, with
 * longer statements left to the Read helpers, which share the scanner and fToken. Section starts
 * are kept as offsets into the same text. A default path stored in the preferences has to be read
 * after ParseSettings, since a path in the definition would otherwise overwrite it.
 */
#include "formula/ExportFileParser.h"

#include "core/settings/DialogPreferences.h"
#include "core/files/LWLogger.h"
#include "core/text/LocaleTexts.h"
#include "core/files/WinFile.h"
#include "formula/FormulaScanner.h"
#include "formula/FormulaStack.h"

namespace {
bool IsNameStart(char ch)
{
    // Bytes above 0x7F are negative where char is signed, so the comparison with 0xA7 needs the
    // unsigned value.
    const unsigned char u = static_cast<unsigned char>(ch);
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || u == 0xA7 || IsUmlautByte(u);
}
}  // namespace

ExportFileParser::ExportFileParser() { Reset(); }

// Takes over the reading and closes the caller's file at the end. A file that isn't open leaves
// fLoaded untouched, and StartScan then supplies an empty text.
ExportFileParser::ExportFileParser(WinFile& file)
{
    Reset();
    if (file.IsOpen()) {
        const int32_t length = file.GetLength();
        fTemplate.reserve(static_cast<size_t>(length > 0 ? length : 0) + 256);
        TXString line;
        while (file.ReadLine(line) >= 0) {
            // Only a '#' in the very first column drops the line; an indented one stays in the
            // text. Offsets such as fCodeStart therefore count in this reduced text, not in the
            // file on disk.
            if (line.IsEmpty() || line.GetAt(0) == '#')
                continue;
            fTemplate += line.bytes();
            fTemplate += '\n';
        }
        fLoaded = true;
        // Set only after the last append, because a growing string may move its buffer.
        // SectionStartHere and QuotedTextFollowsOnLine work on the scanner's pointer, so fTemplate
        // must not change while scanning goes on.
        fScanner->SetText(fTemplate.c_str(), GetSymbolTable());
    }
    file.Close();
}

ExportFileParser::~ExportFileParser() = default;

// These defaults are what a definition gets for every setting it doesn't mention. The three start
// offsets use -1 for a section that is absent, as 0 is a valid offset.
void ExportFileParser::Reset()
{
    fName.Clear();
    fExtension.Clear();
    fDefaultPath.Clear();
    fFileFilter.Clear();
    fFittingGroupId.Clear();
    fBoardGroupId.Clear();
    fOutputName = "output.stl";
    fOutputKind = 'F';
    fFieldDelimiter = "\t";
    fRecordDelimiter = "\n";
    fStringDelimiter = 0;
    fDecimalPoint = DecimalSeparator();
    if (fDecimalPoint == 0)
        fDecimalPoint = '.';
    fReplace.clear();
    fBoardFieldCount = 0;
    fToken = 0;
    fSymbolTable.reset();
    fOptional.clear();
    fOptional.reserve(kMaxOptional);
    fConnect.clear();
    fConnect.reserve(kMaxConnect);
    fCodeStart = fPositionStart = fBoardStart = -1;
    // Nothing else sets it when the definition has no COLLECTBOARDS: every other caller passes "N".
    fCollectMode = 'N';
    fScanner = std::make_unique<GenericScanner>();
    fScanner->SetStringCode(kEtString);
    fScanner->SetNumberCode(kEtNumber);
    fScanner->SetEndCode(kEtEnd);
}

std::unique_ptr<SymbolTable> ExportFileParser::CreateSymbolTable() { return std::make_unique<ExportSymbolTable>(); }

const SymbolTable* ExportFileParser::GetSymbolTable()
{
    // Built on first use and kept until Reset. The scanner is given this table together with its
    // text.
    if (!fSymbolTable) {
        fSymbolTable = CreateSymbolTable();
        fSymbolTable->Fill();
        fSymbolTable->Sort();
    }
    return fSymbolTable.get();
}

int16_t ExportFileParser::NextToken()
{
    fToken = fScanner->NextToken();
    return fToken;
}

void ExportFileParser::StartScan()
{
    if (!fLoaded)
        fScanner->SetText("", GetSymbolTable());
    fScanner->Advance();
}

// Accepts a quoted text, or an unquoted word that is no keyword and begins like a name. A digit or
// punctuation mark fails, and so does a keyword unless it is quoted.
bool ExportFileParser::IsFreeWord() const
{
    if (fToken == kEtString)
        return true;
    return fToken == kEtUnknown && IsNameStart(fScanner->TokenText().GetAt(0));
}

// Offset of the first visible character after the section keyword, which may be on a later line.
// With the scanner just behind a keyword ending at offset 40 and a line break following, the
// result is 41. The loop stops at the terminating zero, so a section at the end of the text yields
// the text's length.
int32_t ExportFileParser::SectionStartHere() const
{
    const char* at = fScanner->GetPosition();
    if (!at || !fLoaded)
        return -1;
    while (*at == ' ' || *at == '\t' || *at == '\r' || *at == '\n')
        ++at;
    return static_cast<int32_t>(at - fTemplate.c_str());
}

// Handles one statement per pass and returns 0 in every case. For most settings the first
// NextToken passes over the token between keyword and value without checking it, and the second
// fetches the value. A repeated setting replaces the earlier one, while OPTIONAL, CONNECT,
// REPLACECHAR and the board field count add up.
int16_t ExportFileParser::ParseSettings()
{
    StartScan();
    for (;;) {
        NextToken();
        if (fToken == kEtEnd)
            break;
        switch (fToken) {
        case kEtName:
            NextToken();
            NextToken();
            if (fToken == kEtString)
                fName = fScanner->TokenText();
            break;
        case kEtOutput: ReadOutput(); break;
        case kEtFieldDelimiter:
            NextToken();
            NextToken();
            if (fToken == kEtTab)
                fFieldDelimiter = "\t";
            else if (fToken == kEtSpace)
                fFieldDelimiter = " ";
            else if (fToken == kEtFalse)
                fFieldDelimiter.clear();
            else
                fFieldDelimiter = fScanner->TokenText().bytes().substr(0, kMaxFieldDelimiter);
            break;
        case kEtRecordDelimiter:
            NextToken();
            NextToken();
            // An unrecognised word changes nothing here, unlike the field delimiter, which takes
            // other text literally up to kMaxFieldDelimiter bytes.
            if (fToken == kEtSystem || fToken == kEtCRLF)
                fRecordDelimiter = "\r\n";
            else if (fToken == kEtCR)
                fRecordDelimiter = "\r";
            else if (fToken == kEtLF)
                fRecordDelimiter = "\n";
            else if (fToken == kEtFalse)
                fRecordDelimiter.clear();
            break;
        case kEtStrings:
            NextToken();
            NextToken();
            if (IsFreeWord())
                fStringDelimiter = fScanner->TokenText().GetAt(0);
            else if (fToken == kEtFalse)
                fStringDelimiter = 0;
            break;
        case kEtReplaceChar: ReadReplaceChar(); break;
        case kEtDecPoint:
            NextToken();
            NextToken();
            if (fToken == kEtSystem) {
                fDecimalPoint = DecimalSeparator();
                if (fDecimalPoint == 0)
                    fDecimalPoint = '.';
            } else if (!fScanner->TokenText().IsEmpty()) {
                fDecimalPoint = fScanner->TokenText().GetAt(0);
            }
            break;
        case kEtCollectBoards:
            NextToken();
            NextToken();
            // Starts from 'N' again so that an empty value doesn't keep the mode of an earlier
            // statement. Words other than the two keywords count by their first character.
            fCollectMode = 'N';
            if (fToken == kEtPosition)
                fCollectMode = 'P';
            else if (fToken == kEtAll)
                fCollectMode = 'A';
            else if (!fScanner->TokenText().IsEmpty())
                fCollectMode = fScanner->TokenText().GetAt(0);
            break;
        case kEtCodeStart: fCodeStart = SectionStartHere(); break;
        case kEtPositionStart: fPositionStart = SectionStartHere(); break;
        case kEtBoardStart: fBoardStart = SectionStartHere(); break;
        case kEtBoardField:
        case kEtBoardFieldNC:
            NextToken();
            NextToken();
            ++fBoardFieldCount;
            break;
        case kEtBoardFieldAddition:
        // Two values belong to this statement but it is one field, so the count rises once and the
        // second pair of tokens is merely consumed.
        case kEtBoardFieldAdditionDU:
            NextToken();
            NextToken();
            ++fBoardFieldCount;
            NextToken();
            NextToken();
            break;
        case kEtOptional:
            NextToken();
            NextToken();
            if (IsFreeWord()) {
                // Names past the limit are still consumed, so parsing stays in step; the flag
                // keeps the log to one message.
                if (fOptional.size() < kMaxOptional) {
                    fOptional.push_back(fScanner->TokenText());
                } else if (!fReportedOptional) {
                    fReportedOptional = true;
                    LWLogger::Instance().AddMessage("Export definition: more than 60 OPTIONAL names, the rest is ignored.");
                }
            }
            break;
        case kEtConnect: ReadConnect(true); break;
        case kEtConnectNoSpace: ReadConnect(false); break;
        case kEtDefaultPath:
            NextToken();
            NextToken();
            if (fToken == kEtString)
                fDefaultPath = fScanner->TokenText();
            break;
        case kEtExtension: ReadExtension(); break;
        case kEtFileFilter:
            NextToken();
            NextToken();
            fFileFilter = fScanner->TokenText();
            break;
        case kEtFittingGroupId:
            NextToken();
            NextToken();
            fFittingGroupId = fScanner->TokenText();
            break;
        case kEtBoardGroupId:
            NextToken();
            NextToken();
            fBoardGroupId = fScanner->TokenText();
            break;
        case kEtGrainDefinition: ReadGrainDefinition(); break;
        default:
            // Output statements, other words, numbers, texts and characters: the rest of the line.
            if (fToken == 0)
                fScanner->Advance();
            // Skipping the whole line keeps a keyword inside an output statement from being taken
            // as a setting.
            fScanner->SkipLine(nullptr);
            break;
        }
    }
    return 0;
}

// Only the file and DLL kinds go on to read a name. Without one, fOutputName keeps its earlier
// value, at first "output.stl". An extension given here is stored as written, with no dot added.
void ExportFileParser::ReadOutput()
{
    NextToken();
    NextToken();
    bool named = false;
    switch (fToken) {
    case kEtFile: fOutputKind = 'F'; named = true; break;
    case kEtClipboard: fOutputKind = 'C'; break;
    case kEtDll: fOutputKind = 'D'; named = true; break;
    case kEtDatasheet: fOutputKind = 'S'; break;
    default: break;
    }
    if (!named)
        return;
    // Only a quoted text on the same line is read: anything else is the next statement.
    if (!QuotedTextFollowsOnLine())
        return;
    NextToken();
    fOutputName = fScanner->TokenText();
    if (fOutputName.EqualNoCase("HokuBase") && QuotedTextFollowsOnLine()) {
        NextToken();
        fExtension = fScanner->TokenText();
    }
}

// Looks ahead without moving the scanner. Line breaks aren't skipped, so a quote on the next line
// doesn't count.
bool ExportFileParser::QuotedTextFollowsOnLine() const
{
    const char* at = fScanner->GetPosition();
    if (!at || !fLoaded)
        return false;
    while (*at == ' ' || *at == '\t')
        ++at;
    return *at == '"' || *at == '\'';
}

// Both halves are read before either is judged, so a bad first half doesn't leave the second
// behind as a stray token.
void ExportFileParser::ReadReplaceChar()
{
    NextToken();
    bool valid[2] = {false, false};
    char halves[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        NextToken();
        if (fToken == kEtNumber) {
            // Keeps the low byte: 65 gives 'A', and so does 321 (0x141). An unquoted 7 is thus
            // byte 7, while a quoted "7" is the digit character.
            halves[i] = static_cast<char>(static_cast<uint32_t>(CutToInt32(fScanner->NumberValue())) & 0xFFu);
            valid[i] = true;
        } else if (fToken == kEtString && !fScanner->TokenText().IsEmpty()) {
            halves[i] = fScanner->TokenText().GetAt(0);
            valid[i] = true;
        }
    }
    // A pair with an unreadable half would map to or from an undefined character.
    if (!valid[0] || !valid[1])
        return;
    if (fReplace.size() < kMaxReplacePairs) {
        fReplace.emplace_back(halves[0], halves[1]);
    } else if (!fReportedReplace) {
        fReportedReplace = true;
        LWLogger::Instance().AddMessage("Export definition: more than 256 REPLACECHAR pairs, the rest is ignored.");
    }
}

// Brings the spellings to one form with a leading dot: txt, a quoted ".txt", and a dot scanned as
// its own token before txt all end as ".txt". An empty text gives a lone dot.
void ExportFileParser::ReadExtension()
{
    NextToken();
    NextToken();
    const TXString text = fScanner->TokenText();
    if (fToken == kEtUnknown && text.EqualExact(".")) {
        NextToken();
        fExtension = "." + fScanner->TokenText();
    } else if (text.IsEmpty() || text.GetAt(0) != '.') {
        fExtension = "." + text;
    } else {
        fExtension = text;
    }
}

void ExportFileParser::ReadGrainDefinition()
{
    NextToken();
    // Position decides which grain is set: a token that is neither text nor number still uses up
    // its place and blanks that entry.
    for (TXString& grain : fGrain) {
        NextToken();
        if (fToken == kEtString || fToken == kEtNumber)
            grain = fScanner->TokenText();
        else
            grain.Clear();
    }
}

void ExportFileParser::ReadConnect(bool withSpace)
{
    NextToken();
    TXString line;
    // Takes the rest of the line as raw text instead of tokens. This happens before the limit is
    // checked, so a dropped group's words aren't parsed as settings.
    fScanner->SkipLine(&line);
    line.Truncate(kMaxConnectLine);
    if (fConnect.size() < kMaxConnect) {
        fConnect.push_back({line, withSpace, TXString()});
    } else if (!fReportedConnect) {
        fReportedConnect = true;
        LWLogger::Instance().AddMessage("Export definition: more than 10 CONNECT groups, the rest is ignored.");
    }
}

void ExportFileParser::ReadDefaultPath(const TXString& settingsName)
{
    DialogPreferencesReader reader(settingsName);
    // The present fDefaultPath serves as the fallback, so the definition's own path survives when
    // no stored value exists.
    if (reader.IsLoaded())
        fDefaultPath = reader.GetText("DefaultPath", fDefaultPath);
}

// Only the stored preference changes; fDefaultPath keeps its value for this run.
void ExportFileParser::WriteDefaultPath(const TXString& settingsName, const TXString& path)
{
    DialogPreferencesWriter writer(settingsName, true);
    writer.SetText("DefaultPath", path);
}

// Keeps just the file name: "defs/list.txt" becomes "ExportDefinitions\list.txt". Definitions with
// the same file name in different folders therefore share one settings entry.
TXString GetExportPreferencesName(const TXString& definitionPath)
{
    const std::string& p = definitionPath.bytes();
    const size_t slash = p.find_last_of("\\/");
    return TXString("ExportDefinitions\\") + TXString(slash == std::string::npos ? p : p.substr(slash + 1));
}
