/*
 * Converts the handle symbols of the active document and answers spacing, article and price
 * lookups. The menu command writes a fresh part record into the symbols, moves old part types to
 * the new one, then strips underscores from the names and copies the names into the records. The
 * Datanorm functions share one static article table: it has to be loaded before a lookup, and its
 * entry numbers double as line indexes of the file. Trouble with a single symbol or article goes
 * to an error writer and the run goes on.
 */
#include "tools/HandleConversionTools.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/text/BasicParser.h"
#include "core/files/FileDialogs.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/files/LWLogger.h"
#include "core/text/ResourceStrings.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "model/records/RecordTag.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"

namespace {

// 103 is only looked for and 1003 only written, so a second conversion run finds nothing left to
// change.
constexpr int16_t kOldHandlePartType = 103;
constexpr int16_t kHandlePartType = 1003;
constexpr int32_t kHoleGrid = 32;
// Symbols inside symbols are expanded this deep at most.
constexpr int kMaxSymbolNesting = 32;

// The tools' texts, in the 8-bit character set of their files.
constexpr const char* kMsgNoDesignation = "In der Datei konnte keine Bezeichnung f\xFCr den Griff %s gefunden werden.";
// The literal is split after each \xFC because a hex escape takes in as many hex digits as follow:
// the "b" and "f" would become part of the character code.
constexpr const char* kMsgUnclearGrid = "%s: Raster konnte nicht eindeutig identifiziert werden. Bitte \xFC" "berpr\xFC" "fen.";
constexpr const char* kMsgArticleMissing = "%s: Konnte Artikelnummer nicht in der Datanorm.txt finden";
constexpr const char* kMsgNoEuroPrice = "%s: Konnte keinen Euro-Preis erzeugen.";
constexpr const char* kMsgTooManyArticles = "Datanorm.txt: mehr als %d Artikel, die weiteren werden nicht gelesen.";
constexpr const char* kMsgHandlesConverted = "%d Griffe konvertiert";
constexpr const char* kMsgSymbolsConverted = "%d Symbole konvertiert";
constexpr const char* kDesignationKnob = "Knopf";

IHostDocument& Doc() { return Host().Document(); }

TXString InFolder(const TXString& folder, const char* name)
{
    // An empty folder gives the bare file name. Otherwise a separator is added unless one is
    // there, so a folder with or without its trailing backslash gives the same path.
    TXString path = folder;
    if (!path.IsEmpty() && path.GetLast() != '\\' && path.GetLast() != '/')
        path += "\\";
    return path + name;
}

std::vector<MCObjectHandle> Members(MCObjectHandle container)
{
    // The members are listed before the caller touches them. MoveExpanded moves and deletes
    // objects while it loops, and asking a moved object for its successor would no longer follow
    // the old container.
    std::vector<MCObjectHandle> members;
    for (MCObjectHandle h = Doc().FirstMember(container); h; h = Doc().NextObject(h))
        members.push_back(h);
    return members;
}

std::vector<MCObjectHandle> SymbolListObjects() { return Members(Host().Resources().SymbolLibraryRoot()); }

bool IsDefinition(MCObjectHandle h) { return Doc().GetObjectType(h) == ObjectType::kSymbolDefinition; }

// The designation of a handle in a key/value designation file; false when it has none.
bool FindDesignation(const TXString& path, const TXString& name, TXString& designation)
{
    // The file is opened anew for each name. An unreadable file and a missing name both answer
    // false, so callers report them with the same message.
    LWFileReader reader(path, false);
    return reader.IsLoaded() && reader.FindValue(name, designation);
}

// `format` has to hold exactly one %s, which takes the value; the texts with %d are formatted by
// their callers instead.
void WriteError(LWFileWriter& errors, const char* format, const TXString& value)
{
    errors.WriteLine(TXString::Formatted(format, value.bytes().c_str()));
}

// The CTLI records of the object's "FRCL" objects, changed by `change` and written back when it answers true.
template <typename Change>
int32_t ChangeRecords(MCObjectHandle h, Change change)
{
    int32_t changed = 0;
    CADObject object(h);
    for (DataObject d = object.GetDataObject(CuttingListInfo::kObjectTag); d.IsValid();
         d = object.GetNextDataObject(d, CuttingListInfo::kObjectTag)) {
        // Objects under the same object tag can carry other record tags; those are passed over
        // unread.
        if (ReadRecordTag(d) != CuttingListInfo::kTag)
            continue;
        CuttingListInfo record;
        DataObject wrapper = d;
        record.ReadFromObject(wrapper);
        if (change(record)) {
            // The write goes through a copy because the loop still needs `d` to find the next data
            // object.
            DataObject target = d;
            record.WriteToObject(target);
            ++changed;
        }
    }
    return changed;
}

int32_t ConvertPartTypesIn(MCObjectHandle container)
{
    int32_t count = 0;
    for (MCObjectHandle h : Members(container)) {
        const int16_t type = Doc().GetObjectType(h);
        // Containers are only descended into; records attached to the container itself are not
        // looked at.
        if (type == ObjectType::kGroup || type == ObjectType::kSymbolDefinition || type == ObjectType::kSymbolFolder) {
            count += ConvertPartTypesIn(h);
            continue;
        }
        count += ChangeRecords(h, [](CuttingListInfo& record) {
            // Answering false keeps ChangeRecords from writing or counting the record. A match
            // changes type and source kind together, the same pair AssignHandleDesignations sets.
            if (record.GetPartType() != kOldHandlePartType)
                return false;
            record.SetPartType(kHandlePartType);
            record.SetSourcePartKind(kHandlePartType);
            return true;
        });
    }
    return count;
}

// Moves the members of `container` into `group`, each symbol instance replaced by its definition's
// contents; `open` holds the definitions being expanded.
void MoveExpanded(MCObjectHandle container, MCObjectHandle group, std::vector<MCObjectHandle>& open)
{
    for (MCObjectHandle h : Members(container)) {
        const int16_t type = Doc().GetObjectType(h);
        if (type == ObjectType::kNone)
            break;
        MCObjectHandle definition = type == ObjectType::kSymbol ? Doc().GetSymbolDefinition(h) : nullptr;
        if (!definition) {
            Doc().AddToContainer(h, group);
            continue;
        }
        // `open` is the chain of definitions from the outermost down to this one. If A holds an
        // instance of B and B one of A, the chain is {A, B} when A turns up again, so that
        // instance is moved as it stands instead of recursing for ever.
        const bool nestedInItself = std::find(open.begin(), open.end(), definition) != open.end();
        if (nestedInItself || int(open.size()) >= kMaxSymbolNesting) {
            LWLogger::Instance().AddMessage("Grouping symbol contents: \"" + Doc().GetObjectName(definition) +
                                            "\" is nested in itself; its instance is kept.");
            Doc().AddToContainer(h, group);
            continue;
        }
        open.push_back(definition);
        MoveExpanded(definition, group, open);
        // Leaving the chain here lets the same definition count as nested only along one path, not
        // among siblings.
        open.pop_back();
        Doc().DeleteObject(h, false);
        Doc().DeleteObject(definition, false);
    }
}

// The article number table of the Datanorm file, kept while the library is loaded.
std::vector<std::string>& ArticleTable()
{
    // One table serves the whole program run. Each load empties it first, so entries of two files
    // never mix.
    static std::vector<std::string> table;
    return table;
}

bool ReadText(const TXString& path, std::string& text)
{
    // On failure `text` keeps what it held; callers have to test the answer.
    BasicParser parser;
    if (parser.ReadFile(path) != 0 || !parser.IsLoaded())
        return false;
    text = parser.GetText();
    return true;
}

}  // namespace

