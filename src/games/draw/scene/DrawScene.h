#pragma once

namespace DrawShooterGame {

void BuildScene();

}
