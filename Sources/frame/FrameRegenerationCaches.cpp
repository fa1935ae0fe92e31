/*
 * Compares a frame object with what its last build left and hands each store, save or restore on
 * to the caches of the kept parts. These work on one object handle, and the geometry and symbol
 * caches share one set of cache groups.
 */
#include "frame/FrameRegenerationCaches.h"

#include "frame/LWPolyRahmen.h"

FrameRegenerationCaches::FrameRegenerationCaches(const LWPolyRahmen& builder)
    : fObject(builder.GetFrameObject()),
      fPathPoints(fObject),
      fGroups(fObject),
      fGeometry(fObject, &fGroups),
      fSymbols(&fGroups, builder.GetProfileNames()),
      fVertices(&builder),
      fTexture(fObject),
      fClass(fObject)
{
}

bool FrameRegenerationCaches::NeedsRebuild()
{
    // The first check that answers true ends the chain, so a frame without kept geometry asks
    // nothing further.
    return !fGeometry.HasGeometry() || fSymbols.HasChanged() || fVertices.HasChanged() ||
           !FindChangedPluginParameter(fObject).IsEmpty() || PathPointsChanged() || fTexture.HasChanged() ||
           fClass.HasChanged();
}

void FrameRegenerationCaches::StoreAll()
{
    fGeometry.Store();
    fSymbols.Rebuild();
    fVertices.Rebuild();
    fTexture.Store();
    fClass.Store();
}

void FrameRegenerationCaches::UpdateAll()
{
    fPathPoints.SavePathPoints();
    CachePluginParameters(fObject);
    fGeometry.Attach();
    fSymbols.AddToContainer();
    fVertices.Save();
    fGroups.AttachContainer();
    fTexture.Clear();
    fClass.Clear();
}

void FrameRegenerationCaches::RestoreGeometry() { fGeometry.Restore(); }
