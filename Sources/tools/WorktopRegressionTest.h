#pragma once
// The worktop object checked against stored samples: every design layer of a prepared drawing is one case
// whose name says the operation ("Create", "Edit Add", "Edit Clip"); the resulting worktop's path vertices
// and edge kinds are dumped per layer into "Export" and compared with the file of the same name in
// "Muster". Matching dumps go; the differences are listed in "Error.txt".

#include <memory>
#include <string_view>
#include <vector>

#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

// How one dump compared with its sample: only failed or missing pairs are kept.
struct ComparisonResult {
    TXString dumpPath;
    bool dumpMissing = false;
    bool sampleMissing = false;
    int32_t lineCountDifference = 0;  // dump lines minus sample lines
    struct Difference {
        int32_t line = 0;   // from 1
        char wordStart = 0;  // first character of the word where it first differs; 0 for none
    };
    std::vector<Difference> differences;
    // The report text after the file name and the tab.
    TXString ReportText() const;
};

// Every dump line is looked for among the sample lines not yet used (the first equal one, case ignored),
// which is then used up; a line without a partner is a difference. Adds a result for a failed or
// missing pair; true for a match.
bool CompareTextFiles(const TXString& dumpPath, const TXString& samplePath, std::vector<ComparisonResult>& results);
bool CompareTexts(std::string_view dump, std::string_view sample, ComparisonResult& result);

class WorktopTestContext {
public:
    // Sets the case folder and creates its "Export" folder.
    explicit WorktopTestContext(const TXString& caseFolder);
    const TXString& CaseFolder() const { return fCaseFolder; }
    TXString DumpPath(const TXString& layerName) const;
    TXString SamplePath(const TXString& layerName) const;
    TXString ReportPath() const;
    std::vector<ComparisonResult>& Results() { return fResults; }

private:
    TXString fCaseFolder;
    std::vector<ComparisonResult> fResults;
};

// The case folder of the data folder: "..\ArbeitsplattenTests\Default\" beside it.
TXString WorktopTestCaseFolder();
void RunCreateTest(WorktopTestContext& context, MCObjectHandle layer);
void RunEditTest(WorktopTestContext& context, MCObjectHandle layer, const char* menuCommand);
// The dump of one worktop: its path vertices at the worktop's top height, an empty line, its edge kinds.
bool ExportWorktop(const WorktopTestContext& context, const VWObjectHandle& worktop, const TXString& layerName);
std::string WorktopDumpText(const VWObjectHandle& worktop);
// Whether the layer's name names a test case (an operation to run).
bool IsWorktopTestLayerName(const TXString& name);
// True when every test layer's dump matched its sample (the dumps that matched are removed). The report is
// written on every run, so that no earlier run's report stands beside a run that went well.
bool CompareWithSamples(WorktopTestContext& context, const std::vector<MCObjectHandle>& layers);
bool WriteErrorReport(const WorktopTestContext& context, const std::vector<ComparisonResult>& results);
