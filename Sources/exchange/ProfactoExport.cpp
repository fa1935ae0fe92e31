/*
 * Brings the exchange database's rows for the tracker's units up to date and leaves messages that
 * tell the ERP what changed. DataChanged checks the switch, has the current drawing walked, then
 * hands the tracker and the change kinds to Export, which does its writing inside one savepoint.
 * There the ids are sorted, stale rows go first, and ExportUnit writes per unit what the change
 * kinds ask for: parts, coverings and objects, or positions. Tracker values that cannot be read
 * arrive as empty text or 0, so the writers test the values and not error codes. Statement errors
 * gather in one QuietErrors object, which decides between release and rollback.
 */
#include "exchange/ProfactoExport.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "core/text/UuidValue.h"
#include "core/settings/WorkshopPreferences.h"
#include "database/tables/DataTracker.h"
#include "database/tables/SQLiteDB.h"
#include "exchange/ProfactoDatabase.h"
#include "sdk/IHost.h"

namespace {

constexpr const char* kSavepoint = "ProfactoExport";
// Entries under this id never give part or covering rows.
constexpr const char* kIgnoredId = "IGNORE_UUID";
// Unit types that give a row in Objects. ExportObjects compares part_type with them without regard
// to case.
constexpr const char* kObjectTypes[] = {"LW KM PIO", "LW Worktop", "LW Frame", "LW Custom Part"};

bool Holds(const DataTrackerChangeKinds& kinds, int32_t kind)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// A key that cannot be read gives empty text; whatever the failed call left in the value is
// cleared, so callers need only test for emptiness.
TXString Text(IDataTracker& tracker, const TXString& id, int32_t subindex, const char* key)
{
    TXString value;
    if (tracker.GetValueText(id, subindex, key, value) != kDataTrackerOK)
        value.Clear();
    return value;
}

double Real(IDataTracker& tracker, const TXString& id, int32_t subindex, const char* key)
{
    double value = 0;
    return tracker.GetValueReal(id, subindex, key, value) == kDataTrackerOK ? value : 0;
}

// A failed read counts as 0. For jobp_numpositions that means no position rows and no message.
long Integer(IDataTracker& tracker, const TXString& id, int32_t subindex, const TXString& key)
{
    int32_t value = 0;
    return tracker.GetValueInt(id, subindex, key, value) == kDataTrackerOK ? value : 0;
}

// Reals keep six decimals, as "%f" writes them.
SQLValue Six(double value) { return SQLValue(std::atof(SQLRealText(value).c_str())); }

// The value GetNextSubindex sets serves as the loop's upper bound: 3 makes the callers visit 0, 1
// and 2. The bound never falls below 1, so a unit without further entries is still visited once,
// at subindex 0.
int32_t SubindexCount(IDataTracker& tracker, const TXString& id)
{
    int32_t next = 1;
    tracker.GetNextSubindex(id, next);
    return std::max(next, 1);
}

// Leaves the comparison to TXStringArray::Find: in an array of one entry a match can only be at
// index 0.
bool EqualsIgnoringCase(const TXString& a, const char* b) { return TXStringArray{TXString(b)}.Find(a) == 0; }

bool IsIgnored(const TXString& id) { return EqualsIgnoringCase(id, kIgnoredId); }

// Parts, Coverings and Objects rows need both keys; a unit with either one empty gets no row in
// those tables.
struct JobKeys {
    TXString project;
    TXString position;
    bool Complete() const { return !project.IsEmpty() && !position.IsEmpty(); }
};

JobKeys ReadJobKeys(IDataTracker& tracker, const TXString& id)
{
    // The cutting-list rows name their position as the positions and messages do.
    return {Text(tracker, id, 0, "jobd_projectid"),
            ProfactoDatabase::StoredPositionNumber(Text(tracker, id, 0, "jobd_positionnumber"))};
}

// A position number's order: by its value ("2.5" before "10"), then as text.
bool PositionBefore(const TXString& a, const TXString& b)
{
    // atof takes the leading number and gives 0 without one, so "A" and "B" tie at 0 and are
    // ordered as text. "2.5" and "2.50" tie as well and the shorter comes first. Expects the point
    // form of the number.
    const double x = std::atof(a.c_str());
    const double y = std::atof(b.c_str());
    if (x != y)
        return x < y;
    return a.bytes() < b.bytes();
}

// Every project and position that part or covering rows name, as project, unit separator, position.
constexpr char kPairSeparator = '\x1f';
// Called before and after the rewrite so that Export can compare the two sets. char(31) in the
// statement is kPairSeparator, at which Export cuts the pairs again, so the two must change
// together. ifnull is needed because joining NULL with || makes the whole pair NULL.
std::set<std::string> ListedPositions()
{
    TXStringArray pairs;
    SQLiteDB::Instance()->QueryStrings("SELECT ifnull(projectno, '') || char(31) || ifnull(positionno, '') FROM "
                                       "profacto.Parts UNION SELECT ifnull(projectno, '') || char(31) || "
                                       "ifnull(positionno, '') FROM profacto.Coverings",
                                       pairs);
    std::set<std::string> listed;
    for (const TXString& pair : pairs)
        listed.insert(pair.bytes());
    return listed;
}

}  // namespace

