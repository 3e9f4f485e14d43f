#include "engine/assets/asset_manager.h"

#include <gmock/gmock.h>

#include "engine/engine_fixture.h"

namespace quorvel {
namespace {

using testing::ElementsAre;

class Assets : public EngineTest {
protected:
    void load() {
        manager.loadQueue(
            {.onProgress = [this](double share) { completions += share == 1 ? 1 : 0; },
             .onError = [this](const AssetError& error) { errors.emplace_back(error.what()); }});
    }

    AssetManager manager{2};
    int completions = 0;
    std::vector<std::string> errors;
};

TEST_F(Assets, UnknownNamesAreReportedAndHarmless) {
    manager.enqueueSounds(resourceDirectory() / "audio");
    manager.enqueuePicture("download", "not a picture");
    load();
    run(1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(manager.playSound("chop"));

    EXPECT_FALSE(manager.playSound("no such sound"));
    EXPECT_FALSE(manager.getTexture("download").full.page);
    EXPECT_THAT(runtime.missingAssets(), ElementsAre("download", "no such sound"));
}

TEST_F(Assets, AMissingFolderIsAnErrorThatNamesIt) {
    manager.enqueueAtlas("nowhere/{0}x");
    load();
    run(1);
    EXPECT_EQ(completions, 0);
    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("nowhere/2x")));
}

TEST_F(Assets, PurgingAbandonsALoad) {
    manager.enqueueAtlas(resourceDirectory() / "textures/{0}x");
    load();
    manager.purge();
    run(1);
    EXPECT_EQ(completions, 0);
    EXPECT_THAT(manager.textureNames(), testing::IsEmpty());
}

}  // namespace
}  // namespace quorvel
