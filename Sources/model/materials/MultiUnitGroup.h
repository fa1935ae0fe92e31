#pragma once
// The unit group that stands for several selected groups: its own fields hold the members' common
// values or markers where they differ ("-" for texts, -1 for numbers and orders, 'x' for edge fixing,
// 255 for a texture's colour index), and its editing operations reach every member.

#include <vector>

#include "model/unit/UnitGroup.h"

class MultiUnitGroup : public UnitGroup {
public:
    MultiUnitGroup();
    // The copy holds copies of the members and frees them.
    MultiUnitGroup(const MultiUnitGroup& other);
    MultiUnitGroup& operator=(const MultiUnitGroup&) = delete;
    ~MultiUnitGroup() override;

    void SetTexture(int index, const Texture& texture) override;
    void SetMaterial(const MaterialTemplate* material) override;
    void SetMaterialSameThickness(const MaterialTemplate* material) override;
    // The previous state is a copy of this group: member i follows its member i.
    void UpdateTexturesFrom(UnitGroup* previous) override;
    bool HasThickness(double value) override;
    // The members that do not have the thickness.
    void CollectIfThickness(double value, std::vector<UnitGroup*>& list) override;
    void SetChangedFields(const NamedByteArray& flags) override { fLockList = flags; }
    const NamedByteArray& GetChangedFields() const override { return fLockList; }
    void SetHatch(const TXString& name) override;
    void SetHatchChanged(bool flag) override { fHatchFlag = flag; }
    bool IsHatchChanged() const override { return fHatchFlag; }
    void GetTextureFlags(bool& t1, bool& t2, bool& t3) const override;
    void SetTextureFlags(bool t1, bool t2, bool t3) override;
    void SetNCInfo(const CNCInfo& info, bool front, bool back, bool formatting) override;

    // No members, a cleared material, textures without name and colour index 255, no flags.
    void Clear();
    void AddMember(UnitGroup* member);
    const std::vector<UnitGroup*>& GetMembers() const { return fMembers; }

private:
    void FreeOwnedMembers();

    std::vector<UnitGroup*> fMembers;
    NamedByteArray fLockList;
    bool fHatchFlag = false;
    bool fTextureFlags[3] = {false, false, false};
    bool fOwnsMembers = false;
};
