/*
 * Queues sounds, pictures and atlases, starts the load and lets the engine tick until it has
 * finished, failed or been abandoned. The load reports its share done to a callback, and a share
 * of 1 counts as a completion.
 */
#include "engine/assets/asset_manager.h"

#include <gmock/gmock.h>

#include "engine/engine_fixture.h"

namespace quorvel {
namespace {

using testing::ElementsAre;

class Assets : public EngineTest {
protected:
    void load() {
        manager.loadQueue([this](double share) { completions += share == 1 ? 1 : 0; });
    }

    AssetManager manager{2};
    int completions = 0;
};

TEST_F(Assets, UnknownNamesAreReportedAndHarmless) {
    manager.enqueueSounds(resourceDirectory() / "audio");
    manager.enqueuePicture("download", "not a picture");
    load();
    run(1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(manager.playSound("chop"));

    // Asking for an unknown name gives false or a texture without a page, and the name is noted in
    // the runtime's list.
    EXPECT_FALSE(manager.playSound("no such sound"));
    EXPECT_FALSE(manager.getTexture("download").full.page);
    EXPECT_THAT(runtime.missingAssets(), ElementsAre("download", "no such sound"));
}

TEST_F(Assets, AMissingFolderIsAnErrorThatNamesIt) {
    manager.enqueueAtlas("nowhere/{0}x");
    load();
    // The manager's scale of 2 replaces {0}, and the error comes out of the tick, not out of
    // loadQueue().
    EXPECT_THAT([&] { run(1); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr("nowhere/2x")));
    EXPECT_EQ(completions, 0);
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
