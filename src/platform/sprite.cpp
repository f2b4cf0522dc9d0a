/*
 * Sprites register with their engine on construction. The engine moves them in creation order and
 * draws them by level, skipping any whose bounds miss the surface, while each sprite runs its own
 * hit tests against the others.
 */
#include "platform/sprite.h"

#include <algorithm>
#include <cmath>

TSprite::TSprite(TSpriteEngine& engine) : Engine(engine) { Engine.Add(this); }

void TSprite::DoCollision(TSprite&, bool&) {}
void TSprite::DoDraw(TSurface&) {}
void TSprite::DoMove(int) {}

TRect TSprite::BoundsRect() const {
    // trunc rounds toward zero, so X = -0.5 gives left 0, not -1.
    const int left = static_cast<int>(std::trunc(X));
    const int top = static_cast<int>(std::trunc(Y));
    return {left, top, left + Width, top + Height};
}

bool TSprite::TestCollision(const TSprite& other) const {
    const TRect a = BoundsRect();
    const TRect b = other.BoundsRect();
    // Edges are excluded: a box ending at x = 10 does not touch one starting at 10.
    return b.Left < a.Right && a.Left < b.Right && b.Top < a.Bottom && a.Top < b.Bottom;
}

void TSprite::Collision() {
    // One flag is shared by every DoCollision call of this pass; this sprite's own Collisionable
    // is not consulted.
    bool done = false;
    for (TSprite* other : Engine.CreationOrder()) {
        if (other == this || !other->Collisionable) continue;
        if (TestCollision(*other)) DoCollision(*other, done);
    }
}

void TSprite::SetZ(int level) {
    DrawLevel = level;
    Engine.Relevel(this);
}

void TImageSprite::SetImage(const TPictureItem* image) {
    // A later picture keeps the box the first one set, and DoDraw centres it there: a 20-pixel
    // picture in a 32-pixel box is drawn 6 pixels in.
    if (Picture == nullptr && image != nullptr) {
        Width = image->Width();
        Height = image->Height();
    }
    Picture = image;
}

void TImageSprite::DoDraw(TSurface& surface) {
    if (Picture == nullptr) return;
    // Integer division toward zero, as C++ does.
    const int x = static_cast<int>(std::trunc(X)) + (Width - Picture->Width()) / 2;
    const int y = static_cast<int>(std::trunc(Y)) + (Height - Picture->Height()) / 2;
    Picture->Draw(surface, x, y, 0);
}

TBackgroundSprite::TBackgroundSprite(TSpriteEngine& engine, int mapWidth, int mapHeight)
    : TSprite(engine), MapWidth(mapWidth), MapHeight(mapHeight),
      Cells(static_cast<std::size_t>(mapWidth) * mapHeight, 0) {
    Collisionable = false;
}

void TBackgroundSprite::SetCell(int mx, int my, int pattern) {
    // Cells are stored row by row: on a map 10 cells wide, cell (3, 2) is element 23. Every cell
    // starts at pattern 0.
    Cells[static_cast<std::size_t>(my) * MapWidth + mx] = pattern;
}

void TBackgroundSprite::DoDraw(TSurface& surface) {
    if (Picture == nullptr) return;
    const int w = Picture->Width(), h = Picture->Height();
    const int ox = static_cast<int>(std::trunc(X)), oy = static_cast<int>(std::trunc(Y));
    for (int my = 0; my < MapHeight; ++my) {
        for (int mx = 0; mx < MapWidth; ++mx) {
            const int x = ox + mx * w, y = oy + my * h;
            // Each tile is the picture's size, so with a 32-pixel picture map column 2 starts at X
            // + 64; tiles wholly off the surface are skipped.
            if (x >= surface.Width() || y >= surface.Height() || x + w <= 0 || y + h <= 0) continue;
            Picture->Draw(surface, x, y, Cells[static_cast<std::size_t>(my) * MapWidth + mx]);
        }
    }
}

TRect TBackgroundSprite::BoundsRect() const {
    const int ox = static_cast<int>(std::trunc(X)), oy = static_cast<int>(std::trunc(Y));
    // With no picture the box is empty at the sprite's position.
    if (Picture == nullptr) return {ox, oy, ox, oy};
    return {ox, oy, ox + MapWidth * Picture->Width(), oy + MapHeight * Picture->Height()};
}

void TSpriteEngine::Add(TSprite* sprite) {
    Created.push_back(sprite);
    DrawOrder.push_back(sprite);
    // Relevel places it in DrawOrder: with levels 0, 1, 1, 2 a new level-1 sprite goes at index 1,
    // before both existing level-1 sprites.
    Relevel(sprite);
}

void TSpriteEngine::Relevel(TSprite* sprite) {
    // A sprite given a level goes in front of those already on that level, so
    // it is drawn before them.
    DrawOrder.erase(std::remove(DrawOrder.begin(), DrawOrder.end(), sprite), DrawOrder.end());
    auto at = std::find_if(DrawOrder.begin(), DrawOrder.end(),
                           [&](const TSprite* s) { return s->Z() >= sprite->Z(); });
    DrawOrder.insert(at, sprite);
}

void TSpriteEngine::Move(int moveCount) {
    for (TSprite* s : Created) s->DoMove(moveCount);
}

void TSpriteEngine::Draw(TSurface& surface) {
    for (TSprite* s : DrawOrder) {
        const TRect r = s->BoundsRect();
        // Only sprites whose bounds overlap the surface get DoDraw.
        if (r.Left < surface.Width() && r.Right > 0 && r.Top < surface.Height() && r.Bottom > 0) {
            s->DoDraw(surface);
        }
    }
}
