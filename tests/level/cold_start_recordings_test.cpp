#include <gtest/gtest.h>

#include "engine/assets/resource_directory.h"
#include "engine/audio/sound_file.h"
#include "train/locomotive_models.h"

namespace quorvel {
namespace {

/// The encoder may pad the last page a little.
constexpr double TOLERANCE_SECONDS = 0.05;

// The engine's start-up recording is stopped when the cold start ends, so a longer one is cut off and a
// shorter one leaves the engine silent until it is ready.
TEST(ColdStartRecordings, LastAsLongAsTheirLocomotivesTakeToStart) {
    std::vector<const LocomotiveModel*> models{&Burlington, &Centennial_DD40X_guest};
    for (const LocomotiveTableRow& row : LOCOMOTIVES) models.push_back(&ownedModel(row.model));
    for (const LocomotiveModel* model : models) {
        ASSERT_TRUE(model->engine) << model->id;
        const auto file = resourceDirectory() / "audio" / (std::string(model->engine->startupSound) + ".ogg");
        EXPECT_NEAR(soundSeconds(file), static_cast<double>(model->startupTime.count()), TOLERANCE_SECONDS)
            << model->id;
    }
}

}  // namespace
}  // namespace quorvel
