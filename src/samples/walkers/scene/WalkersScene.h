/*
 * Builds the yard with its drone, walker and dasher.
 */
#pragma once

namespace WalkersSample {

void BuildScene();

}
