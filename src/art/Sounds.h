#pragma once

#include "engine/audio/AudioClip.h"

/// Soft, toy-like sounds, each made when first asked for and already balanced against the others:
/// `Audio::Play(Sounds::Coin())`. A little pitch keeps a repeated one fresh.
namespace Tarvo::Art::Sounds {

// ---- Interface
const AudioClip& Click();
const AudioClip& Tick();
const AudioClip& Coin();
const AudioClip& Chime();
const AudioClip& PowerUp();
const AudioClip& Wrong();
const AudioClip& Win();
const AudioClip& Lose();

// ---- Things
const AudioClip& Pop();
const AudioClip& Thud();
const AudioClip& Knock();
const AudioClip& Boing();
const AudioClip& Whoosh();
const AudioClip& Slice();
const AudioClip& Splash();
const AudioClip& Crumble();

// ---- Fights
const AudioClip& Hit();
const AudioClip& Clang();
const AudioClip& Shot();
const AudioClip& Zap();
const AudioClip& Explosion();

// ---- For a looping AudioSource
const AudioClip& DigLoop();
const AudioClip& MotorLoop();

}  // namespace Tarvo::Art::Sounds
