#pragma once

#include <vector>

#include "platform/image_list.h"
#include "platform/surface.h"

class TSpriteEngine;

struct TRect {
    int Left, Top, Right, Bottom;  // right and bottom excluded
};

// The sprite base: position, fixed size, draw level and the virtual
// operations the engine calls.
class TSprite {
public:
    explicit TSprite(TSpriteEngine& engine);
    virtual ~TSprite() = default;
    TSprite(const TSprite&) = delete;
    TSprite& operator=(const TSprite&) = delete;

    virtual void DoCollision(TSprite& sprite, bool& done);
    virtual void DoDraw(TSurface& surface);
    virtual void DoMove(int moveCount);
    virtual TRect BoundsRect() const;
    virtual bool TestCollision(const TSprite& other) const;

    // Tests this sprite against every other sprite that takes part in hit
    // tests, in creation order, calling DoCollision for each one touching it.
    void Collision();

    double X = 0;
    double Y = 0;
    int Width = 0;
    int Height = 0;
    int Z() const { return DrawLevel; }
    void SetZ(int level);
    bool Collisionable = true;

protected:
    TSpriteEngine& Engine;

private:
    int DrawLevel = 0;
};

// A sprite that shows one picture, centred on its fixed Width x Height box.
class TImageSprite : public TSprite {
public:
    explicit TImageSprite(TSpriteEngine& engine) : TSprite(engine) {}
    // Sets the picture; the first picture also fixes Width and Height.
    void SetImage(const TPictureItem* image);
    const TPictureItem* Image() const { return Picture; }
    void DoDraw(TSurface& surface) override;

private:
    const TPictureItem* Picture = nullptr;
};

// A background: a map of picture cells laid from the sprite's position.
class TBackgroundSprite : public TSprite {
public:
    TBackgroundSprite(TSpriteEngine& engine, int mapWidth, int mapHeight);
    void SetImage(const TPictureItem* image) { Picture = image; }
    const TPictureItem* Image() const { return Picture; }
    void SetCell(int mx, int my, int pattern);
    void DoDraw(TSurface& surface) override;
    TRect BoundsRect() const override;

private:
    const TPictureItem* Picture = nullptr;
    int MapWidth, MapHeight;
    std::vector<int> Cells;
};

// Keeps the sprites: moves them in creation order, draws them by level
// (equal levels newest first).
class TSpriteEngine {
public:
    void Move(int moveCount);
    void Draw(TSurface& surface);
    const std::vector<TSprite*>& CreationOrder() const { return Created; }

private:
    friend class TSprite;
    void Add(TSprite* sprite);
    void Relevel(TSprite* sprite);
    std::vector<TSprite*> Created;
    std::vector<TSprite*> DrawOrder;
};
