#pragma once
// lwhost's job: set up the headless host, load the plug-in, run its module actions and report.

#include <iosfwd>
#include <string>
#include <vector>

struct HostOptions {
    std::string pluginPath;
    std::string companionPath;   // a companion module loaded beside the plug-in (--companion)
    std::string programFolder;
    std::string userFolder;
    std::string uiScript;        // the UI script: dialogs, alerts, menus, choosers (--ui-script, --answers)
    std::string uiDefault;       // ok | cancel | fail: what answers what the script does not
    std::string uiLog;           // transcript of every dialog, alert and request
    std::string uiPictures;      // folder of the pictures of every dialog shown
    std::string transcriptFile;  // alert transcript; empty: printed with the report
    std::string openDrawing;     // drawing file loaded before the job
    std::string saveDrawing;     // drawing file written after the job
    std::string dumpDrawing;     // text dump of the drawing after the job; "-" for the report
    std::string drawPictures;    // folder of the drawing's plan, front and isometric pictures after the job
    std::string drawPrograms;    // folder whose NC programs get their pictures beside them after the job
    std::string exportWorksheets;  // folder that every worksheet is written to as .xlsx and .csv after the job
    std::string debugTraceFile;  // the library's debug trace output
    std::string sharedDocuments;  // the system's shared documents folder (empty: none)
    std::string shortDate;        // the locale's short date pattern (empty: the host's default)
    // What the host's workspace services refuse (--workspace-refuse open:FILE, create:KIND, append:ITEM).
    std::vector<std::string> workspaceRefusals;
    std::string serialNumber;     // the host program's serial number (empty: the host's default)
    bool undoWithoutStep = false; // the host's undo-state query: an action without an undo step is taken
    std::vector<int> actions;    // with no commands either: the main job (load, help, catalogue command)
    std::vector<std::string> commands;  // registered commands to run by name
    int commandData = 0;         // data value of action 3 (non-zero: start-up update check pending)
    bool holdShift = false;      // keys held while the job runs (--hold shift|alt|shift+alt)
    bool holdAlt = false;
    bool showHelp = false;
};

// Options from the command line, then from LW_* environment variables, then the built-in defaults.
// Answers false with a message for an unknown option or a missing value.
bool ParseHostOptions(int argc, char** argv, HostOptions& options, std::string& error);
std::string HostUsage();
// Answers the process exit code: 0 success; 1 a command failed, the job wrote nothing, or the UI script
// met faults (entries never used, actions a user could not do); 2 the job could not start (library,
// user folder, UI script, transcripts, drawing).
int RunHostJob(const HostOptions& options, std::ostream& out, std::ostream& err);
