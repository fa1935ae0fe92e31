#pragma once
// The carcass boards around the front in the front editor's picture: the top and bottom boards (split at
// the middle sides that run into them) and the left and right sides, each an outlined band along one edge
// of the root's outline, its ends finished by the unit's corner letters or the middle sides' termination
// kinds. The drawers own nothing; constructing one puts its style's pen on the canvas.

#include "bodies/BoxBody.h"
#include "bodies/EdgeLine3D.h"
#include "geometry/Extended2DPoly.h"
#include "sdk/WorldGeometry.h"

class FrontDrawingView;
class FrontNode;
class PicturePainter;
struct FrontDrawStyle;

class FrontKorpusDrawer {
public:
    FrontKorpusDrawer(FrontDrawingView* controller, FrontDrawStyle* style);
    FrontKorpusDrawer(const FrontKorpusDrawer&) = delete;
    FrontKorpusDrawer& operator=(const FrontKorpusDrawer&) = delete;

    void ApplyStyle();
    void ToDevicePoint(WorldPt& point) const;
    WorldPt ToDevice(WorldPt point) const;
    void DrawLine(WorldPt from, WorldPt to);
    void DrawEdgeLine(const EdgeLine3D& e);
    void DrawEdgeLineJoints(const EdgeLine3D& a, const EdgeLine3D& b);
    // Closed outline: a's vertices first to last, then b's last to first.
    void DrawBandOutline(const EdgeLine3D& a, const EdgeLine3D& b);
    // The outline, then the joints.
    void DrawBand(const EdgeLine3D& a, const EdgeLine3D& b);
    // 'B' 0, 'S' 1, 'G' 2, any other letter 5.
    static int GetCornerCode(int letter);

protected:
    FrontDrawingView* fController;
    PicturePainter* fCanvas;
    FrontDrawStyle* fStyle;
};

// One horizontal carcass board, split at the middle sides that cut it.
class FrontBodenDrawerLW : public FrontKorpusDrawer {
public:
    FrontBodenDrawerLW(FrontDrawingView* controller, FrontDrawStyle* style, FrontNode* root)
        : FrontKorpusDrawer(controller, style), fRoot(root)
    {
    }
    virtual ~FrontBodenDrawerLW() = default;

    void Draw(int leftLetter, int rightLetter);

    virtual void DrawBoardPiece(Extended2DPoly piece, int leftCode, int rightCode, double leftThickness,
                                double rightThickness) = 0;
    virtual int GetFirstTerminationKind(const FrontNode* node) const = 0;
    virtual int GetSecondTerminationKind(const FrontNode* node) const = 0;
    // Whether the piece that begins at the node's middle side is drawn (null: the first piece).
    virtual bool HasBoardAfter(const FrontNode*) const { return true; }

protected:
    // The piece as a body and its inner copy with the ends set back by the end codes; top tells the board.
    void DrawPiece(Extended2DPoly piece, int leftCode, int rightCode, double leftThickness, double rightThickness,
                   bool top);

    FrontNode* fRoot;
};

class FrontBodenObenDrawerLW : public FrontBodenDrawerLW {
public:
    using FrontBodenDrawerLW::FrontBodenDrawerLW;
    void DrawBoardPiece(Extended2DPoly piece, int leftCode, int rightCode, double leftThickness,
                        double rightThickness) override;
    int GetFirstTerminationKind(const FrontNode* node) const override;
    int GetSecondTerminationKind(const FrontNode* node) const override;
    bool HasBoardAfter(const FrontNode* node) const override;
};

class FrontBodenUntenDrawerLW : public FrontBodenDrawerLW {
public:
    using FrontBodenDrawerLW::FrontBodenDrawerLW;
    void DrawBoardPiece(Extended2DPoly piece, int leftCode, int rightCode, double leftThickness,
                        double rightThickness) override;
    int GetFirstTerminationKind(const FrontNode* node) const override;
    int GetSecondTerminationKind(const FrontNode* node) const override;
    bool HasBoardAfter(const FrontNode* node) const override;
};

class FrontSeiteLinksDrawerLW : public FrontKorpusDrawer {
public:
    FrontSeiteLinksDrawerLW(FrontDrawingView* controller, FrontDrawStyle* style, FrontNode* root)
        : FrontKorpusDrawer(controller, style), fRoot(root)
    {
    }
    void Draw(int bottomLetter, int topLetter);

private:
    FrontNode* fRoot;
};

class FrontSeiteRechtsDrawerLW : public FrontKorpusDrawer {
public:
    FrontSeiteRechtsDrawerLW(FrontDrawingView* controller, FrontDrawStyle* style, FrontNode* root)
        : FrontKorpusDrawer(controller, style), fRoot(root)
    {
    }
    void Draw(int bottomLetter, int topLetter);

private:
    FrontNode* fRoot;
};
