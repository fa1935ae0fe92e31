#pragma once
// What the export run asks of an NC export dialog: to be shown, then every choice the export settings
// record takes over. Texts of folders and names come in the dialog's character set.

#include <cstdint>
#include <vector>

#include "LWNCBoards/export/NCExportSettings.h"
#include "sdk/TXString.h"

class AbstractNCExportDialog {
public:
    virtual ~AbstractNCExportDialog() = default;

    // Shows the dialog; true when the export is to go ahead.
    virtual bool Run() = 0;

    virtual bool IsDeriridExport() = 0;
    virtual TXString GetExportFolder() = 0;
    virtual TXString GetFileName() = 0;
    virtual int32_t GetExportKind() = 0;
    virtual bool IsFormattingOverridden() = 0;
    virtual bool IsFormattingAllParts() = 0;
    virtual bool IsFormattingSeparate() = 0;
    virtual void GetSelectedUnits(std::vector<NCUnitEntry>& units) = 0;
    virtual void GetUnitInstances(NCUnitInstanceCounts& counts) = 0;
    virtual double GetAddLength() = 0;
    virtual double GetAddWidth() = 0;
    virtual bool IgnorePartsWithoutRoutings() = 0;
    virtual double GetMinPartWidth() = 0;
    virtual double GetMinPartLength() = 0;
    virtual bool CreateWorkList() = 0;
    virtual bool CreateCuttingInfo() = 0;
    virtual const NCExportFormatList& GetExportFormats() = 0;
    virtual bool OpenExportFolder() = 0;
    virtual bool CumulateCuttingInfo() = 0;
    virtual int16_t GetAmount() = 0;
    virtual const RoutingOutputFlags& GetRoutingOutputSettings() = 0;
    virtual const NCGenericVariables& GetGenericVariables() = 0;
    virtual bool DeletePartLayoutLayers() = 0;
    virtual NCTextPairList GetTemplateSettings() = 0;
    virtual TXString GetExportName() = 0;
    virtual int32_t GetFolderStrategy() = 0;
    virtual int32_t GetFormattingFolderStrategy() = 0;
    virtual TXString GetLayerPrefix() = 0;
    virtual const NCTemplateInfo& GetTemplateInfo() = 0;
    virtual bool UseJointing() = 0;
    virtual double GetJointingAdd() = 0;
    virtual bool MainSideFinishedSize() = 0;
    virtual bool OppositeSideFinishedSize() = 0;
    // The polyline precision of the routings tab.
    virtual double GetPolyLinePrecision() = 0;
    // A tab's preference file in the dialog's own folder of the dialog preferences: name + "\" + file.
    virtual TXString GetPreferenceFileName(const TXString& file)
    {
        return fName.IsEmpty() ? file : fName + "\\" + file;
    }

    void SetName(const TXString& name) { fName = name; }
    TXString GetName() const { return fName; }

private:
    // Names the preference folder and the template folder.
    TXString fName;
};
