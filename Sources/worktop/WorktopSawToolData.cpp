/*
 * Holds the saw tool's state between host events and moves connector settings in and out of it.
 * Reset clears the state first and the connector texts second. The texts are C strings in buffers
 * from the host's memory, owned by this object: SetText replaces one, ReleaseTexts frees them, and
 * the destructor relies on that.
 */
#include "worktop/WorktopSawToolData.h"

#include <cstring>

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/CountertopInsertables.h"
#include "database/tables/Suppliers.h"
#include "sdk/IHost.h"
#include "sdk/IHostMemory.h"
#include "worktop/LWWorktop.h"
#include "worktop/WorktopQueries.h"

namespace {

// Columns of the connector table's rows.
constexpr int16_t kSupplierColumn = 1;
constexpr int16_t kTypeColumn = 2;

}  // namespace

// The built-in values are set first and overwritten from the catalogue row if there is one, so an
// empty article number or a missing row leaves the built-in connector. The article number comes
// from the resource string either way.
void SetConnectorDefaults(WorktopConnectorSettings& settings)
{
    settings.description = "Arbeitsplattenverbinder AVB 4";
    settings.distances = kDefaultConnectorDistances;
    settings.quantity = kDefaultConnectorQuantity;
    settings.supplier = "Hettich";
    settings.type = "ArbeitsplattenVerbinder";
    settings.articleNumber = GetDialogControlString(kCtlWorktopConnectorArticle);
    CountertopConnectors table;
    if (settings.articleNumber.IsEmpty() || !table.FindById(settings.articleNumber))
        return;
    settings.description = table.GetDescription();
    settings.supplier = Suppliers().GetNameById(table.GetText(kSupplierColumn));
    settings.type = SymbolTypes().GetNameById(table.GetText(kTypeColumn));
    settings.distances = kDefaultConnectorDistances;
    settings.quantity = kDefaultConnectorQuantity;
}

// Must cover the same fields as StoreConnectorSettings, or a setting would be lost on its way
// through the tool data.
void LoadConnectorSettings(WorktopConnectorSettings& settings, const WorktopSawToolData& data)
{
    settings.articleNumber = data.GetArticleId();
    settings.distances = data.GetDistances();
    settings.quantity = data.GetQuantity();
    settings.supplier = data.GetSupplier();
    settings.type = data.GetType();
    settings.description = data.GetDescription();
}

void StoreConnectorSettings(const WorktopConnectorSettings& settings, WorktopSawToolData& data)
{
    data.SetArticleId(settings.articleNumber);
    data.SetDistances(settings.distances);
    data.SetQuantity(settings.quantity);
    data.SetSupplier(settings.supplier);
    data.SetType(settings.type);
    data.SetDescription(settings.description);
}

void WorktopSawToolData::Reset()
{
    ResetState();
    ResetConnectorTexts();
}

void WorktopSawToolData::ResetState()
{
    fWorktop = VWObjectHandle();
    firstPointSet = secondPointSet = 0;
    cutAngle = 0;
    fGeometryTaken = 0;
    modeButton = 1;
    sawMode = kGuided;
    firstCornerFrame = -1;
    for (WorktopPointList* list : {&frontSide, &backSide, &leftSide, &rightSide, &outline})
        list->clear();
    for (WorktopPolygonList* list : {&edgeFrames, &cornerFrames, &cornerPoints})
        list->clear();
    frontEdges = backEdges = leftEdges = rightEdges = 0;
    sawLineStart = sawLineEnd = fOrigin = WorldPt3(0, 0, 0);
    previewObject = nullptr;
    // With an empty handle this picks up the first selected worktop, so the reset can end with a
    // worktop set.
    SetWorktop(VWObjectHandle());
    fSnapObjects.clear();
    fConnectors.clear();
}

void WorktopSawToolData::ResetConnectorTexts()
{
    // A block that held texts gives each buffer back once; fresh memory holds none.
    ReleaseTexts();
    SetDistances(kDefaultConnectorDistances);
    fQuantity = kDefaultConnectorQuantity;
    for (char** text : {&fArticleId, &fSupplier, &fType, &fDescription})
        SetText(*text, TXString());
}

void WorktopSawToolData::SetWorktop(const VWObjectHandle& worktop)
{
    fWorktop = worktop.IsSet() ? worktop : GetFirstSelectedWorktop();
    if (fWorktop.IsSet())
        ResetWorktopIfComplete(fWorktop);
}

// The flag does not remember which worktop it stands for: once geometry was taken, another handle
// is ignored until ResetState or force.
void WorktopSawToolData::TakeWorktopGeometry(const VWObjectHandle& worktop, bool force)
{
    if (!worktop.IsSet() || (fGeometryTaken && !force))
        return;
    fThickness = GetWorktopThickness(worktop);
    fMatrix = worktop.GetMatrix();
    fOrigin = fMatrix.Offset();
    fGeometryTaken = 1;
}

// Frees the old buffer first, so a failed allocation leaves null, which GetText turns into an
// empty text. The extra byte is for the terminator: "80 0 -80" takes 8 + 1 = 9 bytes.
void WorktopSawToolData::SetText(char*& buffer, const TXString& text)
{
    Release(buffer);
    const std::string bytes = text.bytes();
    auto* copy = static_cast<char*>(Host().Memory().Allocate(bytes.size() + 1));
    if (!copy)
        return;
    std::memcpy(copy, bytes.c_str(), bytes.size() + 1);
    buffer = copy;
}

void WorktopSawToolData::Release(char*& buffer)
{
    if (buffer)
        Host().Memory().Free(buffer);
    // Null marks the buffer as given back, so a later release or the destructor does not free it
    // twice.
    buffer = nullptr;
}

void WorktopSawToolData::ReleaseTexts()
{
    for (char** text : {&fArticleId, &fDistances, &fSupplier, &fType, &fDescription})
        Release(*text);
}
