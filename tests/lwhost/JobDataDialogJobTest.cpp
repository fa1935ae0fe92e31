// The user job data/Projects/JobDataDialog.uiscript on the sample kitchen, run through lwhost as scripts/run
// runs it: the exchange database of data/Projects/Profacto/ in the shared documents, "ProfactoExport:" on;
// "Project Details..." takes the ERP's second project, and every cabinet, given position 1, is exported.

#include "HostFixture.h"

#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "JobProcess.h"
#include "SampleJobs.h"

namespace fs = std::filesystem;

namespace {

// Takes a project from an SQLite exchange database into a drawing and checks what the export
// writes back to the same database. The test builds the database from SQL files, lets a first job
// write the user folder's preferences, switches the export on in them, and then runs the real job
// in that same user folder. Each step needs the files the one before it left.
class JobDataDialogJobTest : public HostFixture {};

// Each row's columns joined by " | ", the rows by newlines.
std::string Query(sqlite3* db, const std::string& sql)
{
    std::string rows;
    // SQLite calls the lambda once for each row and stops early if it answers anything but 0.
    // Being a plain C callback it can capture nothing, so the result string travels through the
    // void pointer.
    sqlite3_exec(
        db, sql.c_str(),
        [](void* out, int count, char** values, char**) {
            auto& text = *static_cast<std::string*>(out);
            // A NULL column arrives as a null pointer and becomes empty text. The values "P-10021"
            // and "1" give the line "P-10021 | 1".
            for (int i = 0; i < count; ++i)
                text += (i ? " | " : "") + std::string(values[i] ? values[i] : "");
            text += "\n";
            return 0;
        },
        &rows, nullptr);
    return rows;
}

std::string FileText(const fs::path& path)
{
    // Binary mode keeps line endings as they are, which matters when the preferences are written
    // back. A file that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(JobDataDialogJobTest, TheErpProjectFillsTheJobDataAndEveryCabinetIsExported)
{
    const fs::path shared = userDir() / "shared";
    const fs::path folder = shared / "morvane" / "profacto";
    fs::create_directories(folder);
    const fs::path exchange = folder / "profacto lindwerk integration.db";
    sqlite3* db = nullptr;
    // Opening creates the database file but not its folder, which is why the folder is made first.
    ASSERT_EQ(SQLITE_OK, sqlite3_open(exchange.c_str(), &db));
    for (const char* script : {"Configurations/profacto/pflw.sql", "Projects/Profacto/sample.sql"})
        ASSERT_EQ(SQLITE_OK, sqlite3_exec(db, FileText(SampleFile(script)).c_str(), nullptr, nullptr, nullptr)) << script;
    // Closed before any job starts: RunHostJobApart forks, and an SQLite connection must not be
    // carried into a child process.
    sqlite3_close(db);

    const fs::path user = userDir() / "jobdata";
    HostOptions check = SampleJob(user);
    // This run is wanted for what it leaves behind: the preferences file that is edited below.
    check.commands = {"CheckProgramFolders"};
    check.uiDefault = "ok";
    std::ostringstream checkOut, checkErr;
    ASSERT_EQ(RunHostJobApart(check, checkOut, checkErr), 0) << checkErr.str();
    const fs::path preferences = user / "lw" / "LW Resources" / "Settings" / "WorkshopPreferences.txt";
    std::string text = FileText(preferences);
    const size_t at = text.find("ProfactoExport:\t0");
    ASSERT_NE(at, std::string::npos) << text;
    // "ProfactoExport:" takes 15 characters and the tab is at offset 15, so the digit stands at
    // offset 16. One character replaces one, and the rest of the file keeps its place.
    text[at + 16] = '1';
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // next job reads it.
    std::ofstream(preferences, std::ios::binary) << text;
    fs::copy_file(SampleFile("Projects/Profacto/ProfactoDatabase.txt"), user / "lw" / "Data" / "Dialogs" / "ProfactoDatabase.txt");

    HostOptions options = SampleJob(user);
    options.sharedDocuments = shared.string();
    options.shortDate = "dd.MM.yyyy";
    const fs::path kitchen = userDir() / "Kitchen.lwd";
    fs::copy_file(SampleFile("Drawings/Kitchen.lwd"), kitchen);
    options.openDrawing = kitchen.string();
    options.actions = {1};
    options.uiScript = SampleFile("Projects/JobDataDialog.uiscript").string();
    options.uiLog = (userDir() / "jobdata.log").string();
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
    const std::string report = out.str();
    const std::string log = FileText(options.uiLog);
    EXPECT_EQ(log.find("FAILURE"), std::string::npos) << log;
    EXPECT_NE(report.find("shared documents: " + shared.string()), std::string::npos) << report;
    // The job data: the project's texts, its three positions as the script functions read them.
    for (const char* shown : {"edit 102 \"P-1002\"", "edit 110 \"20.03.2026\"", "edit 124 \"Berger\"",
                              "row 2 \"2,5\" \"2\" \"Wall shelves\""})
        EXPECT_NE(log.find(shown), std::string::npos) << shown;
    EXPECT_NE(report.find("script projGetNoOfItems 0\n  VAR result = 3\n"), std::string::npos) << report;

    // Opened without the create flag, so a missing database is an error here and not a new empty
    // one.
    ASSERT_EQ(SQLITE_OK, sqlite3_open_v2(exchange.c_str(), &db, SQLITE_OPEN_READONLY, nullptr));
    // Grouping by unituid folds all parts of a cabinet into one row, so six cabinets give six rows
    // however many parts each has.
    EXPECT_EQ("Base 1 | 1\nDrawers | 1\nSink | 1\nTall 1 | 1\nWall 1 | 1\nWardrobe | 1\n",
              Query(db, "SELECT o.itemno, p.positionno FROM Parts p JOIN Objects o ON o.unituid = p.unituid "
                        "WHERE p.projectno = 'P-1002' GROUP BY p.unituid ORDER BY o.itemno"));
    // The combined key is the project number followed by the position: "P-1002" and "2.5" give
    // "P-10022.5". The dialog's row shows the same position with a comma, the database keeps a
    // point.
    EXPECT_EQ("P-10021 | 1\nP-10022 | 2\nP-10022.5 | 2.5\n",
              Query(db, "SELECT projectposcombi, positionno FROM Projectpositions ORDER BY rowid"));
    EXPECT_EQ("0 | \n5 | P-1002\n6 | P-1002\n", Query(db, "SELECT messagetype, projectno FROM Messages ORDER BY messid"));
    sqlite3_close(db);
}

}  // namespace
