#include <numeric>
#include <set>

#include "engine/input/input.h"
#include "foundation/util/objects.h"
#include "support/engine_test.h"
#include "ui/components.h"
#include "ui/lists/scroll_base_controller.h"

namespace vantry::Vesk::UI {
namespace {

struct NumberCell final : CellView<int> {
    int shown = -1;

    void Refresh() override { shown = FuncDataByIndex(DataIndex()); }
};

struct Numbers final : ScrollBaseController<int> {
    void Fill(int count) {
        data.resize(count);
        std::iota(data.begin(), data.end(), 0);
    }
    float GetCellSize(Scroller&, int) override { return 0; }
    ICellView* GetCellView(Scroller&, int, int) override { return nullptr; }
    void SetCellView(ICellView& cell, int index) override {
        dynamic_cast<NumberCell&>(cell).Initialized([this](int i) { return DataByIndex(i); }, index, index);
        cell.Refresh();
    }
};

class ScrollerTest : public EngineTest {
protected:
    /// A viewport of 600 units, 300 pixels, each way, in the middle of the screen.
    void Make(int count, const std::string& settings = "", const std::string& cellSize = "[100, 10]") {
        auto& registry = Service<ComponentRegistry>();
        RegisterUiComponents(registry);
        registry.Add<NumberCell>("NumberCell");
        registry.Add<Numbers>("Numbers");
        SceneObject& canvas = Build(fmt::format(R"(
            Canvas: {{}}
            children:
              - {{name: prototype, UiRect: {{size: {}}}, NumberCell: {{}}}}
              - name: list
                UiRect: {{size: 600}}
                Scroller: {{content: content, prototypeCell: prototype, {}}}
                Numbers: {{scroller: .}}
                children: [{{name: content, UiRect: {{anchor: fill}}}}]
        )",
                                                cellSize, settings));
        list = canvas.GetComponentInChildren<Scroller>();
        numbers = list->GetComponent<Numbers>();
        numbers->Fill(count);
        RunFrames(3);
    }

    std::vector<NumberCell*> Cells() const { return list->content->Object().GetComponentsInChildren<NumberCell>(); }

    /// The screen rectangle that all `count` items would fill, worked out from each cell and the item that it shows.
    Rect WholeList(int count, int perLine) const {
        std::optional<Rect> agreed;
        for (const NumberCell* cell : Cells()) {
            const Rect rect = WorldRectOf(cell->Object());
            const auto columnAndRow = [&](int line, int place) {
                return list->vertical ? Vec2(place, line) : Vec2(line, place);
            };
            const Vec2 before = columnAndRow(cell->shown / perLine, cell->shown % perLine) * rect.Size();
            const Vec2 size = columnAndRow((count + perLine - 1) / perLine, perLine) * rect.Size();
            const Vec2 min(rect.min.x - before.x, rect.max.y + before.y - size.y);
            if (!agreed) agreed = Rect{min, min + size};
            EXPECT_LT(glm::distance(min, agreed->min), 0.5f) << "item " << cell->shown << " is out of place";
        }
        return agreed.value();
    }

