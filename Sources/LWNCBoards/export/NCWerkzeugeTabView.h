#pragma once
// The "Tools" page of the NC export dialog: the tool table of the chosen template in a list, with new,
// edit, delete and duplicate; on OK the table goes back into the template folder, the file as it was
// kept as "Backup" + its name.

#include <cstdint>
#include <memory>

#include "LWNCBoards/export/NCExportPageOwner.h"
#include "core/text/LWTXStringArray.h"
#include "database/views/ListBrowserView.h"
#include "dialogs/TabView.h"
#include "sdk/TXString.h"

class CrossFile;
class NCWerkzeugIDFile;

// The list of tools: column titles in the user's language.
class WerkzeugeListBrowserView : public ListBrowserView {
public:
    // Reads the user's language code.
    WerkzeugeListBrowserView();
    // One column per title, each showing its localised form.
    void SetUpColumns(const TXStringArray& titles);
    // The part "[" + code + ":" ... "]" of the user's language, else the title before its first "[".
    TXString GetLocalisedTitle(const TXString& title) const;
    // The texts of all columns of one row, in column order.
    LWTXStringArray GetRowTexts(int16_t row);
    const TXString& GetLanguage() const { return fLanguage; }

private:
    TXString fLanguage;
};

class NCWerkzeugeTabView : public TabView {
public:
    enum : int16_t { kList = 300, kNew = 301, kEdit = 302, kDelete = 303, kDuplicate = 304, kStatus = 305 };

    NCWerkzeugeTabView(int16_t pageId, NCToolsPageOwner* owner);
    ~NCWerkzeugeTabView() override;

    // Builds the page group and its items; -1.
    int16_t CreatePane(int32_t dialogId) override;
    // Binds the list and loads the tools.
    void Init() override;
    void HandleEvent(int32_t& item) override;
    // The list's column settings.
    void WritePreferences(DialogPreferencesWriter& writer) override;
    void SavePreferences();

    void LoadTools();
    // The backup, then the table when it was changed; false when a file could not be written.
    bool SaveTools();
    // On a template change, into the tools folder of the template left: "Backup" + the table's name, the
    // file as it was or, when edited, the list's rows, so that edits are not lost with the change.
    bool WriteBackup(const TXString& folder);
    // Replaces folder + "\" + name with the header and the rows; false (the file as it was) on failure.
    bool WriteToolFile(const TXString& folder, const TXString& name);
    void UpdateEnabling();
    void UpdateStatusText();
    // The list's and the buttons' help texts.
    void SetHelpTexts();
    bool ToolFileAvailable();
    TXString GetToolFileName();
    TXString GetPreferencesFileName();

    int16_t GetPageId() const { return fPageId; }
    WerkzeugeListBrowserView& GetList() { return fList; }
    const NCWerkzeugIDFile* GetTable() const { return fTable.get(); }
    bool IsModified() const { return fModified; }

private:
    int32_t HostDialogId() const;

    int16_t fPageId;
    NCToolsPageOwner* fOwner;
    std::unique_ptr<NCWerkzeugIDFile> fTable;
    WerkzeugeListBrowserView fList;
    bool fModified = false;
};