TXString HandleToolFiles::DatanormDesignations() const { return InFolder(folder, "Griff-Bezeichnung Datanorm.txt"); }
TXString HandleToolFiles::StandardDesignations() const { return InFolder(folder, "Griff-Bezeichnung Std.txt"); }
TXString HandleToolFiles::Datanorm() const { return InFolder(folder, "Datanorm.txt"); }
TXString HandleToolFiles::Errors() const { return InFolder(folder, "Error.txt"); }

bool AssignHandleDesignations(const HandleToolFiles& files)
{
    LWFileWriter errors;
    // The folder is one the user picked, perhaps shared: a link named "Error.txt" is replaced, not followed.
    if (errors.Open(files.Errors(), true) != 0)
        return false;
    for (MCObjectHandle definition : SymbolListObjects()) {
        if (!IsDefinition(definition))
            continue;
        const TXString name = Doc().GetObjectName(definition);
        if (name.IsEmpty())
            continue;
        CuttingListInfo record;
        record.SetDerived(false);
        record.SetDimensionsByHand(true);
        record.SetArticleNo(name.bytes().c_str());
        record.SetPartType(kHandlePartType);
        record.SetSourcePartKind(kHandlePartType);
        TXString designation;
        if (FindDesignation(files.DatanormDesignations(), name, designation))
            record.SetMaterialName(designation.bytes().c_str());
        else
            WriteError(errors, kMsgNoDesignation, name);
        // The record hangs on the first member, the object RemoveUnderscoresFromSymbolNames looks
        // at later. A definition without members gets none, and a missing designation does not
        // prevent the write.
        if (MCObjectHandle first = Doc().FirstMember(definition)) {
            CNCInfo noMachining;
            WriteCuttingListInfo(CADObject(first), record, noMachining);
        }
    }
    return errors.Close();
}

