/*
 * Searches a tree of front nodes for hardware that cannot be supplied and tells the first case in
 * an alert. One check asks the model how thick the packings behind hinge plates and drawer runners
 * must be and looks their articles up in a database table. The other asks the model for a leaf's
 * hinge side whose angle no hinge suits, and names the hinge article the unit holds for that leaf.
 * Both leave the tree as it is and return the node they told of, or null when there is nothing to
 * tell.
 */
#include "unitdialogs/fronteditor/PackingsInCatalogue.h"

#include <cctype>
#include <cmath>
#include <memory>
#include <string>

#include "core/text/ResourceStrings.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteTable.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/FittingList.h"
#include "model/unit/CabinetUnit.h"
#include "ui/TGSDialog.h"

namespace {

constexpr int16_t kMsgPackingNotInCatalogue = 18354, kMsgPackingNotInCatalogueAdvice = 18355;
constexpr int16_t kMsgPlatePacking = 18356, kMsgRunnerSpacer = 18357;
constexpr const char* kPackingsTable = "miscellaneous";
constexpr int16_t kMsgLeafWithoutAHinge = 18515, kMsgLeafWithoutAHingeAdvice = 18516;
constexpr int16_t kHingeKind = 2;

// Result of a search: a null node means nothing is missing, and the other fields then carry no
// meaning. The plate flag is true for a hinge plate's packing and false for a runner's spacer.
struct Missing {
    FrontNode* node = nullptr;
    bool plate = false;
    double thickness = 0;
    TXString article;
};

// Keeps one table for the whole search, so the recursion does not make it anew at every node.
class PackingFinder {
public:
    explicit PackingFinder(FrontAufteilungModel& model) : fModel(model), fTable(MakeSQLTable(kPackingsTable)) {}

    // Children come before their parent, and the first missing article ends the search. Within a
    // node the door is tested before the drawer.
    Missing Find(FrontNode& node)
    {
        for (FrontNode* child = node.GetFirstChild(); child; child = child->GetNextSibling())
            if (Missing found = Find(*child); found.node)
                return found;
        Missing missing;
        bool lacks = false;
        if (node.HasDoor()) {
            const char hinge = char(std::tolower(static_cast<unsigned char>(node.Door().GetHingeSide())));
            // A pair is tested at its left and right sides whatever letter its door holds, a
            // single leaf only at its own: 'L' is lowered and tested as 'l'. A letter other than
            // l, r, o or u asks for no packing.
            const std::string sides = node.HasTwoDoorLeaves() ? "lr" : std::string(1, hinge);
            for (char side : sides)
                if (!lacks && (side == 'l' || side == 'r' || side == 'o' || side == 'u'))
                    lacks = Lacks(fModel.HingePlatePacking(node, side), true, missing);
        }
        if (node.HasDrawer())
            for (bool left : {true, false})
                if (!lacks)
                    lacks = Lacks(fModel.RunnerSpacer(node, left), false, missing);
        if (lacks)
            missing.node = &node;
        return missing;
    }

private:
    bool Lacks(double thickness, bool plate, Missing& missing)
    {
        // The negated test also turns away a NaN, which a plain test for zero or less would let
        // through. Without a table nothing can be looked up, so nothing is reported as missing.
        if (!(thickness > 0) || !fTable)
            return false;
        const TXString article = plate ? FrontAufteilungModel::PlatePackingArticle(thickness)
                                       : FrontAufteilungModel::RunnerSpacerArticle(thickness);
        if (fTable->FindById(article))
            return false;
        missing.plate = plate;
        missing.thickness = thickness;
        missing.article = article;
        return true;
    }

    FrontAufteilungModel& fModel;
    std::unique_ptr<SQLiteTable> fTable;
};

}  // namespace

FrontNode* TellPackingNotInCatalogue(FrontAufteilungModel& model, FrontNode& root)
{
    const CabinetUnit* unit = model.GetCabinetUnit();
    // Tested first, so that a unit without a face frame never makes the table.
    if (!unit || !unit->HasFaceFrame())
        return nullptr;
    const Missing missing = PackingFinder(model).Find(root);
    if (!missing.node)
        return nullptr;
    std::string name = missing.node->GetName().c_str();
    if (name.empty())
        name = std::to_string(missing.node->GetId());
    const TXString what = GetMessageString(missing.plate ? kMsgPlatePacking : kMsgRunnerSpacer);
    ShowInformAlert(TXString::Formatted(GetMessageString(kMsgPackingNotInCatalogue).c_str(), name.c_str(), what.c_str(),
                                        TGSDialog::FormatLengthToRead(missing.thickness).c_str(),
                                        missing.article.c_str()),
                    GetMessageString(kMsgPackingNotInCatalogueAdvice));
    return missing.node;
}

FrontNode* TellLeafWithoutAHingeForItsFace(FrontAufteilungModel& model, FrontNode& root)
{
    // The callback given to WalkTree captures nothing, so the model goes in and the result comes
    // out through this struct.
    struct Found {
        FrontAufteilungModel* model;
        FrontNode* node = nullptr;
        char side = 0;
        double angle = 0;
    } found{&model};
    root.WalkTree(
        [](FrontNode* node, void* data) {
            auto& f = *static_cast<Found*>(data);
            // The callback returns nothing and cannot end the walk, so nodes after the first hit
            // are turned away here.
            if (f.node || !node || !node->HasDoor())
                return;
            const char hinge = char(std::tolower(static_cast<unsigned char>(node->Door().GetHingeSide())));
            // An angle above 0 marks a side without a fitting hinge. The loop still goes on to 'r'
            // after a hit at 'l', and the test of f.node then keeps the left leaf's result.
            for (const char side : node->HasTwoDoorLeaves() ? std::string("lr") : std::string(1, hinge))
                if (const double angle = f.model->LeafHingeFaceWithoutAHinge(*node, side); angle > 0 && !f.node)
                    f.node = node, f.side = side, f.angle = angle;
        },
        &found);
    if (!found.node)
        return nullptr;
    std::string name = found.node->GetName().c_str();
    if (name.empty())
        name = std::to_string(found.node->GetId());
    TXString angle;
    // Rounded to two decimals for reading: 12.3456 becomes 1234.56, then 1235, then 12.35.
    angle << std::round(found.angle * 100) / 100;
    TXString hinge;
    // The right leaf of a pair has its fittings under the node's id plus kSecondLeafIdOffset; the
    // left leaf and a single leaf use the id itself.
    const int32_t leaf = found.node->HasTwoDoorLeaves() && found.side == 'r' ? found.node->GetId() + kSecondLeafIdOffset
                                                                            : found.node->GetId();
    // Without fittings or a hinge record the article stays empty and the alert is still shown.
    if (CabinetUnit* unit = model.GetCabinetUnit(); unit && unit->GetFittings())
        if (const FittingRecord* r = unit->GetFittings()->GetList().FindDoorFitting(leaf, kHingeKind))
            hinge = r->GetArticleId();
    ShowInformAlert(TXString::Formatted(GetMessageString(kMsgLeafWithoutAHinge).c_str(), name.c_str(), angle.c_str(),
                                        hinge.c_str()),
                    GetMessageString(kMsgLeafWithoutAHingeAdvice));
    return found.node;
}
