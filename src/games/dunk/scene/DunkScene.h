#pragma once

namespace DunkGame {

void BuildScene();

}
