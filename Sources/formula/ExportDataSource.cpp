/*
 * Answers the keywords of an export with texts taken from the current part, its cabinet, the job
 * and the run. A part list is built or handed over, First and Next lead fCurrent through it, and
 * GetKeywordValue asks the part, the unit, the job and the run-wide values in this order until one
 * reports the keyword as found. Found means that the name is known; its value may still be empty.
 * Replacing or sorting the list clears fCurrent, so First has to be called again afterwards. For
 * keywords that depend on little but the part, ResolvePartKeyword delivers a getter that spares
 * the search by name for each part.
 */
#include "formula/ExportDataSource.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <string>

#include "core/files/DebugTrace.h"
#include "core/text/LocaleTexts.h"
#include "core/text/MillimetreText.h"
#include "core/text/ResourceStrings.h"
#include "formula/ExportFileParser.h"
#include "formula/ExportPartCollector.h"
#include "hostobjects/records/LWUUIDManager.h"
#include "model/materials/PartBoard.h"
#include "model/materials/Platten.h"
#include "model/materials/PartBoard.h"
#include "model/partlists/ConstructionGroups.h"
#include "model/partlists/ExportPartList.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"

namespace {

// A keyword compared with a literal: the length first, so most names are passed over at once.
template <size_t N>
bool Is(const TXString& name, const char (&keyword)[N])
{
    // N counts the literal's closing zero as well, hence N - 1.
    return name.GetLength() == N - 1 && name.EqualNoCase(std::string_view(keyword, N - 1));
}

}  // namespace

ExportDataSource::ExportDataSource(ExportFileParser* parser) : fParser(parser)
{
    // The job is read here and not in Reset, so a reset source goes on with the job data it was
    // made with.
    fJob.LoadFromDocument();
    Reset();
}

// Defined where ExportPartList is a complete type, which a unique_ptr needs to delete it.
ExportDataSource::~ExportDataSource() = default;

void ExportDataSource::Reset()
{
    fConsecutive = 1;
    fParts.reset();
    fCurrent = nullptr;
    fIndex = 0;
    // Set back to the defaults before reading, so a value the reader does not set cannot remain
    // from the run before.
    fWorkshop = WorkshopPreferences();
    WorkshopPreferencesReader reader;
    reader.Read(fWorkshop);
}

void ExportDataSource::SetPartList(std::unique_ptr<ExportPartList> list)
{
    // Cleared before the old list goes, because the current part may belong to it.
    fCurrent = nullptr;
    fParts = std::move(list);
}

void ExportDataSource::BuildPartList(ExportPartCollector& collector, const std::vector<MCObjectHandle>& objects,
                                     char collectMode, bool includeAccessories, bool boardsOnly)
{
    fCurrent = nullptr;
    fParts.reset();
    // Made after the unit-link check: the list gathers the unit links of the document when it is made.
    auto list = std::make_unique<ExportPartList>();
    // The options are set before the first object is collected, so they hold for all objects
    // alike.
    list->SetIncludeAccessories(includeAccessories);
    list->SetBoardsOnly(boardsOnly);
    list->SetMergeMode(collectMode, true);
    for (MCObjectHandle object : objects)
        collector.CollectObject(object, *list);
    // Numbered when everything is collected, and handed to fParts after that. While the collector
    // works fParts is null, and keywords find neither a list nor a current part.
    list->NumberByPosition();
    fParts = std::move(list);
}

void ExportDataSource::NumberParts()
{
    if (fParts)
        fParts->NumberByPosition();
}

void ExportDataSource::SortParts(int32_t mode)
{
    if (!fParts)
        return;
    // Mode 3 is the standard order; any other value goes to SortBy as it is.
    if (mode == 3)
        fParts->SortStandard();
    else
        fParts->SortBy(mode);
    // fIndex no longer fits the new order, so the walk has to begin again with First.
    fCurrent = nullptr;
}

bool ExportDataSource::First()
{
    if (!fParts)
        return false;
    // The running number is left alone here. It starts at 1 in Reset and goes on through later
    // passes over a list.
    fIndex = 0;
    fCurrent = fParts->GetPart(0);
    return fCurrent != nullptr;
}

bool ExportDataSource::Next()
{
    if (!fParts)
        return false;
    ++fIndex;
    fCurrent = fParts->GetPart(fIndex);
    // Also counted when the step leads past the last part. After three parts the number stands at
    // 4, which is then the number of the first part of a following pass.
    ++fConsecutive;
    return fCurrent != nullptr;
}

// ---- walking, keys and shortcuts ----

TXString ExportDataSource::GetCurrentKey() const { return fCurrent ? fCurrent->GetPosition() : TXString(); }

bool ExportDataSource::HasMorePositions(const TXString& key) const
{
    if (!fParts || fParts->GetPartCount() == 0)
        return false;
    // Looks at the last part alone, so the answer holds for a list that is sorted by position. A
    // last position equal to the key counts as no more.
    const PartListRecord* last = fParts->GetPart(fParts->GetPartCount() - 1);
    return last && last->GetPosition().CompareNoCase(key.view()) > 0;
}

TXString ExportDataSource::GetUnitID()
{
    bool found = false;
    return GetUnitKeywordValue("STIUnitID", found);
}

int32_t ExportDataSource::GetUnitGroup() const { return fCurrent ? fCurrent->GetUnitGroup() : -1; }

int32_t ExportDataSource::GetBoardCount() const { return fCurrent ? fCurrent->GetBoardCount() : 0; }

TXString ExportDataSource::GetNcValue(const TXString& name) const
{
    if (!fCurrent || !fCurrent->HasExtras())
        return TXString();
    return fCurrent->GetExtra(name);
}

TXString ExportDataSource::FormatLength(double length, bool asDimension)
{
    return ExportPartList::FormatLength(length, asDimension);
}

void ExportDataSource::SetGrainDefinition(const TXString& grain0, const TXString& grain1, const TXString& grain2)
{
    fGrain[0] = grain0;
    fGrain[1] = grain1;
    fGrain[2] = grain2;
}

