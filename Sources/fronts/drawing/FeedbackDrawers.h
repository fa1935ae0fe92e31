#pragma once
// The short-lived marks the front editor draws over its picture while the mouse moves: the divider,
// division line or face-frame member before one node with its long lines two pixels wide, and the
// rectangle of one end of a middle side with its diagonals. Each is made for one mouse move, drawn
// once and destroyed.

#include "fronts/drawing/FaceFrameDrawer.h"
#include "fronts/division/FrontNode.h"
#include "fronts/drawing/SeitenStaerkenDrawer.h"

// What the editor draws and deletes without knowing the drawer's class.
class FeedbackDrawer {
public:
    virtual ~FeedbackDrawer() = default;
    virtual void DrawFeedback() = 0;
};

// The middle side (or dotted division line) before one node of a 'V' division.
class SideFeedbackDrawer : public SeitenStaerkenDrawer, public FeedbackDrawer {
public:
    SideFeedbackDrawer(FrontNode* root, FrontNode* node, FrontDrawingView* controller, FrontDrawStyle* style)
        : SeitenStaerkenDrawer(root, controller, style), fNode(node)
    {
    }
    ~SideFeedbackDrawer() override = default;

    // Only the node's own divider; nothing for a first child.
    void DrawFeedback() override { VisitNode(fNode, nullptr); }

    void DrawStripEdge(EdgeLine3D edge) override;
    void DrawBodenPolygon(FrontNode* node, CFELWBoden* element) override;
    void DrawBodenLine(FrontNode* node, CFELWBoden* element) override;
    // Each segment in pixels, then again moved by the offset in device y.
    virtual void DrawDoubledEdge(EdgeLine3D edge, double offset);

protected:
    FrontNode* fNode;
};

// The shelf or construction bottom before one node of an 'H' division.
class BodenFeedbackDrawer : public SideFeedbackDrawer {
public:
    using SideFeedbackDrawer::SideFeedbackDrawer;
    ~BodenFeedbackDrawer() override = default;
};

// The face-frame member before one node whose face-frame flag is set.
class FaceFrameFeedbackDrawer : public FaceFrameDrawer, public FeedbackDrawer {
public:
    FaceFrameFeedbackDrawer(FrontNode* root, FrontNode* node, FrontDrawingView* controller, FrontDrawStyle* style,
                            const BoundaryThicknesses& widths, const BoundaryThicknesses& distances)
        : FaceFrameDrawer(root, controller, style, widths, distances), fNode(node)
    {
    }
    ~FaceFrameFeedbackDrawer() override = default;

    void DrawFeedback() override { VisitNode(fNode, nullptr); }

    void DrawStripEdge(EdgeLine3D edge) override;
    void DrawFaceFramePolygon(FrontNode* node, CFELWFaceFrame* element) override;
    virtual void DrawDoubledEdge(EdgeLine3D edge, double offset);

protected:
    FrontNode* fNode;
};

// One end (connection kinds 4 to 9) of the middle side before a node: its rectangle with both
// diagonals and its vertical sides two pixels wide.
class AnschlussFeedbackDrawer : public SeitenStaerkenDrawer {
public:
    AnschlussFeedbackDrawer(FrontNode* node, int kind, FrontDrawingView* controller, FrontDrawStyle* style)
        : SeitenStaerkenDrawer(node, controller, style), fKind(kind), fNode(node)
    {
    }
    ~AnschlussFeedbackDrawer() override = default;

    // Reads only the node and the stored kind.
    virtual void DrawAnschlussMark(Extended2DPoly outline, EdgeLine3D edge, FrontNode* node, FrontNode* parent);
    virtual void Draw();

protected:
    int fKind;
    FrontNode* fNode;
};

// The rectangle that the mark of a connection kind covers: one board wide (2 times the node's first side
// dimension), the upper (lower) board high, at the upper (lower) end of the node's left body edge. False
// with an empty rectangle for a kind outside 4 to 9 or a node without outline.
bool GetAnschlussRect(FrontNode* node, FrontRect& rect, int kind);
