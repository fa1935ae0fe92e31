#pragma once
// Carries changed document defaults of doors, drawers and blind fronts into a unit's front tree: the tree
// is built and laid out on the unit outline, every node that follows the document defaults takes them,
// and the tree is written back as the unit's front code when anything changed. A variant only answers
// whether any node follows the document defaults.

#include "fronts/builders/GenericFrontTraverser.h"

class CabinetUnit;
class Extended2DPoly;
class FrontAufteilungModel;

class FrontaufteilungDefaultLoader {
public:
    FrontaufteilungDefaultLoader(FrontAufteilungModel* model, Extended2DPoly* outline)
        : fModel(model), fOutline(outline)
    {
    }
    virtual ~FrontaufteilungDefaultLoader() = default;
    FrontaufteilungDefaultLoader(const FrontaufteilungDefaultLoader&) = delete;
    FrontaufteilungDefaultLoader& operator=(const FrontaufteilungDefaultLoader&) = delete;

    // The unit's outline and size are put back afterwards, whatever the loader did to them.
    bool Run();

protected:
    virtual bool VisitTree(FrontNode* root) = 0;
    // Applies when the layout succeeded; the fittings go back to their state before the run unless
    // something changed, which is then written as the front code.
    virtual bool Apply();
    // Whether a true result of Apply wrote the tree back; a loader that only asks keeps nothing its
    // layout did to the fittings.
    virtual bool WritesTree() const { return true; }
    bool IsLaidOut() const { return fLaidOut != 0; }

    static CabinetUnit* UnitOf(FrontAufteilungModel* model);

    FrontAufteilungModel* fModel;
    Extended2DPoly* fOutline;

private:
    void Prepare();

    int fLaidOut = 0;
};

// The per-node traversers: each remembers whether any visited node took the defaults of its kind.
class ElementDefaultTraverser : public GenericFrontTraverser {
public:
    using Apply = bool (FrontNode::*)(CabinetUnit*);
    ElementDefaultTraverser(FrontNode* root, CabinetUnit* unit, Apply apply)
        : GenericFrontTraverser(root, false), fUnit(unit), fApply(apply)
    {
    }
    void VisitNode(FrontNode* node, FrontElement* element) override;
    bool GetResult() const { return fChanged; }

private:
    CabinetUnit* fUnit;
    Apply fApply;
    bool fChanged = false;
};

class BlindFrontDefaultTraverser : public ElementDefaultTraverser {
public:
    BlindFrontDefaultTraverser(FrontNode* root, CabinetUnit* unit);
};

class DoorDefaultTraverser : public ElementDefaultTraverser {
public:
    DoorDefaultTraverser(FrontNode* root, CabinetUnit* unit);
};

class DrawerDefaultTraverser : public ElementDefaultTraverser {
public:
    DrawerDefaultTraverser(FrontNode* root, CabinetUnit* unit);
};

class DocPrefDefaultTraverser : public GenericFrontTraverser {
public:
    DocPrefDefaultTraverser(FrontNode* root, CabinetUnit*) : GenericFrontTraverser(root, false) {}
    void VisitNode(FrontNode* node, FrontElement* element) override;
    bool GetResult() const { return fFound; }

private:
    bool fFound = false;
};

// The door, drawer and blind-front loaders: each visits the tree with the traverser of its kind.
template <class Traverser>
class ElementDefaultLoader : public FrontaufteilungDefaultLoader {
public:
    using FrontaufteilungDefaultLoader::FrontaufteilungDefaultLoader;

protected:
    bool VisitTree(FrontNode* root) override
    {
        Traverser t(root, UnitOf(fModel));
        t.Traverse();
        return t.GetResult();
    }
};

using BlindFrontDefaultLoader = ElementDefaultLoader<BlindFrontDefaultTraverser>;
using DoorDefaultLoader = ElementDefaultLoader<DoorDefaultTraverser>;
using DrawerDefaultLoader = ElementDefaultLoader<DrawerDefaultTraverser>;

// Writes nothing and leaves the fittings as they were.
class DocPrefDefaultLoader : public ElementDefaultLoader<DocPrefDefaultTraverser> {
public:
    using ElementDefaultLoader::ElementDefaultLoader;

protected:
    bool Apply() override;
    bool WritesTree() const override { return false; }
};
