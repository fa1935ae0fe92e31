#pragma once
// Drawing without device contexts: a Canvas takes simple drawing operations. The recording canvas
// keeps them as a display list that tests assert on; the PNG renderer (when built) paints them.

#include <string>
#include <vector>

#include "sdk/IDialogAutomation.h"
#include "sdk/TXString.h"
#include "ui/Win32.h"

namespace ui {

// Text flags (Win32 DrawText values).
enum : uint32_t {
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,
    DT_WORDBREAK = 0x10,
    DT_SINGLELINE = 0x20,
    DT_CALCRECT = 0x400,
    DT_NOPREFIX = 0x800,
    DT_END_ELLIPSIS = 0x8000,
};

// The pen a shape is outlined with (beside its colour): width in pixels and line style.
struct Pen {
    enum EStyle { kSolid = 0, kDotted = 1, kDashed = 2 };
    int width = 1;
    int style = kSolid;
};

struct DrawOp {
    using EKind = EDrawOpKind;
    EKind kind = EKind::FillRect;
    Rect rect;
    Point from;
    Point to;
    std::vector<Point> points;
    TXString text;       // the text of Text ops; the picture name of Image ops; the class of Themed/Classic ops
    COLORREF color = 0;  // fill, line or text colour
    COLORREF frame = 0;
    int part = 0;        // Themed/Classic: part; Image: disabled flag
    int state = 0;
    uint32_t flags = 0;  // Text: DT_ flags; Classic: style bits
    bool underline = false;
    Pen pen;             // Line, Polygon and Ellipse: the outline's width and style
};

const char* DrawOpKindName(DrawOp::EKind kind);
// "solid", "dotted" or "dashed".
const char* PenStyleName(int style);
// A readable line of one operation (UTF-8), for transcripts and failure messages.
std::string DescribeDrawOp(const DrawOp& op);

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void FillRect(const Rect& rect, COLORREF color) = 0;
    virtual void FrameRect(const Rect& rect, COLORREF color) = 0;
    virtual void Line(Point from, Point to, COLORREF color, const Pen& pen = Pen()) = 0;
    virtual void Text(const Rect& rect, const TXString& text, COLORREF color, uint32_t flags, bool underline) = 0;
    // A picture by name: a file path, "icon:<id>", "bitmap:<id>" or a runtime picture name.
    virtual void Image(const Rect& rect, const TXString& name, bool disabled) = 0;
    virtual void Polygon(const std::vector<Point>& points, COLORREF fill, COLORREF frame, const Pen& pen = Pen()) = 0;
    virtual void Ellipse(const Rect& rect, COLORREF fill, COLORREF frame, const Pen& pen = Pen()) = 0;
    virtual void FocusRect(const Rect& rect) = 0;
    // A part of a visual style ("Button", "TAB", "WINDOW", ...) in a state.
    virtual void Themed(const Rect& rect, const TXString& themeClass, int part, int state) = 0;
    // A classic frame control or edge ("PushButton", "Edge", ...) with its style bits.
    virtual void Classic(const Rect& rect, const TXString& what, uint32_t style) = 0;
    // Text extent, 8 pixels per character and 16 per line.
    virtual Size MeasureText(const TXString& text) const;
};

class RecordingCanvas : public Canvas {
public:
    void FillRect(const Rect& rect, COLORREF color) override;
    void FrameRect(const Rect& rect, COLORREF color) override;
    void Line(Point from, Point to, COLORREF color, const Pen& pen = Pen()) override;
    void Text(const Rect& rect, const TXString& text, COLORREF color, uint32_t flags, bool underline) override;
    void Image(const Rect& rect, const TXString& name, bool disabled) override;
    void Polygon(const std::vector<Point>& points, COLORREF fill, COLORREF frame, const Pen& pen = Pen()) override;
    void Ellipse(const Rect& rect, COLORREF fill, COLORREF frame, const Pen& pen = Pen()) override;
    void FocusRect(const Rect& rect) override;
    void Themed(const Rect& rect, const TXString& themeClass, int part, int state) override;
    void Classic(const Rect& rect, const TXString& what, uint32_t style) override;

    const std::vector<DrawOp>& Ops() const { return fOps; }
    std::vector<DrawOp> TakeOps() { return std::move(fOps); }
    // Every op of a kind, in drawing order.
    std::vector<DrawOp> OpsOf(DrawOp::EKind kind) const;
    // The first Text op showing the text (exact bytes), or null.
    const DrawOp* FindText(const TXString& text) const;

private:
    std::vector<DrawOp> fOps;
};

}  // namespace ui
