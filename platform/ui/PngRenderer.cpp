#include "ui/PngRenderer.h"

#include "sdk/CharSets.h"
#include "ui/Window.h"

#ifdef LW_HAVE_CAIRO
#include <cairo.h>
#endif

namespace ui {

#ifdef LW_HAVE_CAIRO

namespace {

void SetColor(cairo_t* cr, COLORREF c)
{
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

void Box(cairo_t* cr, const Rect& r) { cairo_rectangle(cr, r.left + 0.5, r.top + 0.5, r.Width() - 1, r.Height() - 1); }

void DrawOps(cairo_t* cr, const std::vector<DrawOp>& ops)
{
    for (const DrawOp& op : ops) {
        switch (op.kind) {
        case DrawOp::EKind::FillRect:
            SetColor(cr, op.color);
            cairo_rectangle(cr, op.rect.left, op.rect.top, op.rect.Width(), op.rect.Height());
            cairo_fill(cr);
            break;
        case DrawOp::EKind::FrameRect:
            SetColor(cr, op.color);
            Box(cr, op.rect);
            cairo_stroke(cr);
            break;
        case DrawOp::EKind::Line:
            SetColor(cr, op.color);
            cairo_move_to(cr, op.from.x + 0.5, op.from.y + 0.5);
            cairo_line_to(cr, op.to.x + 0.5, op.to.y + 0.5);
            cairo_stroke(cr);
            break;
        case DrawOp::EKind::Text: {
            if (op.text.IsEmpty())
                break;
            SetColor(cr, op.color);
            const std::string utf8 = charsets::Cp1252ToUtf8(op.text.view());
            cairo_text_extents_t ext;
            cairo_text_extents(cr, utf8.c_str(), &ext);
            double x = op.rect.left + 2;
            if (op.flags & DT_CENTER)
                x = op.rect.left + (op.rect.Width() - ext.x_advance) / 2;
            else if (op.flags & DT_RIGHT)
                x = op.rect.right - ext.x_advance - 2;
            double y = op.rect.top + 12;
            if (op.flags & DT_VCENTER)
                y = op.rect.top + (op.rect.Height() + 9) / 2.0;
            cairo_save(cr);
            cairo_rectangle(cr, op.rect.left, op.rect.top, op.rect.Width(), op.rect.Height());
            cairo_clip(cr);
            cairo_move_to(cr, x, y);
            cairo_show_text(cr, utf8.c_str());
            if (op.underline) {
                cairo_move_to(cr, x, y + 2);
                cairo_line_to(cr, x + ext.x_advance, y + 2);
                cairo_stroke(cr);
            }
            cairo_restore(cr);
            break;
        }
        case DrawOp::EKind::Image:
            // Pictures are shown as labelled placeholders.
            cairo_set_source_rgb(cr, 0.85, 0.88, 0.95);
            cairo_rectangle(cr, op.rect.left, op.rect.top, op.rect.Width(), op.rect.Height());
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 0.4, 0.45, 0.6);
            Box(cr, op.rect);
            cairo_stroke(cr);
            break;
        case DrawOp::EKind::Polygon:
            if (op.points.empty())
                break;
            cairo_move_to(cr, op.points[0].x, op.points[0].y);
            for (const Point& p : op.points)
                cairo_line_to(cr, p.x, p.y);
            cairo_close_path(cr);
            SetColor(cr, op.color);
            cairo_fill_preserve(cr);
            SetColor(cr, op.frame);
            cairo_stroke(cr);
            break;
        case DrawOp::EKind::Ellipse:
            cairo_save(cr);
            cairo_translate(cr, op.rect.left + op.rect.Width() / 2.0, op.rect.top + op.rect.Height() / 2.0);
            cairo_scale(cr, std::max(1, op.rect.Width()) / 2.0, std::max(1, op.rect.Height()) / 2.0);
            cairo_arc(cr, 0, 0, 1, 0, 6.2832);
            cairo_restore(cr);
            SetColor(cr, op.color);
            cairo_fill_preserve(cr);
            SetColor(cr, op.frame);
            cairo_stroke(cr);
            break;
        case DrawOp::EKind::FocusRect: {
            const double dash = 1;
            cairo_set_dash(cr, &dash, 1, 0);
            cairo_set_source_rgb(cr, 0, 0, 0);
            Box(cr, op.rect);
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
            break;
        }
        case DrawOp::EKind::Themed:
        case DrawOp::EKind::Classic: {
            const bool pressed = (op.flags & 0x200) != 0 || op.state == 3;
            cairo_set_source_rgb(cr, pressed ? 0.8 : 0.93, pressed ? 0.8 : 0.93, pressed ? 0.8 : 0.93);
            if (op.text != "GroupBox" && op.text != "Edge" && op.text != "TabPane") {
                cairo_rectangle(cr, op.rect.left, op.rect.top, op.rect.Width(), op.rect.Height());
                cairo_fill(cr);
            }
            cairo_set_source_rgb(cr, 0.55, 0.55, 0.55);
            Box(cr, op.rect);
            cairo_stroke(cr);
            if ((op.text == "CheckBox" || op.text == "RadioButton") && op.flags) {
                cairo_set_source_rgb(cr, 0, 0, 0);
                cairo_rectangle(cr, op.rect.left + 3, op.rect.top + 3, op.rect.Width() - 6, op.rect.Height() - 6);
                cairo_fill(cr);
            }
            break;
        }
        }
    }
}

DrawOp FromAutomation(const AutomationDrawOp& a)
{
    DrawOp op;
    op.kind = a.kind;
    op.rect = {a.rect.left, a.rect.top, a.rect.right, a.rect.bottom};
    op.from = {a.from.x, a.from.y};
    op.to = {a.to.x, a.to.y};
    for (const AutomationPoint& p : a.points)
        op.points.push_back({p.x, p.y});
    op.text = a.text;
    op.color = a.color;
    op.frame = a.frame;
    op.part = a.part;
    op.state = a.state;
    op.flags = a.flags;
    op.underline = a.underline;
    return op;
}

}  // namespace

bool PngRendererAvailable() { return true; }

bool RenderPng(IDialogAutomation& dialog, const std::string& nativePath)
{
    const AutomationRect frame = dialog.WindowRect();
    const int width = std::max(1, frame.right - frame.left);
    const int height = std::max(1, frame.bottom - frame.top);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgb(cr, 0.75, 0.78, 0.84);
    cairo_paint(cr);
    // Frame and caption.
    cairo_set_source_rgb(cr, 0.2, 0.35, 0.6);
    cairo_rectangle(cr, 0, 0, width, kFrameBorder + kCaptionHeight);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, 6, kFrameBorder + 13);
    cairo_show_text(cr, charsets::Cp1252ToUtf8(dialog.Title().view()).c_str());
    for (const AutomationPaintLayer& layer : dialog.Paint()) {
        cairo_save(cr);
        cairo_translate(cr, layer.origin.x, layer.origin.y);
        cairo_rectangle(cr, 0, 0, layer.width, layer.height);
        cairo_clip(cr);
        std::vector<DrawOp> ops;
        for (const AutomationDrawOp& op : layer.ops)
            ops.push_back(FromAutomation(op));
        DrawOps(cr, ops);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(surface, nativePath.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

#else

bool PngRendererAvailable() { return false; }
bool RenderPng(IDialogAutomation&, const std::string&) { return false; }

#endif

}  // namespace ui
