#pragma once
// The small dialog that picks one of the eight corners of a cabinet's bounding box as its insertion
// point: a cube drawn from sixteen pictures, eight clickable corners and eight edges between them, the
// chosen corner highlighted. Companion modules' interface methods run it.

#include <cstdint>

#include "dialogs/LayoutManagerDialog.h"
#include "sdk/TXString.h"

class UnitInsertionPointDialog : public LayoutManagerDialog {
public:
    static constexpr int kCornerCount = 8;
    // Corner index 0-7 -> its picture item: left/right, front/back, top/bottom.
    static constexpr int16_t kCornerItems[kCornerCount] = {13, 11, 14, 12, 17, 15, 18, 16};
    static constexpr int16_t kFirstEdgeItem = 19;
    static constexpr int16_t kLastEdgeItem = 26;

    explicit UnitInsertionPointDialog(int32_t insertionPoint);

    int32_t CreateLayout() override;
    void InitItems() override;
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    void OnOK() override {}

    void SetUpPictures();
    void UpdateCornerPictures();
    int32_t GetInsertionPoint() const { return fInsertionPoint; }
    const TXString& GetPictureFolder() const { return fPictureFolder; }

private:
    int32_t fInsertionPoint;
    TXString fPictureFolder;
};

// Runs the dialog from the index (0-7); on OK writes the chosen index back and answers true, otherwise
// leaves it and answers false.
bool RunInsertionPointDialog(int32_t& insertionPoint);