TXString ExportDataSource::GetGrainText(int32_t grain) const
{
    // A grain outside 0 to 2 puts a visible message into the export instead of an empty value.
    if (grain < 0 || grain > 2)
        return "### internal error (grain)";
    // A direction without a text of its own is written as its number: grain 1 gives "1" until
    // SetGrainDefinition supplies a text.
    return fGrain[grain].IsEmpty() ? TXString::FromInt(grain) : fGrain[grain];
}

// ---- keyword resolution ----

TXString ExportDataSource::GetValueFor(const TXString& name, const TXString& argument)
{
    bool found = false;
    return GetKeywordValue(name, argument, found);
}

bool ExportDataSource::HasValueFor(const TXString& name, const TXString& argument)
{
    bool found = false;
    // Runs the whole resolution, so an unknown name is traced here too. A known keyword with an
    // empty value counts as having none.
    const TXString value = GetKeywordValue(name, argument, found);
    return found && !value.IsEmpty();
}

TXString ExportDataSource::GetKeywordValue(const TXString& name, const TXString& argument, bool& found)
{
    found = false;
    TXString value;
    // The part is asked first and wins where a name is known at several levels: STIPositionNummer
    // is also a job keyword, but with a current part it gives the part's position.
    if (fCurrent) {
        value = GetPartKeywordValue(name, argument, found);
        if (found)
            return value;
    }
    if (fParts) {
        // A unit keyword is reported as found even when the part belongs to no unit, so the search
        // ends here with an empty text and does not go on to the job.
        value = GetUnitKeywordValue(name, found);
        if (found)
            return value;
    }
    value = GetJobKeywordValue(name, found);
    if (found)
        return value;
    // Set in advance for the values answered directly below; GetAllowanceKeywordValue sets it anew
    // and leaves it false for a name nobody knows.
    found = true;
    if (Is(name, "LaufendeNummer") || Is(name, "ConsecutiveNumber"))
        return TXString::FromInt(fConsecutive);
    const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                            Host().Environment().Now().time_since_epoch()).count();
    if (Is(name, "AktDatum"))
        return FormatDateTimePicture(now, "dd.MM.yyyy");
    if (Is(name, "ISODATE"))
        return FormatDateTimePicture(now, "yyyy-MM-dd");
    if (Is(name, "STIDocumentName")) {
        std::string path = Host().Application().GetActiveDocumentPath().bytes();
        // The folder is cut off first, so a dot in a folder name is not taken for the start of the
        // extension. Of the file name just the last dot counts: "/jobs/kitchen.a.dat" gives
        // "kitchen.a".
        const size_t slash = path.find_last_of("\\/:");
        if (slash != std::string::npos)
            path.erase(0, slash + 1);
        const size_t dot = path.rfind('.');
        if (dot != std::string::npos)
            path.resize(dot);
        return TXString(path);
    }
    value = GetAllowanceKeywordValue(name, found);
    if (found)
        return value;
    DebugTrace("Unknown EF Keyword: %s", name.c_str());
    return TXString();
}

TXString ExportDataSource::GetAllowanceKeywordValue(const TXString& name, bool& found) const
{
    // Assumed known and taken back in the last branch, so a new allowance needs no more than a
    // branch of its own.
    found = true;
    double v;
    if (Is(name, "BoardLengthAddition"))
        v = fWorkshop.GetBoardLengthAdd();
    else if (Is(name, "BoardWidthAddition"))
        v = fWorkshop.GetBoardWidthAdd();
    else if (Is(name, "CoveringLengthAddition"))
        v = fWorkshop.GetCoveringLengthAdd();
    else if (Is(name, "CoveringWidthAddition"))
        v = fWorkshop.GetCoveringWidthAdd();
    else if (Is(name, "EdgeAddition"))
        v = fWorkshop.GetEdgingLengthAdd();
    else {
        found = false;
        return TXString();
    }
    // Six significant digits without trailing zeros: 12.5 gives "12.5" and 10.0 gives "10".
    return TXString::Formatted("%g", v);
}

TXString ExportDataSource::GetJobKeywordValue(const TXString& name, bool& found) const
{
    found = false;
    // Without a loaded job none of these names is known, and GetKeywordValue goes on to the
    // run-wide values.
    if (fJob.IsLoaded()) {
        struct JobField {
            const char* keyword;
            TXString (JobData::*get)() const;
        };
        // Each keyword is paired with the member function that reads it, so a further plain job
        // field takes one more row. The position keywords below are apart because they depend on
        // the current part.
        static const JobField kFields[] = {
            {"STIAuftragNummer", &JobData::GetProjectID},
            {"STIAuftragKomission", &JobData::GetProjectCommission},
            {"STIAuftragBauvorhaben", &JobData::GetProjectConstruction},
            {"STIJobSachbearb", &JobData::GetAdministrator},
            {"STIJobFixtermin", &JobData::GetDeliveryDate},
            {"STIJobLieferKW", &JobData::GetDeliveryWeek},
            {"STIJobLieferJahr", &JobData::GetDeliveryYear},
            {"STIJobKundeNr", &JobData::GetCustomerNumber},
            {"STIJobFirma", &JobData::GetCompany},
            {"STIJobAnrede", &JobData::GetTitle},
            {"STIJobVorname", &JobData::GetFirstName},
            {"STIJobNachname", &JobData::GetLastName},
            {"STIJobPLZ", &JobData::GetPostalCode},
            {"STIJobOrt", &JobData::GetCity},
            {"STIJobStrasse", &JobData::GetStreetName},
        };
        for (const JobField& f : kFields) {
            if (name == f.keyword) {
                found = true;
                return (fJob.*f.get)();
            }
        }
        if (fCurrent) {
            const bool isName = Is(name, "PositionName") || Is(name, "STIPositionName");
            const bool isNumber = Is(name, "STIPositionNummer");
            const bool isCount = Is(name, "STIPositionAnzahl");
            if (isName || isNumber || isCount) {
                found = true;
                JobPosition position;
                // The keyword stays found when the job has no such position, so the value is empty
                // and the search ends.
                if (!FindJobPosition(fCurrent->GetPosition(), position))
                    return TXString();
                return isName ? position.GetDescription() : isNumber ? position.GetNumber() : position.GetQuantity();
            }
        }
    }
    return TXString();
}

