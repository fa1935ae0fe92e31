// The export through the production program's library: the job opened in the library, one header per
// position and one record per part.

#include <cstdlib>
#include <string>

#include "core/text/MillimetreText.h"
#include "formula/ExportDataSource.h"
#include "formula/ExportFileParser.h"
#include "sdk/OutsideLibrary.h"

namespace {

using InitFunction = int32_t (*)(const char* libraryText);
using ShowJobFunction = int32_t (*)(const char* jobNumber);
using RecordFunction = int32_t (*)(const char* jobNumber, const char* position, const char* name, int32_t flag,
                                   double quantity, const char* size, const char* record);
using FreeFunction = void (*)();

constexpr size_t kMaxJobNumber = 299;
constexpr size_t kMaxLibraryText = 255;

// The position number read as a whole number (0 when it starts with none) and written back.
std::string NormalisedPosition(const TXString& text)
{
    // strtol skips leading blanks and stops at the first character that is no digit: "007" gives
    // "7", "12b" gives "12" and an empty text gives "0".
    return std::to_string(std::strtol(text.c_str(), nullptr, 10));
}

// Digits after a decimal sign are dropped, not rounded: "18.9" gives 18.
long WholeNumber(const TXString& text) { return std::strtol(text.c_str(), nullptr, 10); }

// One field of a group: key is the name written into the record, keyword the one asked of the data
// source.
struct Entry {
    const char* key;
    const char* keyword;
};

// Entries "$KEY=value|;" of the values that are not empty; a group's later entries only after its first.
void AppendGroup(std::string& record, ExportDataSource& data, std::initializer_list<Entry> group)
{
    // Stays true until a value is written, so an empty leading value ends the group while a later
    // empty one is skipped. With STIKante1 "K1", no thickness, length 600 and height 19, the first
    // edge group gives "$PRFID2=K1|;$PRFLEN2=600|;$PRFHGT2=19|;".
    bool first = true;
    for (const Entry& e : group) {
        const TXString value = data.GetValue(e.keyword);
        if (value.IsEmpty()) {
            if (first)
                return;
            continue;
        }
        record += std::string("$") + e.key + "=" + value.bytes() + "|;";
        first = false;
    }
}

std::string PartRecord(ExportDataSource& data)
{
    std::string r;
    AppendGroup(r, data, {{"TEXT1", "STIBemerkung"}});
    AppendGroup(r, data, {{"Name1", "STIName"}});
    // Edge 1 fills the keys ending in 2 and edge 2 those ending in 1, while edges 3 and 4 keep
    // their numbers. Edges 1 and 2 take the part's length, edges 3 and 4 its width.
    AppendGroup(r, data, {{"PRFID2", "STIKante1"}, {"PRFTHK2", "STIKantendicke1"}, {"PRFLEN2", "STILaenge"}, {"PRFHGT2", "STIHoehe"}});
    AppendGroup(r, data, {{"PRFID1", "STIKante2"}, {"PRFTHK1", "STIKantendicke2"}, {"PRFLEN1", "STILaenge"}, {"PRFHGT1", "STIHoehe"}});
    AppendGroup(r, data, {{"PRFID3", "STIKante3"}, {"PRFTHK3", "STIKantendicke3"}, {"PRFLEN3", "STIBreite"}, {"PRFHGT3", "STIHoehe"}});
    AppendGroup(r, data, {{"PRFID4", "STIKante4"}, {"PRFTHK4", "STIKantendicke4"}, {"PRFLEN4", "STIBreite"}, {"PRFHGT4", "STIHoehe"}});
    AppendGroup(r, data, {{"SURFTID", "STIBelag1"}, {"SURFTLEN", "STILaenge"}, {"SURFTWIDTH", "STIBreite"}});
    AppendGroup(r, data, {{"SURFBID", "STIBelag2"}, {"SURFBLEN", "STILaenge"}, {"SURFBWIDTH", "STIBreite"}});
    AppendGroup(r, data, {{"BESOBID", "STILaminate1"}, {"BESOBLEN", "STILaenge"}, {"BESOBWIDTH", "STIBreite"}});
    AppendGroup(r, data, {{"BESUNID", "STILaminate2"}, {"BESUNLEN", "STILaenge"}, {"BESUNWIDTH", "STIBreite"}});
    return r;
}

}  // namespace

