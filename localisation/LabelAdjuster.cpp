/*
 * Measures each live label of labelList, takes the smallest fitting size and writes it back to all
 * of them. Start switches best fit off and then runs AdjustLabelsFontSize, which measures through
 * GenerateBestFitFontSizes and applies the result with SetLabelsFontSize. ScaleFor and ToLabelSize
 * convert between label units and device pixels along the way. The labels are held weakly, so
 * those already destroyed are skipped at each pass.
 */
#include "localisation/LabelAdjuster.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Kestrova::Utils {

namespace {

// Sizes times a scale such as 1/3 come back a hair under the whole size they stand for.
constexpr float WHOLE_SIZE_TOLERANCE = 1e-3f;

}  // namespace

void LabelAdjuster::Start() {
    // Best fit goes off before the common size is set; left on, each label would go on choosing
    // its own size within its range.
    SetLabelsBestFitMode(labelList, false);
    AdjustLabelsFontSize();
}

void LabelAdjuster::AdjustLabelsFontSize() {
    if (debugLogIsEnabled) {
        PrintLabelsLogs();
    }
    // When no label is alive, fit keeps its initial values, which then reach nobody because the
    // setter skips the same dead references.
    const GenBestFit fit = GenerateBestFitFontSizes(labelList);
    if (debugLogIsEnabled) {
        engine::Debug::Log(
            engine::Format("{0}: MinBestSize: {1}", loggerClassName, fit.minBestFit));
    }
    SetLabelsFontSize(labelList, fit.minBestFit);
    if (debugLogIsEnabled) {
        PrintLabelsLogs();
    }
}

GenBestFit LabelAdjuster::GenerateBestFitFontSizes(const LabelList& textList) const {
    GenBestFit fit;
    for (const engine::WeakRef<engine::Text>& ref : textList) {
        engine::Text* label = ref.Get();
        if (label == nullptr) {
            continue;
        }
        const float scale = ScaleFor(*label);
        // Scaled up to device pixels here and divided by the same scale in the next step, so the
        // float round trip can fall just short of the measured size; ToLabelSize absorbs that.
        const float layoutSizePx = static_cast<float>(label->MeasureBestFit()) * scale;
        const std::int32_t size = ToLabelSize(layoutSizePx, scale);
        fit.minBestFit = std::min(fit.minBestFit, size);
        fit.maxBestFit = std::max(fit.maxBestFit, size);
        if (debugLogIsEnabled) {
            engine::Debug::Log(engine::Format(
                "{0}: {1} - Font: {2} Gen: (Min: {3}, Max: {4}) Scale: {5} GenWithScale: {6}",
                loggerClassName, label->gameObject().name(), layoutSizePx, fit.minBestFit,
                fit.maxBestFit, scale, size));
        }
    }
    return fit;
}

std::int32_t LabelAdjuster::GenerateBestFitAvgFontSize(const LabelList& textList) const {
    const GenBestFit fit = GenerateBestFitFontSizes(textList);
    // Integer division drops the half: fitting sizes 14 and 21 give 35 / 2 = 17.
    const std::int32_t average = (fit.minBestFit + fit.maxBestFit) / 2;
    if (debugLogIsEnabled) {
        engine::Debug::Log(
            engine::Format("{0}: MinBestSize: {1}, MaxBestSize: {2}, AvgBestSize: {3}",
                           loggerClassName, fit.minBestFit, fit.maxBestFit, average));
    }
    return average;
}

void LabelAdjuster::SetLabelsFontSize(const LabelList& textList, std::int32_t fontSize) {
    for (const engine::WeakRef<engine::Text>& ref : textList) {
        if (engine::Text* label = ref.Get()) {
            label->SetFontSize(fontSize);
        }
    }
}

void LabelAdjuster::SetLabelsBestFitMode(const LabelList& textList, bool isEnabled) {
    for (const engine::WeakRef<engine::Text>& ref : textList) {
        if (engine::Text* label = ref.Get()) {
            label->SetBestFit(isEnabled);
        }
    }
}

void LabelAdjuster::PrintLabelsLogs() const {
    for (const engine::WeakRef<engine::Text>& ref : labelList) {
        engine::Text* label = ref.Get();
        if (label == nullptr) {
            continue;
        }
        engine::Debug::Log(engine::Format(
            "{0}: Label: {1} - PrefWidth: {2} FontSize: {3}, MinFontSize: {4}, MaxFontSize: {5} "
            "BestFitFontSize: {6}",
            loggerClassName, label->gameObject().name(), label->preferredWidth(), label->fontSize(),
            label->minSize(), label->maxSize(), label->cachedBestFitSize() / ScaleFor(*label)));
    }
}

std::int32_t LabelAdjuster::ToLabelSize(float layoutSizePx, float scaleFactor) {
    // A scale of zero or less cannot be divided by in a useful way, so the answer is 0.
    if (scaleFactor <= 0.f) {
        return 0;
    }
    // Size 21 at scale 1/3 is laid out at 7 px, and dividing back may yield 20.99999; adding 0.001
    // before the cut keeps 21, while a real 20.9 still becomes 20. Negative sizes get the
    // tolerance subtracted, so both signs behave alike.
    const float size = layoutSizePx / scaleFactor;
    return static_cast<std::int32_t>(
        std::trunc(size + (size >= 0.f ? WHOLE_SIZE_TOLERANCE : -WHOLE_SIZE_TOLERANCE)));
}

float LabelAdjuster::ScaleFor(const engine::Text& label) const {
    // An assigned canvas overrides the label's own one for the whole list; the device scale serves
    // labels with no canvas above them.
    if (const engine::Canvas* own = canvas.Get()) {
        return own->scaleFactor();
    }
    const engine::Canvas* parent = label.gameObject().GetComponentInParent<engine::Canvas>();
    return parent != nullptr ? parent->scaleFactor() : engine::Canvas::DeviceScale();
}

}  // namespace Kestrova::Utils
