#pragma once
// The connector page of the back dialog. It carries the back's fittings through the dialog's presets
// (the ten connector positions of the back panel and the nailers) and the connector position letters
// and heights of the record.

#include "unitdialogs/BackDialogNew.h"

class CBackBoringTab : public CBackDialogTab {
public:
    static constexpr int kTemplate = 11103;

    explicit CBackBoringTab(BackDialogNew* dialog);

    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void StoreValues() override;
    void LoadFromCabinet(CabinetUnit* unit) override;

    // The connector heights follow the rebates and grooves again.
    void ResetHeightsToRebates();

    // Side 1 left, 2 right, 3 top, 4 bottom.
    char GetPosition(int side) const { return side >= 1 && side <= 4 ? fPositions[side - 1] : 'i'; }
    double GetHeight(int side) const { return side >= 1 && side <= 4 ? fHeights[side - 1] : 0.0; }

private:
    char fPositions[4] = {'i', 'i', 'i', 'i'};
    double fHeights[4] = {};
};
