#pragma once
// Gives a set of labels one common font size, once, when its screen first runs: measures every
// label's text in its own rectangle and sets all of them, best fit off, at the largest size at
// which the longest text still fits. Screens carry it next to the labels it manages; the
// translation component's size groups are separate.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "localisation/GenBestFit.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

namespace Kestrova::Utils {

class LabelAdjuster : public engine::Component {
public:
    using LabelList = std::vector<engine::WeakRef<engine::Text>>;

    static constexpr std::string_view loggerClassName = "Kestrova.Utils.LabelAdjuster";

    // Its scale factor turns a laid-out size (device pixels) back into label units; without
    // one, each label's own canvas is used.
    engine::WeakRef<engine::Canvas> canvas;
    LabelList labelList;
    bool debugLogIsEnabled = false;

    // Measures the labels and sets each one's font size to the smallest fitting size.
    virtual void AdjustLabelsFontSize();

    // Fitting size of every label's current text in its rectangle with best fit over its
    // range; touches neither the labels' best-fit switch nor their layout.
    GenBestFit GenerateBestFitFontSizes(const LabelList& textList) const;
    // (smallest + largest fitting size) / 2, rounded down.
    std::int32_t GenerateBestFitAvgFontSize(const LabelList& textList) const;
    static void SetLabelsFontSize(const LabelList& textList, std::int32_t fontSize);
    static void SetLabelsBestFitMode(const LabelList& textList, bool isEnabled);
    // One line per label: preferred width, font size, best-fit range and last laid-out size.
    void PrintLabelsLogs() const;

    // A laid-out size in device pixels in label units: divided by the scale and cut towards
    // zero. A quotient a rounding error short of a whole number counts as that number.
    static std::int32_t ToLabelSize(float layoutSizePx, float scaleFactor);

protected:
    void Start() override;
    // Device pixels per label unit for this label.
    float ScaleFor(const engine::Text& label) const;
};

}  // namespace Kestrova::Utils
