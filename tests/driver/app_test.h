#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/headless_app.h"
#include "model/model_locator.h"
#include "model/navigator.h"
#include "model/shared_object_model.h"

namespace quorvel {

/// The fixture of every test that plays the game. Asking for an asset that does not exist fails the test.
class AppTest : public testing::Test {
protected:
    ~AppTest() override { EXPECT_THAT(app.missingAssets(), testing::IsEmpty()) << "assets are missing"; }

    HeadlessApp app;
};

}  // namespace quorvel
