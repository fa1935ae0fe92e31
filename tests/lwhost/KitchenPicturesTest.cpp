// The pictures of the dialogs that draw the sample kitchen (data/Drawings/Kitchen.uiscript, --ui-pictures),
// checked on the layout the renderer painted: every visible control lies inside the dialog's client
// area, and no two visible controls cover each other (the dialog, its pages, group boxes and tab
// controls hold others and are left out).

#include "HostFixture.h"

#include <algorithm>
#include <sstream>

#include "PngPicture.h"
#include "SampleJobs.h"
#include "ui/PngRenderer.h"

namespace fs = std::filesystem;

namespace {

class KitchenPicturesTest : public HostFixture {
protected:
    void TearDown() override
    {
        ui::SetPictureListener({});
        HostFixture::TearDown();
    }
};

struct Box {
    int left, top, right, bottom;
};

Box BoxOf(const AutomationPaintLayer& layer)
{
    return {layer.origin.x, layer.origin.y, layer.origin.x + layer.width, layer.origin.y + layer.height};
}

bool Within(const Box& inner, const Box& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool Overlap(const Box& a, const Box& b)
{
    return std::max(a.left, b.left) < std::min(a.right, b.right) && std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

bool IsAncestor(const std::vector<AutomationPaintLayer>& layers, int ancestor, int layer)
{
    for (int at = layers[layer].parent; at >= 0; at = layers[at].parent)
        if (at == ancestor)
            return true;
    return false;
}

std::string Describe(const AutomationPaintLayer& layer)
{
    const Box b = BoxOf(layer);
    return "control " + std::to_string(layer.id) + " (" + std::to_string(b.left) + "," + std::to_string(b.top) + ")-(" +
           std::to_string(b.right) + "," + std::to_string(b.bottom) + ")";
}

// The faults of one picture's layout, one line each.
std::vector<std::string> LayoutFaults(const ui::DialogPaint& paint)
{
    std::vector<std::string> faults;
    const std::vector<AutomationPaintLayer>& layers = paint.layers;
    if (layers.empty())
        return {"nothing painted"};
    const Box client = BoxOf(layers[0]);
    for (size_t i = 1; i < layers.size(); ++i) {
        if (layers[i].width <= 0 || layers[i].height <= 0)
            continue;
        if (!Within(BoxOf(layers[i]), client))
            faults.push_back(Describe(layers[i]) + " is not inside the dialog");
        if (layers[i].holds)
            continue;
        for (size_t j = i + 1; j < layers.size(); ++j) {
            if (layers[j].holds || layers[j].width <= 0 || layers[j].height <= 0 ||
                IsAncestor(layers, static_cast<int>(i), static_cast<int>(j)))
                continue;
            if (Overlap(BoxOf(layers[i]), BoxOf(layers[j])))
                faults.push_back(Describe(layers[i]) + " and " + Describe(layers[j]) + " overlap");
        }
    }
    return faults;
}

TEST_F(KitchenPicturesTest, EveryControlOfTheKitchensDialogsIsInsideItsPictureAndUncovered)
{
    if (!CanReadPngPictures())
        GTEST_SKIP() << "built without cairo";
    // The job paints in its own process: the pictures are checked there, and the names and faults
    // come back, the names on the first line.
    std::vector<std::pair<std::string, ui::DialogPaint>> pictures;
    ui::SetPictureListener([&](const std::string& file, const ui::DialogPaint& paint) {
        pictures.emplace_back(fs::path(file).filename().string(), paint);
    });
    const auto check = [&] {
        std::string names, faults;
        for (const auto& [file, paint] : pictures) {
            names += file + " ";
            for (const std::string& fault : LayoutFaults(paint))
                faults += file + ": " + fault + "\n";
        }
        return names + "\n" + faults;
    };
    HostOptions options = SampleJob(userDir() / "kitchen");
    options.actions = {ModuleAction::kLoad};
    options.uiScript = SampleFile("Drawings/Kitchen.uiscript").string();
    options.uiPictures = (userDir() / "pictures").string();
    std::ostringstream out, err;
    std::string checked;
    ASSERT_EQ(0, RunHostJobApart(options, out, err, check, checked)) << err.str() << out.str();

    // The main dialog, the front editor and the document presets are among them.
    const std::string names = checked.substr(0, checked.find('\n'));
    for (const char* dialog : {"MainDialogNew", "FrontEditDialogLW", "DocumentPrefDialog"})
        EXPECT_NE(std::string::npos, names.find(std::string("-") + dialog + "-opened.png")) << names;
    EXPECT_EQ("", checked.substr(checked.find('\n') + 1));
}

}  // namespace