TXString ExportDataSource::GetUnitKeywordValue(const TXString& name, bool& found) const
{
    found = false;
    static const char* const kAnyCase[] = {"STIUnitID", "DoorCnt", "STIUUID", "STIUUIDIndex"};
    static const char* const kExact[] = {"Materialausfuehrung", "BifoldCnt", "BifoldConf", "DoorGlattCnt",
                                         "DoorRahmenCnt", "DrawCnt", "DrawGlattCnt", "DrawRahmenCnt",
                                         "KorpusGehrung", "SeitenBisBoden"};
    for (const char* k : kAnyCase)
        found = found || name == k;
    for (const char* k : kExact)
        found = found || name.EqualExact(k);
    // Found remains true for a known name without a list; the caller then stops searching and
    // writes an empty value.
    if (!found || !fParts)
        return TXString();
    // Units are numbered from 1. Zero or less stands for a part outside any unit, and no current
    // part is treated the same way.
    const int32_t unit = fCurrent ? fCurrent->GetUnitId() : 0;
    if (unit <= 0)
        return TXString();
    // The keyword and the field of the unit data have different names here, so it cannot take the
    // general way at the end, which passes the name on unchanged.
    if (Is(name, "STIUnitID"))
        return fParts->GetUnitValue("UnitID", unit);
    if (Is(name, "STIUUID"))
        return fParts->GetUnitId(unit);
    if (Is(name, "STIUUIDIndex")) {
        // Only a registered identifier has an index: a read registers nothing.
        const TXString text = fParts->GetUnitId(unit);
        if (!UuidValue::IsTextForm(text))
            return TXString();
        const int32_t index = LWUUIDManager::IndexOf(UuidValue().Parse(text));
        // An index of zero or less means there is none to write, and the value stays empty.
        return index > 0 ? TXString::Formatted("%ld", long(index)) : TXString();
    }
    return fParts->GetUnitValue(name, unit);
}

namespace {

constexpr int32_t kFrameProfile = 1;
constexpr int32_t kChamferProfile = 3;

// The index is the box side or the board position, 0 for top to 6 for middle, so the order must
// not change. The groove sides in GetPartKeywordValue use the first four in the same order.
const char* const kSideWords[] = {"oben", "unten", "links", "rechts", "vorne", "hinten", "mitte"};

TXString Num(double v) { return GeneralNumberText(v); }
TXString Int(long long v) { return TXString::FromInt(v); }

// The part keywords whose name carries a suffix: the suffix after an exact prefix.
template <size_t N>
bool SplitExact(const TXString& name, const char (&prefix)[N], std::string& rest)
{
    const std::string_view v = name.view();
    // The first character is compared alone to pass over most names cheaply; the length test
    // before it makes v[0] valid. The rest is written on a match alone, so callers may try a
    // second prefix with the same string.
    if (v.size() < N - 1 || v[0] != prefix[0] || v.compare(0, N - 1, std::string_view(prefix, N - 1)) != 0)
        return false;
    rest.assign(v.substr(N - 1));
    return true;
}

char FoldedFirst(char ch) { return ch >= 'a' && ch <= 'z' ? char(ch - 'a' + 'A') : ch; }

template <size_t N>
bool SplitAnyCase(const TXString& name, const char (&prefix)[N], std::string& rest)
{
    if (name.GetLength() < N - 1 || FoldedFirst(name.GetAt(0)) != FoldedFirst(prefix[0]) ||
        !name.BeginsWith(std::string_view(prefix, N - 1)))
        return false;
    rest.assign(name.view().substr(N - 1));
    return true;
}

// n when the name is prefix, one digit 1 to last, then tail (any case); 0 otherwise. Spares building
// every numbered keyword to compare it.
int32_t NumberedKeyword(const TXString& name, std::string_view prefix, int32_t last, std::string_view tail = {})
{
    const std::string_view v = name.view();
    // The length leaves room for exactly one character between prefix and tail.
    // "STIKantendicke3DU" with the tail "DU" gives 3; "STIKantendicke5" with last 4 gives 0, which
    // a caller can test as false.
    if (v.size() != prefix.size() + 1 + tail.size() || !name.BeginsWith(prefix) || !name.EndsWith(tail))
        return 0;
    const int32_t n = v[prefix.size()] - '0';
    return n >= 1 && n <= last ? n : 0;
}

long LeadingNumber(const std::string& text)
{
    long n = 0;
    for (char c : text) {
        // Reading ends at the first character that is no digit, so "12x" gives 12 and a text
        // without a leading digit gives 0. The limit keeps the result at 1000009 or less, however
        // long the text, so the multiplication cannot overflow.
        if (c < '0' || c > '9' || n > 100000)
            break;
        n = n * 10 + (c - '0');
    }
    return n;
}

// A corner of the third point set named by a digit or a direction; -1 when not valid.
int32_t CornerIndex(const PartListRecord& part, const std::string& designator)
{
    if (designator.empty())
        return -1;
    int32_t index;
    // Codes up to 64 lie before the letters and are read as a digit counted from 1: "3" is corner
    // 2. From "A" on the whole designator goes to the direction search.
    if (static_cast<unsigned char>(designator[0]) <= 64)
        index = designator[0] - '1';
    else
        index = part.FindEdgeByDirection(TXString(designator));
    // One check for both ways: "0" gives -1 and is refused here, as is a corner beyond the points
    // the part has or can hold.
    return index >= 0 && index < part.GetPointCount(2) && index < PartListRecord::kMaxSegmentPoints ? index : -1;
}

// The edge (0 to 3) a corner designator selects; -1 when not valid. The side code is the edge plus one (0:
// the corner and the next share no edge).
int32_t EdgeOfCorner(const PartListRecord& part, const std::string& designator)
{
    const int32_t corner = CornerIndex(part, designator);
    if (corner < 0)
        return -1;
    // Side codes 1 to 4 become edges 0 to 3, and code 0 becomes -1, which the next test refuses.
    int32_t edge = part.GetSharedEdgeValue(corner) - 1;
    if (edge < 0 || edge > 3)
        return -1;
    // For this group and board position the first two edges change places: 0 becomes 1 and 1
    // becomes 0, while 2 and 3 stay.
    if (part.GetUnitGroup() == 3 && part.GetBoardPosition() == 3 && edge < 2)
        edge = 1 - edge;
    return edge;
}

TXString PointText(const WorldPt3& p) { return TXString::Formatted("%g\t%g\t%g", p.x, p.y, p.z); }

// "none" for a part the part layout makes no workpiece of (no board to machine: a fitting, a glazing bead,
// a part without a board of its thickness, a glass pane), so that a saw optimiser or a cross-check fed the
// export expects no NC program of it; "yes" otherwise.
TXString NCProgramMark(const PartListRecord& part)
{
    return PartGetsNCProgram(part.GetUnitGroup(), part.GetItemId(), part.GetDescription()) ? "yes" : "none";
}

}  // namespace

