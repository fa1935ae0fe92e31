#pragma once
// The Handle page of the blind-front dialog: the door's handle page on the blind-front element, door 1's
// picture standing for the blind front and door 2's for the second part of a blind front in two parts.
// A blind front has no hinges; under the document defaults the offsets, radios and "Others..." are
// disabled as on the door page.

#include "unitdialogs/frontpanels/BlindFrontDialog.h"
#include "unitdialogs/frontpanels/CDoorHandleTab.h"

class BlindFrontHandleTab : public BlindFrontDialogTab, public DoorHandlePage {
public:
    explicit BlindFrontHandleTab(BlindFrontDialog* dialog);

    bool InitDialog() override;
    void Draw(CDC* dc) override { DrawPage(dc); }
    void Refresh() override { UpdateControls(); }
    void ReadPreferences(LWFileReader& reader) override { ReadPagePreferences(reader); }
    void WritePreferences(LWFileWriter& writer) override { WritePagePreferences(writer); }
    void ReadControls() override { GetPreview().ReadControls(); }
    void ShowValues() override { ShowPageValues(); }
    void StoreValues() override { StoreToElement(); }
    void UpdateControls() override;
    void EnableControls(bool enable) override { EnablePageControls(enable); }
    void LoadFromCabinet(CabinetUnit*) override { LoadFromElement(); }

    FrontElement* Element() const override;
    bool IsTwoLeaves() const override;
    int HingeSide() const override { return 0; }
    bool HangsOnHinges() const override { return false; }
    char FrameLetter() const override;
    int FrameKind() const override;
    bool DialogUsesDocumentDefaults() const override;
    int GetElementPositionType() const override;

private:
    bool fFirstShow = true;
};

class BlindFrontHandleTabDocPref : public BlindFrontHandleTab {
public:
    using BlindFrontHandleTab::BlindFrontHandleTab;
    bool ListsHandles() const override { return false; }
    void Draw(CDC*) override {}
    void ShowValues() override {}
    void UpdateControls() override;
};
