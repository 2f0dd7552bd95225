/*
 * Builds the scrolling country list and tracks which row is picked. The controller holds one data
 * row per country, and a cell looks up its own row by index when it is bound. The pick lives in
 * Utils::tempCountryCode rather than in a cell, so a cell that is bound again can work out its
 * mark from it.
 */
#include "services/backend/flag_list.h"

#include "engine/widgets/button.h"
#include "state/bridge/countries.h"
#include "state/catalogue/country_code.h"
#include "state/data/utils.h"

namespace vantry {
namespace {

constexpr float kCellSize = 64;
constexpr float kMarkedAlpha = 0.3f;

}  // namespace

void FlagScrollController::Initialized() {
    // Clearing first keeps a second call from listing the countries twice.
    data.clear();
    for (const CountryEntry& country : Countries()) {
        data.push_back(
            {CountryCode::Instance().GetIcon(country.code), std::string(country.name), std::string(country.code)});
    }
}

void FlagScrollController::ForeInitialized() {
    scroller->Initialize(this);
}

float FlagScrollController::GetCellSize(Vesk::UI::Scroller& /*list*/, int /*dataIndex*/) {
    return kCellSize;
}

void FlagScrollController::SetCellView(Vesk::UI::ICellView& cell, int index) {
    // A cell of another type is skipped. The getter holds a Ref to the controller, since it is
    // handed on to the cell.
    if (auto* view = dynamic_cast<FlagScrollView*>(&cell)) {
        view->Initialized([self = Ref(this)](int row) { return self->DataByIndex(row); }, index, index);
    }
}

Vesk::UI::ICellView* FlagScrollController::GetCellView(Vesk::UI::Scroller& /*list*/, int /*dataIndex*/,
                                                       int /*cellIndex*/) {
    throw NotSupportedError("FlagScrollController::GetCellView is not implemented");
}

void FlagScrollView::Describe(Fields& fields) {
    fields("foreground", foreground);
    fields("imgIconCountry", imgIconCountry);
    fields("txtNameCountry", txtNameCountry);
    fields("checkmark", checkmark);
}

void FlagScrollView::Start() {
    Object().Require<Button>().onClick.Set(*this, [this] { OnClickButtonPressed(); });
}

void FlagScrollView::Initialized(std::function<FlagScrollData(int)> funcDataByIndex, int index, int dataIndex) {
    // The base call comes first because the row is then read through the getter given to it.
    CellView::Initialized(std::move(funcDataByIndex), index, dataIndex);
    const FlagScrollData row = FuncDataByIndex(dataIndex);
    imgIconCountry->sprite = row.iconCountry;
    txtNameCountry->text = row.nameCountry;
    countryCode_ = row.countryCode;
    SetMarked(countryCode_ == Utils::tempCountryCode);
}

void FlagScrollView::OnClickButtonPressed() {
    Utils::tempCountryCode = countryCode_;
    // Refresh clears this cell's mark too, so marking it has to come last.
    for (FlagScrollView* cell : Object().Parent()->GetComponentsInChildren<FlagScrollView>()) cell->Refresh();
    SetMarked(true);
}

void FlagScrollView::SetMarked(bool marked) {
    checkmark->Object().SetActive(marked);
    if (foreground) foreground->SetAlpha(marked ? kMarkedAlpha : 0);
}

}  // namespace vantry
