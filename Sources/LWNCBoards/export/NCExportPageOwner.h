#pragma once
// What the pages of the NC export dialog read of the dialog that holds them: a page includes only this
// header, so the dialog alone knows its pages.

#include <cstdint>

#include "sdk/TXString.h"

class NCExportFormatList;
struct NCTemplateInfo;

// What the tools page reads of the export dialog that holds it.
class NCToolsPageOwner {
public:
    virtual ~NCToolsPageOwner() = default;
    // The templates' folder, without a trailing "\".
    virtual TXString GetTemplateFolder() = 0;
    // The chosen template file; empty when none is chosen.
    virtual TXString GetCurrentTemplatePath() = 0;
    // The page item shown now.
    virtual int16_t GetCurrentPage() = 0;
    // Names the page's preference file.
    virtual TXString GetDialogName() = 0;
};

// What the export, list export, variables and settings pages read of it besides.
class NCExportPageOwner : public NCToolsPageOwner {
public:
    // The chosen template's name.
    virtual TXString GetTemplateName() const = 0;
    // A page's preference file in the dialog's own folder of the dialog preferences.
    virtual TXString GetPreferenceFileName(const TXString& file) = 0;
    // The list exports the template offers, with the user's choices.
    virtual NCExportFormatList& ExportFormats() = 0;
    virtual bool IsDeriridExport() = 0;
    virtual void SetLayerPrefix(const TXString& prefix) = 0;
    // Whether the template has a work list, a cutting info section.
    virtual bool HasWorkListSection() const = 0;
    virtual bool HasCuttingInfoSection() const = 0;
    virtual const NCTemplateInfo& GetTemplateInfo() = 0;
    // The folder of the templates' variable files.
    virtual TXString GetTemplateFolderName() const = 0;
};
