/*
 * Runs the worktop commands on the layers of the open drawing, writes the resulting worktops out
 * as text and compares these dumps with stored samples. WorktopTestsCommand collects the layers,
 * runs one test on each layer whose name asks for it, and leaves the verdict to CompareWithSamples
 * when all tests are done. The layer's name ties the steps together: it chooses the test and names
 * both the dump in "Export" and the sample in "Muster". WorktopTestContext carries the paths and
 * the failed comparisons, from which the error report is written.
 */
#include "tools/WorktopRegressionTest.h"

#include <algorithm>
#include <chrono>

#include "LWNCBoards/export/KeyStates.h"
#include "core/text/BasicParser.h"
#include "core/settings/DocumentCaches.h"
#include "core/files/FileOperations.h"
#include "core/files/LWFileWriter.h"
#include "core/text/LWTXString.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "fronts/drawing/SegmentVertices.h"
#include "geometry/VWPolyLine3D.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostTraversal.h"
#include "sdk/IProgressTexts.h"
#include "tools/MaintenanceCommands.h"
#include "worktop/WorktopCreation.h"
#include "worktop/WorktopQueries.h"
#include "worktop/WorktopSegments.h"

namespace {

IHostDocument& Doc() { return Host().Document(); }

std::vector<std::string> TextLines(std::string_view text)
{
    const TXStringArray pieces = SplitLines(TXString(text), true);
    std::vector<std::string> lines;
    for (size_t i = 0; i < pieces.GetSize(); ++i)
        lines.push_back(pieces[i].bytes());
    return lines;
}

// False for a file that does not exist and also for one that cannot be read, so CompareTextFiles
// reports both as missing.
bool ReadWhole(const TXString& path, std::string& text)
{
    BasicParser parser;
    if (!FileExists(path) || parser.ReadFile(path) != 0 || !parser.IsLoaded())
        return false;
    text = parser.GetText();
    return true;
}

// The first character of the word of `line` in which it first differs from `sample`; 0 for none.
char WordStartOfDifference(const std::string& line, const std::string& sample)
{
    size_t at = 0;
    while (at < line.size() && at < sample.size() && TXString(line.substr(at, 1)).EqualNoCase(sample.substr(at, 1)))
        ++at;
    // Goes back from the difference to the blank before it. If "Pathvertex: X=1.00, Y=2.00" meets
    // a sample with "Y=3.00", the texts part at the "2", the blank before "Y" is found and "Y" is
    // the answer. A difference in the first word has no blank before it and gives 0.
    const size_t blank = line.rfind(' ', at);
    if (blank == std::string::npos || blank == 0 || blank + 1 >= line.size())
        return 0;
    return line[blank + 1];
}

void SelectAllOnLayer(MCObjectHandle layer)
{
    // Clears the selection of the other layers first, so that the command under test works on this
    // layer's objects only.
    Host().Traversal().DeselectAll();
    for (MCObjectHandle h = Doc().FirstMember(layer); h; h = Doc().NextObject(h))
        Doc().SetSelected(h, true);
}

void Progress(const TXString& text, int16_t kind)
{
    // Without the service the text is dropped and the tests go on.
    if (const auto texts = QueryHostInterface<IProgressTexts>())
        texts->SetProgressText(text, kind);
}

}  // namespace

TXString ComparisonResult::ReportText() const
{
    // A missing dump comes first: when both files are missing, only the dump is reported.
    if (dumpMissing)
        return "Testdatei nicht gefunden.";
    if (sampleMissing)
        return "Musterdatei nicht gefunden";
    TXString text;
    if (lineCountDifference != 0)
        text << "Anzahl Zeilen unterschiedlich " << int(lineCountDifference) << " ";
    for (size_t i = 0; i < differences.size(); ++i) {
        if (i > 0)
            text << ", ";
        text << int(differences[i].line);
        if (differences[i].wordStart)
            text << differences[i].wordStart;
    }
    return text;
}

bool CompareTexts(std::string_view dump, std::string_view sample, ComparisonResult& result)
{
    const std::vector<std::string> dumpLines = TextLines(dump);
    const std::vector<std::string> sampleLines = TextLines(sample);
    std::vector<std::string> unused = sampleLines;
    for (size_t i = 0; i < dumpLines.size(); ++i) {
        bool found = false;
        for (std::string& candidate : unused)
            if (TXString(dumpLines[i]).EqualNoCase(candidate)) {
                candidate.clear();  // used up: only an empty line matches it again
                found = true;
                break;
            }
        if (!found)
            result.differences.push_back(
                {int32_t(i + 1), WordStartOfDifference(dumpLines[i], i < sampleLines.size() ? sampleLines[i] : std::string())});
    }
    // Negative when the dump is shorter: 10 lines against 12 give -2. Sample lines that no dump
    // line asked for are not listed as differences, so the count has to be tested as well.
    result.lineCountDifference = int32_t(dumpLines.size()) - int32_t(sampleLines.size());
    return result.differences.empty() && result.lineCountDifference == 0;
}

