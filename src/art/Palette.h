/*
 * Gives the scenes, props and effects one shared set of named colours. They are compile-time
 * constants written as red, green and blue hex bytes, and being inline they are the same objects
 * in whichever file includes them.
 */
#pragma once

#include <array>

#include "engine/math/Color.h"

/// The player is blue, danger is red, rewards are gold; ground is calm and pale.
namespace Tarvo::Art {

inline constexpr Color kCoral = Color::Hex(0xFF5D73);
inline constexpr Color kOrange = Color::Hex(0xFF8C42);
inline constexpr Color kYellow = Color::Hex(0xFFC93C);
inline constexpr Color kMint = Color::Hex(0x3DDC97);
inline constexpr Color kBlue = Color::Hex(0x4D96FF);
inline constexpr Color kViolet = Color::Hex(0xA66CFF);
inline constexpr Color kCream = Color::Hex(0xFFF8EE);
inline constexpr Color kInk = Color::Hex(0x2B2D42);

inline constexpr Color kRed = Color::Hex(0xF5404F);
inline constexpr Color kPink = Color::Hex(0xFF9EC4);
inline constexpr Color kGold = Color::Hex(0xFFCB2E);
inline constexpr Color kWood = Color::Hex(0xDDA066);
inline constexpr Color kBark = Color::Hex(0xB57A50);
inline constexpr Color kGrass = Color::Hex(0x8FDC78);
inline constexpr Color kLeaf = Color::Hex(0x58D26B);
inline constexpr Color kSand = Color::Hex(0xF7DFA5);
inline constexpr Color kWater = Color::Hex(0x4CC9EC);
inline constexpr Color kStone = Color::Hex(0xB4B5C6);
inline constexpr Color kSteel = Color::Hex(0x8795AD);

// Type and length are deduced from the list, so it can grow without other edits. Confetti copies
// the whole array as its colours, so a colour added here also turns up there.
inline constexpr std::array kToyColors{kCoral, kOrange, kYellow, kMint, kBlue, kViolet};

}  // namespace Tarvo::Art
