#pragma once
// The data tracker's consumer: after every recorded change it brings the ERP's exchange tables in step
// with the tracker (parts, coverings and objects for cutting-list changes, positions for job data
// changes) and leaves a message for the ERP. Works only while "ProfactoExport:" is on.

#include "database/catalogue/IDataTracker.h"
#include "sdk/TXString.h"

class ProfactoExport : public IDataTrackerConsumer {
public:
    static constexpr int32_t kCuttingListChanged = 6;
    static constexpr int32_t kProjectDataChanged = 5;

    void DataChanged(DataTrackerChangeKinds& kinds) override;

    // The export itself, whatever the switch says.
    static void Export(IDataTracker& tracker, const DataTrackerChangeKinds& kinds);

private:
    // Project, position, unit name: the order of the messages the export leaves.
    static void SortInJobOrder(IDataTracker& tracker, TXStringArray& ids);
    static void ExportUnit(IDataTracker& tracker, const TXString& id, const DataTrackerChangeKinds& kinds);
    static bool ExportParts(IDataTracker& tracker, const TXString& id);
    static bool ExportCoverings(IDataTracker& tracker, const TXString& id);
    static void ExportObjects(IDataTracker& tracker, const TXString& id);
    static bool ExportPositions(IDataTracker& tracker, const TXString& id);
    static void PostMessage(IDataTracker& tracker, const TXString& id, int32_t kind);
};

// Lets the host's interface factory make the consumer the data tracker asks for.
void RegisterProfactoExport();
