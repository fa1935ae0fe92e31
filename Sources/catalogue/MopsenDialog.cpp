#include "catalogue/MopsenDialog.h"

#include "catalogue/MopsenDialogPreferences.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"

namespace {
constexpr const char* kOpenGL = "OpenGL";
constexpr const char* kFastRenderworks = "Fast Renderworks";
constexpr const char* kWireframe = "Wireframe";
constexpr const char* kRightIsometric = "Right Isometric";
constexpr const char* kTop = "Top";
}  // namespace

void MopsenDialog::PresetPreviewTexture()
{
    fDefaultRenderText = Host().Application().IsRenderingModuleAvailable() ? kFastRenderworks : kOpenGL;
    fDefaultViewText = kRightIsometric;
}

void MopsenDialog::PresetPreview3D()
{
    PresetPreviewTexture();
    fPreviewModesEnabled = true;
}

void MopsenDialog::PresetPreview2D()
{
    fDefaultRenderText = kWireframe;
    fDefaultViewText = kTop;
    fPreviewModesEnabled = false;
}

void MopsenDialog::PresetPreviewKind18() { PresetPreview2D(); }

void MopsenDialog::ReadPreferences()
{
    MopsenDialogPreferences preferences(*this);
    preferences.ReadSelection();
    preferences.ReadCategorySettings();
}

void MopsenDialog::WritePreferences()
{
    MopsenDialogPreferences preferences(*this);
    preferences.WriteSelection();
    preferences.WriteCategorySettings();
}

void MopsenDialog::ChangeCategory(const TXString& category)
{
    MopsenDialogPreferences preferences(*this);
    preferences.WriteCategorySettings();
    fSelectedCategoryName = category;
    fSelectedCategory = int16_t(fCategories.Find(category));
    if (fSelectedCategory < 0)
        fSelectedCategory = 0;
    preferences.ReadCategorySettings();
    preferences.WriteSelection();
}

void MopsenDialog::ChangeLibrary(const TXString& library)
{
    MopsenDialogPreferences preferences(*this);
    preferences.WriteLibrarySelection();
    preferences.WriteCategorySettings();
    fCurrentLibrary = library;
    preferences.ReadLibrarySelection();
    preferences.ReadCategorySettings();
}
