#pragma once
// Lets the engine's best fit size each label within [minTextSize, maxTextSize] and, in the
// first frame after the labels were laid out, caps every label's maximum at the smallest size
// any of them got, so the set ends at one size while each may still shrink below it. Acts
// once per screen build.

#include <cstdint>
#include <string_view>

#include "localisation/LabelAdjuster.h"

namespace Kestrova::Utils {

class BestFitLabelAdjuster : public LabelAdjuster {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.Utils.BestFitLabelAdjuster";

    std::int32_t minTextSize = 5;
    std::int32_t maxTextSize = 55;
    bool resizeFonts = true;  // cleared once the cap is applied

    // Applies the cap once some label has been laid out; does nothing before or after.
    virtual void AdjustLabelsFontSizeForAutoBestFit();

    // True once at least one label has been laid out with a size.
    bool BestFitIsDone(const LabelList& textList) const;
    // The smallest last laid-out size among the labels, in label units; 0 for no label.
    std::int32_t GetMinBestFontSize(const LabelList& textList) const;
    static void SetMaxBestFontSize(const LabelList& textList, std::int32_t fontSize);

protected:
    void Start() override;
    void Update() override;

private:
    std::int32_t LaidOutSize(const engine::Text& label) const;
};

}  // namespace Kestrova::Utils