TXString ExportDataSource::GetPartKeywordValue(const TXString& name, const TXString& argument, bool& found)
{
    found = false;
    if (!fCurrent)
        return TXString();
    const PartListRecord& p = *fCurrent;
    // From here on a plain return means that the keyword is known, even when its value is empty. A
    // name that fits nothing gets to the end, where found is taken back.
    found = true;
    std::string rest;

    // Prefix keywords with a selector, any case.
    if (SplitAnyCase(name, "CNCProgramName", rest))
        return p.GetMacroSpec(!rest.empty() && rest[0] == 'H' ? 1 : 0).GetName();
    // The character after the prefix selects the program, "H" the second and anything else the
    // first; the parameter number follows it, counted from 1. "CNCVariableNameH2" is the name of
    // the second parameter of the second program. A name without the selecting character has no
    // number and gives an empty text.
    const bool variableName = SplitAnyCase(name, "CNCVariableName", rest);
    if (variableName || SplitAnyCase(name, "CNCVariableValue", rest)) {
        const NCMacroSpec& spec = p.GetMacroSpec(!rest.empty() && rest[0] == 'H' ? 1 : 0);
        const long n = rest.size() > 1 ? LeadingNumber(rest.substr(1)) : 0;
        if (n < 1 || size_t(n) > spec.GetParameterCount())
            return TXString();
        return variableName ? spec.GetParameterName(size_t(n - 1)) : spec.GetParameterValue(size_t(n - 1));
    }
    if (Is(name, "fNodeID")) {
        // A part without node ids gives "-1". Where there are ids the negative ones are left out,
        // so a part with nothing but negative ids gives an empty text.
        if (p.GetNodeIdCount() == 0)
            return "-1";
        std::string ids;
        for (int32_t i = 0; i < p.GetNodeIdCount(); ++i) {
            if (p.GetNodeId(i) < 0)
                continue;
            if (!ids.empty())
                ids += ", ";
            ids += std::to_string(p.GetNodeId(i));
        }
        return TXString(ids);
    }
    if (Is(name, "NodeText"))
        return p.GetNodeText();
    if (Is(name, "STIPartID"))
        return p.GetPartId();
    if (Is(name, "NutBreite"))
        return Num(p.GetGrooveWidth());
    if (Is(name, "NutTiefe"))
        return Num(p.GetGrooveDepth());
    if (Is(name, "NutAbstand"))
        return Num(p.GetGrooveDistance());
    if (Is(name, "NutLaenge"))
        return Num(p.GetGrooveLength());
    if (SplitExact(name, "NutFalz", rest)) {
        const char side = rest.empty() ? 0 : rest[0];
        // The letter stands for left, top, right or bottom, with the numbers of the side words.
        // The value is "0" when the groove is on another side, "2" when it is there and marked
        // 'b', and "1" otherwise: "NutFalzL" asks for side 2.
        const int32_t named = side == 'L' ? 2 : side == 'O' ? 0 : side == 'R' ? 3 : side == 'U' ? 1 : -1;
        if (named < 0 || p.GetGrooveSide() != named)
            return "0";
        return p.GetGrooveDouble() == 'b' ? "2" : "1";
    }
    if (Is(name, "ObjHandle"))
        return Int(reinterpret_cast<intptr_t>(p.GetSourceObject()));
    if (Is(name, "NumSegmentPts"))
        return Int(p.GetPointCount(0));
    if (Is(name, "NumSegmentPts3"))
        return Int(p.GetPointCount(2));
    const bool pktX = SplitExact(name, "PolyPktX", rest);
    // The second prefix is tried when the first did not fit, so the rest is the corner designator
    // in both cases. A corner that is not valid gives an empty text, not a zero that could pass
    // for a coordinate.
    if (pktX || SplitExact(name, "PolyPktY", rest)) {
        const int32_t c = CornerIndex(p, rest);
        return c < 0 ? TXString() : Num(pktX ? p.GetSegmentPoint(2, c).x : p.GetSegmentPoint(2, c).y);
    }
    const bool dx = SplitExact(name, "GehrungDX", rest);
    if (dx || SplitExact(name, "GehrungDY", rest)) {
        const int32_t c = CornerIndex(p, rest);
        if (c < 0)
            return TXString();
        // The outline is closed: the corner after the last is the first, so with four points
        // corner 3 is paired with corner 0.
        const int32_t next = c + 1 < p.GetPointCount(2) ? c + 1 : 0;
        const WorldPt3& a = p.GetSegmentPoint(2, c);
        const WorldPt3& b = p.GetSegmentPoint(2, next);
        return Num(std::fabs(dx ? b.x - a.x : b.y - a.y));
    }
    if (SplitExact(name, "GehrungsBreite", rest)) {
        const int32_t c = CornerIndex(p, rest);
        return c < 0 ? TXString() : Num(p.GetMitreWidth(c));
    }
    if (SplitExact(name, "GehrungsWinkel", rest)) {
        const int32_t c = CornerIndex(p, rest);
        return c < 0 ? TXString() : Num(p.GetMitreAngle(c));
    }
    if (SplitExact(name, "GehrungsGegenWinkel", rest)) {
        const int32_t c = CornerIndex(p, rest);
        // The angle that completes the mitre angle to 90 degrees: 30 gives 60.
        return c < 0 ? TXString() : Num(90.0 - p.GetMitreAngle(c));
    }
    if (SplitExact(name, "PolySide", rest) || SplitExact(name, "ObjSide", rest)) {
        const int32_t c = CornerIndex(p, rest);
        // The side code as it is stored, without the step down to an edge index and without the
        // exchange of edges that EdgeOfCorner makes.
        return c < 0 ? TXString() : TXString::Formatted("%ld", long(p.GetSharedEdgeValue(c)));
    }
    // The profile values are the chamfer's or the frame's by the part's profile kind.
    if (SplitExact(name, "Fase", rest)) {
        if (p.GetProfileKind() != kChamferProfile || rest.empty())
            return TXString();
        // The first character chooses between the two kinds of value and the second is passed on
        // as it stands; 0 is passed when there is none. "FaseB1" asks with true and '1'.
        return Num(p.GetProfileValue(rest[0] == 'B', rest.size() > 1 ? rest[1] : 0));
    }
    static const char* const kFrame[] = {"RahmenAussenHoehe", "RahmenAussenBreite", "RahmenInnenHoehe", "RahmenInnenBreite"};
    // The place in the list is the index of the raw profile value, so the order counts. For a part
    // that has no frame profile the names are still known but have no value.
    for (int i = 0; i < 4; ++i)
        if (name == kFrame[i])
            return p.GetProfileKind() == kFrameProfile ? Num(p.GetProfileRawValue(i)) : TXString();
    if (Is(name, "SegmentPts")) {
        // The argument counts from 0 through two point sets of eight: 0 to 7 lie in the first and
        // 8 to 15 in the second, so 10 is point 2 of the second. A number beyond the points
        // present gives an empty text.
        const long n = LeadingNumber(argument.bytes());
        if (n < 8)
            return n < p.GetPointCount(0) ? PointText(p.GetSegmentPoint(0, int(n))) : TXString();
        if (n < 16)
            return n - 8 < p.GetPointCount(1) ? PointText(p.GetSegmentPoint(1, int(n - 8))) : TXString();
        return TXString();
    }
    if (Is(name, "ZSegmentPts")) {
        const long n = LeadingNumber(argument.bytes());
        if (n < 0 || n >= 16)
            return TXString();
        // Numbered like SegmentPts: 13 is cut point 5 of the second set.
        return PointText(p.GetCutPoint(n < 8 ? 0 : 1, int(n % 8)));
    }
    if (SplitExact(name, "NumPolys", rest) || SplitExact(name, "SegmentSides", rest)) {
        // Both keywords read the same row of blocks, SegmentSides from the third on:
        // "SegmentSides1" gives the same block as "NumPolys3". The first letter tells which prefix
        // fitted.
        const bool sides = name.view()[0] == 'S';
        const long n = rest.empty() || rest[0] < '0' || rest[0] > '9' ? -1 : LeadingNumber(rest);
        if (n < 0 || n >= (sides ? 4 : 6))
            return TXString();
        return Int(p.GetPolygonBlock(int(sides ? n + 2 : n)));
    }
    if (Is(name, "EdgeIndex")) {
        const long n = LeadingNumber(argument.bytes());
        if (n >= 16)
            return TXString();
        // Point and set come in the opposite order to GetSegmentPoint: the point within its set
        // first, then the set.
        return Int(p.GetEdgeIndex(int(n % 8), n < 8 ? 0 : 1));
    }

    const int32_t unit = p.GetUnitId();
    // HasUnit counts units from 0, whereas the part's unit number and the other unit calls below
    // count from 1.
    const bool unitData = fParts && unit > 0 && fParts->HasUnit(unit - 1);
    if (Is(name, "STIMoebelName")) {
        // A cabinet's name is an object name, in the system set; the other texts are the host's, as the
        // writer reads every value.
        TXString v = unitData ? fParts->GetUnitName(unit) : TXString();
        if (v.IsEmpty())
            v = p.GetCabinetName();
        ConvertTextToMacCharset(v);
        if (v.IsEmpty())
            v = p.GetArticleId();
        if (v.IsEmpty())
            v = p.GetDescription();
        return v;
    }
    // "STIMoebelX", "STIMoebelY", "STIMoebelZ", each bare or with "DU" or "MM".
    if (SplitAnyCase(name, "STIMoebel", rest) && !rest.empty()) {
        const char a = FoldedFirst(rest[0]);
        const int axis = a == 'X' ? 0 : a == 'Y' ? 1 : a == 'Z' ? 2 : -1;
        const TXString suffix(rest.substr(1));
        if (axis >= 0 && (suffix.IsEmpty() || suffix == "DU" || suffix == "MM")) {
            // The bare name means the same as the one with "DU"; "MM" alone passes false.
            // "STIMoebelYMM" is thus axis 1 without the dimension form.
            const bool dimension = !(suffix == "MM");
            if (unitData) {
                return axis == 0 ? fParts->GetUnitWidth(unit, dimension)
                     : axis == 1 ? fParts->GetUnitHeight(unit, dimension)
                                 : fParts->GetUnitDepth(unit, dimension);
            }
            // A part without unit data answers with its own sizes in place of the cabinet's.
            return FormatLength(axis == 0 ? p.GetLength() : axis == 1 ? p.GetWidth() : p.GetDepth(), dimension);
        }
    }
    if (Is(name, "STIPositionNummer"))
        return p.GetPosition();
    if (Is(name, "STITeileNummer"))
        return Int(p.GetPartNumber());
    if (Is(name, "STIArtikelNr"))
        return p.GetItemId();
    if (Is(name, "STIMaterialGruppe"))
        return GetBoardField(p.GetItemId(), 10);
    if (Is(name, "STIBestellNr"))
        return p.GetOrderNumber();
    if (Is(name, "STILieferant"))
        return p.GetSupplier();
    if (Is(name, "STIBestellOderArtikelNr"))
        return p.GetOrderNumber().IsEmpty() ? p.GetItemId() : p.GetOrderNumber();
    if (const int32_t e = NumberedKeyword(name, "STIKantendicke", 4))
        return FormatLength(p.GetEdgeThickness(e - 1), false);
    if (const int32_t e = NumberedKeyword(name, "STIKantendicke", 4, "DU"))
        return FormatLength(p.GetEdgeThickness(e - 1), true);
    if (const int32_t e = NumberedKeyword(name, "STIKante", 4))
        return p.GetEdge(e - 1);
    // Has to come before STIKante, with which this name begins: "STIKantendickeX" would otherwise
    // be read as an edge with the designator "ndickeX". The digits were dealt with above, so just
    // designators from "A" on are taken.
    if (SplitExact(name, "STIKantendicke", rest) && !rest.empty() && static_cast<unsigned char>(rest[0]) >= 65) {
        const int32_t edge = EdgeOfCorner(p, rest);
        return edge < 0 ? TXString("0") : FormatLength(p.GetEdgeThickness(edge), false);
    }
    if (SplitExact(name, "STIKante", rest) && !rest.empty() && static_cast<unsigned char>(rest[0]) >= 65) {
        const int32_t edge = EdgeOfCorner(p, rest);
        // An edge that cannot be found gives an empty text here, but a thickness of "0" above.
        return edge < 0 ? TXString() : p.GetEdge(edge);
    }
    if (Is(name, "STIName"))
        return p.GetDescription();
    if (Is(name, "STIBelag1") || Is(name, "STIBelag2"))
        return p.GetCovering(Is(name, "STIBelag2") ? 1 : 0);
    if (Is(name, "STIBelag1Bez") || Is(name, "STIBelag2Bez"))
        return p.GetCoveringDescription(Is(name, "STIBelag2Bez") ? 1 : 0);
    if (Is(name, "STIBemerkung"))
        return p.GetComment();
    static const char* const kSizes[] = {"STILaenge", "STIBreite", "STIHoehe"};
    for (int i = 0; i < 3; ++i) {
        const double v = i == 0 ? p.GetLength() : i == 1 ? p.GetWidth() : p.GetDepth();
        if (name == kSizes[i])
            return FormatLength(v, false);
        // The length must be that of the name plus two, so "STILaengeDU" fits while
        // "STILaengeZuschnittDU", which has the same beginning and end, is left to its own test
        // below.
        if (name.GetLength() == std::strlen(kSizes[i]) + 2 && name.BeginsWith(kSizes[i]) && name.EndsWith("DU"))
            return FormatLength(v, true);
    }
    // The factor turns square millimetres into square metres: 2000 by 600 gives 1.2.
    if (Is(name, "STILaengeBreite"))
        return Num(p.GetWidth() * p.GetLength() * 0.000001);
    if (Is(name, "STIPlattenTyp")) {
        // The tests run from the highest type down and the first hit decides: a board with both
        // laminate and edges is "2", and with a covering as well it is "3".
        if (!p.GetCovering(0).IsEmpty() || !p.GetCovering(1).IsEmpty())
            return "3";
        for (int i = 0; i < 6; ++i)
            if (!p.GetLaminate(i).IsEmpty())
                return "2";
        for (int i = 0; i < 4; ++i)
            if (!p.GetEdge(i).IsEmpty())
                return "1";
        return "0";
    }
    // For the cutting sizes the bare name is the "DU" form, whereas the bare STILaenge above
    // passes false.
    if (Is(name, "STILaengeZuschnitt") || Is(name, "STILaengeZuschnittDU"))
        return FormatLength(p.GetCuttingLength(), true);
    if (Is(name, "STILaengeZuschnittMM"))
        return FormatLength(p.GetCuttingLength(), false);
    // Known but without a value: the search ends here, and the name is not traced as unknown.
    if (Is(name, "STIAufmass"))
        return TXString();
    if (Is(name, "STIBreiteZuschnitt") || Is(name, "STIBreiteZuschnittDU"))
        return FormatLength(p.GetCuttingWidth(), true);
    if (Is(name, "STIBreiteZuschnittMM"))
        return FormatLength(p.GetCuttingWidth(), false);
    if (Is(name, "STILaengeBreiteZuschnitt"))
        return Num(p.GetCuttingLength() * p.GetCuttingWidth() * 0.000001);
    if (Is(name, "STIBRPlatte"))
        return p.GetUnitGroup() < 0 || p.GetUnitGroup() == 12 ? "Material" : "Platte";
    if (Is(name, "STINCProgram"))
        return NCProgramMark(p);
    if (Is(name, "STIAnzahl") || Is(name, "Number"))
        return Int(p.GetBoardCount());
    if (Is(name, "STIBaugruppe") || name.EqualExact("Baugruppe"))
        return Int(p.GetUnitGroup());
    // Group -99 carries its name in the part itself; the names of the others come from the
    // construction groups.
    if (Is(name, "STIBaugruppenName"))
        return p.GetUnitGroup() == -99 ? p.GetCustomUnitGroup() : GetConstructionGroupName(p.GetUnitGroup());
    // Without a parser the test fails and the name runs on to the end as unknown. Groups below
    // 1000 get the id for boards, those from 1000 on the id for fittings.
    if (Is(name, "STIBaugruppeID") && fParser)
        return p.GetUnitGroup() < 1000 ? fParser->GetBoardGroupID() : fParser->GetFittingGroupID();
    if (Is(name, "CustomUnitGroup"))
        return p.GetCustomUnitGroup();
    if (Is(name, "BoxSide") || Is(name, "BoardPos")) {
        const int32_t v = Is(name, "BoxSide") ? p.GetBoxSide() : p.GetBoardPosition();
        return v >= 0 && v <= 6 ? TXString(kSideWords[v]) : TXString();
    }
    if (const int32_t i = NumberedKeyword(name, "STILaminate", 6))
        return p.GetLaminate(i - 1);
    if (Is(name, "MaserrichtungQuer")) {
        if (p.GetGrain() == 0 || p.GetGrain() == 2)
            return "0";
        if (p.GetGrain() == 1)
            return "1";
        // For any other grain the keyword is given back as not found, so GetKeywordValue goes on
        // searching.
        found = false;
        return TXString();
    }
    if (Is(name, "Grain") || Is(name, "Maserrichtung"))
        return GetGrainText(p.GetGrain());
    // Each row holds the keyword, the size it stands for, and the size taken instead when the
    // grain is 1. With length 800, width 300 and grain 1, STIRealLaenge gives 300 and
    // STIRealBreite 800.
    static const char* const kOriented[][3] = {
        {"STIRealLaenge", "STILaenge", "STIBreite"},
        {"STIRealBreite", "STIBreite", "STILaenge"},
        {"STIRealLaengeDU", "STILaengeDU", "STIBreiteDU"},
        {"STIRealBreiteDU", "STIBreiteDU", "STILaengeDU"},
        {"STIRealLaengeZuschnitt", "STILaengeZuschnitt", "STIBreiteZuschnitt"},
        {"STIRealBreiteZuschnitt", "STIBreiteZuschnitt", "STILaengeZuschnitt"},
    };
    for (const auto& o : kOriented) {
        if (name == o[0]) {
            // Asks again under the plain name, which is a part keyword and stands in no first
            // column, so this goes one level deep.
            const TXString value = GetKeywordValue(o[p.GetGrain() == 1 ? 2 : 1], argument, found);
            found = true;
            return value;
        }
    }
    found = false;
    return TXString();
}

