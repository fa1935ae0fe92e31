/*
 * Exports the groups of a test document and compares each program with a stored sample file. Run
 * drives it: Prepare checks the folders and loads the template, CollectTestCases turns layers into
 * cases, RunExport fills their outputs, and then each output is compared or, in a single group
 * run, sorted out. All exports are done before the first comparison. Failures gather in
 * fSetupFailures and fResults, which together make the report; it is written only when something
 * failed. Shift and Alt, read while the test runs, narrow its extent.
 */
#include "LWNCBoards/export/NCExportAcceptanceTest.h"

#include "LWNCBoards/export/KeyStates.h"
#include "LWNCBoards/export/NCContainerExport.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/programs/NCMachineTemplate.h"
#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/files/WinFile.h"
#include "formula/NCLogger.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"

namespace {

constexpr const char* kToolTable = "LW_VirtualNC.txt";
constexpr const char* kSampleSuffix = " Muster";

// A path that ends in a backslash gives an empty text, so callers cut that backslash off before
// they ask for a folder's name.
TXString AfterLastBackslash(const TXString& path)
{
    const size_t slash = path.ReverseFindExact("\\");
    return slash == TXString::npos ? path : path.Mid(slash + 1);
}

// The report's text of one result.
TXString ResultText(const FileComparisonResult& r)
{
    // The first condition that holds gives the text, so a missing test file is reported as such
    // whatever other flags are set.
    if (r.IsOk())
        return "...ok";
    if (r.flags & FileComparisonResult::kFileMissing)
        return "Testdatei nicht gefunden.";
    if (r.flags & FileComparisonResult::kSampleMissing)
        return "Musterdatei nicht gefunden";
    if (r.flags & FileComparisonResult::kLineCountDiffers)
        return "Anzahl Zeilen unterschiedlich";
    TXString lines;
    for (const auto& d : r.differences)
        lines += (lines.IsEmpty() ? "" : ", ") + TXString::Formatted("%d", int(d.line));
    return lines;
}

}  // namespace

NCExportAcceptanceTest::NCExportAcceptanceTest(const TXString& templateName, const TXString& reportName,
                                               const TXString& baseFolder)
    : fBaseFolder(baseFolder.IsEmpty() ? GetUserLWFolder() + "Acceptance Tests\\NCExportTests\\" : baseFolder),
      fTemplateName(templateName), fReportName(reportName)
{
    // File and folder names are simply appended to the base folder, so it has to end in a
    // backslash.
    if (!fBaseFolder.view().ends_with("\\"))
        fBaseFolder += "\\";
}

NCExportAcceptanceTest::~NCExportAcceptanceTest() = default;

TXString NCExportAcceptanceTest::GetSampleFolder() const
{
    // "LW_VirtualNC.tmpl" gives the folder "Muster-LW_VirtualNC\" below the base folder; a name
    // without a dot is taken whole.
    const size_t dot = fTemplateName.ReverseFindExact(".");
    return fBaseFolder + "Muster-" + (dot == TXString::npos ? fTemplateName : fTemplateName.Left(dot)) + "\\";
}

