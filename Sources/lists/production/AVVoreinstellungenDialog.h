#pragma once
// The production preferences dialog: seven pages that edit one working copy of the workshop preferences
// (allowances, costing percentages, worksheet fonts and sizes, size names, worksheet window sizes,
// folders and switches, the default cup distance) and the three folders kept in files of their own.
// The dialog writes nothing; after OK its caller takes the results and stores them.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/settings/WorkshopPreferences.h"
#include "dialogs/LayoutManagerDialog.h"
#include "dialogs/TabView.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

struct ProductionPreferencesEdit;

// What every page shares: its pane (a group box with its tab text), the working record, and rows of a
// label with controls to its right, each row below the previous one.
class AVVoreinstellungenTabView : public TabView {
public:
    AVVoreinstellungenTabView(int16_t paneId, int16_t text, WorkshopPreferences* preferences);

    int16_t CreatePane(int32_t dialogId) override;
    void AddToTabControl(int32_t dialogId, int16_t tabControl, int16_t group) override;
    int16_t GetPaneId() const { return fPaneId; }

protected:
    // The page's rows inside its group box, below the empty first line.
    virtual void CreateRows() = 0;
    // The page's items are numbered from here.
    int16_t FirstItem() const { return int16_t(fPaneId * 100); }
    // A label below the last row (the first row indented by 2); it becomes the last row.
    void Row(int16_t label, const TXString& text, int16_t widthChars, int16_t indent = 0, int16_t spacing = 0);
    // Places an item below the last row without a label; it becomes the last row.
    void Below(int16_t item, int16_t indent = 0, int16_t spacing = 0);
    void Right(int16_t source, int16_t item);
    void Static(int16_t item, const TXString& text, int16_t widthChars);
    void Real(int16_t item, int16_t editKind, int16_t widthChars);
    // The items' left edges in one column of the page.
    void AlignInColumn(int16_t item);

    int32_t fLayout = 0;
    int16_t fPaneId;
    int16_t fText;
    int16_t fLastRow = 0;
    WorkshopPreferences* fPreferences;
};

class AVVoreinstellungenZugabenTabView : public AVVoreinstellungenTabView {
public:
    explicit AVVoreinstellungenZugabenTabView(WorkshopPreferences* preferences);
    void LoadValues() override;
    void SaveValues() override;
    int16_t Field(int row) const { return int16_t(FirstItem() + 20 + row); }

protected:
    void CreateRows() override;
};

class AVVoreinstellungenKalkulationTabView : public AVVoreinstellungenTabView {
public:
    explicit AVVoreinstellungenKalkulationTabView(WorkshopPreferences* preferences);
    void LoadValues() override;
    void SaveValues() override;
    int16_t Field(int row) const { return int16_t(FirstItem() + 20 + row); }

protected:
    void CreateRows() override;
};

class AVVoreinstellungenDatenblaetterTabView : public AVVoreinstellungenTabView {
public:
    enum EField {
        kLineSpacing, kListFont, kListFontSize, kColumnHeaderFont, kColumnHeaderFontSize, kHeaderFont,
        kHeaderFontSize, kColumnWidth, kFieldCount
    };
    explicit AVVoreinstellungenDatenblaetterTabView(WorkshopPreferences* preferences);
    void DispatchEvent(int32_t& item, intptr_t data) override;
    void LoadValues() override;
    void SaveValues() override;
    int16_t Field(int field) const { return int16_t(FirstItem() + 20 + field); }
    // The "Edit..." button of a font size row.
    int16_t EditButton(int sizeField) const { return int16_t(FirstItem() + 40 + sizeField); }
    // The host's font dialog for one row: both fields change only when it answers a name and a size.
    void ChooseFont(int16_t nameField, int16_t sizeField);

protected:
    void CreateRows() override;
};

