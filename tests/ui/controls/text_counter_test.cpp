#include "ui/controls/text_counter.h"

#include "engine/widgets/label.h"
#include "support/engine_test.h"
#include "ui/components.h"

namespace vantry::Kestrune::Panelkit {
namespace {

class TextCounterTest : public EngineTest {
protected:
    void SetUp() override {
        RegisterUiComponents(Service<ComponentRegistry>());
        counter = Build(R"({Label: {}, TextCounter: {text: ., format: "{0} ", fps: 4}})").GetComponent<TextCounter>();
    }

    /// The text now, and each different one that follows.
    std::string TextsShown() {
        std::string texts = counter->Text()->text;
        for (int frame = 0; frame < 90; ++frame) {
            const std::string before = counter->Text()->text;
            RunFrames(1);
            if (counter->Text()->text != before) texts += counter->Text()->text;
        }
        return texts;
    }

    Ref<TextCounter> counter;
};

TEST_F(TextCounterTest, CountsInEqualStepsAndEndsOnTheTarget) {
    const std::tuple<int, int, const char*> cases[] = {
        {0, 30, "7 14 21 28 30 "},
        {30, 0, "23 16 9 2 0 "},
        {10, 8, "9 8 "},
        {5, 5, "6 5 "},
        {-2'000'000'000, 2'000'000'000, "-1000000000 0 1000000000 2000000000 "}};
    for (const auto& [from, to, texts] : cases) {
        counter->Initialize(from);
        counter->Jump(to);
        EXPECT_EQ(TextsShown(), texts);
    }
}

TEST_F(TextCounterTest, AnInterruptedCountGoesOnFromItsTarget) {
    counter->Increase(100);
    RunFrames(20);
    EXPECT_EQ(counter->Value(), 50);
    counter->Decrease(8);
    EXPECT_EQ(TextsShown(), "98 96 94 92 ");
}

TEST_F(TextCounterTest, ACountWithNoStepsShowsItsTargetAtOnce) {
    counter->fps = 0;
    counter->Jump(42);
    EXPECT_EQ(TextsShown(), "42 ");
}

}  // namespace
}  // namespace vantry::Kestrune::Panelkit
