#pragma once
// The interior dialog's answers to its pages' questions: from the carcass and stretcher pages while the
// dialog holds them (their current, unsaved values), else from the unit. The dialog sets the pages once
// it has made them and records the unit's corner kinds as it opens.

#include "unitdialogs/interior/InsideDialogPages.h"

class CCaseTab;
class CStretcherTab;

class InsidePageQueries : public InsideDialogOwner {
public:
    // Records the unit's corner kinds as they are now (the "initial" kinds).
    void RecordInitialCorners(const CabinetUnit* unit);
    void SetPages(CCaseTab* carcass, CStretcherTab* stretchers);

    void SetStretchersUsed(bool used) override { fStretchersUsed = used; }
    bool AreStretchersUsed() const override { return fStretchersUsed; }
    bool HasStretchers() const override;
    bool HasFrontStretcher() const override;
    bool HasBackStretcher() const override;
    double GetFrontStretcherThickness() const override;
    double GetBackStretcherThickness() const override;
    double GetFrontStretcherDepth() const override;
    double GetBackStretcherDepth() const override;

    bool HasTopBoard() const override;
    bool HasBottomBoard() const override;
    bool HasLeftSide() const override;
    bool HasRightSide() const override;
    double GetLeftSideThickness() const override;
    double GetRightSideThickness() const override;
    double GetTopBoardThickness() const override;
    double GetBottomBoardThickness() const override;
    char GetCornerJointKind(char position) const override;
    char GetInitialCornerKind(char position) const override;
    double GetTopDistanceFront() const override;
    double GetTopDistanceBack() const override;
    double GetBottomDistanceFront() const override;
    double GetBottomDistanceBack() const override;
    double ReadTopSetback() const override;
    double ReadBottomSetback() const override;
    void SetTopSetback(double value) override;
    void SetBottomSetback(double value) override;

private:
    const CabinetUnit* Unit() const;
    // The carcass page's index of a position letter, -1 for an intermediate one.
    static int CornerIndex(char position);

    CCaseTab* fCase = nullptr;
    CStretcherTab* fStretchers = nullptr;
    bool fStretchersUsed = false;
    char fInitialCorners[4] = {'S', 'S', 'S', 'S'};  // by the carcass page's corner index
};
