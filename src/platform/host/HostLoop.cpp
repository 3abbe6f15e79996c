/*
 * Steps the engine frame by frame until a limit, a signal, a quit request or a failed script ends
 * the run, then takes the last picture, runs the quit function and settles the exit code. The
 * headless loop feeds a constant step and creates a renderer only when a picture is wanted. The
 * window loop turns SDL events into queued input, measures the frame time, and draws from a
 * handler that the engine calls in its render phase. In both, the script ticks before the engine
 * step of the same frame.
 */
#include "platform/host/HostLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/core/Clipboard.h"
#include "platform/core/Log.h"
#include "platform/host/HostHooks.h"
#include "platform/host/ScriptDriver.h"
#include "platform/input/Input.h"
#include "platform/render/Fonts.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace platform {

namespace {

void Stopped(Engine& engine, long long frames, const char* how) {
    Log::Info("host: stopped after " + std::to_string(frames) + " frames in scene " +
              (engine.ActiveScene() ? engine.ActiveScene()->Name() : std::string("?")) + " (" + how + ")");
}

// The driver has logged why (the log goes to the error stream).
bool ScriptFailed(const ScriptDriver* script) { return script && script->Failed(); }

}  // namespace

int RunHeadlessLoop(Engine& engine, const HostOptions& o, const std::atomic<bool>& stop, ScriptDriver* script) {
    const float step = static_cast<float>(o.HeadlessStep());
    long long limit = -1;  // no limit: run until interrupted
    if (o.frames) limit = *o.frames;
    if (o.seconds) {
        // Rounds up so the run covers the whole time, after taking off 1e-9 so that division noise
        // does not add a frame: at 1/60 s a frame, 0.5 s gives 30 frames and 0.51 s gives 30.6, so
        // 31. When --frames is given too, the smaller count wins.
        long long bySeconds = static_cast<long long>(std::ceil(*o.seconds / o.HeadlessStep() - 1e-9));
        limit = limit < 0 ? bySeconds : std::min(limit, bySeconds);
    }
    Fonts::Init();  // the same text metrics as in a window
    std::unique_ptr<RenderSystem> rs;
    bool shotFailed = false;
    auto shoot = [&](const std::string& file) {
        // If creation fails, rs stays null and the next picture tries again, but shotFailed
        // remains set for the exit code.
        if (!rs) rs = RenderSystem::CreateOffscreen();
        if (!rs || !rs->SaveScreenshot(engine, file)) shotFailed = true;
    };
    long long i = 0;
    const char* how = "frame limit";
    for (; limit < 0 || i < limit; ++i) {
        // Ticked before the stop checks, so a quit requested during the tick ends the loop without
        // another step, and a script failure is the reported reason even when a signal has come as
        // well.
        if (script) script->Tick(Time::UnscaledTime(), shoot);
        if (ScriptFailed(script)) {
            how = "script failed";
            break;
        }
        if (stop || HostHooks::QuitRequested()) {
            how = stop ? "signal" : "quit requested";
            break;
        }
        engine.Step(step);
    }
    if (!o.screenshot.empty()) shoot(o.screenshot);
    HostHooks::RunOnQuit();
    Stopped(engine, i, how);
    // Read after RunOnQuit, so a code that the quit function sets still counts. Zero means no code
    // was asked for.
    if (HostHooks::ExitCode() != 0) return HostHooks::ExitCode();
    return ScriptFailed(script) ? kScriptFailedExit : shotFailed ? kScreenshotFailedExit : 0;
}

namespace {

void FeedEvent(const SDL_Event& e, InputState& in, int designHeight, bool& quit) {
    // SDL counts y down from the top, the input state counts it up from the bottom: with a
    // designHeight of 1000, an event at y = 100 is queued as 900.
    auto at = [&](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(designHeight - y)}; };
    switch (e.type) {
        case SDL_QUIT: quit = true; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit = true;
            // A button released while another window has the focus may not be reported here, so
            // the input is reset instead of waiting for that release.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) in.Reset();
            break;
        case SDL_MOUSEMOTION: in.QueuePointer(PointerAction::Move, at(e.motion.x, e.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) in.QueuePointer(PointerAction::Down, at(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) in.QueuePointer(PointerAction::Up, at(e.button.x, e.button.y));
            break;
        case SDL_MOUSEWHEEL: in.QueueWheel({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)}); break;
        // Typed characters come only through this event. The key-down case forwards just the keys
        // listed there, so a letter is not queued twice.
        case SDL_TEXTINPUT: in.QueueText(e.text.text); break;
        case SDL_KEYDOWN:
            switch (e.key.keysym.sym) {
                case SDLK_BACKSPACE: in.QueueKey(Key::Backspace); break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: in.QueueKey(Key::Return); break;
                case SDLK_ESCAPE: in.QueueKey(Key::Escape); break;
                case SDLK_DELETE: in.QueueKey(Key::Delete); break;
                case SDLK_LEFT: in.QueueKey(Key::Left); break;
                case SDLK_RIGHT: in.QueueKey(Key::Right); break;
                default: break;
            }
            break;
        default: break;
    }
}

}  // namespace

