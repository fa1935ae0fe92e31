#pragma once
// The defaults with which the host creates new cabinet objects: name, width, height and depth, kept as
// the defaults of the object type's parameters. A document without a cabinet takes them from the main
// dialog's default favourite as the dialog opens (Cancel keeps them).

#include <cstdint>

#include "dialogs/LayoutManagerDialog.h"
#include "hostobjects/objects/VWFormatNode.h"

class KMPIOPreferencesDialog : public LayoutManagerDialog {
public:
    enum Item : int16_t {
        kNameLabel = 7, kName = 8, kWidthLabel = 9, kWidth = 10, kHeightLabel = 11, kHeight = 12,
        kDepthLabel = 13, kDepth = 14,
    };

    explicit KMPIOPreferencesDialog(MCObjectHandle format) : fFormatHandle(format), fFormat(format) {}
    ~KMPIOPreferencesDialog() override = default;

    int32_t CreateLayout() override;
    void LoadValues() override;
    void OnOK() override;

    int32_t GetInsertionPoint() const { return fInsertionPoint; }
    int32_t GetSizeMode() const { return fSizeMode; }

private:
    bool LoadFromDefaultFavourite();

    MCObjectHandle fFormatHandle;
    VWFormatNode fFormat;
    int32_t fInsertionPoint = 5;
    int32_t fSizeMode = 2;
};

// The main dialog's default favourite "Main.txt" as the defaults of new cabinets; false when it does not
// open (the values stay).
struct CabinetFavouriteDefaults {
    TXString name;
    double width = 0;
    double height = 0;
    double depth = 0;
    int32_t insertionPoint = 5;
    int32_t sizeMode = 2;
};
bool ReadCabinetFavouriteDefaults(CabinetFavouriteDefaults& values);

// The preferences event of the cabinet type: the host's answer for OK (-4) or Cancel (-5).
int32_t RunCabinetPreferences();