bool NCExportAcceptanceTest::Prepare(NCMachineTemplate& tmpl)
{
    // A missing base folder ends the preparation at once, since the samples lie inside it.
    // Creating it does not rescue this run.
    if (!FolderExists(fBaseFolder)) {
        LogAcceptanceTestMissing(fBaseFolder);
        fSetupFailures.push_back(AfterLastBackslash(fBaseFolder.Left(fBaseFolder.GetLength() - 1)) +
                                 "\tOrdner nicht gefunden");
        // The report and the NC log have their place in it.
        CreateFolderPath(fBaseFolder);
        return false;
    }
    const TXString templatePath = GetTemplatesFolder() + fTemplateName;
    // Template and sample folder are both checked before giving up, so one report can name both.
    bool ready = true;
    if (!FileExists(templatePath)) {
        LogAcceptanceTestMissing(templatePath);
        fSetupFailures.push_back(fTemplateName + "\tVorlage nicht gefunden");
        ready = false;
    }
    if (!FolderExists(GetSampleFolder())) {
        LogAcceptanceTestMissing(GetSampleFolder());
        fSetupFailures.push_back(AfterLastBackslash(GetSampleFolder().Left(GetSampleFolder().GetLength() - 1)) +
                                 "\tOrdner nicht gefunden");
        ready = false;
    }
    if (!ready)
        return false;
    NCExportSettings settings;
    settings.templateInfo.templateName = fTemplateName;
    settings.templateInfo.templatePath = settings.templateInfo.templateFile = templatePath;
    tmpl.Load(settings);
    tmpl.SetAcceptanceTestFolder(fBaseFolder);
    // A missing tool table or export folder is logged but does not stop the preparation; Run looks
    // at the log for errors at the end.
    if (!tmpl.LoadToolsForAcceptanceTests(kToolTable))
        LogMissingToolFile(GetTemplatesFolder() + GetNameString(kNameNCToolsFolder) + "\\" + kToolTable);
    if (!CreateFolderPath(GetExportFolder()))
        LogCreatingPathFailed(GetExportFolder());
    return true;
}

void NCExportAcceptanceTest::CollectTestCases()
{
    fCases.clear();
    IHost* host = GetInstalledHost();
    if (!host)
        return;
    IHostDocument& doc = host->Document();
    const auto add = [&](MCObjectHandle layer) {
        TestCase c;
        c.layer = layer;
        c.name = doc.GetObjectName(layer);
        fCases.push_back(std::move(c));
    };
    // Shift limits the run to the active layer. Without it every layer becomes a case, in the
    // order of the host's list.
    if (GetShiftKeyState()) {
        if (MCObjectHandle active = host->Classes().ActiveLayer())
            add(active);
        return;
    }
    for (MCObjectHandle h = host->Classes().FirstLayer(); h; h = doc.NextObject(h))
        if (doc.GetObjectType(h) == ObjectType::kLayer)
            add(h);
}

void NCExportAcceptanceTest::RunExport(TestCase& testCase, NCMachineTemplate& tmpl)
{
    IHostDocument& doc = Host().Document();
    // The groups are counted in a pass of their own, because the first name already depends on
    // whether there are several.
    int32_t groups = 0;
    for (MCObjectHandle m = doc.FirstMember(testCase.layer); m; m = doc.NextObject(m))
        groups += doc.GetObjectType(m) == ObjectType::kGroup;
    int32_t number = 0;
    for (MCObjectHandle m = doc.FirstMember(testCase.layer); m; m = doc.NextObject(m)) {
        if (doc.GetObjectType(m) != ObjectType::kGroup)
            continue;
        // Named groups count too: on a layer "Test" whose first group has a name, the unnamed
        // second one becomes "Test02". ExportSubGroups may add its own number to that, as in
        // "Test0201".
        ++number;
        // The group's own name; an unnamed one the case's, numbered when the layer holds several groups.
        TXString name = doc.GetObjectName(m);
        if (name.IsEmpty())
            name = testCase.name + (groups > 1 ? TXString::Formatted("%02d", int(number)) : TXString());
        NCContainerExport group(m);
        group.ExportSubGroups(GetExportFolder(), name, tmpl, GetSampleFolder(), kSampleSuffix);
        // The container object ends with this turn of the loop, so its results are copied into the
        // case for the comparison later.
        for (int32_t k = 0; k < group.GetProgramCount(); ++k)
            testCase.outputs.push_back(
                {group.GetProgramPath(k), group.GetReferencePath(k), group.GetObject(k), m, group.WasWritten(k)});
    }
}

bool NCExportAcceptanceTest::IsStartObjects(const Output& output) const
{
    // The board group that holds the start object (or is it), or the test group when it is the start
    // object itself: then all its boards.
    if (fStartObject == output.testGroup)
        return true;
    IHostDocument& doc = Host().Document();
    // Climbs from the start object through its parents, beginning with the object itself, until
    // the output's board group is met or no parent is left.
    for (MCObjectHandle h = fStartObject; h; h = doc.ParentObject(h))
        if (h == output.group)
            return true;
    return false;
}