// ---- keywords resolved once per run ----

namespace {

using Getter = ExportDataSource::PartGetter;
using Part = PartListRecord;
using Source = ExportDataSource;

// Edge and form are template arguments because a getter is a plain function pointer and can carry
// no data of its own. E counts from 0, so STIKantendicke1 uses 0.
template <int E, bool DU>
TXString EdgeThickness(const Source&, const Part& p) { return Source::FormatLength(p.GetEdgeThickness(E), DU); }
template <int E>
TXString EdgeText(const Source&, const Part& p) { return p.GetEdge(E); }
template <int L>
TXString LaminateText(const Source&, const Part& p) { return p.GetLaminate(L); }
template <int Axis, bool DU>
TXString Size(const Source&, const Part& p)
{
    return Source::FormatLength(Axis == 0 ? p.GetLength() : Axis == 1 ? p.GetWidth() : p.GetDepth(), DU);
}
// Axis 0 is the cutting length and any other value the cutting width; there is no third cutting
// size.
template <int Axis, bool DU>
TXString CuttingSize(const Source&, const Part& p)
{
    return Source::FormatLength(Axis == 0 ? p.GetCuttingLength() : p.GetCuttingWidth(), DU);
}
// "STIReal…": the size along the grain; across it for grain 1.
template <Getter Along, Getter Across>
TXString Oriented(const Source& s, const Part& p) { return p.GetGrain() == 1 ? Across(s, p) : Along(s, p); }
TXString SideWord(int32_t v) { return v >= 0 && v <= 6 ? TXString(kSideWords[v]) : TXString(); }

// A name with the function that answers it. The function gets source and part by reference and
// makes no test for a missing part, so the caller must have one.
struct ResolvedKeyword {
    const char* name;
    Getter get;
};

// The part keywords that need neither an argument nor anything but the part, as GetPartKeywordValue
// answers them (a test holds the two together).
const ResolvedKeyword kResolved[] = {
    {"STIPartID", [](const Source&, const Part& p) { return p.GetPartId(); }},
    {"NodeText", [](const Source&, const Part& p) { return p.GetNodeText(); }},
    {"NutBreite", [](const Source&, const Part& p) { return Num(p.GetGrooveWidth()); }},
    {"NutTiefe", [](const Source&, const Part& p) { return Num(p.GetGrooveDepth()); }},
    {"NutAbstand", [](const Source&, const Part& p) { return Num(p.GetGrooveDistance()); }},
    {"NutLaenge", [](const Source&, const Part& p) { return Num(p.GetGrooveLength()); }},
    {"NumSegmentPts", [](const Source&, const Part& p) { return Int(p.GetPointCount(0)); }},
    {"NumSegmentPts3", [](const Source&, const Part& p) { return Int(p.GetPointCount(2)); }},
    {"STIPositionNummer", [](const Source&, const Part& p) { return p.GetPosition(); }},
    {"STITeileNummer", [](const Source&, const Part& p) { return Int(p.GetPartNumber()); }},
    {"STIArtikelNr", [](const Source&, const Part& p) { return p.GetItemId(); }},
    {"STIMaterialGruppe", [](const Source&, const Part& p) { return GetBoardField(p.GetItemId(), 10); }},
    {"STIBestellNr", [](const Source&, const Part& p) { return p.GetOrderNumber(); }},
    {"STILieferant", [](const Source&, const Part& p) { return p.GetSupplier(); }},
    {"STIBestellOderArtikelNr",
     [](const Source&, const Part& p) { return p.GetOrderNumber().IsEmpty() ? p.GetItemId() : p.GetOrderNumber(); }},
    {"STIKantendicke1", EdgeThickness<0, false>},
    {"STIKantendicke2", EdgeThickness<1, false>},
    {"STIKantendicke3", EdgeThickness<2, false>},
    {"STIKantendicke4", EdgeThickness<3, false>},
    {"STIKantendicke1DU", EdgeThickness<0, true>},
    {"STIKantendicke2DU", EdgeThickness<1, true>},
    {"STIKantendicke3DU", EdgeThickness<2, true>},
    {"STIKantendicke4DU", EdgeThickness<3, true>},
    {"STIKante1", EdgeText<0>},
    {"STIKante2", EdgeText<1>},
    {"STIKante3", EdgeText<2>},
    {"STIKante4", EdgeText<3>},
    {"STIName", [](const Source&, const Part& p) { return p.GetDescription(); }},
    {"STIBelag1", [](const Source&, const Part& p) { return p.GetCovering(0); }},
    {"STIBelag2", [](const Source&, const Part& p) { return p.GetCovering(1); }},
    {"STIBelag1Bez", [](const Source&, const Part& p) { return p.GetCoveringDescription(0); }},
    {"STIBelag2Bez", [](const Source&, const Part& p) { return p.GetCoveringDescription(1); }},
    {"STIBemerkung", [](const Source&, const Part& p) { return p.GetComment(); }},
    {"STILaenge", Size<0, false>},
    {"STIBreite", Size<1, false>},
    {"STIHoehe", Size<2, false>},
    {"STILaengeDU", Size<0, true>},
    {"STIBreiteDU", Size<1, true>},
    {"STIHoeheDU", Size<2, true>},
    {"STILaengeBreite", [](const Source&, const Part& p) { return Num(p.GetWidth() * p.GetLength() * 0.000001); }},
    {"STILaengeZuschnitt", CuttingSize<0, true>},
    {"STILaengeZuschnittDU", CuttingSize<0, true>},
    {"STILaengeZuschnittMM", CuttingSize<0, false>},
    {"STIBreiteZuschnitt", CuttingSize<1, true>},
    {"STIBreiteZuschnittDU", CuttingSize<1, true>},
    {"STIBreiteZuschnittMM", CuttingSize<1, false>},
    {"STILaengeBreiteZuschnitt",
     [](const Source&, const Part& p) { return Num(p.GetCuttingLength() * p.GetCuttingWidth() * 0.000001); }},
    {"STIAufmass", [](const Source&, const Part&) { return TXString(); }},
    {"STIBRPlatte",
     [](const Source&, const Part& p) {
         // Wrapped in TXString because the lambda would otherwise return a character pointer and
         // no longer convert to the getter type.
         return TXString(p.GetUnitGroup() < 0 || p.GetUnitGroup() == 12 ? "Material" : "Platte");
     }},
    {"STINCProgram", [](const Source&, const Part& p) { return NCProgramMark(p); }},
    {"STIAnzahl", [](const Source&, const Part& p) { return Int(p.GetBoardCount()); }},
    {"Number", [](const Source&, const Part& p) { return Int(p.GetBoardCount()); }},
    {"STIBaugruppe", [](const Source&, const Part& p) { return Int(p.GetUnitGroup()); }},
    {"Baugruppe", [](const Source&, const Part& p) { return Int(p.GetUnitGroup()); }},
    {"CustomUnitGroup", [](const Source&, const Part& p) { return p.GetCustomUnitGroup(); }},
    {"BoxSide", [](const Source&, const Part& p) { return SideWord(p.GetBoxSide()); }},
    {"BoardPos", [](const Source&, const Part& p) { return SideWord(p.GetBoardPosition()); }},
    {"STILaminate1", LaminateText<0>},
    {"STILaminate2", LaminateText<1>},
    {"STILaminate3", LaminateText<2>},
    {"STILaminate4", LaminateText<3>},
    {"STILaminate5", LaminateText<4>},
    {"STILaminate6", LaminateText<5>},
    {"Grain", [](const Source& s, const Part& p) { return s.GetGrainText(p.GetGrain()); }},
    {"Maserrichtung", [](const Source& s, const Part& p) { return s.GetGrainText(p.GetGrain()); }},
    {"STIRealLaenge", Oriented<Size<0, false>, Size<1, false>>},
    {"STIRealBreite", Oriented<Size<1, false>, Size<0, false>>},
    {"STIRealLaengeDU", Oriented<Size<0, true>, Size<1, true>>},
    {"STIRealBreiteDU", Oriented<Size<1, true>, Size<0, true>>},
    {"STIRealLaengeZuschnitt", Oriented<CuttingSize<0, true>, CuttingSize<1, true>>},
    {"STIRealBreiteZuschnitt", Oriented<CuttingSize<1, true>, CuttingSize<0, true>>},
};

}  // namespace