bool CompareTextFiles(const TXString& dumpPath, const TXString& samplePath, std::vector<ComparisonResult>& results)
{
    ComparisonResult result;
    result.dumpPath = dumpPath;
    std::string dump, sample;
    result.dumpMissing = !ReadWhole(dumpPath, dump);
    result.sampleMissing = !ReadWhole(samplePath, sample);
    // The texts are compared only when both could be read. A match adds nothing to the results,
    // which therefore hold failures only.
    if (!result.dumpMissing && !result.sampleMissing && CompareTexts(dump, sample, result))
        return true;
    results.push_back(std::move(result));
    return false;
}

WorktopTestContext::WorktopTestContext(const TXString& caseFolder) : fCaseFolder(caseFolder)
{
    // Makes the folder for the dumps before a test writes its first one.
    CreateFolderPath(fCaseFolder + "Export\\");
}

TXString WorktopTestContext::DumpPath(const TXString& layerName) const { return fCaseFolder + "Export\\" + layerName + ".txt"; }
TXString WorktopTestContext::SamplePath(const TXString& layerName) const { return fCaseFolder + "Muster\\" + layerName + ".txt"; }
TXString WorktopTestContext::ReportPath() const { return fCaseFolder + "Error.txt"; }

TXString WorktopTestCaseFolder() { return GetDataFolder() + "..\\ArbeitsplattenTests\\Default\\"; }

std::string WorktopDumpText(const VWObjectHandle& worktop)
{
    std::string text;
    // All path points are written with this one height, not with their own z. Coordinates are
    // rounded to two decimals, so 600.001 and 600.004 both read "600.00" and count as equal. A
    // change to any of the formats below makes the stored samples differ.
    const double z = GetWorktopTopHeight(worktop);
    const VWPolyLine3D path(Host().PluginObjects().GetPluginPath(worktop.GetHandle()));
    for (int16_t i = 0; i < path.GetVertexCount(); ++i) {
        const WorldPt3 p = path.GetVertexPoint(i);
        text += TXString::Formatted("Pathvertex: X=%.2f, Y=%.2f, Z=%.2f\r\n", p.x, p.y, z).bytes();
    }
    text += "\r\n";
    WorktopSegments segments;
    SegmentVertices vertices;
    ReadWorktopSegments(worktop, segments, vertices);
    for (int i = 0; i < segments.GetCount(); ++i)
        text += TXString::Formatted("Kante %i:", i).bytes() + WorktopSegments::KindText(segments.GetKind(i)).bytes() + "\r\n";
    return text;
}

bool ExportWorktop(const WorktopTestContext& context, const VWObjectHandle& worktop, const TXString& layerName)
{
    LWFileWriter file;
    if (file.Open(context.DumpPath(layerName)) != 0)
        return false;
    file.Write(TXString(WorktopDumpText(worktop)));
    return file.Close();
}

void RunCreateTest(WorktopTestContext& context, MCObjectHandle layer)
{
    Host().Classes().SetActiveLayer(layer);
    SelectAllOnLayer(layer);
    CreateWorktopFromSelection();
    // The last object made may be a part the new worktop built inside itself.
    MCObjectHandle created = Doc().GetLastCreatedObject();
    // Climbs from the last object through its parents until it meets a worktop, the layer or the
    // end of the chain. In the last two cases no dump is written.
    while (created && !IsWorktop(VWObjectHandle(created)) && created != layer)
        created = Doc().ParentObject(created);
    if (created && IsWorktop(VWObjectHandle(created)))
        ExportWorktop(context, VWObjectHandle(created), Doc().GetObjectName(layer));
}

void RunEditTest(WorktopTestContext& context, MCObjectHandle layer, const char* menuCommand)
{
    Host().Classes().SetActiveLayer(layer);
    SelectAllOnLayer(layer);
    Host().Application().RunHostCommand(menuCommand, 0);
    // Selected anew, because the command may leave another selection behind and the loop below
    // exports selected worktops only.
    SelectAllOnLayer(layer);
    // The container walk holds no nesting: worktops lie on the layer itself.
    for (MCObjectHandle h = Doc().FirstMember(layer); h; h = Doc().NextObject(h))
        if (Doc().IsSelected(h) && IsWorktop(VWObjectHandle(h)))
            ExportWorktop(context, VWObjectHandle(h), Doc().GetObjectName(layer));
}