int32_t ConvertHandlePartTypes()
{
    int32_t count = 0;
    for (MCObjectHandle definition : SymbolListObjects())
        if (IsDefinition(definition))
            count += ConvertPartTypesIn(definition);
    ShowCriticalAlert(TXString::Formatted(kMsgHandlesConverted, count), TXString());
    return count;
}

int32_t RemoveUnderscoresFromSymbolNames()
{
    int32_t count = 0;
    for (MCObjectHandle h : SymbolListObjects()) {
        if (!IsDefinition(h))
            continue;
        TXString name = Doc().GetObjectName(h);
        name.ReplaceExact("_", "");
        Doc().SetObjectName(h, name);
        MCObjectHandle first = Doc().FirstMember(h);
        if (!first || !CADObject(first).HasDataObject(CuttingListInfo::kObjectTag))
            continue;
        // Counts symbols, not records: a first member with several records adds one, and a renamed
        // symbol without part data adds nothing.
        ++count;
        ChangeRecords(first, [&](CuttingListInfo& record) {
            // The article number becomes the new name outright, whatever the record held before.
            record.SetArticleNo(name.bytes().c_str());
            return true;
        });
    }
    ShowCriticalAlert(TXString::Formatted(kMsgSymbolsConverted, count), TXString());
    return count;
}

void GroupSymbolContents(MCObjectHandle definition, int32_t& counter)
{
    if (!definition || !IsDefinition(definition))
        return;
    MCObjectHandle group = Doc().CreateGroup();
    if (!group)
        return;
    // The chain starts with the definition itself, so an instance of it among its own contents is
    // recognised at once.
    std::vector<MCObjectHandle> open{definition};
    MoveExpanded(definition, group, open);
    // The group enters the definition only after the contents have moved; earlier it could be
    // listed among the members to be moved into itself.
    Doc().AddToContainer(group, definition);
    ++counter;
}

TXStringArray WalkSymbolNames()
{
    TXStringArray names;
    for (MCObjectHandle h : SymbolListObjects())
        if (IsDefinition(h))
            names.Append(Doc().GetObjectName(h));
    return names;
}

int32_t GetHandleHoleSpacing(MCObjectHandle definition, LWFileWriter& errors)
{
    const WorldCube box = VWObjectHandle(definition).Get3DBounds();
    const double width = box.IsEmpty() ? 0 : box.maxX - box.minX;
    // The overhang left of the origin is taken to repeat on the right. A box from -16 to 144 is
    // 160 wide and gives 160 - 2 * 16 = 128. An empty box gives 0 and no message.
    const double left = box.IsEmpty() ? 0 : std::fabs(box.minX);
    int32_t spacing = int32_t(std::floor(width - 2 * left + 0.5));
    const int32_t r = spacing % kHoleGrid;
    if (r != 0) {
        // Goes to the nearer multiple of 32, a tie going down: 130 and 144 become 128, 145 becomes
        // 160.
        spacing = r <= kHoleGrid / 2 ? spacing - r : spacing - r + kHoleGrid;
        WriteError(errors, kMsgUnclearGrid, Doc().GetObjectName(definition));
    }
    return spacing;
}

void GetHandleHoleSpacingText(const HandleToolFiles& files, MCObjectHandle definition, LWFileWriter& errors,
                              TXString& text)
{
    const TXString name = Doc().GetObjectName(definition);
    TXString designation;
    if (!FindDesignation(files.StandardDesignations(), name, designation))
        WriteError(errors, kMsgNoDesignation, name);
    const bool knob = designation.view() == kDesignationKnob;
    // A knob or an unnamed symbol is not measured, so it cannot cause a grid message. A symbol
    // without a designation is noted above but still measured.
    const int32_t spacing = knob || name.IsEmpty() ? 0 : GetHandleHoleSpacing(definition, errors);
    text = TXString::FromInt(spacing);
}

std::vector<std::string_view> DatanormLines(std::string_view text)
{
    // The lines are views into `text`, which the caller has to keep alive and unchanged while
    // using them.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Blank lines stay in the list, since dropping them in one place only would shift the
        // numbers that tie table entries to lines. A line end at the very end of the text adds no
        // extra line.
        if (line.empty() || line.front() != '#')
            lines.push_back(line);
    }
    return lines;
}

