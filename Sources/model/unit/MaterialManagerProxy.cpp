/*
 * Passes one unit's changes on to two borrowed models, the material set and the color table,
 * keeping both in step when a property is set, a preset is loaded or the records on the cabinet
 * are written.
 */
#include "model/unit/MaterialManagerProxy.h"

#include "core/files/LWFileReader.h"
#include "model/unit/Texture.h"
#include "model/unit/MaterialManager.h"
#include "model/unit/PartColorTable.h"

void MaterialManagerProxy::SetProperty(int32_t id, const TXString& value)
{
    if (id < kLeftArticleNo || id > kRightTexture3)
        return;
    const bool left = id <= kLeftTexture3;
    const int16_t kind = left ? 0 : 31;
    // Index 0 is the board, 1 to 3 the textures: id 7 belongs to the right side, kind 31, with
    // index 2 and so t[1].
    const int32_t index = id - (left ? kLeftArticleNo : kRightArticleNo);
    if (index == 0) {
        if (MaterialTemplate* entry = fMaterials->GetEntry(kind))
            entry->SetArticleNo(value);
        return;
    }
    // The three names are set together, so the other two are fetched first.
    Texture t[3];
    fColorTable->GetKindTextures(kind, t[0], t[1], t[2]);
    t[index - 1].SetName(value);
    fColorTable->SetKindTextures(kind, t[0], t[1], t[2]);
}

void MaterialManagerProxy::LoadFromPreset(const TXString& presetPath, CabinetUnit*)
{
    {
        LWFileReader reader(presetPath);
        if (!reader.IsLoaded())
            return;  // one alert for the one missing file
        reader.SetUseIndex(true);
        fMaterials->Read(reader);
    }
    LWFileReader textures(presetPath);
    textures.SetUseIndex(true);
    fColorTable->ReadTextures(textures, nullptr);
}

void MaterialManagerProxy::SaveToObject(const CADObject& cabinet)
{
    // Old records go first, because WriteToObject only adds.
    RemoveRecordsWithTag(cabinet, MaterialTemplate::kTag);
    fMaterials->WriteToObject(cabinet);
    RemoveRecordsWithTag(cabinet, Texture::kTag);
    fColorTable->WriteTexturesToObject(cabinet);
}

void MaterialManagerProxy::AppendDataObject(const CADObject& cabinet)
{
    fMaterials->WriteToObject(cabinet);
    fColorTable->WriteTexturesToObject(cabinet);
}