// Returns 0 when the library opened the job and refused no part, else -1. The data source is
// walked from its first part to its last.
int32_t ExportFileParser::ExportThroughDll(ExportDataSource& data)
{
    TXString libraryText = fExtension;
    libraryText.Truncate(kMaxLibraryText);
    // First() has to succeed before a value is read: it puts the data source on the first part,
    // from which the job number is taken.
    if (libraryText.IsEmpty() || !data.First())
        return -1;
    TXString job = data.GetValue("STIAuftragNummer");
    job.Truncate(kMaxJobNumber);
    std::unique_ptr<OutsideLibrary> library = OutsideLibraries::Load("Cadbks32.dll");
    if (!library)
        return -1;
    const auto init = reinterpret_cast<InitFunction>(library->Function("InitDLL"));
    const auto showJob = reinterpret_cast<ShowJobFunction>(library->Function("ShowAuftrag"));
    const auto writePosition = reinterpret_cast<RecordFunction>(library->Function("WriteAufPos"));
    const auto writePart = reinterpret_cast<RecordFunction>(library->Function("WritePosition"));
    const auto release = reinterpret_cast<FreeFunction>(library->Function("FreeDLL"));
    // A library without one of its functions is not called at all.
    if (!init || !showJob || !writePosition || !writePart || !release)
        return -1;

    int32_t result = -1;
    // For init and showJob -1 means success, while writePart reports failure with 0. showJob is
    // not called when init fails.
    if (init(libraryText.c_str()) == -1 && showJob(job.c_str()) == -1) {
        result = 0;
        TXString last;
        do {
            const TXString number = data.GetValue("STIPositionNummer");
            const std::string normalised = NormalisedPosition(number);
            // The position texts are compared, not their numbers: "1a" and "1b" (both sent as 1) are two
            // positions, and the parts of "007" share one header. A first part without a number gets none.
            if (!(number == last)) {
                const TXString name = data.GetValueFor("STIMoebelName", number);
                // The header's size is the three texts as they come; the part's size below is cut
                // to whole numbers, so 600.5, 300 and 19 go out as "600;300;19".
                const std::string size = data.GetValueFor("STIMoebelX", number).bytes() + ";" +
                                         data.GetValueFor("STIMoebelY", number).bytes() + ";" +
                                         data.GetValueFor("STIMoebelZ", number).bytes();
                const TXString positionName = data.GetValue("STIPositionName");
                const std::string record = positionName.IsEmpty() ? std::string() : "$PosBez=" + positionName.bytes() + "|;";
                writePosition(job.c_str(), normalised.c_str(), name.c_str(), -1, 1.0, size.c_str(), record.c_str());
                // Just the position before is remembered, so the parts have to come grouped: 1, 1,
                // 2 sends two headers, 1, 2, 1 would send three.
                last = number;
            }
            const TXString article = data.GetValue("STIArtikelNr");
            const double quantity = ParseDecimalText(data.GetValue("STIAnzahl"));
            const std::string size = std::to_string(WholeNumber(data.GetValue("STILaenge"))) + ";" +
                                     std::to_string(WholeNumber(data.GetValue("STIBreite"))) + ";" +
                                     std::to_string(WholeNumber(data.GetValue("STIHoehe")));
            const std::string record = PartRecord(data);
            // A refused part makes the whole result -1, but the loop goes on and offers the
            // remaining parts.
            if (writePart(job.c_str(), normalised.c_str(), article.c_str(), -1, quantity, size.c_str(), record.c_str()) == 0)
                result = -1;
        } while (data.Next());
    }
    // Also reached when init or showJob did not succeed.
    release();
    return result;
}