int32_t LoadDatanormArticleNumbersFromText(std::string_view text, LWFileWriter* errors)
{
    std::vector<std::string>& table = ArticleTable();
    table.clear();
    const std::vector<std::string_view> lines = DatanormLines(text);
    // Line 0 is the file's header.
    for (size_t n = 1; n < lines.size(); ++n) {
        // Tested before adding, so exactly kDatanormMaxArticles entries fit and the message
        // appears only when a further line exists.
        if (int32_t(table.size()) == kDatanormMaxArticles) {
            if (errors)
                errors->WriteLine(TXString::Formatted(kMsgTooManyArticles, kDatanormMaxArticles));
            break;
        }
        const std::string_view number = lines[n].substr(0, lines[n].find('\t'));
        // Each line adds an entry, even an empty one, so entry n stays line n. Without a tab the
        // whole line counts as the number; either way it is cut to 15 characters.
        table.emplace_back(number.substr(0, kDatanormArticleWidth));
    }
    return int32_t(table.size());
}

int32_t LoadDatanormArticleNumbers(const TXString& path, LWFileWriter* errors)
{
    std::string text;
    if (!ReadText(path, text)) {
        // Clearing here keeps the articles of an earlier file from answering lookups after a
        // failed load.
        ArticleTable().clear();
        return 0;
    }
    return LoadDatanormArticleNumbersFromText(text, errors);
}

int32_t FindDatanormArticle(const TXString& article)
{
    const std::vector<std::string>& table = ArticleTable();
    // The first of several equal numbers wins. Adding 1 to the index makes up for the header line,
    // which has no entry.
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i] == article.view())
            return int32_t(i + 1);
    return -1;
}

void SplitDatanormLine(std::string_view line, TXString& field0, TXString& field1, TXString& field2)
{
    TXString* fields[] = {&field0, &field1, &field2};
    for (TXString* field : fields) {
        const size_t end = line.find('\t');
        *field = TXString(line.substr(0, end));
        // After the last tab-separated field the rest is empty, so the remaining fields are set to
        // empty texts and keep no old content.
        line = end == std::string_view::npos ? std::string_view() : line.substr(end + 1);
    }
}

bool FormatEuroPrice(TXString& price)
{
    std::string digits(price.view());
    // Five digits are the least that leave one before the four decimals, which the carry below
    // relies on.
    if (digits.size() < 5 || digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const size_t first = digits.size() - 4;  // the first decimal
    // Only the third decimal decides: "123449" gives "12,34" and "123450" gives "12,35".
    if (digits[first + 2] > '4') {
        // Rounds at the second decimal, carrying at most into the units digit.
        size_t at = first + 1;
        // Each 9 turns to 0 and passes the carry left: "129960" goes through both decimals to the
        // units digit and gives "13,00".
        for (int carries = 0; digits[at] == '9'; ++carries) {
            digits[at] = '0';
            if (carries == 2) {
                price = TXString(digits);
                return false;
            }
            at = at == first ? first - 1 : at - 1;
        }
        ++digits[at];
    }
    price = TXString(digits.substr(0, first) + "," + digits.substr(first, 2));
    return true;
}

bool LookUpDatanormArticle(const HandleToolFiles& files, const TXString& article, TXString& field0, TXString& field1,
                           TXString& price, LWFileWriter& errors)
{
    const int32_t n = FindDatanormArticle(article);
    if (n == -1) {
        WriteError(errors, kMsgArticleMissing, article);
        return false;
    }
    std::string text;
    if (!ReadText(files.Datanorm(), text))
        return false;
    const std::vector<std::string_view> lines = DatanormLines(text);
    // The file is read again here and may have become shorter since the table was loaded, so the
    // index is checked.
    if (size_t(n) >= lines.size())
        return false;
    SplitDatanormLine(lines[size_t(n)], field0, field1, price);
    // The answer stays true without a Euro text; callers learn of it only through the error file.
    if (!FormatEuroPrice(price))
        WriteError(errors, kMsgNoEuroPrice, field0);
    return true;
}

int32_t ConvertHandleLibraryCommand()
{
    const TXString folder = ChooseFolder("Convert Handle Library", "Folder of the handle designation files", TXString());
    if (folder.IsEmpty())
        return 0;
    // The order matters: this step stores names with their underscores as article numbers, and the
    // renaming step then replaces them. The later steps run even if the error file could not be
    // written, which only the answer shows.
    const bool written = AssignHandleDesignations(HandleToolFiles(folder));
    ConvertHandlePartTypes();
    RemoveUnderscoresFromSymbolNames();
    return written ? 1 : 0;
}