ExportDataSource::PartGetter ExportDataSource::ResolvePartKeyword(const TXString& name)
{
    // The case must fit exactly, although GetPartKeywordValue takes many of these names in any
    // case. Null therefore does not mean unknown: the caller has to go the general way then, as
    // for keywords that need an argument, unit data or the parser.
    for (const ResolvedKeyword& k : kResolved)
        if (name.EqualExact(k.name))
            return k.get;
    return nullptr;
}

std::vector<const char*> ResolvedPartKeywordNames()
{
    // In the order of the table. The pointers lead to string literals, so they stay valid as long
    // as the program runs.
    std::vector<const char*> names;
    for (const ResolvedKeyword& k : kResolved)
        names.push_back(k.name);
    return names;
}

// ---- the handle ----

void ExportDataSourceHandle::Create()
{
    // A source that is still held is deleted first, so Create may be called repeatedly. The new
    // one starts without a part list, and pointers to the old one are no longer valid.
    Release();
    fSource = new ExportDataSource();
}

void ExportDataSourceHandle::Release()
{
    delete fSource;
    // Set to null so that a second Release deletes nothing and the calls below can tell that there
    // is no source.
    fSource = nullptr;
}

bool ExportDataSourceHandle::SetCurrentPart(PartListRecord* part)
{
    return fSource ? fSource->SetCurrentPart(part) : false;
}

TXString ExportDataSourceHandle::GetPartKeywordValue(const TXString& name, bool& found)
{
    found = false;
    // Goes straight to the part keywords and passes no argument. Names known just to the unit, the
    // job or the run are reported as not found here.
    return fSource ? fSource->GetPartKeywordValue(name, TXString(), found) : TXString();
}
