/*
 * Tests TForceFeedback, which fetches the current joystick through the function it is given and
 * makes a rumble on each Jolt. The rumble goes to an SDL virtual game controller. When its
 * optional Rumble callback is set, the controller records each low/high request into the fixture
 * through userdata and refuses it while Refuse is set. The tests count full-strength requests and
 * calls of the joystick function. Between them they check a missing joystick, a joystick without
 * rumble, and one retry after a refused rumble.
 */
#include "audio/force_feedback.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// A virtual joystick, optionally with rumble, that records every rumble request.
class ForceFeedbackTest : public testing::Test {
protected:
    // Virtual joysticks can be attached only after the joystick subsystem is up.
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError(); }
    void TearDown() override {
        // The open joystick is closed before its device is detached and the subsystem shut down.
        if (Joystick != nullptr) SDL_JoystickClose(Joystick);
        if (DeviceIndex >= 0) SDL_JoystickDetachVirtual(DeviceIndex);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    void Attach(bool withRumble) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = 2;
        desc.nbuttons = 4;
        // The static Rumble callback finds this fixture through userdata.
        desc.userdata = this;
        // Without a callback the virtual device has no rumble support, which the no-rumble test
        // relies on.
        if (withRumble) desc.Rumble = &ForceFeedbackTest::Rumble;
        DeviceIndex = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(DeviceIndex, 0) << SDL_GetError();
        Joystick = SDL_JoystickOpen(DeviceIndex);
        ASSERT_NE(Joystick, nullptr) << SDL_GetError();
    }

    int FullStrengthRequests() const {
        int count = 0;
        // Only requests at 0xFFFF on both motors count, so the stop requests at 0 are left out.
        for (const auto& [low, high] : Requests) count += low == 0xFFFF && high == 0xFFFF;
        return count;
    }

    static int SDLCALL Rumble(void* self, Uint16 low, Uint16 high) {
        auto* test = static_cast<ForceFeedbackTest*>(self);
        test->Requests.emplace_back(low, high);
        // A negative return makes SDL report the rumble as failed.
        return test->Refuse ? -1 : 0;
    }

    int DeviceIndex = -1;
    SDL_Joystick* Joystick = nullptr;
    std::vector<std::pair<Uint16, Uint16>> Requests;
    bool Refuse = false;
};

TEST_F(ForceFeedbackTest, EachJoltIsOneFullStrengthRumble) {
    Attach(true);
    TForceFeedback feedback([this] { return Joystick; });

    for (int hit = 1; hit <= 3; ++hit) {
        feedback.Jolt();
        EXPECT_EQ(FullStrengthRequests(), hit);
        // Resetting to zero makes each Jolt a change of level, so the count grows by exactly one
        // per hit.
        SDL_JoystickRumble(Joystick, 0, 0, 0);  // as when the 50 ms have run out
    }
}

TEST_F(ForceFeedbackTest, NoJoystickDoesNothing) {
    int asked = 0;
    TForceFeedback feedback([&asked] {
        ++asked;
        return nullptr;
    });

    feedback.Jolt();

    // The joystick is fetched once and, being null, nothing more happens.
    EXPECT_EQ(asked, 1);
}

TEST_F(ForceFeedbackTest, JoystickWithoutForceFeedbackIsNoFailureToRetry) {
    Attach(false);
    int asked = 0;
    TForceFeedback feedback([this, &asked] {
        ++asked;
        return Joystick;
    });

    feedback.Jolt();

    // A device that cannot rumble is fetched once, with no second attempt.
    EXPECT_EQ(asked, 1);
}

// A rumble the device refuses: acquired afresh and tried once more, no further.
TEST_F(ForceFeedbackTest, RefusedRumbleIsRetriedOnceOnAFreshlyAcquiredJoystick) {
    Attach(true);
    int asked = 0;
    TForceFeedback feedback([this, &asked] {
        ++asked;
        return Joystick;
    });
    Refuse = true;

    feedback.Jolt();

    // The joystick is fetched twice, once at first and once afresh after the refusal, and both
    // full-strength requests are refused.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(FullStrengthRequests(), 2);
}
