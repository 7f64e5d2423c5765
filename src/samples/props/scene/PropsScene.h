/*
 * Declares the function that builds the props sample's scene.
 */
#pragma once

namespace PropsSample {

void BuildScene();

}