bool NCExportAcceptanceTest::Compare(size_t testCase, size_t output)
{
    const Output& o = fCases[testCase].outputs[output];
    // The result also goes into fResults for the report. A program that differs stays in the
    // export folder, where it can be looked at beside its sample.
    const bool matched = CompareWithSampleFile(o.path, o.samplePath, &fResults);
    // Only what this run wrote into its export folder is deleted.
    if (matched && o.written)
        RemoveFile(o.path);
    return matched;
}

bool WriteComparisonReport(const TXString& path, const std::vector<TXString>& lines,
                           const FileComparisonResults& results)
{
    ReplacementFile file(path);
    if (!file.IsOpen())
        return false;
    file.WriteLine(TXString("Dateiname\tFehlertext"));
    file.WriteLine(TXString());
    // The report has two columns separated by a tab. These lines already contain theirs and go out
    // as they are.
    for (const TXString& line : lines)
        file.WriteLine(line);
    for (const auto& r : results)
        file.WriteLine(AfterLastBackslash(r->fileName) + "\t" + ResultText(*r));
    // The caller learns from Commit whether the report was really written.
    return file.Commit();
}

bool NCExportAcceptanceTest::WriteReport() { return WriteComparisonReport(GetReportPath(), fSetupFailures, fResults); }

bool NCExportAcceptanceTest::Run()
{
    IHost* host = GetInstalledHost();
    if (!host)
        return false;
    fStartObject = host->Document().GetLastCreatedObject();
    // This narrows the comparison, not the export: Shift alone already limits the cases to the
    // active layer, and all groups there are still exported.
    fSingleGroup = GetShiftKeyState() && GetAltKeyState() && fStartObject;
    fResults.clear();
    fSetupFailures.clear();
    // An old report goes first, so that a run without failures leaves none behind that could be
    // taken for its own.
    if (FileExists(GetReportPath()))
        RemoveFile(GetReportPath());
    bool ok = false;
    NCMachineTemplate tmpl;
    if (Prepare(tmpl)) {
        CollectTestCases();
        for (TestCase& c : fCases)
            RunExport(c, tmpl);
        ok = true;
        for (size_t c = 0; c < fCases.size(); ++c)
            for (size_t k = 0; k < fCases[c].outputs.size(); ++k) {
                const Output& o = fCases[c].outputs[k];
                // Outputs outside the start object's group do not count towards the result, and
                // the files this run wrote for them are removed.
                if (fSingleGroup && !IsStartObjects(o)) {
                    if (o.written)
                        RemoveFile(o.path);
                    continue;
                }
                // Compare stands left of the &&, so it still runs and adds its result after an
                // earlier failure.
                ok = Compare(c, k) && ok;
            }
    }
    // This must be asked before the log is cleared below. An error there fails the run even when
    // every program matched its sample.
    if (NCLogHasErrors()) {
        fSetupFailures.push_back("LWNCLog.txt\tFehler im NC-Protokoll");
        ok = false;
    }
    // A successful run needs no report and counts as reported; after a failure WriteReport
    // decides.
    fReportWritten = ok || WriteReport();
    // Errors in the log are asked about like after any export, with the way to open it.
    WriteNCLogAndClear(fBaseFolder + "LWNCLog.txt");
    return ok;
}

bool RunNCExportAcceptanceTest()
{
    NCExportAcceptanceTest test("LW_VirtualNC.tmpl", "Errors.txt");
    if (test.Run())
        AlertInform("Tests erfolgreich", TXString());
    else if (test.ReportWritten())
        AlertCritical("Tests waren fehlerhaft... (" + AfterLastBackslash(test.GetReportPath()) + ")", TXString());
    else
        AlertCritical("Tests waren fehlerhaft... (" + AfterLastBackslash(test.GetReportPath()) +
                          " konnte nicht geschrieben werden)",
                      TXString());
    // The return value does not tell how the tests went; only the messages do.
    return true;
}
