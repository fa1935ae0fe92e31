#pragma once
// A drilling pattern: the face drillings of a pattern file (a drawer runner's, a handle's) placed at the
// pattern's position, turned and mirrored with it, written one after the other into one output.

#include <memory>
#include <vector>

#include "fittings/lists/DrillingPatternFile.h"
#include "LWNCBoards/machinings/NCBohrBearbeitung.h"

class NCBohrbild : public NCBearbeitung, public NCDrillingPatternFileListener {
public:
    // Construction-group codes that have a switch of their own: the runner's, with its fixtures on the
    // drawer front and under and on the box back, and the handle's.
    static constexpr int32_t kDrawerGroup = 1001;
    static constexpr int32_t kDrawerFrontFixtureGroup = 1009;
    static constexpr int32_t kDrawerBottomFixtureGroup = 1010;
    static constexpr int32_t kDrawerBackGroup = 1011;
    static constexpr int32_t kHandleGroup = 1003;

    NCBohrbild(double x, double y, double angle, bool mirror, const TXString& patternFile,
               const TXString& patternName, int32_t constructionGroup, const TXString& articleNumber);

    const TXString& GetPatternFile() const { return fPatternFile; }
    const TXString& GetPatternName() const { return fPatternName; }
    int32_t GetConstructionGroup() const { return fConstructionGroup; }
    double GetAngle() const { return fAngle; }
    bool GetMirror() const { return fMirror; }
    int32_t GetDrillingCount() const { return int32_t(fDrillings.size()); }
    NCBohrBearbeitung* GetDrilling(int32_t index) const { return fDrillings[size_t(index)].get(); }

    bool OnDrilling(double x, double y, double diameter, double depth, bool centrePunch) override;
    void OnFileNotOpened() override;
    void OnBadLine() override;

    bool IsKind(const TXString& kindName) const override { return IsBoringKind(kindName); }
    int32_t GetKindFlag() const override { return NCKind::kDrillingPattern; }
    std::unique_ptr<NCBearbeitung> Clone() const override;
    std::unique_ptr<NCBearbeitungOutput> Write(NCTemplate& tmpl, const NCSortGroup* group) override;
    void ComputeGeometry(NCTemplate&) override {}
    bool IsEnabled(const NCMachiningSwitches& switches) const override;
    // Reads the pattern file (its drillings replace any read before), then turns pattern and drillings.
    void Rotate(NCTemplate& tmpl, double angle) override;
    void ApplyEdgeStop(NCTemplate& tmpl) override;
    void MirrorToPartOrigin(NCTemplate& tmpl) override;
    bool BelongsToGroup(const NCSortGroup* group) const override { return IsTopFaceGroup(group); }

private:
    TXString fPatternName;
    double fAngle;
    bool fMirror;
    TXString fPatternFile;
    int32_t fConstructionGroup;
    std::vector<std::unique_ptr<NCBohrBearbeitung>> fDrillings;
};
