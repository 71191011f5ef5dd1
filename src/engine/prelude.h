#pragma once

// The vocabulary that nearly all game code shares, under its plain names. Everything else of the
// engine is included where it is used and written with Engine::.

#include "engine/animation/tween.h"
#include "engine/content/asset.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/core/task.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/prefab.h"

using namespace std::chrono_literals;

namespace Log = Engine::Log;
namespace Random = Engine::Random;
namespace Time = Engine::Time;

using Engine::Asset;
using Engine::Color;
using Engine::Component;
using Engine::Delay;
using Engine::Ease;
using Engine::EndOfFrame;
using Engine::EnumName;
using Engine::Event;
using Engine::Fields;
using Engine::Guard;
using Engine::Keep;
using Engine::NextFrame;
using Engine::Node;
using Engine::Prefab;
using Engine::Rect;
using Engine::Ref;
using Engine::Seconds;
using Engine::Sprite;
using Engine::Task;
using Engine::Tween;
using Engine::Until;
using Engine::Vec2;
