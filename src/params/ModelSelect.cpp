#include "params/ModelSelect.h"

#include "state/SynthState.h"

namespace vx::ModelSelect {

namespace {

constexpr int kSquare = 300;     // side of the squares below the first row
constexpr int kSquareSrcY = 700; // their source row in the picture

} // namespace

std::vector<BackgroundTile> backgroundTiles(int picW, int picH, int top, int width, int height)
{
    std::vector<BackgroundTile> tiles;
    if (picW < 1 || picH < 1 || height < 0)
        return tiles;
    // 64-bit loop counters: a position near INT_MAX must not wrap around.
    for (std::int64_t x = 0; x <= width; x += picW)
        tiles.push_back({0, top, picW, height, static_cast<int>(x), 0});
    if (height >= picH) {
        for (std::int64_t y = picH; y <= height; y += kSquare) {
            for (std::int64_t x = 0; x <= width; x += kSquare)
                tiles.push_back({0, kSquareSrcY, kSquare, kSquare, static_cast<int>(x), static_cast<int>(y)});
        }
    }
    return tiles;
}

ModelSwitchResult SetModel(SynthState& synth, bool selectArc, ModelChoice why, ModelSwitchHost& host)
{
    const bool sameModel = synth.VX_ARC == selectArc && synth.VX_ORG == !selectArc;
    ModelSwitchResult result = ModelSwitchResult::Loaded;

    if (why == ModelChoice::MenuChoice) {
        if (sameModel) {
            result = ModelSwitchResult::Unchanged;
        } else {
            if (!host.saveBankMirror())
                return ModelSwitchResult::SaveFailed;
            result = ModelSwitchResult::Switched;
        }
    }

    synth.VX_ARC = selectArc;
    synth.VX_ORG = !selectArc;
    if (result != ModelSwitchResult::Unchanged)
        host.loadBankMirror();
    host.setModelTicks(synth.VX_ORG, synth.VX_ARC);
    host.adjustForArc(synth.VX_ARC);
    host.makeBackground(synth.VX_ORG);
    if (result != ModelSwitchResult::Unchanged)
        host.followModel();
    return result;
}

} // namespace vx::ModelSelect
