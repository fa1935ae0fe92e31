#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/files/CADResourceList.h"
#include "host/document/HostDrawing.h"
#include "sdk/IHostLayoutDialogs.h"

// A resource list owner that shows no previews.
class NoPreview : public CADResourceListOwner {
public:
    void PresetPreview3D() override {}
    void PresetPreviewTexture() override {}
    void PresetPreview2D() override {}
    void PresetPreviewKind18() override {}
};

// A library file holding an empty symbol of each name.
inline void WriteSymbolLibrary(const std::filesystem::path& file, const std::vector<std::string>& symbols)
{
    hostdoc::HostDrawing lib;
    for (const std::string& s : symbols)
        lib.AddToContainer(lib.CreateLocus2D(WorldPt(0, 0)), lib.CreateSymbolDefinition(TXString(s), nullptr));
    std::string error;
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(SaveDrawing(lib, file.string(), error)) << error;
}

// A layout with two pull-down menus, items 4 and 5.
inline int32_t CreatePullDownLayout(IHostLayoutDialogs& L)
{
    const int32_t dialog = L.CreateLayout("Pull-down", false, "OK", "Cancel");
    L.CreatePullDownMenu(dialog, 4, 20);
    L.CreatePullDownMenu(dialog, 5, 20);
    return dialog;
}
