#pragma once

#include "engine/storage/Prefs.h"

/// The games' door to the preference store.
namespace Tarvo::BinaryPrefs {

using Prefs::GetInt;
using Prefs::GetString;
using Prefs::SetInt;
using Prefs::SetString;

}  // namespace Tarvo::BinaryPrefs
