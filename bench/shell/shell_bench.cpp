#include <SDL.h>
#include <benchmark/benchmark.h>

#include "shell/hotspot_tracker.h"
#include "shell/region.h"
#include "shell/resource_bitmap.h"
#include "shell/skin_pictures.h"

namespace {

void BM_BitmapToRegionSkinMask(benchmark::State& state) {
    const TPicture mask = LoadResourceBitmap("skin_mask", false);
    for (auto _ : state) benchmark::DoNotOptimize(BitmapToRegion(mask, MaskKeyColor, MaskTolerance));
}
BENCHMARK(BM_BitmapToRegionSkinMask)->Unit(benchmark::kMillisecond);

// The main window's repaint path: the rectangle copied into the shown picture,
// then only that rectangle uploaded to the skin texture.
class TTextureView : public IHotspotView {
public:
    TTextureView(TSkinPictures& pictures, SDL_Texture* texture) : Pictures(pictures), Texture(texture) {}
    void RepaintHotspot(const THotspot& hotspot, TSkinLook look) override {
        const TRect r = Pictures.Repaint(hotspot, look);
        const SDL_Rect area{r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top};
        const TPicture& shown = Pictures.Shown();
        SDL_UpdateTexture(Texture, &area, shown.Row(r.Top) + r.Left, shown.Width * 4);
    }
    void SetHandCursor(bool) override {}

private:
    TSkinPictures& Pictures;
    SDL_Texture* Texture;
};

// One hover step: the pointer moves straight from NEW to ABORT or back, so
// one rectangle is restored and one lit.
void BM_HoverRepaint(benchmark::State& state) {
    TSkinPictures pictures(LoadResourceBitmap("skin_off", true), LoadResourceBitmap("skin_clk", true),
                           LoadResourceBitmap("skin_on", true));
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 794, 522, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, 794, 522);
    TTextureView view(pictures, texture);
    THotspotTracker tracker(view, [](const std::string&) {});
    tracker.SetHotspots(SkinHotspots());
    bool onNew = false;
    for (auto _ : state) {
        onNew = !onNew;
        tracker.Image1MouseMove(onNew ? 190 : 350, 477);
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_HoverRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
