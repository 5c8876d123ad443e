#pragma once
#include <memory>
#include <string>

#include "engine/actor.h"

// A sprite's cut-out of its atlas in atlas pixels, origin at the image's
// bottom-left corner: (x0, y0) shows at the sprite's bottom-left, (x1, y1) at
// its top-right.
struct AtlasRect {
  float x0, y0, x1, y1;
};

// A 2-D overlay actor showing one cut-out of an atlas: a quad "Default" of
// size w x h centred on (x, y), drawn in creation order over the scene. With
// an empty atlas name the quad stays white and untextured. A name in use is
// fatal ("Duplicate Actor: <name>").
ActorPtr CreateSpriteActor(const std::string& name, float x, float y, float w, float h, const std::string& atlas,
                           const AtlasRect& rect, int tex_gen_method);

// Moves the actor's "Default" quad to another cut-out of the atlas (the atlas
// is loaded on first use; one that is not square is fatal, "Invalid Atlas").
// An empty atlas name changes nothing.
void SetAtlasRect(const AtlasRect& rect, const std::string& atlas, int tex_gen_method, const ActorPtr& actor);

// The login screen's full-window background "LoginBg".
void CreateLoginBackground();

// The login screen's top bar "TopBar1" and logo "Logo".
void CreateTopBar();
