/*
 * Runs the engine in a shown desktop window, with one tick, one composed frame and one draw per
 * call, and a sound recorder beside it.
 */
#pragma once

#include "engine/assets/resource_directory.h"
#include "engine/audio/sound_recorder.h"
#include "engine/render/sdl_renderer.h"
#include "engine/runtime.h"
#include "platform/desktop/window.h"

namespace quorvel {

/// The engine alone in a real window.
struct WindowedEngine {
    explicit WindowedEngine(Size size) : window(size, false, resourceDirectory() / "icon.png") {
        window.show();
    }

    void drawNextFrame() {
        runtime.tick();
        runtime.composeFrame();
        renderer.draw(runtime.frame());
    }

    // Must stay first: the renderer and the runtime are built from it, and members are destroyed
    // in reverse order.
    Window window;
    SdlRenderer renderer{window.sdl(), window.screen()};
    SoundRecorder sounds;
    Runtime runtime{window.screen(), resourceDirectory() / "fonts", &renderer};
};

}  // namespace quorvel
