#pragma once
// The link between a texture section of the material dialog and a set of the document's textures: it
// fills the section's texture popup from the set and hands the section a texture.

class CADTextureHandler;
class Texture;
class TextureView;

class TextureEditor {
public:
    // Without a set of its own the editor uses the document's closet textures as they are at each fill
    // (the set is made again after a document change).
    explicit TextureEditor(TextureView* view) : fView(view) {}
    virtual ~TextureEditor() = default;

    // "'None'", the separator and the set's names; the section keeps its selection.
    virtual void FillTextureList();
    virtual void SetTexture(const Texture& texture);
    virtual void SetTextureHandler(CADTextureHandler* handler) { fHandler = handler; }

    CADTextureHandler* GetTextureHandler() const;

private:
    TextureView* fView;
    CADTextureHandler* fHandler = nullptr;
};