    Ref<Scroller> list;
    Ref<Numbers> numbers;
};

struct Shape {
    const char* name;
    const char* settings;
    const char* cellSize;
    int perLine;
};

class ScrollerShapeTest : public ScrollerTest, public testing::WithParamInterface<Shape> {};

TEST_P(ScrollerShapeTest, AFingerScrollsEndToEndAndBackWithoutAJumpOrANewCell) {
    constexpr int kCount = 230;
    const Shape shape = GetParam();
    Make(kCount, shape.settings, shape.cellSize);
    const std::vector<NumberCell*> pool = Cells();
    ASSERT_LT(pool.size(), 50u);
    const Rect view = list->Viewport().WorldRect();
    const auto whole = [&] { return WholeList(kCount, shape.perLine); };
    const auto topLeft = [](const Rect& rect) { return Vec2(rect.min.x, rect.max.y); };
    const auto bottomRight = [](const Rect& rect) { return Vec2(rect.max.x, rect.min.y); };

    const auto scrollUntil = [&](Vec2 step, auto corner) {
        std::set<int> seen;
        for (int stroke = 0; stroke < 100 && !HasFailure(); ++stroke) {
            const float remaining = glm::distance(corner(whole()), corner(view));
            if (remaining < 1) break;
            Vec2 finger = view.Center();
            Service<Input>().Post(PointerInput{PointerAction::Down, finger});
            RunFrames(1);
            const Vec2 grip = whole().min - finger;
            for (int move = 1; move <= 8; ++move) {
                Service<Input>().Post(PointerInput{PointerAction::Move, finger += step});
                RunFrames(1);
                if (glm::length(step) * move < remaining) {
                    EXPECT_LT(glm::distance(whole().min - finger, grip), 0.5f) << "the list slipped under the finger";
                }
                for (const NumberCell* cell : pool) {
                    if (view.Contains(WorldRectOf(cell->Object()).Center())) seen.insert(cell->shown);
                }
            }
            RunFrames(20);
            Service<Input>().Post(PointerInput{PointerAction::Up, finger});
            RunFor(remaining < 500 ? 1 : kFrame);
        }
        EXPECT_LT(glm::distance(corner(whole()), corner(view)), 1);
        EXPECT_GE(seen.size(), kCount - 2u * shape.perLine);
        EXPECT_EQ(Cells(), pool);
    };
    const Vec2 onward = list->vertical ? Vec2(0, 37) : Vec2(-37, 0);
    scrollUntil(onward, bottomRight);
    scrollUntil(-onward, topLeft);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScrollerShapeTest,
                         testing::Values(Shape{"Rows", "", "[100, 10]", 1},
                                         Shape{"Columns", "direction: Horizontal", "[10, 100]", 1},
                                         Shape{"GridOfRows", "isGrid: true, segments: 3", "[100, 50]", 3},
                                         Shape{"GridOfColumns",
                                               "isGrid: true, segments: 4, direction: Horizontal, minPoolSize: 41",
                                               "[50, 60]", 4},
                                         Shape{"GridWithoutSegments", "isGrid: true", "[100, 10]", 1}),
                         [](const auto& shape) { return shape.param.name; });

TEST_F(ScrollerTest, ThePoolIsTheLeastThatCoversTheViewButNoLongerThanTheList) {
    Make(100, "", "[100, 50]");
    EXPECT_EQ(Cells().size(), 10u);
    EXPECT_EQ(list->content->Size(), Vec2(600, 3000));
    EXPECT_FALSE(list->prototypeCell->Object().ActiveSelf());

    list->prototypeCell->SetSize({100, 10});
    for (const auto& [items, cells] : {std::pair{100, 15u}, {4, 4u}, {0, 0u}}) {
        numbers->Fill(items);
        list->ReloadData();
        RunFrames(2);
        EXPECT_EQ(Cells().size(), cells);
        EXPECT_NEAR(list->content->Size().y, 60.0 * cells, 0.01);
    }
}

TEST_F(ScrollerTest, InitializingAgainAfterTheCellsWereDestroyedGivesOneFreshPool) {
    Make(100);
    const auto turnWheel = [&](int times) {
        for (int i = 0; i < times; ++i) {
            Service<Input>().Post(WheelInput{{270, 480}, {0, -2}});
            RunFrames(1);
        }
    };
    turnWheel(5);
    ASSERT_GE(Cells()[0]->shown, 15);

    UtilEx::Clear(list->content->Object());
    turnWheel(1);
    list->Initialize(numbers);
    list->Initialize(numbers);
    RunFrames(2);
    ASSERT_EQ(Cells().size(), 15u);
    EXPECT_NEAR(WholeList(100, 1).max.y, list->Viewport().WorldRect().max.y, 0.5);
    turnWheel(5);
    EXPECT_GE(Cells()[0]->shown, 15);
}

TEST_F(ScrollerTest, AFlickGlidesOnThroughSeveralPoolsAndStopsAtTheEnd) {
    Make(60);
    Service<Input>().Post(PointerInput{PointerAction::Down, {270, 340}});
    for (const float y : {440, 540, 640, 740}) {
        Service<Input>().Post(PointerInput{PointerAction::Move, {270, y}});
        RunFrames(1);
    }
    Service<Input>().Post(PointerInput{PointerAction::Up, {270, 740}});
    RunFor(4);
    EXPECT_NEAR(WholeList(60, 1).min.y, list->Viewport().WorldRect().min.y, 0.5);
}

TEST_F(ScrollerTest, APrototypeWithoutASizeIsReportedAndMakesNoCells) {
    const LogCapture log;
    Make(100, "", "0");
    EXPECT_EQ(TakeEscapedExceptions(), 1);
    EXPECT_TRUE(log.Contains("has no size"));
    EXPECT_TRUE(Cells().empty());
}

}  // namespace
}  // namespace vantry::Vesk::UI
