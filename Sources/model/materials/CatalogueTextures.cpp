#include "model/materials/CatalogueTextures.h"

#include "database/tables/Kanten.h"
#include "model/materials/Belaege.h"
#include "model/materials/Beschichtungen.h"
#include "model/materials/Platten.h"
#include "hostobjects/records/ZURuraveVivazazu.h"

namespace {

TXString Resolved(const TXString& texture) { return ZURuraveVivazazu::GetInstance()->ResolveTexture(texture); }

}  // namespace

TXString GetCatalogueBoardTexture(const TXString& id)
{
    return id.IsEmpty() ? TXString() : Resolved(GetBoardField(id, Platten::kTexture));
}

TXString GetCatalogueCoveringTexture(const TXString& id)
{
    return id.IsEmpty() ? TXString() : Resolved(GetCoveringField(id, Belaege::kTexture));
}

TXString GetCatalogueFinishTexture(const TXString& id)
{
    return id.IsEmpty() ? TXString() : Resolved(GetFinishingField(id, Beschichtungen::kTexture));
}

TXString GetCatalogueEdgeBandingTexture(const TXString& id)
{
    return id.IsEmpty() ? TXString() : Resolved(Kanten::GetValueById(id, Kanten::kTexture));
}
