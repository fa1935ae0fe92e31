/*
 * Loads and saves the preset fittings of a back panel: connectors, bolts, sockets, caps, pins and
 * brackets, each kind through a class of its own. Load clears old entries from fList and then
 * fills it from fReader; Save passes the same list to fWriter. Apart from the brackets, each kind
 * is handled once per row of kBackFittingPositions. Loading and saving must agree on keys,
 * positions and suffixes, or a saved value is not found again.
 */
#include "model/unit/BackFittingsPresets.h"

#include "model/unit/BeschlaegePresets.h"
#include "model/unit/DuebelPresets.h"
#include "model/unit/FittingList.h"
#include "model/unit/SuspensionBrackets.h"
#include "model/unit/VerbinderPresets.h"

namespace {

constexpr uint32_t kBackCode = MakeTag('B', 'A', 'C', 'K');
constexpr PresetKeyIds kBackCaps{12004, 18451, 18450, 31774, 31775};

// The removal order of the loader: the back panel's top and bottom first.
constexpr BackFittingPosition kRemovalOrder[10] = {
    {'t', -5, ""}, {'b', -5, ""}, {'n', -5, ""}, {'o', -5, ""}, {'n', -7, ""},
    {'o', -7, ""}, {'t', -7, ""}, {'n', -8, ""}, {'o', -8, ""}, {'b', -8, ""},
};

// A template, so that the bolt and socket loaders and savers can share it; a type only needs a
// SetKeyIds that takes the five ids in this order.
template <class Keyed>
void SetKeys(Keyed& keyed, const PresetKeyIds& k)
{
    keyed.SetKeyIds(k.list, k.article, k.quantity, k.orderNumber, k.supplier);
}

}  // namespace

void BackFittingsPresetLoader::Load()
{
    // Removal has to come before the loaders, or earlier back fittings would stay beside the
    // loaded ones. Only the side and component id are used, so the empty suffixes in kRemovalOrder
    // have no effect.
    for (const BackFittingPosition& p : kRemovalOrder)
        fList.RemoveMatching(kBackCode, p.componentId, p.side);

    VerbinderPresetLoader connectors(fReader, fList);
    connectors.SetKeys(VerbinderPresetKeys::BackPanel(false));
    for (const BackFittingPosition& p : kBackFittingPositions)
        connectors.LoadKeyed(p.side, kBackCode, p.componentId, p.suffix);

    BolzenPresetLoader bolts(fReader, fList);
    SetKeys(bolts, presetkeys::kBackDowels);
    for (const BackFittingPosition& p : kBackFittingPositions)
        bolts.LoadKeyed(p.side, kBackCode, p.componentId, p.suffix);

    MuffenPresetLoader sockets(fReader, fList);
    SetKeys(sockets, presetkeys::kBackSockets);
    for (const BackFittingPosition& p : kBackFittingPositions)
        sockets.LoadKeyed(p.side, kBackCode, p.componentId, p.suffix);

    AbdeckkappenPresetLoader caps(fReader, fList);
    const NumberedPresetKeys capKeys = kBackCaps.Texts();
    // Caps take their keys as text, and no list key is passed, unlike in SetKeys.
    caps.SetElementKeys(capKeys.article, capKeys.quantity, capKeys.orderNumber, capKeys.supplier);
    for (const BackFittingPosition& p : kBackFittingPositions)
        caps.LoadForElement(p.side, kBackCode, p.componentId, p.suffix);

    DuebelPresetLoader pins(fReader, fList);
    pins.SetKeys(DuebelPresetKeys::BackPanel());
    for (const BackFittingPosition& p : kBackFittingPositions)
        pins.LoadKeyed(p.side, kBackCode, p.componentId, p.suffix);

    SchrankaufhaengerPresetLoader brackets(fReader, fList);
    // Brackets get the whole key set in one call and are not given positions or kBackCode from
    // here.
    brackets.SetKeyIds(presetkeys::kBackSuspension);
    brackets.Load();
}

void BackFittingsPresetSaver::Save()
{
    // The back panel's own edges keep the fixed keys, the nailers' positions the keyed ones.
    VerbinderPresetSaver connectors(fWriter, fList);
    connectors.SetKeys(VerbinderPresetKeys::BackPanel(true));
    for (const BackFittingPosition& p : kBackFittingPositions) {
        // SaveGeneric takes no suffix: 't' with -5 is saved without one, while 't' with -7 goes to
        // SaveKeyed with its suffix. The other kinds use the suffix for every position.
        if (p.componentId == -5)
            connectors.SaveGeneric(p.side, kBackCode, p.componentId);
        else
            connectors.SaveKeyed(p.side, kBackCode, p.componentId, p.suffix);
    }

    BolzenPresetSaver bolts(fWriter, fList);
    SetKeys(bolts, presetkeys::kBackDowels);
    for (const BackFittingPosition& p : kBackFittingPositions)
        bolts.SaveKeyed(p.side, kBackCode, p.componentId, p.suffix);

    MuffenPresetSaver sockets(fWriter, fList);
    SetKeys(sockets, presetkeys::kBackSockets);
    for (const BackFittingPosition& p : kBackFittingPositions)
        sockets.SaveKeyed(p.side, kBackCode, p.componentId, p.suffix);

    AbdeckkappenPresetSaver caps(fWriter, fList);
    const NumberedPresetKeys capKeys = kBackCaps.Texts();
    caps.SetElementKeys(capKeys.article, capKeys.quantity, capKeys.orderNumber, capKeys.supplier);
    for (const BackFittingPosition& p : kBackFittingPositions)
        caps.SaveForElement(p.side, kBackCode, p.componentId, p.suffix);

    DuebelPresetSaver pins(fWriter, fList);
    pins.SetKeys(DuebelPresetKeys::BackPanel());
    for (const BackFittingPosition& p : kBackFittingPositions)
        pins.SaveKeyed(p.side, kBackCode, p.componentId, p.suffix);

    SchrankaufhaengerPresetSaver brackets(fWriter, fList);
    brackets.SetKeyIds(presetkeys::kBackSuspension);
    brackets.Save();
}