// The sort keys are read once per id before sorting, so the comparison does not go back to the
// tracker. The list is then refilled in the new order.
void ProfactoExport::SortInJobOrder(IDataTracker& tracker, TXStringArray& ids)
{
    struct Entry {
        TXString project, position, name, id;
    };
    std::vector<Entry> entries;
    entries.reserve(ids.GetSize());
    for (const TXString& id : ids)
        entries.push_back({Text(tracker, id, 0, "jobd_projectid"),
                           ProfactoDatabase::StoredPositionNumber(Text(tracker, id, 0, "jobd_positionnumber")),
                           Text(tracker, id, 0, "unit_unitname"), id});
    // Units with the same project, position and name keep the order the tracker gave them.
    // Positions go to PositionBefore only when their texts differ, and it then always puts one
    // before the other.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.project.bytes() != b.project.bytes())
            return a.project.bytes() < b.project.bytes();
        if (a.position.bytes() != b.position.bytes())
            return PositionBefore(a.position, b.position);
        return a.name.bytes() < b.name.bytes();
    });
    ids.Clear();
    for (const Entry& entry : entries)
        ids.Append(entry.id);
}

void ProfactoExport::DataChanged(DataTrackerChangeKinds& kinds)
{
    // Every recorded change lands here: a missing preferences file means the export is off, without an alert.
    if (!FileExists(GetSettingsFilePath(WorkshopPreferencesFileName())))
        return;
    WorkshopPreferences preferences;
    WorkshopPreferencesReader().Read(preferences);
    if (!preferences.GetProfactoExport())
        return;
    // The walk below notifies on its own when it ends; this export covers it.
    static thread_local bool walking = false;
    // Calls that come back in on this thread while the walk or the export below is running end
    // here; the outermost call does the export.
    if (walking)
        return;
    if (std::shared_ptr<IDataTracker> tracker = QueryHostInterface<IDataTracker>()) {
        // The walk's updates change the tracker's kinds, which these are.
        const DataTrackerChangeKinds changed = kinds;
        // A tracker opened for this change lists only what changed; the drawing's other units are written
        // first, or their rows would count as orphans and go.
        walking = true;
        // Clears the flag on every way out, an exception included. Left set, it would silence the
        // export on this thread for good.
        struct Done {
            ~Done() { walking = false; }
        } done;
        ProcessCurrentDocument();
        Export(*tracker, changed);
    }
}

void ProfactoExport::Export(IDataTracker& tracker, const DataTrackerChangeKinds& kinds)
{
    if (!ProfactoDatabase::Exists())
        return;
    // The drawing's rows are rewritten whole or not at all; a full disk or a damaged file is told once.
    SQLiteDB* db = SQLiteDB::Instance();
    // From here on the loops, the release and the rollback go by quiet.Failed(), so it has to
    // exist before the first statement.
    SQLiteDB::QuietErrors quiet(*db);
    ProfactoDatabase::Savepoint(kSavepoint);
    TXStringArray ids;
    tracker.GetAllUUIDs(ids);
    // The tracker lists its ids in no lasting order (a unit's id is new in every drawing): in job order the
    // messages take the same numbers from one run of the same drawing to the next.
    SortInJobOrder(tracker, ids);
    // Must be read before any delete below, or the positions that lose their last unit would
    // already be missing from it.
    const std::set<std::string> listedBefore = ListedPositions();
    // The export functions for these tables only insert, so the listed units' old rows have to go
    // first or they would stand twice. A change of job data alone leaves the rows of listed units
    // as they are.
    if (!ids.IsEmpty() && Holds(kinds, kCuttingListChanged)) {
        ProfactoDatabase::DeleteParts(ids);
        ProfactoDatabase::DeleteObjects(ids);
        ProfactoDatabase::DeleteCoverings(ids);
    }
    for (const char* table : {"Parts", "Objects", "Coverings"})
        ProfactoDatabase::DeleteOrphanedRows(table);
    // The first failed statement ends the loop, since everything is rolled back anyway.
    for (size_t i = 0; i < ids.GetSize() && !quiet.Failed(); ++i)
        ExportUnit(tracker, ids.GetAt(i), kinds);
    // A position whose last unit left it (moved to another position or deleted) lost its cutting list: the
    // ERP is told so, or it keeps the parts it read last.
    const std::set<std::string> listedAfter = ListedPositions();
    // Example: a project's only unit at position 1 moves to position 2. Position 1 is in
    // listedBefore but not in listedAfter, so it gets its message here; position 2 got one from
    // ExportUnit.
    for (const std::string& pair : listedBefore) {
        if (quiet.Failed() || listedAfter.count(pair))
            continue;
        // "P7", the separator and "2.5" give project "P7" and position "2.5". An empty half stays
        // empty text.
        const size_t cut = pair.find(kPairSeparator);
        const TXString project(pair.substr(0, cut));
        const TXString position(pair.substr(cut + 1));
        ProfactoDatabase::DeleteUnprocessedMessages(project, position, kCuttingListChanged);
        ProfactoDatabase::InsertMessage(project, position, kCuttingListChanged);
    }
    // Failed is asked again after the release, because the release is a statement that can fail
    // too; in that case the rollback and the alert below still follow.
    if (!quiet.Failed())
        ProfactoDatabase::ReleaseSavepoint(kSavepoint);
    if (quiet.Failed()) {
        db->RollbackToSavepoint(kSavepoint);
        ProfactoDatabase::AlertFailure("The drawing's parts and positions could not be written into the ERP's "
                                       "exchange database",
                                       quiet.FirstMessage());
    }
}