class AVVoreinstellungenListenTabView : public AVVoreinstellungenTabView {
public:
    explicit AVVoreinstellungenListenTabView(WorkshopPreferences* preferences);
    void DispatchEvent(int32_t& item, intptr_t data) override;
    void LoadValues() override;
    void SaveValues() override;
    int16_t SizeField(int size) const { return int16_t(FirstItem() + 20 + size); }
    int16_t Popup() const { return int16_t(FirstItem() + 24); }
    // The popup's entries become the four size names again; the chosen index stays.
    void RefillSizePopup();

protected:
    void CreateRows() override;

private:
    TXStringArray fSizes;
};

class AVVoreinstellungenAnzeigeTabView : public AVVoreinstellungenTabView {
public:
    explicit AVVoreinstellungenAnzeigeTabView(WorkshopPreferences* preferences);
    void LoadValues() override;
    void SaveValues() override;
    int16_t HeightField(int row) const { return int16_t(FirstItem() + 20 + row); }
    int16_t WidthField(int row) const { return int16_t(FirstItem() + 30 + row); }

protected:
    void CreateRows() override;
};

class AVVoreinstellungenEinstellungenTabView : public AVVoreinstellungenTabView {
public:
    enum EItem {
        kConfigurationLabel = 1, kConfigurationField, kConfigurationChoose, kAutoImportBox, kImportLabel,
        kImportField, kImportChoose, kProfactoImportBox, kProfactoExportBox, kProfactoField, kProfactoChoose,
        kMigrateButton, kRestartNote, kImportIndent, kProfactoIndent,
    };
    AVVoreinstellungenEinstellungenTabView(WorkshopPreferences* preferences, TXString* configurationFolder,
                                           TXString* importFolder, TXString* profactoFolder);
    void DispatchEvent(int32_t& item, intptr_t data) override;
    void LoadValues() override;
    void SaveValues() override;
    int16_t Item(EItem item) const { return int16_t(FirstItem() + item); }

    // The migration of an earlier version's resources lives above the lists: the shell installs it.
    // Without it, no earlier version is offered.
    static void SetEarlierVersionMigration(std::function<bool()> exists, std::function<void()> migrate);

protected:
    void CreateRows() override;

private:
    void UpdateImportRow();
    void UpdateProfactoRow();
    // A folder from the chooser into the text and its field; a cancelled or empty answer changes nothing.
    void Choose(int16_t title, int16_t prompt, const TXString& start, TXString& folder, int16_t field);

    TXString* fConfigurationFolder;
    TXString* fImportFolder;
    TXString* fProfactoFolder;
};

class AVVoreinstellungenKonstruktionTabView : public AVVoreinstellungenTabView {
public:
    explicit AVVoreinstellungenKonstruktionTabView(WorkshopPreferences* preferences);
    void LoadValues() override;
    void SaveValues() override;
    int16_t Field() const { return int16_t(FirstItem() + 20); }

protected:
    void CreateRows() override;
};

class AVVoreinstellungenDialog : public LayoutManagerDialog {
public:
    enum : int16_t { kTabControl = 10, kFirstPane = 11, kDatabaseButton = 12605 };

    AVVoreinstellungenDialog();
    ~AVVoreinstellungenDialog() override;

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void LoadValues() override;
    void OnOK() override;
    // Reads the preferences file and the three folders, then makes the seven pages.
    virtual void CreatePages();

    void TakeResults(WorkshopPreferences& preferences, TXString& configurationFolder, TXString& importFolder,
                     TXString& profactoFolder) const;
    void OpenDatabaseTools();

    const std::vector<std::unique_ptr<AVVoreinstellungenTabView>>& Pages() const { return fPages; }

private:
    std::vector<std::unique_ptr<AVVoreinstellungenTabView>> fPages;
    WorkshopPreferences fPreferences;
    TXString fConfigurationFolder;
    TXString fImportFolder;
    TXString fProfactoFolder;
};

// Runs the dialog; on OK the edit holds its results.
bool RunProductionPreferencesDialog(ProductionPreferencesEdit& edit);
