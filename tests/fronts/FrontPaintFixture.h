#pragma once
// A front tree fixture that paints layers into a test dialog's picture through the front editor's
// controller and answers the recorded shapes in drawing order. World (x, y) lands on window
// (x, 1000 - y) at scale 1 and zoom 1.

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FrontTreeFixture.h"
#include "core/settings/FrontDrawStyle.h"
#include "dialogs/ExternalDialog.h"
#include "ui/Canvas.h"
#include "ui/DialogTemplate.h"
#include "ui/Driver.h"
#include "ui/UserInterface.h"
#include "unitdialogs/fronteditor/FrontEditController.h"

class FrontPaintFixture : public FrontTreeFixture {
protected:
    static constexpr int kTemplate = 31053;

    class PaintDialog : public ExternalDialog {
    public:
        explicit PaintDialog(std::function<void(PaintDialog*)> draw) : ExternalDialog(nullptr, kTemplate), fDraw(std::move(draw)) {}
        bool InitDialog() override { return true; }
        void Draw(CDC*) override { fDraw(this); }

    private:
        std::function<void(PaintDialog*)> fDraw;
    };

    void SetUp() override
    {
        FrontTreeFixture::SetUp();
        fUi = std::make_unique<ui::UserInterface>();
        fUi->Install(host());
        fUi->driver().SetStrict(true);
        fSavedTemplates = ui::TemplateFolder();
        ui::SetTemplateFolder(fTemplates.native());
        WriteFileBytes(fTemplates.path() / (std::to_string(kTemplate) + ".dlg"),
                       "dialog 100 100 300 200 0 \"Front\"\n"
                       "1 button defpush 200 160 80 22 19954 0 \"x\"\n"
                       "2 button push 110 160 80 22 19304 0 \"x\"\n");
        controller.SetFitScale(1);
        controller.SetZoom(1);
        controller.SetView(0, 1000, ui::Rect{0, 0, 2000, 2000});
    }
    void TearDown() override
    {
        for (const std::string& failure : fUi->driver().Finish())
            ADD_FAILURE() << failure;
        ui::SetTemplateFolder(fSavedTemplates);
        fUi.reset();
        FrontTreeFixture::TearDown();
    }

    // A root as the unit's set-up leaves it: its outline keeps its reference points and edge normals,
    // which cuts and face moves start from.
    FrontNode* MakeFrontRoot(double width, double height, char orientation)
    {
        FrontNode* root = MakeRoot(width, height, orientation);
        Extended2DPoly outline = root->GetOutline();
        outline.StoreReferencePoints();
        outline.ComputeEdgeNormals();
        root->SetOutline(outline);
        controller.Init(unit.get(), root);
        return root;
    }

    // The shapes (lines, polygons, ellipses, texts) the drawing put on the picture, in drawing order.
    std::vector<ui::DrawOp> Paint(const std::function<void()>& draw)
    {
        std::vector<ui::DrawOp> shapes;
        fUi->driver().expect("PaintDialog", [&](ui::Session& s) {
            for (const ui::DrawOp& op : s.paint())
                if (op.kind == ui::DrawOp::EKind::Line || op.kind == ui::DrawOp::EKind::Ellipse ||
                    op.kind == ui::DrawOp::EKind::Polygon || op.kind == ui::DrawOp::EKind::Text)
                    shapes.push_back(op);
            s.cancel();
        });
        PaintDialog dialog([&](PaintDialog* d) {
            controller.AttachWindow(d);
            draw();
        });
        dialog.DoModal();
        return shapes;
    }

    // What the drawing, run while the dialog is open but outside its paint (as on a mouse move), drew
    // over the window. With shapes, the script's shapes line is then written to the transcript.
    std::vector<ui::DrawOp> Overlay(const std::function<void()>& draw, bool shapes = false)
    {
        std::vector<ui::DrawOp> ops;
        fUi->driver().expect("PaintDialog", [&](ui::Session& s) {
            draw();
            ops = s.dialog().overlay.Ops();
            if (shapes) {
                s.logShapes();
                EXPECT_TRUE(s.dialog().overlay.Ops().empty()) << "a paint clears the overlay";
            }
            s.cancel();
        });
        PaintDialog dialog([](PaintDialog*) {});
        controller.AttachWindow(&dialog);
        dialog.DoModal();
        return ops;
    }
    ui::Driver& Driver() { return fUi->driver(); }
    std::string TranscriptText() const
    {
        std::string all;
        for (const std::string& line : fUi->driver().Transcript())
            all += line + "\n";
        return all;
    }

    // "x0,y0-x1,y1" of a line, with " dotted" or " dashed" for those pens.
    static std::string Line(const ui::DrawOp& op)
    {
        char buf[96];
        std::snprintf(buf, sizeof buf, "%d,%d-%d,%d%s", op.from.x, op.from.y, op.to.x, op.to.y,
                      op.pen.style == 1 ? " dotted" : op.pen.style == 2 ? " dashed" : "");
        return buf;
    }
    static std::vector<std::string> Lines(const std::vector<ui::DrawOp>& ops)
    {
        std::vector<std::string> out;
        for (const ui::DrawOp& op : ops)
            if (op.kind == ui::DrawOp::EKind::Line)
                out.push_back(Line(op));
        return out;
    }
    static std::string Describe(const std::vector<ui::DrawOp>& ops)
    {
        std::string all;
        for (const ui::DrawOp& op : ops)
            all += ui::DescribeDrawOp(op) + "\n";
        return all;
    }
    // The layer style of one bit with the given pen.
    static FrontDrawStyle Style(int32_t bit, int32_t colour = 1, int32_t lineStyle = 0, int16_t width = 1)
    {
        FrontDrawStyle s(bit);
        s.SetColourCode(colour);
        s.SetLineStyle(lineStyle);
        s.SetPenWidth(width);
        return s;
    }

    FrontEditController controller;

private:
    std::unique_ptr<ui::UserInterface> fUi;
    TempFolder fTemplates;
    std::string fSavedTemplates;
};