void ProfactoExport::ExportUnit(IDataTracker& tracker, const TXString& id, const DataTrackerChangeKinds& kinds)
{
    if (Holds(kinds, kCuttingListChanged)) {
        // Both results are stored before they are combined: calling the functions inside the ||
        // would skip the coverings whenever parts returned true. Objects do not count towards the
        // message.
        const bool parts = ExportParts(tracker, id);
        const bool coverings = ExportCoverings(tracker, id);
        ExportObjects(tracker, id);
        if (parts || coverings)
            PostMessage(tracker, id, kCuttingListChanged);
    }
    // The message goes out only when the unit holds at least one position.
    if (Holds(kinds, kProjectDataChanged) && ExportPositions(tracker, id))
        PostMessage(tracker, id, kProjectDataChanged);
}

// True means that project and position are known, not that rows were written: an ignored id
// returns true without a row, and its position still gets a message.
bool ProfactoExport::ExportParts(IDataTracker& tracker, const TXString& id)
{
    const JobKeys job = ReadJobKeys(tracker, id);
    if (!job.Complete())
        return false;
    if (IsIgnored(id))
        return true;
    const int32_t count = SubindexCount(tracker, id);
    for (int32_t p = 0; p < count; ++p) {
        // The depth is bound in two forms: as a number with six decimals for thickness, and as
        // text for edge1thck to edge4thck. A depth of 19 goes in as 19 and as "19.000000".
        const double thickness = Real(tracker, id, p, "part_depth");
        const SQLValue thicknessText(SQLRealText(thickness));
        // The values bind by place, so a new column needs its name, its question mark and its
        // value at the same spot. Keys and columns do not pair by name everywhere. caduuid is
        // generated anew for each row on each export, so it cannot identify a part from one run to
        // the next.
        ProfactoDatabase::Exec(
            "INSERT INTO profacto.Parts (projectno, positionno, partno, unituid, quantity, length, width, thickness,"
            " itemno, uom, caduuid, laminate1front, laminate1back, edge1, edge2, edge3, edge4, edge1thck, edge2thck,"
            " edge3thck, edge4thck, edge1width, edge2width, edge3width, edge4width, description) VALUES (?, ?, ?, ?, ?,"
            " ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {job.project, job.position, Integer(tracker, id, p, "part_partnumber"), id,
             Integer(tracker, id, p, "part_boardcount"), Six(Real(tracker, id, p, "part_length")),
             Six(Real(tracker, id, p, "part_width")), Six(thickness), Text(tracker, id, p, "part_itemid"), "Stk",
             UuidValue().Generate().ToString(), Text(tracker, id, p, "part_covering2"),
             Text(tracker, id, p, "part_covering1"), Text(tracker, id, p, "part_edge1"),
             Text(tracker, id, p, "part_edge2"), Text(tracker, id, p, "part_edge3"), Text(tracker, id, p, "part_edge4"),
             thicknessText, thicknessText, thicknessText, thicknessText,
             Six(Real(tracker, id, p, "part_edge1thickness")), Six(Real(tracker, id, p, "part_edge2thickness")),
             Six(Real(tracker, id, p, "part_edge3thickness")), Six(Real(tracker, id, p, "part_edge4thickness")),
             Text(tracker, id, p, "part_description")});
    }
    return true;
}

