#pragma once

#include "engine/effects/Particles.h"
#include "engine/ui/Label.h"
#include "samples/turning/LevelStartValueCache.h"
#include "samples/turning/Painter.h"
#include "samples/turning/Tables.h"
#include "samples/turning/Workpiece.h"

namespace TurningSample {

/// Walks through the work stages at the press of the state buttons, to show the panels, the painter and the record at
/// work. It is no game: a chisel cuts the pattern by itself, and accuracy is just how much of the piece was painted.
class Workshop final : public Component {
public:
    Ref<LevelStartValueCache> startValues;
    Ref<Workpiece> piece;
    Ref<Painter> painter;
    Ref<Particles> shavings, spray, confetti;
    Ref<Label> hint;
    ColorTable colors;
    DecalTable decals;
    std::vector<ChiselInfo> chisels;
    int chosenChisel = 0, chosenColor = 0, chosenDecal = 0;

    /// Takes the chisel along the blank.
    void UseChisel(int index);
    void NextState();
    /// Undoes the work of the present stage; after the last, that of the whole piece.
    void ResetState();

    void OnStart() override;
    void OnFrame() override;

private:
    enum class Step { Turning, ColorPainting, DecalPainting, Evaluating };

    void EnterTurning();
    void EnterColorPainting();
    void EnterDecalPainting();
    Routine Evaluate();
    Routine Cut();
    void PutChiselBack();
    void Stroke();
    void StickDecal();

    Step step_ = Step::Turning;
    Ref<Object> chisel_;
    RoutineId cutting_ = RoutineId::None;
    PaintTexturePtr beforeDecals_;
    bool stroking_ = false;
};

}  // namespace TurningSample
