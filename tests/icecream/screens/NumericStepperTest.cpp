/*
 * Drives one stepper on the main stage by touch and checks its value, its shown text and its
 * events. The fixture adds the stepper under a name that taps can find and logs the event types in
 * the order they arrive. Holds are timed by advancing the game by a set number of milliseconds.
 */
#include "icecream/screens/MenusTest.h"

namespace brenlow {

namespace {

class Stepper : public MenusTest {
protected:
    NumericStepper& make(NumericStepper::Style style) {
        const auto stepper = mainStage().add<NumericStepper>(style);
        stepper->setName("stepper");
        for (const auto type : {NumericStepper::kEventValueIncrement, NumericStepper::kEventValueDecrement,
                                NumericStepper::kEventValueChange})
            stepper->addEventListener(type, *stepper, [this](Event& event) { events.push_back(event.type); });
        return *stepper;
    }

    std::vector<std::string> events;
};

} // namespace

TEST_F(Stepper, FractionalStepsStayExactAndLandOnTheBound) {
    NumericStepper& stepper = make(NumericStepper::kStyleHorizontalDecimal);
    stepper.step = 0.1;
    stepper.setValue(0.35);
    // The fourth tap would go from 0.05 to -0.05; it stops at 0 instead, which also disables the
    // button.
    for (const char* shown : {"0.25", "0.15", "0.05", "0.00"}) {
        tap("stepper/minus");
        EXPECT_EQ(stepper.valueText().text(), shown);
    }
    EXPECT_FALSE(stepper.decrementButton().isEnabled());
}

TEST_F(Stepper, ABoundPullsTheValueInSilentlyButAWrittenValueMayPassIt) {
    NumericStepper& stepper = make(NumericStepper::kStyleHorizontalWide);
    stepper.setValue(12);
    stepper.setMaxValue(10);
    EXPECT_EQ(stepper.valueText().text(), "010");
    EXPECT_TRUE(events.empty());

    // Only setting the bound clamps: 12 written again stays above 10, and plus leaves it there
    // while still sending both events.
    stepper.setValue(12);
    tap("stepper/plus");
    EXPECT_EQ(stepper.value(), 12);
    EXPECT_THAT(events, testing::ElementsAre("event_value_increment", "event_value_change"));
}

TEST_F(Stepper, HoldingRepeatsAndLiftingTheFingerAddsNothing) {
    NumericStepper& stepper = make(NumericStepper::kStyleVertical);
    // A hold first steps at about 800 ms and then about every 100 ms, so 1050 ms gives three. A
    // shorter touch steps once, on release.
    for (const auto& [milliseconds, presses] : {std::pair{790, 1}, {810, 1}, {1050, 3}, {10, 1}}) {
        stepper.setValue(0);
        hold("stepper/plus", milliseconds);
        settle();
        EXPECT_EQ(stepper.value(), presses) << "held for " << milliseconds << " ms";
    }
}

TEST_F(Stepper, AHoldEndsWithASecondHoldOrWhenTheStepperIsOutOfReach) {
    NumericStepper& stepper = make(NumericStepper::kStyleHorizontal);
    stepper.setValue(50);
    mainStage().beginTouch(1, centreOf("stepper/plus"));
    advance(850);
    mainStage().beginTouch(2, centreOf("stepper/minus"));
    advance(400);
    mainStage().endTouch(1, centreOf("stepper/plus"));
    // The second finger has now been down for 750 ms, too short to step; at 950 ms it has stepped
    // twice, from 51 to 49.
    advance(350);
    EXPECT_EQ(stepper.value(), 51);
    advance(200);
    EXPECT_EQ(stepper.value(), 49);

    stepper.setTouchable(false);
    settle();
    EXPECT_EQ(stepper.value(), 49);
}

} // namespace brenlow
