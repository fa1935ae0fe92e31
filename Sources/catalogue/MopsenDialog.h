#pragma once
// The library browser dialog. Only the notifications its resource list sends after a rebuild are
// declared so far; each refills the render-mode and view popups with the stored choices first.

#include "core/CADResourceList.h"

class MopsenDialog : public CADResourceListOwner {
public:
    // Render mode "OpenGL" (or "Fast Renderworks" with the rendering module), view "Right Isometric";
    // then the dialog is refreshed.
    void PresetPreview3D() override;
    // The same without the refresh.
    void PresetPreviewTexture() override;
    // Render mode "Wireframe", view "Top"; then the preview is refreshed.
    void PresetPreview2D() override;
    void PresetPreviewKind18() override;
};
