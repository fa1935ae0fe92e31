#pragma once
// The connector page of the back dialog: how the back panel and the two nailers are joined to the
// carcass boards at ten positions (the back panel's four edges, three edges of each nailer). Per
// position the page keeps the height of the connectors and the face it counts from (a letter 'i' or
// 'a' toggled on a picture), and changes the back's fitting records (code BACK) at once when fittings
// are chosen, copied, spread or no longer possible. The letters and heights reach the back record on OK.

#include <cstdint>

#include "dialogs/PictureDialogItems.h"
#include "unitdialogs/back/BackDialogNew.h"

class CBackBoringTab;
class FittingList;

// A position picture; a click toggles the position's letter.
class VerbinderPosPictureDialogTabItem : public PictureDialogTabItem {
public:
    VerbinderPosPictureDialogTabItem(CBackBoringTab* page, int32_t pictureId);
    void OnClick() override {}

protected:
    CBackBoringTab* fPage;
};

#define LW_VERBINDER_POS_ITEM(Name)                                                                          \
    class Name : public VerbinderPosPictureDialogTabItem {                                                  \
    public:                                                                                                  \
        using VerbinderPosPictureDialogTabItem::VerbinderPosPictureDialogTabItem;                            \
        void OnClick() override;                                                                             \
    };
LW_VERBINDER_POS_ITEM(VerbinderPosLeftPictureDialogTabItem)
LW_VERBINDER_POS_ITEM(VerbinderPosRightPictureDialogTabItem)
LW_VERBINDER_POS_ITEM(VerbinderPosTopPictureDialogTabItem)
LW_VERBINDER_POS_ITEM(VerbinderPosBottomPictureDialogTabItem)
LW_VERBINDER_POS_ITEM(VerbinderNailerPosLeftTopPictureDialogTabItem)
LW_VERBINDER_POS_ITEM(VerbinderNailerPosRightTopPictureDialogTabItem)
LW_VERBINDER_POS_ITEM(VerbinderNailerPosTopPictureDialogTabItem)
LW_VERBINDER_POS_ITEM(VerbinderNailerPosLeftBottomPictureDialogTabItem)
LW_VERBINDER_POS_ITEM(VerbinderNailerPosRightBottomPictureDialogTabItem)
LW_VERBINDER_POS_ITEM(VerbinderNailerPosBottomPictureDialogTabItem)
#undef LW_VERBINDER_POS_ITEM

class CBackBoringTab : public CBackDialogTab {
public:
    static constexpr int kTemplate = 11103;
    enum : int {
        kSuspensionButton = 4247, kSuspensionText = 4248, kSuspensionGroup = 4245, kNailerTitle = 9931,
        kOrigin = 6548,
    };
    // The ten positions; component ids -5 back panel, -7 top nailer, -8 bottom nailer.
    enum Position : int {
        kBackLeft, kBackRight, kBackTop, kBackBottom, kTopNailerLeft, kTopNailerRight, kTopNailerTop,
        kBottomNailerLeft, kBottomNailerRight, kBottomNailerBottom, kPositionCount
    };
    struct PositionInfo {
        char side;
        int32_t id;
        int entry;  // the back record's entry: 1 left, 2 right, 3 top, 4 bottom
        int button, label, editA, editB, copyA, copyB, picture;
    };
    static const PositionInfo kPositions[kPositionCount];
    static constexpr int32_t kBackPanelId = -5, kTopNailerId = -7, kBottomNailerId = -8;

    // What the connector dialog is given for a position: the two thicknesses the joint connects, the
    // edge length (0 for a nailer), the back's thickness and kind, and default counts and positions texts.
    struct ConnectorJoint {
        double firstThickness = 0, secondThickness = 0, edgeLength = 0, backThickness = 0;
        int16_t backKind = 0;
        int16_t connectorCount = 2, dowelCount = 2;
        TXString connectorPositions = "80 -80", dowelPositions = "80 -80";
    };

    explicit CBackBoringTab(BackDialogNew* dialog);
    ~CBackBoringTab() override;

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void OnDocumentDefaultsChanged(bool /*useDefaults*/) override {}
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void ReadControls() override;
    void ShowValues() override;
    void StoreValues() override;
    void EnableControls(bool enable) override;
    void LoadFromCabinet(CabinetUnit* unit) override;
    void UpdatePage() override;
    virtual void RedrawArrows();

    // ---- the dialogs the page opens (filled by the connector and suspension bracket dialogs) ----
    // Runs the connector dialog on the position's fittings; true when it answered OK.
    virtual bool RunConnectorDialog(Position position);
    // 4247.
    virtual void OnSuspensionBrackets();
    // The description of the unit's suspension bracket shown in 4248; empty when there is none to show.
    virtual TXString DescribeSuspensionBrackets();

    // ---- conditions ----
    bool IsEdgeConnectable(Position position) const;
    bool EdgeExists(Position position) const;
    bool AreNailerConnectorsAllowed() const;
    bool IsNailerPositionAvailable(Position position) const;
    bool UsesOverlapLayout(Position position) const;
    bool AllowsBackConnectors() const;
    bool FrontHasNoDividers() const;
    bool HasBackConnectorKind() const;
    void RefreshBackKind();
    bool BackKindChanged();

    // ---- operations ----
    void ResetHeightsToRebates();
    void ShowFittingLabels();
    void RemoveImpossibleFittings();
    void ChooseFittings(Position position);
    void CopyPositionFittings(char fromSide, int32_t fromId, char toSide, int32_t toId);
    void SpreadBackFittings(char side);
    void SpreadNailerFittings(char side, int32_t id);
    void CopyLastFitting(Position position);
    void RememberLastFitting(char side, double height, int32_t id, char letter);
    void TogglePosition(Position position);
    void OnHeightLeft(Position position);
    ConnectorJoint PrepareConnectorDialog(Position position);
    void UpdateSuspensionButton();
    void ShowSuspensionText();
    void EnableBackControls(bool enable);
    void RedrawAllPictures();
    void ClearAllFittings();

    // ---- answers ----
    char GetLetter(Position position) const { return fLetters[position]; }
    double GetHeight(Position position) const { return fHeights[position]; }
    // Back panel sides 1 left, 2 right, 3 top, 4 bottom.
    char GetPosition(int side) const { return side >= 1 && side <= 4 ? fLetters[side - 1] : 'i'; }
    double GetHeight(int side) const { return side >= 1 && side <= 4 ? fHeights[side - 1] : 0.0; }
    double GetMinScrewOverlap() const { return fMinOverlap; }
    bool HasLastFitting() const { return !fNoLastFitting; }
    int16_t GetCurrentKind() const { return fKind; }

private:
    CabinetUnit* Unit() const;
    FittingList* Fittings() const;
    int EditOf(Position position) const;
    void RemovePositionFittings(Position position);
    bool HasRecordAt(int32_t id, char side) const;
    bool HasConnectorAt(Position position) const;
    double BoardThickness(char side) const;
    double BackDepth(char side) const;
    void ShowBackHeights();

    double fHeights[kPositionCount];
    char fLetters[kPositionCount];
    PictureItem* fItems[kPositionCount] = {};
    CXButtonXP fButtons[31];

    char fLastSide = 'x';
    int32_t fLastId = kBackPanelId;
    double fLastHeight = 0;
    char fLastLetter = 'i';
    bool fNoLastFitting = true;

    double fMinOverlap = 6.0;
    int16_t fKind = 5;
    int16_t fReadKind = 5;
    bool fInitialising = true;
    bool fIgnoreFirstLeave = true;
};
