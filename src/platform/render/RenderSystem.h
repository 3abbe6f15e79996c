#pragma once
// Draws a frame with SDL2: cameras by depth, each drawing its world renderers and its canvases
// by sorting layer and order, then the overlay canvases. A renderer that sorts across cameras
// is drawn, by its own camera, among later cameras' items by its layer and order. The target is a window or, headless,
// an offscreen surface drawn by SDL's software renderer. Either way the design screen
// (Screen::Width x Height) is scaled to fit and centred.
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Engine;

class RenderSystem {
public:
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // Headless: a width x height surface (the design screen by default). Null when SDL fails.
    static std::unique_ptr<RenderSystem> CreateOffscreen(int width = 0, int height = 0);
    // A window (an SDL_Window*); null when SDL cannot make a renderer for it.
    static std::unique_ptr<RenderSystem> CreateForWindow(void* sdlWindow);

    // Draws the engine's scenes as they are now.
    void Draw(Engine& engine);
    void Present();
    // Draws and writes the frame to a PNG file.
    bool SaveScreenshot(Engine& engine, const std::string& path);
    // The frame drawn last, as 0xAARRGGBB pixels, row by row from the top.
    bool ReadPixels(std::vector<uint32_t>& out, int& width, int& height);
    int FramesDrawn() const;

private:
    struct Impl;
    explicit RenderSystem(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// Reads a PNG into 0xAARRGGBB pixels (tests check screenshots with it).
bool LoadPngPixels(const std::string& path, std::vector<uint32_t>& out, int& width, int& height);

}  // namespace platform
