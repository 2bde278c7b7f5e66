/*
 * Brings a list of labels to a common text size in two stages. Start turns on best fit and sets
 * the configured limits; Update then checks in each frame until a label reports a size, applies
 * the cap and clears resizeFonts, which ends the work. The list holds weak references, so the
 * loops here skip labels that are gone.
 */
#include "localisation/BestFitLabelAdjuster.h"

#include <algorithm>
#include <limits>

#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/ui/Text.h"

namespace Kestrova::Utils {

void BestFitLabelAdjuster::Start() {
    SetLabelsBestFitMode(labelList, true);
    for (const engine::WeakRef<engine::Text>& ref : labelList) {
        if (engine::Text* label = ref.Get()) {
            label->SetMinSize(minTextSize);
            label->SetMaxSize(maxTextSize);
        }
    }
}

void BestFitLabelAdjuster::Update() {
    AdjustLabelsFontSizeForAutoBestFit();
}

void BestFitLabelAdjuster::AdjustLabelsFontSizeForAutoBestFit() {
    if (!resizeFonts || !BestFitIsDone(labelList)) {
        return;
    }
    PrintLabelsLogs();
    const std::int32_t commonSize = GetMinBestFontSize(labelList);
    if (debugLogIsEnabled) {
        engine::Debug::Log(engine::Format("{0}: MinBestSize: {1}", loggerClassName, commonSize));
    }
    // With laid-out sizes of 40, 28 and 33 the new maximum is 28; the minimum from Start stays in
    // force.
    SetMaxBestFontSize(labelList, commonSize);
    PrintLabelsLogs();
    resizeFonts = false;
}

// One size other than 0 is enough. An empty list gives false, so Update goes on checking.
bool BestFitLabelAdjuster::BestFitIsDone(const LabelList& textList) const {
    std::int32_t largest = 0;
    for (const engine::WeakRef<engine::Text>& ref : textList) {
        if (const engine::Text* label = ref.Get()) {
            largest = std::max(largest, LaidOutSize(*label));
        }
    }
    return largest != 0;
}

// The flag keeps the starting value, the largest 32-bit number, from being returned as a size when
// no label is left.
std::int32_t BestFitLabelAdjuster::GetMinBestFontSize(const LabelList& textList) const {
    std::int32_t smallest = std::numeric_limits<std::int32_t>::max();
    bool any = false;
    for (const engine::WeakRef<engine::Text>& ref : textList) {
        if (const engine::Text* label = ref.Get()) {
            smallest = std::min(smallest, LaidOutSize(*label));
            any = true;
        }
    }
    return any ? smallest : 0;
}

void BestFitLabelAdjuster::SetMaxBestFontSize(const LabelList& textList, std::int32_t fontSize) {
    for (const engine::WeakRef<engine::Text>& ref : textList) {
        if (engine::Text* label = ref.Get()) {
            label->SetMaxSize(fontSize);
        }
    }
}

// Converts by the label's scale, so that sizes are compared in the unit SetMaxSize is given.
std::int32_t BestFitLabelAdjuster::LaidOutSize(const engine::Text& label) const {
    return ToLabelSize(label.cachedBestFitSize(), ScaleFor(label));
}

}  // namespace Kestrova::Utils
