#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace huevella {

/// Named volumes, each shared by the sources that are routed through it.
class AudioMixer : public Component {
public:
    /// At this volume and below nothing is heard.
    static constexpr float SILENT_DECIBELS = -80;

    void SetDecibels(std::string_view parameter, float decibels);
    /// 0 for a parameter that was never set.
    float Decibels(std::string_view parameter) const;
    /// The same as a factor on the samples.
    float Gain(std::string_view parameter) const;

private:
    std::map<std::string, float, std::less<>> volumes;
};

}  // namespace huevella
