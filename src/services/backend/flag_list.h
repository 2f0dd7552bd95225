#pragma once

#include <string>

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/lists/cell_view.h"
#include "ui/lists/scroll_base_controller.h"

namespace vantry {

/// One row of the flag chooser.
struct FlagScrollData {
    Sprite iconCountry;
    std::string nameCountry;
    std::string countryCode;
};

/// The flag chooser's rows: every country, in the order of their names.
class FlagScrollController final : public Vesk::UI::ScrollBaseController<FlagScrollData> {
public:
    using ScrollBaseController::Initialized;
    void Initialized() override;

    /// Has the scroller build its cells from these rows.
    void ForeInitialized();

    float GetCellSize(Vesk::UI::Scroller& list, int dataIndex) override;
    void SetCellView(Vesk::UI::ICellView& cell, int index) override;
    /// Not supported: the scroller makes its own cells.
    Vesk::UI::ICellView* GetCellView(Vesk::UI::Scroller& list, int dataIndex, int cellIndex) override;
};

/// A cell of the flag chooser. Pressing its button makes its country `Utils::tempCountryCode`, and marks it.
class FlagScrollView final : public Vesk::UI::CellView<FlagScrollData> {
public:
    /// The highlight of the marked cell.
    Ref<Image> foreground;
    Ref<Image> imgIconCountry;
    Ref<Label> txtNameCountry;
    Ref<Image> checkmark;

    void Describe(Fields& fields) override;

    using CellView::Initialized;
    void Initialized(std::function<FlagScrollData(int)> funcDataByIndex, int index, int dataIndex) override;
    /// Clears the mark.
    void Refresh() override { SetMarked(false); }
    void OnClickButtonPressed();

private:
    void Start() override;
    void SetMarked(bool marked);

    std::string countryCode_;
};

}  // namespace vantry
