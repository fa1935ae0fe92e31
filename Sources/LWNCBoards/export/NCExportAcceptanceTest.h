#pragma once
// The NC export acceptance test: every layer of a test drawing is one test case; every group on it is
// exported through the test template (its text objects' settings applied), and each program is compared
// with its stored sample, ignoring letter case and line order. Matching programs are deleted; a
// tab-separated report lists the others. Folders and names, below the base folder:
//   Templates\<template>            the test template; Templates\Tools\<name> its tool tables
//   Muster-<template title>\        the samples, "<program> Muster<extension>"
//   Export\                         the programs of the run
//   <report>, LWNCLog.txt           the report (only when something failed) and the NC log

#include <cstdint>
#include <vector>

#include "core/files/TextFileComparison.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class NCMachineTemplate;

class NCExportAcceptanceTest {
public:
    // One program of a test case: where it was written, its sample, the group that produced it and the
    // group on the layer that group lies in.
    struct Output {
        TXString path;
        TXString samplePath;
        MCObjectHandle group = nullptr;
        MCObjectHandle testGroup = nullptr;
        bool written = false;
    };
    struct TestCase {
        TXString name;
        MCObjectHandle layer = nullptr;
        std::vector<Output> outputs;
    };

    // An empty base folder: the user folder's "lw\Acceptance Tests\NCExportTests\".
    NCExportAcceptanceTest(const TXString& templateName, const TXString& reportName, const TXString& baseFolder = {});
    ~NCExportAcceptanceTest();
    NCExportAcceptanceTest(const NCExportAcceptanceTest&) = delete;
    NCExportAcceptanceTest& operator=(const NCExportAcceptanceTest&) = delete;

    // True when every compared program matched its sample and the NC log holds no error. The NC log goes
    // to the base folder on every way out.
    bool Run();
    // The case's output k against its sample; a match deletes the output.
    bool Compare(size_t testCase, size_t output);
    // False when the report could not be written.
    bool WriteReport();
    // With Shift held the active layer, else every layer, one case each.
    void CollectTestCases();

    const TXString& GetBaseFolder() const { return fBaseFolder; }
    TXString GetExportFolder() const { return fBaseFolder + "Export\\"; }
    TXString GetSampleFolder() const;
    TXString GetTemplatesFolder() const { return fBaseFolder + "Templates\\"; }
    TXString GetReportPath() const { return fBaseFolder + fReportName; }
    const std::vector<TestCase>& GetTestCases() const { return fCases; }
    const FileComparisonResults& GetResults() const { return fResults; }
    // After a run: false when it failed and its report could not be written.
    bool ReportWritten() const { return fReportWritten; }

private:
    bool Prepare(NCMachineTemplate& tmpl);
    void RunExport(TestCase& testCase, NCMachineTemplate& tmpl);
    bool IsStartObjects(const Output& output) const;

    TXString fBaseFolder;
    TXString fTemplateName;
    TXString fReportName;
    std::vector<TestCase> fCases;
    FileComparisonResults fResults;
    // What kept the run from starting, each "<name>\t<text>" for the report.
    std::vector<TXString> fSetupFailures;
    MCObjectHandle fStartObject = nullptr;
    bool fSingleGroup = false;
    bool fReportWritten = true;
};

// The report: a header line, an empty line, the given lines, then one line per result (the file's name and
// what differs), CR LF ends, through the one replace routine. False when it could not be written.
bool WriteComparisonReport(const TXString& path, const std::vector<TXString>& lines,
                           const FileComparisonResults& results);

// The menu command's run: template "LW_VirtualNC.tmpl", report "Errors.txt", the default base folder; an
// information alert on success, else a critical alert naming the report. Always true.
bool RunNCExportAcceptanceTest();
