#pragma once

#include "art/Palette.h"
#include "art/props/Household.h"
#include "art/props/Nature.h"
#include "art/props/Pickups.h"
#include "art/props/Placing.h"
#include "art/props/Racing.h"
#include "art/props/Yard.h"