// Unlike ExportParts it returns false for an ignored id.
bool ProfactoExport::ExportCoverings(IDataTracker& tracker, const TXString& id)
{
    const JobKeys job = ReadJobKeys(tracker, id);
    if (!job.Complete() || IsIgnored(id))
        return false;
    const int32_t count = SubindexCount(tracker, id);
    for (int32_t p = 0; p < count; ++p) {
        const long part = Integer(tracker, id, p, "part_partnumber");
        // Numbering starts again at 1 for every subindex, and a row is written even where the
        // laminate key is empty. A unit with two subindexes therefore gives six rows, numbered 1,
        // 2, 3 and 1, 2, 3.
        long element = 1;
        for (const char* key : {"part_laminate1", "part_laminate2", "part_laminate3"})
            ProfactoDatabase::Exec("INSERT INTO profacto.Coverings (projectno, positionno, partid, unituid, elementno,"
                                   " itemno, front, back, edge1, edge2, edge3, edge4) VALUES (?, ?, ?, ?, ?, ?, 1, 1,"
                                   " 1, 1, 1, 1)",
                                   {job.project, job.position, part, id, element++, Text(tracker, id, p, key)});
    }
    return true;
}

// Writes at most one row per unit, read from subindex 0, with the quantity fixed at 1.0. The
// unit's height goes into length and its depth into thickness.
void ProfactoExport::ExportObjects(IDataTracker& tracker, const TXString& id)
{
    const TXString type = Text(tracker, id, 0, "part_type");
    const JobKeys job = ReadJobKeys(tracker, id);
    const bool isObject = std::any_of(std::begin(kObjectTypes), std::end(kObjectTypes),
                                      [&type](const char* t) { return EqualsIgnoringCase(type, t); });
    if (!isObject || !job.Complete())
        return;
    ProfactoDatabase::Exec("INSERT INTO profacto.Objects (unituid, projectno, positionno, quantity, itemno, description,"
                           " length, width, thickness, purchasepriceunit) VALUES (?, ?, ?, 1.0, ?, '', ?, ?, ?, 0.0)",
                           {id, job.project, job.position, Text(tracker, id, 0, "unit_unitname"),
                            Six(Real(tracker, id, 0, "unit_unitheight")), Six(Real(tracker, id, 0, "unit_unitwidth")),
                            Six(Real(tracker, id, 0, "unit_unitdepth"))});
}

bool ProfactoExport::ExportPositions(IDataTracker& tracker, const TXString& id)
{
    const TXString project = Text(tracker, id, 0, "jobd_projectid");
    // Asked once for the whole loop. In a project that is not known, every entry is inserted and
    // PositionExists is not consulted.
    const bool projectKnown = ProfactoDatabase::ProjectExists(project, id, "Projectpositions");
    const long count = Integer(tracker, id, 0, "jobp_numpositions");
    // The keys are numbered from 0: a count of 2 reads jobp_positionname_0 and
    // jobp_positionname_1.
    for (long i = 0; i < count; ++i) {
        const TXString suffix = SQLIntText(i);
        const TXString description = Text(tracker, id, 0, ("jobp_positiondesciption_" + suffix).c_str());
        const TXString number = Text(tracker, id, 0, ("jobp_positionname_" + suffix).c_str());
        const TXString quantity = Text(tracker, id, 0, ("jobp_positionquantity_" + suffix).c_str());
        if (projectKnown && ProfactoDatabase::PositionExists(project, number))
            ProfactoDatabase::UpdatePosition(project, description, number, quantity);
        else
            ProfactoDatabase::InsertPosition(project, description, number, quantity);
    }
    return count > 0;
}

void ProfactoExport::PostMessage(IDataTracker& tracker, const TXString& id, int32_t kind)
{
    const TXString project = Text(tracker, id, 0, "jobd_projectid");
    TXString position = Text(tracker, id, 0, "jobd_positionnumber");
    // Only job data messages can get here without a position, since cutting-list messages need
    // complete job keys. They then carry "0".
    if (position.IsEmpty())
        position = TXString("0");
    // The delete comes first, or it would take the new message with it. Repeated changes thus
    // leave one waiting message, not a growing pile.
    ProfactoDatabase::DeleteUnprocessedMessages(project, position, kind);
    ProfactoDatabase::InsertMessage(project, position, kind);
}

// Does nothing while no host is installed, so it has to run after that. The factory makes a new
// consumer on every call, so state that must last between notifications cannot live in the object;
// the walking flag is static and serves all consumers of a thread.
void RegisterProfactoExport()
{
    if (IHost* host = GetInstalledHost())
        host->RegisterInterface(IID_DataTrackerConsumer,
                                []() -> std::shared_ptr<IVWUnknown> { return std::make_shared<ProfactoExport>(); });
}
