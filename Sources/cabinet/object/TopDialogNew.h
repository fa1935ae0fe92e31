#pragma once
// The finished top and bottom of one cabinet unit (TopDialogNew) and of the document's finished-top
// preset (TopDialogDocPref): existence, thickness, four overhangs, distance and how each meets the
// scribes. Presets live in "FinishedShelves"; the default file is "FinishedShelf.txt".

#include <memory>

#include "dialogs/ExternalDialog.h"
#include "dialogs/PictureDialogItems.h"
#include "dialogs/Preset.h"
#include "materials/MaterialStaerkeChecker.h"
#include "materials/MaterialThicknessView.h"

class CabinetUnit;
class TopDialogNew;

class CTopPreset : public CDialogPreset {
public:
    TXString GetFolder() override;
    TXString GetDefaultFileName() override;
    void ReadValues(LWFileReader& reader) override;
    void WriteValues(LWFileWriter& writer) override;
    TXString GetDocumentPresetName(const DocumentPrefData& defaults) override;
    bool UsesDocumentPreset(const DocumentPrefData& defaults) override;
    void MarkDocumentCategory(DocumentPresetMarks& marks) override;

private:
    TopDialogNew* Dialog() const;
};

// A click changes nothing; active until the dialog says otherwise.
class TopDialogItem : public PictureDialogItem {
public:
    TopDialogItem(TopDialogNew* dialog, int32_t pictureId);
    void OnClick() override {}

protected:
    TopDialogNew* fTopDialog;
};

// Steps the top's scribe state.
class DeckplatteDialogItem : public TopDialogItem {
public:
    using TopDialogItem::TopDialogItem;
    void OnClick() override;
};

// Steps the bottom's scribe state.
class StellplatteDialogItem : public TopDialogItem {
public:
    using TopDialogItem::TopDialogItem;
    void OnClick() override;
};

// The thickness fields of the finished top (part kind 6) and bottom (part kind 29), each with its board.
class MaterialStaerkeTopView : public MaterialThicknessView {
public:
    MaterialStaerkeTopView(ExternalDialog* dialog, CabinetUnit* unit);
    double GetModelThickness() override;
};

class MaterialStaerkeBottomView : public MaterialThicknessView {
public:
    MaterialStaerkeBottomView(ExternalDialog* dialog, CabinetUnit* unit);
    double GetModelThickness() override;
};

class TopDialogNew : public ExternalDialog {
public:
    static constexpr int kTemplate = 11244;
    enum Control : int {
        kTopOn = 8972, kTopThickness = 10813, kTopRight = 10226, kTopLeft = 9436, kTopFront = 8676,
        kTopBack = 6672, kTopOffset = 10826, kBottomOn = 8971, kBottomThickness = 7019, kBottomRight = 7018,
        kBottomLeft = 7017, kBottomFront = 7016, kBottomBack = 7015, kBottomOffset = 7028, kTopScribe = 10818,
        kBottomScribe = 10657, kPresetPopup = 10828, kUseDocumentPreset = 10871, kFittings = 6853,
        kNoTopText = 9920, kTopWarning = 9591, kBottomWarning = 9595, kTopMaterialLabel = 9896,
        kTopMaterialButton = 9895, kBottomMaterialLabel = 9855, kBottomMaterialButton = 9853,
    };
    static constexpr int kTopPartKind = 6, kBottomPartKind = 29;

    TopDialogNew(IHost* hostContext, CWnd* parent, CabinetUnit* unit);

    bool OnInitDialog() override;
    void OnOK() override;
    bool InitDialog() override;
    void ReadControls() override;
    // On OK: a changed thickness whose board group has no board of it opens the board-thickness error
    // dialog, top first; its Cancel keeps this dialog open.
    bool HasInputError() override;
    void ShowValues() override;
    void StoreValues() override;
    void UpdateControls() override;
    void EnableControls(bool enable) override;
    void OnValueChanged() override;
    void ResetPresetSelection() override;
    void Draw(CDC* dc) override;
    void ApplyDocumentPreset();

    void StepTopScribeState();
    void StepBottomScribeState();
    void ReadPresetValues(LWFileReader& reader);
    void WritePresetValues(LWFileWriter& writer);

    bool IsTopOn() const { return fTopOn; }
    bool IsBottomOn() const { return fBottomOn; }
    int GetTopScribeState() const { return fTopScribeState; }
    int GetBottomScribeState() const { return fBottomScribeState; }
    bool HasScribes() const { return fScribes; }
    const CXButtonXP& GetFittingsButton() const { return fFittingsButton; }
    // Whether a click on the picture steps its scribe state.
    bool IsScribePictureActive(int pictureId);
    // Whether the typed thickness has no board in its part kind's group (its warning picture shows).
    bool IsTopThicknessUnavailable();
    bool IsBottomThicknessUnavailable();

protected:
    // The help text of OK.
    virtual int OkHelpText() const;
    void LoadFromUnit();
    void LoadPresetFile(const TXString& name);
    void OnPresetChoice();
    // The general fittings of the finished top.
    void OnFittings();

    CTopPreset fPreset;
    CXButtonXP fFittingsButton;
    CXButtonXP fPresetSaveButton;
    CabinetUnit* fUnit;
    int fTopScribeState = 0;     // 0 none, 1 to the scribes, 2 over both scribes
    int fBottomScribeState = 0;  // 0 .. 4
    bool fScribes = false;
    bool fTopOn = false;
    bool fBottomOn = false;
    double fTopRight = 0, fTopLeft = 0, fTopFront = 0, fTopBack = 0;
    double fBottomRight = 0, fBottomLeft = 0, fBottomFront = 0, fBottomBack = 0;
    double fTopOffset = 0, fBottomOffset = 0;
    double fTopThickness = 0, fBottomThickness = 0;
    bool fUseDocumentPreset = false;
    MaterialStaerkeChecker fTopChecker;
    MaterialStaerkeChecker fBottomChecker;
    std::unique_ptr<MaterialStaerkeTopView> fTopView;
    std::unique_ptr<MaterialStaerkeBottomView> fBottomView;
    // Owned by the picture item list.
    PictureItem* fTopScribeItem = nullptr;
    PictureItem* fBottomScribeItem = nullptr;
};

// Edits the named document preset: "Save" writes the preset file only.
class TopDialogDocPref : public TopDialogNew {
public:
    TopDialogDocPref(IHost* hostContext, CWnd* parent, const TXString& presetName, CabinetUnit* unit);

    bool InitDialog() override;
    // No board check: the error dialog would change the unit's material set, and the preset has none.
    bool HasInputError() override { return false; }
    void UpdateControls() override;
    void EnableControls(bool enable) override;
    void StoreValues() override;

protected:
    int OkHelpText() const override;

private:
    TXString fPresetName;
};

// What the main dialog's "Top/Bottom..." button runs: true when the user confirmed (the unit then holds
// the new values).
bool RunFinishedTopDialog(CabinetUnit& unit, CWnd* parent = nullptr);
