#pragma once
// The NC program files of one workpiece object: its workpiece is built from the drawing, checked against
// the template, named and placed by the template's rules, written from a prepared copy into its program
// file (and a separate formatting program), recorded in the program lists, and the template's launch
// command is started for every file written. Files replace their earlier version whole or not at all.

#include <cstdint>
#include <vector>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class NCBearbeitungOutput;
class NCMachineTemplate;
class NCProgramLists;
class NCWerkstueck;
class NCWorkpieceOutputs;
struct NCExportSettings;
struct NCUnitEntry;

// The path with "-Format" (less the template's forbidden characters) before its extension.
TXString MakeFormatProgramPath(const NCMachineTemplate& tmpl, const TXString& path);
// The target file followed by the source file replaces the target; only then is the source deleted.
// False, both files as they were, when either cannot be read or the target cannot be replaced.
bool AppendFileAndDelete(const TXString& targetPath, const TXString& sourcePath);

// Where one workpiece's files go: the base folder with the subfolder of the folder strategy (board
// material or FOLDERNAME:), and below it the "NC" and "Format" folders when formatting programs are
// kept apart. Every folder ends with "\" (or is empty).
struct NCWorkpieceFolders {
    TXString baseFolder;
    TXString programFolder;
    TXString formattingFolder;

    static NCWorkpieceFolders Make(NCMachineTemplate& tmpl, const TXString& folder, const NCWerkstueck& workpiece,
                                   const NCExportSettings* settings, const NCUnitEntry* unit);
};

// Copies the export's formatting mode (1 all formatted, 2 none, 3 separate programs; others leave the
// part's own choice) into the workpiece.
void ApplyFormattingChoice(NCWerkstueck& workpiece, const NCExportSettings* settings);
// False for none; else the template's part-origin definition test and then its part-origin test.
bool CheckPartOrigin(const NCWerkstueck* workpiece, const NCMachineTemplate& tmpl);

// The program of the workpiece object into its file; false when the object holds no workpiece, the
// template refuses its part origin, the program has no outputs or a file could not be written.
bool ExportWorkpieceProgram(MCObjectHandle object, NCMachineTemplate& tmpl, const TXString& folder,
                            const TXString& proposedName, const NCExportSettings* settings, const NCUnitEntry* unit,
                            NCProgramLists* lists, bool sideFlag);
// Writes the program and, when there is one, the formatting program (its path made by
// MakeFormatProgramPath from formatPath); records both in the lists and starts POSTLAUNCH: after each
// file written. True when the program had outputs and every file was written.
bool WriteProgramFiles(NCMachineTemplate& tmpl, const NCWorkpieceOutputs& program, const NCWerkstueck& workpiece,
                       const TXString& programPath, const TXString& programName, const TXString& formatPath,
                       const NCExportSettings* settings, const NCUnitEntry* unit, NCProgramLists* lists);

// One workpiece of the measured export: its object, the proposed program name and its side flag.
struct NCProgramEntry {
    MCObjectHandle object = nullptr;
    TXString name;
    bool sideFlag = true;
};
// Every entry's program, in order; always true.
bool ExportProgramEntries(const std::vector<NCProgramEntry>& entries, NCMachineTemplate& tmpl, const TXString& folder,
                          const NCExportSettings* settings, const NCUnitEntry* unit, NCProgramLists* lists);

// The order of SORTOUTPUTBYSTRING: outputs of kind 0 first, the others by their first texts, byte by
// byte. Negative, 0 or positive as for qsort.
int CompareOutputsByText(const NCBearbeitungOutput& a, const NCBearbeitungOutput& b);

// The whole program of the group's workpiece into one file (cleared settings, a unit entry of no name and
// count 1), its outputs split and sorted as SORTOUTPUTBYSTRING asks. False when the group holds no
// workpiece, the template refuses its part origin, the program has no outputs or the file could not be
// written (logged).
bool ExportGroupToFile(MCObjectHandle group, const TXString& path, NCMachineTemplate& tmpl);

// The host name of the object.
TXString GetObjectName(MCObjectHandle object);
// The document's last layer: the last object of the layer type on the walk from its first layer. The
// host steps from layer to layer and from object to object alike, so both walks are one.
MCObjectHandle FindLastLayer();
MCObjectHandle FindLastLayerObject();