int RunWindowLoop(Engine& engine, const HostOptions& o, const std::atomic<bool>& stop, ScriptDriver* script, const std::string& title) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the host has its own
    // Asks for linear filtering. SDL reads this hint as a texture is created, so it is set before
    // the renderer exists.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "cannot open a window: %s (run with --headless to play without one)\n", SDL_GetError());
        return 1;
    }
    const int W = Screen::Width(), H = Screen::Height();
    // Portrait, as large as fits the desktop.
    float scale = 1;
    SDL_Rect usable;
    // Takes at most 92 percent of the usable desktop and never enlarges. With H = 1920 on a usable
    // height of 1080, where the width is not the tighter limit, the scale is 993.6 / 1920, about
    // 0.52. If the bounds cannot be read it stays 1.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0)
        scale = std::min({1.0f, usable.h * 0.92f / H, usable.w * 0.92f / W});
    int ww = std::max(1, static_cast<int>(W * scale)), wh = std::max(1, static_cast<int>(H * scale));
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window) {
        std::fprintf(stderr, "cannot open a window: %s (run with --headless to play without one)\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 1;
    }
    // The block below closes before the window is destroyed, so the renderer and the audio scope
    // built inside it are gone by then.
    int code = 0;
    {
        // Silent when no sound device opens; the game plays on either way.
        AudioDeviceScope audio;
        std::unique_ptr<RenderSystem> rs = RenderSystem::CreateForWindow(window);
        if (!rs) {
            SDL_DestroyWindow(window);
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            return 1;
        }
        Log::Info("host: window " + std::to_string(ww) + "x" + std::to_string(wh) + " opened");
        // The handler refers to the local rs, so it must be removed before the block ends.
        int renderHandler = engine.AddPhaseHandler(FramePhase::Render, [&] {
            rs->Draw(engine);
            rs->Present();
        });
        // SDL wants a null-terminated string, which a string_view does not promise, hence the
        // copy. It returns 0 on success.
        Clipboard::SetBackend([](std::string_view text) { return SDL_SetClipboardText(std::string(text).c_str()) == 0; });
        SDL_StartTextInput();

        using clock = std::chrono::steady_clock;
        auto start = clock::now(), last = start;
        long long frames = 0;
        const char* how = "frame limit";
        InputState& in = engine.Service<InputState>();
        bool shotFailed = false;
        auto shoot = [&](const std::string& file) {
            if (!rs->SaveScreenshot(engine, file)) shotFailed = true;
        };
        for (;;) {
            auto frameStart = clock::now();
            bool quit = false;
            SDL_Event e;
            while (SDL_PollEvent(&e)) FeedEvent(e, in, H, quit);
            if (quit || stop || HostHooks::QuitRequested()) {
                how = quit ? "window closed" : stop ? "signal" : "quit requested";
                break;
            }
            if (o.frames && frames >= *o.frames) break;
            if (o.seconds && std::chrono::duration<double>(frameStart - start).count() >= *o.seconds) {
                how = "time limit";
                break;
            }
            if (script) script->Tick(Time::UnscaledTime(), shoot);
            if (ScriptFailed(script)) {
                how = "script failed";
                code = kScriptFailedExit;
                break;
            }
            // Capped so that a stall does not reach the game as one huge step: after a 2 s pause
            // the game advances 0.1 s. The --seconds limit above still counts the full real time.
            float dt = std::min(0.1f, std::chrono::duration<float>(frameStart - last).count());
            last = frameStart;
            // A fixed step makes a window's run follow the same frames as a headless one.
            if (o.fixedStep) dt = static_cast<float>(*o.fixedStep);
            // On the first frame almost no time has passed since start, so 1/60 s stands in for
            // the measured value unless a fixed step is given.
            engine.Step(frames == 0 && !o.fixedStep ? 1.0f / 60.0f : dt);
            ++frames;
            int fps = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : 60;
            // Counted from the start of the frame, so the work done is part of the wait: at 60 fps
            // a frame that took 6 ms sleeps about 10.7 ms more, and one that overran does not
            // sleep.
            auto due = frameStart + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
            std::this_thread::sleep_until(due);
        }
        if (!o.screenshot.empty()) shoot(o.screenshot);
        // A failed picture sets the code only when the script has not failed. The game's own code,
        // read after the quit function has run, then replaces either.
        if (shotFailed && code == 0) code = kScreenshotFailedExit;
        HostHooks::RunOnQuit();
        if (HostHooks::ExitCode() != 0) code = HostHooks::ExitCode();
        Log::Info("host: drew " + std::to_string(rs->FramesDrawn()) + " frames");
        Stopped(engine, frames, how);
        engine.RemovePhaseHandler(renderHandler);
        SDL_StopTextInput();
        // Removes the SDL backend before the video subsystem shuts down, so later clipboard calls
        // do not go to it.
        Clipboard::SetBackend({});
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return code;
}

}  // namespace platform
