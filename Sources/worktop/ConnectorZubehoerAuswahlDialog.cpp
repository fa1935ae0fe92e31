#include "worktop/ConnectorZubehoerAuswahlDialog.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/records/PositionsTexts.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"
#include "worktop/AccessorySymbolPair.h"

namespace {

constexpr int16_t kRealEditKind = 1;
constexpr int16_t kAmountWidth = 17;
constexpr int16_t kDistanceWidth = 25;
constexpr int16_t kEdgeCode = kAlignLeftEdge | kAlignRightEdge;
constexpr double kDefaultAmount = 3;

std::string Negated(const std::string& value) { return value.rfind('-', 0) == 0 ? value.substr(1) : "-" + value; }

}  // namespace

std::vector<std::string> DistanceWords(const TXString& text)
{
    std::istringstream in(text.bytes());
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

int32_t CountDistanceValues(TXString& text, double limit)
{
    const std::vector<std::string> words = DistanceWords(text);
    std::vector<std::string> kept;
    for (size_t i = 0; i < words.size(); ++i) {
        std::string value = words[i];
        std::string bound;
        const size_t open = value.find('(');
        if (open != std::string::npos) {
            bound = value.substr(open);
            value = value.substr(0, open);
        } else if (i + 1 < words.size() && words[i + 1].front() == '(') {
            bound = words[++i];
        }
        if (!bound.empty()) {
            const size_t close = bound.find(')');
            if (close == std::string::npos)
                return 0;
            if (std::strtod(bound.c_str() + 1, nullptr) > limit)
                continue;
            value += bound.substr(0, close + 1);
        }
        if (!value.empty())
            kept.push_back(value);
    }
    std::string joined;
    for (const std::string& w : kept)
        joined += (joined.empty() ? "" : " ") + w;
    text = TXString(joined);
    return int32_t(kept.size());
}

TXString BuildDistanceText(int32_t amount, const TXString& text)
{
    const std::vector<std::string> words = DistanceWords(text);
    if (words.empty())
        return TXString();
    amount = std::clamp(amount, 1, kMaxConnectorAmount);
    std::string out = words.front();
    for (int32_t i = 2; i < amount; ++i)
        out += " 0";
    if (amount > 1)
        out += " " + (words.size() > 1 ? words.back() : Negated(words.front()));
    return TXString(out);
}

void ConnectorZubehoerAuswahlDialogView::CreateAlignmentItems()
{
    IHostLayoutDialogs& l = Host().LayoutDialogs();
    using D = ConnectorZubehoerAuswahlDialog;
    l.CreateGroupBox(Id(), D::kAlignmentGroup, GetDialogControlString(kCtlSawAlignmentGroup), true);
    l.CreateStaticText(Id(), D::kAmountLabel, GetDialogControlString(kCtlSawAmount), -1);
    l.CreateEditReal(Id(), D::kAmount, kRealEditKind, kDefaultAmount, kAmountWidth);
    l.CreateStaticText(Id(), D::kDistanceLabel, GetDialogControlString(kCtlSawDistance), -1);
    l.CreateEditText(Id(), D::kDistance, TXString(), kDistanceWidth, 1);
    l.SetBelowItem(Id(), D::kSymbolGroup, D::kAlignmentGroup, 0, 0);
    l.SetFirstGroupItem(Id(), D::kAlignmentGroup, D::kAmountLabel);
    l.SetRightItem(Id(), D::kAmountLabel, D::kAmount, 0, 0);
    l.SetBelowItem(Id(), D::kAmountLabel, D::kDistanceLabel, 0, 0);
    l.SetRightItem(Id(), D::kDistanceLabel, D::kDistance, 0, 0);
}

void ConnectorZubehoerAuswahlDialogView::CreateZItems()
{
    // No Z items: amount and distance share their right edge instead.
    IHostLayoutDialogs& l = Host().LayoutDialogs();
    l.AlignItemEdge(Id(), ConnectorZubehoerAuswahlDialog::kAmount, kEdgeCode, 1, kAlignByShift);
    l.AlignItemEdge(Id(), ConnectorZubehoerAuswahlDialog::kDistance, kEdgeCode, 1, kAlignByShift);
}

int32_t ConnectorZubehoerAuswahlDialog::CreateLayout()
{
    ConnectorZubehoerAuswahlDialogView view(*this, IsEdit());
    return view.CreateLayout(Preview(), Alignment());
}

void ConnectorZubehoerAuswahlDialog::LoadValues()
{
    LoadSymbolItems();
    SetRealValue(kAmount, Choice().quantity);
    ShowDistanceText();
}

void ConnectorZubehoerAuswahlDialog::UpdateItems() { EnableItem(1, !Choice().symbolName.IsEmpty()); }

void ConnectorZubehoerAuswahlDialog::ShowDistanceText() { SetItemText(kDistance, PositionsToDisplay(Choice().distances)); }

void ConnectorZubehoerAuswahlDialog::StoreDistanceText()
{
    std::string typed = GetItemText(kDistance).bytes();
    std::replace(typed.begin(), typed.end(), ';', ' ');
    Choice().distances = PositionsFromDisplay(TXString(typed));
}

void ConnectorZubehoerAuswahlDialog::ReadControls()
{
    Choice().quantity = std::clamp(GetRealValueAsInt(kAmount), 0, kMaxConnectorAmount);
    StoreDistanceText();
}

void ConnectorZubehoerAuswahlDialog::RecountDistances()
{
    AccessoryChoice& c = Choice();
    TXString text = c.distances;
    c.quantity = CountDistanceValues(text, 0);
    c.distances = text;
}

void ConnectorZubehoerAuswahlDialog::RebuildDistances()
{
    AccessoryChoice& c = Choice();
    c.distances = BuildDistanceText(c.quantity, c.distances);
}

void ConnectorZubehoerAuswahlDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    ZubehoerAuswahlDialog::DispatchEvent(context, item, data);
    if (item == kDistance) {
        ReadControls();
        RecountDistances();
        SetRealValue(kAmount, Choice().quantity);
    } else if (item == kAmount) {
        ReadControls();
        RebuildDistances();
        ShowDistanceText();
    }
}

void ConnectorZubehoerAuswahlDialog::ChooseAccessorySymbol()
{
    AccessoryChoice& c = Choice();
    if (PickSymbol(true)) {
        c.zOffset = AccessorySymbolPair(c.symbolName).GetContourStartDepth();
        ShowDistanceText();
        SetRealValue(kAmount, c.quantity);
    }
    LoadSymbolItems();
    UpdateItems();
}

void ConnectorZubehoerAuswahlDialog::OnOK()
{
    ReadControls();
    DialogPreferencesWriter writer(kPreferenceFile, true);
    WriteDialogSize(writer);
    Preview().WritePreferences(*this, writer);
}

void ConnectorZubehoerAuswahlDialog::ApplyToAccessory(WorktopAccessoryEntry& record) const
{
    const AccessoryChoice* c = GetChoice();
    if (!c)
        return;
    StoreCommonPart(*c, record);
    record.SetChoiceText(c->distances);
    record.SetChoiceNumber(int16_t(c->quantity));
}
