#pragma once
// The "Production" page of the material dialog: the NC macro of the main and of the opposite routing side
// and the formatting of the selected unit groups, each section with its lock and, in a multi-selection,
// its assign box. Production favourites hold the production settings of every unit group of the dialog.

#include <cstdint>
#include <memory>

#include "model/partlists/CNCInfo.h"
#include "core/text/LWDictionary.h"
#include "dialogs/Preset.h"
#include "dialogs/XButtonXP.h"
#include "materials/MatDialogTab.h"

class CMatFertigungTab;

// The controls of one macro section and the macro they show.
struct NCMacroControlIds {
    int16_t caption, captionString, assign, lock, macroLabel, name, nameHead, valueHead;
    int16_t numbers[5], names[5], values[5];
    int16_t finishedSize;
    int16_t helpName, helpLock, helpNames, helpValues;
};

class NCMacroControlGroup {
public:
    static constexpr int kBitmapOpen = 31192, kBitmapLocked = 31193;

    NCMacroControlGroup(CMatFertigungTab* page, const NCMacroControlIds& ids);

    void SetTexts();
    void SetHelpTexts();
    void AddLockPicture();
    void SetMacro(const NCMacroSpec& macro) { fMacro = macro; }
    const NCMacroSpec& GetMacro() const { return fMacro; }
    void ShowMacro();
    void ReadMacro();
    void UpdateControls(bool multi);
    void EnableControls(bool enable);
    // A control of this section changed: its assign box is ticked; true when it was one of them.
    bool MarkAssign(int16_t control);
    // True when the picture was this section's lock.
    bool OnLockClicked(int16_t pictureId);
    void RedrawLock();
    void DrawLock(CDC* dc, int anchor, bool multi);
    bool IsLocked() const { return fMacro.IsLocked(); }
    const NCMacroControlIds& GetIds() const { return fIds; }

private:
    CMatFertigungTab* fPage;
    NCMacroControlIds fIds;
    NCMacroSpec fMacro;
    LockPictureItem* fLockItem = nullptr;
    LWDictionary<short, short> fAssignMap;
};

// Production favourites: folder "Production"; a favourite holds every unit group's production settings.
class MatFertigungPreset : public CDialogTabPreset {
public:
    void SetTab(DialogTab* tab) override;
    TXString GetFolder() override;
    void ReadValues(LWFileReader& reader) override;
    void WriteValues(LWFileWriter& writer) override;

private:
    CMatFertigungTab* fPage = nullptr;
};

class CMatFertigungTab : public CMatDialogTab {
public:
    static constexpr int kTemplateId = 11222;
    enum : int {
        kFavoriteLabel = 4237, kFavorites = 4238, kSaveButton = 4239, kFormattingCaption = 8392,
        kAssignFormatting = 8386, kFormattingLock = 8391, kFormat = 8390, kAddLengthLabel = 8442, kAddLength = 8441,
        kAddWidthLabel = 8444, kAddWidth = 8443, kFormatSeparately = 8393, kBackFinished = 8434, kJointing = 8432,
        kJointingAddLabel = 8446, kJointingAdd = 8445, kAssignFront = 8388, kAssignBack = 8387, kAnchor = 9597,
        kFrontName = 8395, kBackName = 8394, kFrontFinished = 8438, kBackFinishedSize = 8440,
    };
    enum : int { kBitmapFormattingOpen = 31194, kBitmapFormattingLocked = 31195 };

    explicit CMatFertigungTab(CTabbedDialog* owner);
    ~CMatFertigungTab() override;

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void ReadControls() override;
    void ShowValues() override;
    void StoreValues() override;
    void UpdateControls() override;
    void EnableControls(bool enable) override;
    void OnLockClicked(int16_t pictureId) override;
    void OnShown() override {}
    void OnUseDocumentPreset(bool) override {}

    // UnitGroupView.
    void SetGroup(UnitGroup* group) override;
    bool IsMultiSelection() override { return fMulti; }
    void SetMultiSelection(bool multi) override;
    void ShowGroup() override;

    // The control with the focus changed: the assign box of its section is ticked.
    void MarkAssign();
    void MarkAssignOf(int16_t control);
    void OnPresetChosen();
    void OnSavePreset();

    const CNCInfo& GetNCInfo() const { return fNCInfo; }
    const NCFormatierungSpec& GetFormatting() const { return fFormatting; }
    NCMacroControlGroup& GetFrontGroup() { return *fFront; }
    NCMacroControlGroup& GetBackGroup() { return *fBack; }

private:
    // Empty: 0; "-" in a field that may show it: differing; otherwise a length (a beep and 0 when not one).
    double ReadLength(int field, bool dashAllowed);
    void ShowLength(int field, double value, bool dashAllowed);

    CNCInfo fNCInfo;
    NCFormatierungSpec fFormatting;
    bool fAssignFront = false, fAssignBack = false, fAssignFormatting = false;
    bool fMulti = false;
    std::unique_ptr<NCMacroControlGroup> fFront, fBack;
    LockPictureItem* fFormattingLock = nullptr;
    LWDictionary<short, short> fAssignMap;
    MatFertigungPreset fPreset;
    CXButtonXP fSaveButton;
};
