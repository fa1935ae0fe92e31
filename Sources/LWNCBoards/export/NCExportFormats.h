#pragma once
// The export formats of an NC export run: after the programs are written, every active format runs its
// export definition over rows made from one of the run's program lists. Each row is tied to the cabinet
// unit of its UnitID; rows whose unit is not in the drawing share a faked unit per UnitID.

#include <cstdint>
#include <functional>

#include "LWNCBoards/programs/NCProgramLists.h"
#include "core/text/LWDictionary.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class CuttingListCollector;
class ExportDataSource;
class ExportPartList;
class NCExportFormatList;
class NCMachineTemplate;
class NCUnitMap;
class NCUserExport;
struct NCExportFormat;

// The unit-table number of each UnitID met while the rows are built, keys compared without regard to
// case, in the order they were met.
class UnitIndexCache : public LWDictionary<TXString, int32_t> {
public:
    ~UnitIndexCache() override = default;
};

// Runs a definition over the rows of the context: (collector, definition path, output mode, output
// path, context, relative name) -> 0 on success.
using NCExportDefinitionRunner = std::function<int32_t(CuttingListCollector&, const TXString&, int16_t,
                                                       const TXString&, ExportDataSource&, const TXString&)>;

// What the run hands to its export formats.
struct NCExportFormatInput {
    const NCUnitMap& units;
    const NCProgramLists::EntryList& workList;
    const NCProgramLists::EntryList& cuttingList;
    const NCProgramLists::EntryList& cumulatedCuttingList;
    const NCProgramLists::EntryList& cumulatedWorkList;
    // The placeholder context of the entries.
    const NCMachineTemplate& tmpl;
    // The folder the programs went to.
    TXString realExportPath;
    TXString baseExportPath;
    // Null: the collector's own run.
    NCExportDefinitionRunner runner;

    // The list of a category; any value other than 1 to 3 reads the work list.
    const NCProgramLists::EntryList& GetEntries(int32_t category) const;
};

// Every format in order; inactive ones are logged as skipped. True when every active one succeeded.
bool ProcessExportFormats(const NCExportFormatInput& input, const NCExportFormatList& formats);
bool ProcessExportFormat(const NCExportFormatInput& input, const NCExportFormat& format);
// One row per entry, in order, into rows; with fittings, the fittings of every unit found are added.
void BuildExportFormatRows(const NCUnitMap& units, const NCProgramLists::EntryList& entries, ExportPartList& rows,
                           const NCMachineTemplate& tmpl, bool fittings, const TXString& baseExportPath);
// The unit of a UnitID in the units, logged when there is none; null then.
MCObjectHandle FindUnitObject(const NCUnitMap& units, const TXString& unitId);
// The cabinet units of the drawing by their UnitID (the first object of an id wins).
void CollectDrawingUnits(NCUnitMap& units);
// The export formats of the settings over the exporter's lists, after its programs were written.
bool ProcessExportFormats(NCUserExport& exporter);
