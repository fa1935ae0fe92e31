#pragma once
// The "Wood strip" page of the scribes dialog: wood strips on the side scribes, the top scribe and the
// cornice scribes, their widths and one thickness for all. A strip can be switched (by clicking it in the
// front view) only while the other pages show its scribe; on OK the top and cornice strips of missing
// scribes are switched off. The back cornice strip is kept as loaded.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "materials/MaterialThicknessView.h"
#include "unitdialogs/scribes/FillingsDialogLW.h"

class CBlendenLeistenTab;

// The strips' common thickness; its stored value is the left cornice strip's thickness.
class MaterialStaerkeLeisteView : public MaterialThicknessView {
public:
    MaterialStaerkeLeisteView(DialogTab* tab, CabinetUnit* unit);
    double GetModelThickness() override;
};

// A strip in the front view; its own click does nothing.
class CBlendenLeistenDialogTabItem : public PictureDialogTabItem {
public:
    CBlendenLeistenDialogTabItem(CBlendenLeistenTab* tab, int32_t pictureId);
    void OnClick() override {}

protected:
    CBlendenLeistenTab* fPage;
};

#define LW_STRIP_TAB_ITEM(Name)                                                                                \
    class Name : public CBlendenLeistenDialogTabItem {                                                         \
    public:                                                                                                    \
        using CBlendenLeistenDialogTabItem::CBlendenLeistenDialogTabItem;                                      \
        void OnClick() override;                                                                               \
    };
LW_STRIP_TAB_ITEM(BlendenLeisteLinksDialogTabItem)
LW_STRIP_TAB_ITEM(BlendenLeisteRechtsDialogTabItem)
LW_STRIP_TAB_ITEM(BlendenLeisteObenDialogTabItem)
LW_STRIP_TAB_ITEM(KranzBlendenLeistenLinksDialogTabItem)
LW_STRIP_TAB_ITEM(KranzBlendenLeistenRechtsDialogTabItem)
#undef LW_STRIP_TAB_ITEM

class CBlendenLeistenTab : public CBlendenDialogTab {
public:
    enum : int {
        kTemplate = 11111,
        kLeftCorniceWidth = 9394, kRightCorniceWidth = 9395, kTopWidth = 6939, kLeftWidth = 6937,
        kRightWidth = 6940, kThickness = 9396, kMaterialButton = 9869, kMaterialLabel = 9870, kMarker = 9593,
        kOrigin = 6581, kLeftSpot = 6952, kRightSpot = 6955, kTopSpot = 6953, kLeftCorniceSpot = 9399,
        kRightCorniceSpot = 9401,
    };
    static constexpr int16_t kPartKind = 51;

    // What the other pages show: the scribe positions (0 none) and the cornice scribes.
    struct Scribes {
        int16_t left = 0, right = 0, top = 0;
        bool leftCornice = false, rightCornice = false;
    };
    // The strip flags.
    struct Strips {
        bool left = false, right = false, top = false, leftCornice = false, rightCornice = false;
    };
    // The bitmap of each drawing step (control, bitmap; bitmap 0 draws nothing), in drawing order.
    struct Step {
        int control, bitmap;
    };
    static std::vector<Step> DrawingSteps(const Scribes& scribes, const Strips& strips);

    explicit CBlendenLeistenTab(FillingsDialogLW* dialog);
    ~CBlendenLeistenTab() override;

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void ReadControls() override;
    bool HasInputError() override { return false; }
    void ShowValues() override;
    void StoreValues() override;
    void EnableControls(bool enable) override;
    void LoadFromCabinet(CabinetUnit* unit) override;
    void UpdatePage() override;
    bool HasLeftScribe() const override;
    bool HasRightScribe() const override;
    bool HasTopScribe() const override;

    void ToggleLeftStrip();
    void ToggleRightStrip();
    void ToggleTopStrip();
    void ToggleLeftCorniceStrip();
    void ToggleRightCorniceStrip();

    const Strips& GetStrips() const { return fStrips; }

private:
    Scribes CurrentScribes() const;
    void Toggle(bool& flag, std::initializer_list<int> redrawn, int widthField);
    // The thickness of the first strip turned on that has one of its own, else otherwise.
    double OwnStripThickness(double otherwise) const;

    bool fFirstLayout = true;
    Strips fStrips;
    bool fBackCornice = false;
    double fLeftWidth = 0, fLeftThickness = 0, fRightWidth = 0, fRightThickness = 0, fTopWidth = 0,
           fTopThickness = 0, fLeftCorniceWidth = 0, fRightCorniceWidth = 0, fRightCorniceThickness = 0,
           fBackCorniceWidth = 0, fBackCorniceThickness = 0;
    CabinetUnit* fUnit = nullptr;
    PictureItem* fItems[5] = {};
    std::unique_ptr<MaterialStaerkeLeisteView> fThicknessView;
};