bool WriteErrorReport(const WorktopTestContext& context, const std::vector<ComparisonResult>& results)
{
    LWFileWriter file;
    if (file.Open(context.ReportPath()) != 0)
        return false;
    file.WriteLine("Dateiname\tFehlertext");
    file.WriteLine("");
    // Only failed comparisons have a line. When all matched, the report consists of its heading
    // alone.
    for (const ComparisonResult& result : results) {
        const size_t slash = result.dumpPath.ReverseFindExact("\\");
        const TXString name = slash == TXString::npos ? result.dumpPath : result.dumpPath.Mid(slash + 1);
        file.WriteLine(name + "\t" + result.ReportText());
    }
    return file.Close();
}

// Has to name the same three words as the choice of the test in WorktopTestsCommand: a layer that
// is tested but not known here would never be compared.
bool IsWorktopTestLayerName(const TXString& name)
{
    return name.FindExact("Create") != TXString::npos || name.FindExact("Edit Add") != TXString::npos ||
           name.FindExact("Edit Clip") != TXString::npos;
}

bool CompareWithSamples(WorktopTestContext& context, const std::vector<MCObjectHandle>& layers)
{
    bool ok = true;
    for (MCObjectHandle layer : layers) {
        const TXString name = Doc().GetObjectName(layer);
        if (!IsWorktopTestLayerName(name))
            continue;
        // A dump that matches its sample is deleted, one that differs stays beside the report to
        // be looked at.
        if (CompareTextFiles(context.DumpPath(name), context.SamplePath(name), context.Results()))
            RemoveFile(context.DumpPath(name));
        else
            ok = false;
    }
    WriteErrorReport(context, context.Results());
    return ok;
}

int32_t WorktopTestsCommand()
{
    // Shift limits the run to the active layer. It is read at once, since the key may be released
    // while the folders are set up.
    const bool activeOnly = GetShiftKeyState() != 0;
    SetUpProgramFolders();
    if (!HasProgramFolders()) {
        ShowCriticalAlert("Cannot initialize VWDirectories!", "");
        return 0;
    }
    // Must be matched by the resume at the end. The return above lies before it, and another
    // return added in between would leave the reset suspended.
    SuspendDocumentCacheReset();
    WorktopTestContext context(WorktopTestCaseFolder());
    // A steady clock, so that setting the system time during a long run does not falsify the
    // seconds shown.
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // Collected before the first test runs, which gives the total for the progress text ("3/12")
    // and keeps the walk apart from what the tests change in the drawing.
    std::vector<MCObjectHandle> layers;
    if (activeOnly) {
        Progress("Processing only current layer...", 0);
        layers.push_back(Host().Classes().ActiveLayer());
    } else {
        Progress("Collecting layers...", 0);
        for (MCObjectHandle layer = Host().Classes().FirstLayer(); layer; layer = Doc().NextObject(layer))
            layers.push_back(layer);
    }
    for (size_t i = 0; i < layers.size(); ++i) {
        const TXString name = Doc().GetObjectName(layers[i]);
        TXString text = "Part Layout " + name + " ";
        text << int(i + 1) << "/" << int(layers.size()) << " (Time: " << int(seconds()) << "s)";
        Progress(text, 1);
        // The first word found decides: a layer whose name holds both "Create" and "Edit Add" gets
        // the create test only. A layer with none of the words just shows its progress.
        if (name.FindExact("Create") != TXString::npos)
            RunCreateTest(context, layers[i]);
        else if (name.FindExact("Edit Add") != TXString::npos)
            RunEditTest(context, layers[i], kAddSurfaceCommand);
        else if (name.FindExact("Edit Clip") != TXString::npos)
            RunEditTest(context, layers[i], kClipSurfaceCommand);
    }
    // Needed beside the comparison's answer, which is also true when there was nothing to compare.
    const bool tested = std::any_of(layers.begin(), layers.end(), [](MCObjectHandle layer) {
        return IsWorktopTestLayerName(Doc().GetObjectName(layer));
    });
    const bool ok = CompareWithSamples(context, layers);
    // A drawing without a test layer has tested nothing: no success to report.
    if (!tested)
        ShowCriticalAlert("Keine Tests gefunden: keine Ebene \"Create\", \"Edit Add\" oder \"Edit Clip\".", "");
    else if (ok)
        ShowInformAlert(TXString::Formatted("Tests (%6.0f sec) erfolgreich", seconds()), "");
    else
        ShowCriticalAlert(TXString::Formatted("Tests (%6.0f sec) waren fehlerhaft...", seconds()), "");
    ResumeDocumentCacheReset();
    return 0;
}
