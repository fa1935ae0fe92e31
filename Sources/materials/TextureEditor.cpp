/*
 * Passes texture names and single textures on to the view, and does nothing without one. The set
 * is looked up at each fill, so no pointer to a replaced set is kept.
 */
#include "materials/TextureEditor.h"

#include <vector>

#include "materials/UnitGroupViews.h"
#include "hostobjects/records/ZURuraveVivazazu.h"

CADTextureHandler* TextureEditor::GetTextureHandler() const
{
    return fHandler ? fHandler : ZURuraveVivazazu::GetInstance();
}

void TextureEditor::FillTextureList()
{
    if (!fView)
        return;
    std::vector<TXString> names;
    if (CADTextureHandler* handler = GetTextureHandler())
        for (int32_t i = 0; i < handler->GetCount(); ++i)
            names.push_back(handler->GetTextureName(i));
    // Without a set the view still gets an empty list.
    fView->ShowTextureNames(names);
}

void TextureEditor::SetTexture(const Texture& texture)
{
    if (fView)
        fView->SetTexture(texture);
}
